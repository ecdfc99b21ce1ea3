// The message behaviour the rest of the client relies on: nullable wrappers, oneof cases, merging, parsing of
// repeated and map fields, open enums, unknown fields inside declared number ranges, and the JSON text form.

#include "SchemaTestHelpers.h"

#include "game_proto.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::util::MessageDifferencer;

// Checks how generated messages behave when they are built, merged, parsed and printed, partly
// through typed accessors and partly through reflection over descriptors. Hex literals go through
// TestSupport::Bytes into ParseFromString, and results come back through accessors or through
// TestSupport::Serialize, whose key-ordered maps make byte comparison possible. The reflective
// tests get their messages from NewOf; WrapperFields supplies the nullable fields to try, and
// SetFirstField puts a known field beside an unknown one. Json gives the text form for exact
// comparison. The tests share no mutable state, so they can run in any order.
std::string Json(const Message& message)
{
    std::string json;
    // EXPECT records a failed conversion but does not leave the function, so the caller still gets
    // whatever text was written. Default print options apply: no whitespace, fields at their
    // default left out, enums by name.
    EXPECT_TRUE(google::protobuf::util::MessageToJsonString(message, &json).ok());
    return json;
}

// The prototype belongs to the generated factory; New() makes a separate heap message that the
// caller owns, hence the unique_ptr. The type must come from the generated pool, because the
// factory has no prototype for other descriptors.
std::unique_ptr<Message> NewOf(const Descriptor* type)
{
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Every field of the schema typed as a nullable number.
std::vector<const FieldDescriptor*> WrapperFields()
{
    std::vector<const FieldDescriptor*> out;
    const FileDescriptor* main = PRequest::descriptor()->file();
    std::vector<const FileDescriptor*> files = {main};
    // dependency() lists direct imports and does not follow them further, so files outside that
    // list are named one by one below. There is no duplicate check: a file that is in both lists
    // would have its fields counted twice.
    for (int i = 0; i < main->dependency_count(); ++i) files.push_back(main->dependency(i));
    for (const char* extra :
         {"game_proto.game_dictionary.proto", "game_proto.onyra_skills.proto", "game_proto.extensions.proto"}) {
        files.push_back(DescriptorPool::generated_pool()->FindFileByName(extra));
    }
    for (const FileDescriptor* file : files) {
        // Only top-level messages are walked. A nullable field in a nested message would not be
        // found here.
        for (int m = 0; m < file->message_type_count(); ++m) {
            const Descriptor* type = file->message_type(m);
            for (int f = 0; f < type->field_count(); ++f) {
                const FieldDescriptor* field = type->field(f);
                // message_type() is null for scalar and enum fields, so it is tested first.
                // Comparing the defining file rather than the type name catches each wrapper kind,
                // whatever number type it holds.
                if (field->message_type() &&
                    field->message_type()->file()->name() == "google/protobuf/wrappers.proto") {
                    out.push_back(field);
                }
            }
        }
    }
    return out;
}

TEST(NullableNumbers, AbsentDiffersFromPresentZeroInEqualityAndOnTheWire)
{
    const auto fields = WrapperFields();
    // The fixed count keeps the loop from passing on an empty or shortened list. Adding or
    // removing a nullable field in the schema means changing this number.
    ASSERT_EQ(fields.size(), 7u);
    for (const FieldDescriptor* field : fields) {
        SCOPED_TRACE(field->full_name());
        const auto absent = NewOf(field->containing_type());
        auto presentZero = NewOf(field->containing_type());
        // Asking for the mutable sub-message is enough to mark it present; its inner value stays
        // 0. This call needs a singular field, as repeated ones have no single sub-message to
        // return.
        presentZero->GetReflection()->MutableMessage(presentZero.get(), field);

        EXPECT_FALSE(MessageDifferencer::Equals(*absent, *presentZero));
        EXPECT_EQ(TestSupport::Serialize(*absent), "");
        const std::string bytes = TestSupport::Serialize(*presentZero);
        // A tag is the field number times 8 plus the wire type, here 2. Field 15 gives 122, which
        // fits the 7 bits of one varint byte; field 16 gives 130 and needs two. The zero length
        // adds one more byte.
        EXPECT_EQ(bytes.size(), field->number() < 16 ? 2u : 3u) << "the tag and a zero length";

        // Presence has to survive the trip too: the reader sees a zero-length record and must
        // create the wrapper, not treat it as absent.
        auto received = NewOf(field->containing_type());
        ASSERT_TRUE(received->ParseFromString(bytes));
        EXPECT_TRUE(received->GetReflection()->HasField(*received, field));
    }
}

TEST(Oneofs, AssigningACaseReplacesTheOtherAndClearingLeavesNone)
{
    PVariadicValue value;
    value.set_i(7);
    value.set_s("text");
    EXPECT_EQ(value.Value_case(), PVariadicValue::kS);
    // Reading a case that is not set returns its default instead of the 7 stored earlier, so code
    // must look at Value_case() before it trusts a 0.
    EXPECT_EQ(value.i(), 0);
    // 2a is field 5 with wire type 2 and 04 is the text length. Nothing of the integer case is
    // left in the output.
    EXPECT_EQ(TestSupport::Serialize(value), TestSupport::Bytes("2a 04") + "text");
    value.clear_Value();
    EXPECT_EQ(value.Value_case(), PVariadicValue::VALUE_NOT_SET);
    EXPECT_EQ(TestSupport::Serialize(value), "");
}

TEST(Oneofs, BytesWithTwoCasesKeepTheOneThatComesLast)
{
    PVariadicValue value;
    // 18 02 is field 3 holding zigzag 2, which means 1; 2a 01 61 is field 5 holding "a". The
    // parser sets the integer first and then replaces it with the text.
    ASSERT_TRUE(value.ParseFromString(TestSupport::Bytes("18 02 2a 01 61")));
    EXPECT_EQ(value.Value_case(), PVariadicValue::kS);
    EXPECT_EQ(value.s(), "a");
    // ParseFromString clears the message first, so the text left from the previous parse has no
    // influence; the order inside these bytes alone decides.
    ASSERT_TRUE(value.ParseFromString(TestSupport::Bytes("2a 01 61 18 02")));
    EXPECT_EQ(value.Value_case(), PVariadicValue::kI);
    EXPECT_EQ(value.i(), 1);
}

TEST(Merging, FollowsTheRulesOfScalarsSubMessagesListsMapsAndOneofs)
{
    // Target and source fill different members of the same sub-message, list and map, so a merge
    // that replaced any of these as a whole would lose a value checked below.
    PUser target;
    target.set_nickname("kept");
    target.mutable_userbase()->set_level(2);
    target.add_resources()->set_kind("rs_gold");
    (*target.mutable_params())["a"] = "1";

    PUser source;
    source.set_playeravatar("ch_onyra");
    source.mutable_userbase()->set_exp(9);
    source.add_resources()->set_kind("rs_crystal");
    (*source.mutable_params())["b"] = "2";

    target.MergeFrom(source);
    EXPECT_EQ(target.nickname(), "kept") << "a default scalar does not overwrite";
    EXPECT_EQ(target.playeravatar(), "ch_onyra");
    EXPECT_EQ(target.userbase().level(), 2);
    EXPECT_EQ(target.userbase().exp(), 9) << "a present sub-message is merged";
    ASSERT_EQ(target.resources_size(), 2) << "lists are appended";
    EXPECT_EQ(target.resources(1).kind(), "rs_crystal");
    // The maps are joined by key: "a" from the target and "b" from the source. A key present in
    // both would take the source's value.
    EXPECT_EQ(target.params().size(), 2u);

    PRequest request;
    request.mutable_addpetrequest()->set_kind("un_wolf");
    PRequest sameCase;
    // This selects the case without filling its body. Merging an empty body into the same case has
    // nothing to overwrite, so the kind survives.
    sameCase.mutable_addpetrequest();
    request.MergeFrom(sameCase);
    EXPECT_EQ(request.addpetrequest().kind(), "un_wolf") << "the same case is merged";
    PRequest otherCase;
    // Selecting another case drops the add-pet body before the merge, so "un_wolf" cannot show up
    // in the new one.
    otherCase.mutable_removepetrequest();
    request.MergeFrom(otherCase);
    EXPECT_EQ(request.Data_case(), PRequest::kRemovePetRequest) << "a different case is replaced";
    EXPECT_EQ(request.removepetrequest().kind(), "");
}

TEST(Merging, TakesAPresentWrapperWhenTheTargetHasNoneOrTheValueIsNotZero)
{
    struct Case {
        bool targetPresent;
        int targetValue;
        int sourceValue;
        int expected;
    };
    // A wrapper merges like any sub-message, and its inner 0 counts as a default that is not
    // copied. So 5 merged with a present 0 stays 5, and a merge cannot reset a nullable number to
    // zero; with no target wrapper, the same source yields a present 0.
    for (const Case& c : {Case{false, 0, 0, 0}, Case{true, 5, 0, 5}, Case{true, 5, 7, 7}, Case{false, 0, 3, 3}}) {
        PUpgradeReward target;
        if (c.targetPresent) target.mutable_experience()->set_value(c.targetValue);
        PUpgradeReward source;
        source.mutable_experience()->set_value(c.sourceValue);
        target.MergeFrom(source);
        ASSERT_TRUE(target.has_experience());
        EXPECT_EQ(target.experience().value(), c.expected);
    }
    PUpgradeReward target;
    target.mutable_experience()->set_value(5);
    target.MergeFrom(PUpgradeReward());
    EXPECT_EQ(target.experience().value(), 5) << "an absent wrapper changes nothing";
}

TEST(Parsing, RepeatedNumbersAreAcceptedPackedAndUnpacked)
{
    PInt32Array packed;
    PInt32Array unpacked;
    // 0a 03 is one length-delimited record of three bytes, while 08 repeats the tag before each
    // number. Parsers must take both forms whichever one the schema declares.
    ASSERT_TRUE(packed.ParseFromString(TestSupport::Bytes("0a 03 01 02 03")));
    ASSERT_TRUE(unpacked.ParseFromString(TestSupport::Bytes("08 01 08 02 08 03")));
    EXPECT_TRUE(MessageDifferencer::Equals(packed, unpacked));
    EXPECT_EQ(unpacked.items_size(), 3);

    PSupplyGenerationInfo supply;
    // 10 is field 2 as a plain varint, sent twice with 1 and 10. Writing it back gives the packed
    // form 12 02 01 0a, so unpacked input is not reproduced byte for byte.
    ASSERT_TRUE(supply.ParseFromString(TestSupport::Bytes("10 01 10 0a")));
    ASSERT_EQ(supply.cardtypes_size(), 2);
    EXPECT_EQ(supply.cardtypes(1), PBaseCardType_OnyraCard);
    EXPECT_EQ(TestSupport::Serialize(supply), TestSupport::Bytes("12 02 01 0a"));
}

TEST(Parsing, AFieldReadAgainReplacesScalarsMergesSubMessagesAndAppendsLists)
{
    PDailyTask task;
    // CountCurrent 1 then 2; Reward {Kind "a"} then Reward {Count 3}.
    ASSERT_TRUE(task.ParseFromString(TestSupport::Bytes("10 01 10 02 22 03 0a 01 61 22 02 10 03")));
    EXPECT_EQ(task.countcurrent(), 2);
    EXPECT_EQ(task.reward().kind(), "a");
    // The second Reward record carries no Kind, so the "a" from the first one stays and the count
    // is added beside it.
    EXPECT_EQ(task.reward().count(), 3);

    PNewDailyTasksReceivedProtoEvent tasks;
    // Two zero-length records are two empty elements. List length depends on the number of
    // records, not on their content.
    ASSERT_TRUE(tasks.ParseFromString(TestSupport::Bytes("0a 00 0a 00")));
    EXPECT_EQ(tasks.newdailytasks_size(), 2);
}

TEST(Maps, ARepeatedKeyKeepsTheLastValueAndInsertionOrderDoesNotMatter)
{
    PChangeUserParamsProtoEvent event;
    // Each 0a 06 record is one map entry: key "a" in field 1 and a value in field 2, first "1" and
    // then "2". The later entry overwrites the earlier.
    ASSERT_TRUE(event.ParseFromString(TestSupport::Bytes("0a 06 0a 01 61 12 01 31 0a 06 0a 01 61 12 01 32")));
    ASSERT_EQ(event.params().size(), 1u);
    EXPECT_EQ(event.params().at("a"), "2");

    PChangeUserParamsProtoEvent first;
    (*first.mutable_params())["x"] = "1";
    (*first.mutable_params())["y"] = "2";
    PChangeUserParamsProtoEvent second;
    (*second.mutable_params())["y"] = "2";
    (*second.mutable_params())["x"] = "1";
    EXPECT_TRUE(MessageDifferencer::Equals(first, second));
    // Equal bytes need the deterministic mode set in Serialize; without it the order of map
    // entries is unspecified.
    EXPECT_EQ(TestSupport::Serialize(first), TestSupport::Serialize(second));
}

TEST(Enums, ANumberWithoutNameStaysANumberAndIsWrittenBack)
{
    // f0 06 decodes to 112 + 6 * 128 = 880, which is field 110 with wire type 0; 7b is 123.
    const std::string stage123 = TestSupport::Bytes("f0 06 7b");
    PUser user;
    ASSERT_TRUE(user.ParseFromString(stage123));
    EXPECT_EQ(static_cast<int>(user.stage()), 123);
    EXPECT_EQ(TestSupport::Serialize(user), stage123);
    EXPECT_EQ(Json(user), R"({"Stage":123})");

    PError error;
    // Enum numbers are plain varints without zigzag, so 02 is read as 2, unlike the sint32 field
    // above that reads it as 1.
    ASSERT_TRUE(error.ParseFromString(TestSupport::Bytes("18 02")));
    EXPECT_EQ(static_cast<int>(error.actiontype()), 2);
}

// Gives the first declared field a value that is written on the wire.
void SetFirstField(Message& message)
{
    // field(0) follows declaration order in the schema, which need not be the lowest field number.
    const FieldDescriptor* field = message.GetDescriptor()->field(0);
    const auto* r = message.GetReflection();
    if (field->is_repeated()) {
        // ASSERT_EQ and FAIL return from this helper only, not from the test that called it. The
        // caller therefore checks that the message really serializes to something.
        ASSERT_EQ(field->cpp_type(), FieldDescriptor::CPPTYPE_MESSAGE);
        r->AddMessage(&message, field);
        return;
    }
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_STRING:
        // The scalar and enum values here are nonzero because a default would be left out of the
        // output and leave nothing to compare.
        r->SetString(&message, field, "k");
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->SetInt32(&message, field, 1);
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        r->SetEnumValue(&message, field, 1);
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        r->MutableMessage(&message, field);
        break;
    default:
        FAIL() << "no value for " << field->full_name();
    }
}

// Numbers left free inside a message's range: a reader keeps what it finds there and writes it back last.
TEST(UnknownFields, FreeNumbersInsideDeclaredRangesAreKeptAndWrittenAfterTheKnownFields)
{
    struct Case {
        const Descriptor* type;
        int freeNumber;
    };
    const Case cases[] = {
        {PBattleFinishedProtoEvent::descriptor(), 3},
        {PArenaUser::descriptor(), 6},
        {PPetStarInfo::descriptor(), 5},
        {PPetLevelInfo::descriptor(), 5},
        {PPet::descriptor(), 6},
        {PPet::descriptor(), 14},
        {PArenaNewDayReceivedProtoEvent::descriptor(), 1},
        {PFighterPassiveConfig::descriptor(), 2},
        {PVariadicValue::descriptor(), 1},
        {PRegenerableValue::descriptor(), 1},
        {PBaseCard::descriptor(), 7},
        {PUser::descriptor(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->full_name() + " field " + std::to_string(c.freeNumber));
        // If the schema later assigns this number, the byte pair below would be parsed as a known
        // field and the case would prove nothing, so the test stops here.
        ASSERT_EQ(c.type->FindFieldByNumber(c.freeNumber), nullptr);
        // The record is a varint field holding 42. Field 14 gives 14 << 3 = 112, or 70 2a. The tag
        // is built as a single byte, so free numbers in the table must stay below 16.
        const std::string unknown = std::string(1, static_cast<char>(c.freeNumber << 3)) + TestSupport::Bytes("2a");
        auto message = NewOf(c.type);
        // A known field follows the unknown one on the wire and goes first when written back.
        std::unique_ptr<Message> knownOnly = NewOf(c.type);
        SetFirstField(*knownOnly);
        ASSERT_FALSE(TestSupport::Serialize(*knownOnly).empty());
        ASSERT_TRUE(message->ParseFromString(unknown + TestSupport::Serialize(*knownOnly)));
        EXPECT_EQ(message->GetReflection()->GetUnknownFields(*message).field_count(), 1);
        // Unknown fields are written after the known ones even when their number is lower, so this
        // round trip does not keep the incoming order.
        EXPECT_EQ(TestSupport::Hex(TestSupport::Serialize(*message)),
                  TestSupport::Hex(TestSupport::Serialize(*knownOnly) + unknown));
    }
}

TEST(Answers, KeepTheOrderOfTheirEvents)
{
    PResponse response;
    response.add_protoevents()->mutable_userexpchangedprotoevent()->set_exp(10);
    response.add_protoevents()->set_petremovedprotoevent("un_wolf");
    // An event without content still selects its case, which is what lets it keep its place in the
    // list.
    response.add_protoevents()->mutable_emptyprotoevent();
    PResponse received;
    ASSERT_TRUE(received.ParseFromString(TestSupport::Serialize(response)));
    ASSERT_EQ(received.protoevents_size(), 3);
    EXPECT_EQ(received.protoevents(0).Data_case(), PProtoEvent::kUserExpChangedProtoEvent);
    EXPECT_EQ(received.protoevents(1).Data_case(), PProtoEvent::kPetRemovedProtoEvent);
    EXPECT_EQ(received.protoevents(2).Data_case(), PProtoEvent::kEmptyProtoEvent);
    EXPECT_FALSE(received.has_error());
}

TEST(JsonText, UsesJsonFieldNamesDeclaredEnumNamesAndDecimalStringsFor64Bits)
{
    struct Case {
        const char* what;
        std::unique_ptr<Message> message;
        const char* json;
    };
    // Cases are pushed one at a time because they hold a unique_ptr, and a vector's initializer
    // list would have to copy them.
    std::vector<Case> cases;
    {
        auto m = std::make_unique<PDungeonDifficultInfo>();
        m->set_difficult(PDungeonDifficult_Normal);
        m->add_local_roomsinfo()->set_roomkind("r");
        cases.push_back({"underscore dropped", std::move(m),
                         R"({"Difficult":"PDungeonDifficult_Normal","LocalRoomsInfo":[{"RoomKind":"r"}]})"});
    }
    {
        auto m = std::make_unique<PQuestSubTaskProgess>();
        (*m->mutable_countwin())["r"] = 1;
        cases.push_back({"lower-case field and map", std::move(m), R"({"countWin":{"r":1}})"});
    }
    {
        auto m = std::make_unique<PMarketUser>();
        m->set_id("x");
        cases.push_back({"lower-case field", std::move(m), R"({"id":"x"})"});
    }
    {
        auto m = std::make_unique<PAddTimeRequest>();
        // The brace-typed 1 makes the shift 64 bits wide. The result is quoted in JSON because
        // readers that use doubles lose exact integers above 2^53.
        m->set_delta(uint64_t{1} << 40);
        cases.push_back({"64-bit number", std::move(m), R"({"Delta":"1099511627776"})"});
    }
    {
        auto m = std::make_unique<PRegenerableValueChangedProtoEvent>();
        m->set_objecttype(PRegenerableObjectType_Pet_Health);
        cases.push_back(
            {"enum by declared name", std::move(m), R"({"ObjectType":"PRegenerableObjectType_Pet_Health"})"});
    }
    {
        auto m = std::make_unique<PRewardCard>();
        m->set_type(PRewardCard::PetSlot);
        m->set_value(0);
        cases.push_back({"bare enum name, default left out", std::move(m), R"({"Type":"PetSlot"})"});
    }
    {
        auto m = std::make_unique<PUpgradeReward>();
        // A present wrapper prints as a bare number, not as an object, and its 0 is kept where a
        // plain field at 0 would vanish.
        m->mutable_experience();
        cases.push_back({"present wrapper 0", std::move(m), R"({"Experience":0})"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Json(*c.message), c.json);
    }
}

} // namespace
