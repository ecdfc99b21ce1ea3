// Every message of the schema, filled field by field through reflection, survives the binary form, the JSON
// text form and copying unchanged, and keeps a field it does not know. Every case of every oneof reads back by
// its name.

// System headers that define many macros come first, so a generated name that collides with one of them fails
// to compile here.
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include "SchemaTestHelpers.h"

#include "game_proto.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::OneofDescriptor;
using google::protobuf::Reflection;
using google::protobuf::util::MessageDifferencer;

// Fills every field with a value that is not its default: repeated fields and maps get two elements, a oneof
// gets its chosen case, sub-messages are filled down to a depth and left present but empty below it.
class ReflectiveFiller {
public:
    // A limit of 0 fills the outer message alone; with 3, messages down to three levels below it
    // are filled, and those on the fourth exist but stay empty.
    explicit ReflectiveFiller(int maxDepth) : maxDepth_(maxDepth) {}

    // chosenCase: the oneof field to set; null sets the last field of every oneof.
    void Fill(Message& message, const FieldDescriptor* chosenCase = nullptr, int depth = 0) const
    {
        const Descriptor* type = message.GetDescriptor();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* field = type->field(i);
            // Null for a field outside any oneof, which then skips the selection below.
            if (const OneofDescriptor* oneof = field->containing_oneof()) {
                // The chosen case applies to its own oneof. If the message has further oneofs,
                // they still take their last field.
                const FieldDescriptor* wanted = (chosenCase && chosenCase->containing_oneof() == oneof)
                                                    ? chosenCase
                                                    : oneof->field(oneof->field_count() - 1);
                // Setting one member of a oneof clears the others, so without this skip the case
                // left standing would be the last one visited, not the wanted one.
                if (field != wanted) continue;
            }
            // Tested before is_repeated(), which is also true for a map.
            if (field->is_map()) {
                AddMapEntry(message, field, "first", depth);
                // The keys must differ, because a map keeps one value per key. Their lengths, 5
                // and 6, also serve as salts that make the two values differ.
                AddMapEntry(message, field, "second", depth);
            } else if (field->is_repeated()) {
                Add(message, field, 1, depth);
                Add(message, field, 2, depth);
            } else {
                Set(message, field, 0, depth);
            }
        }
    }

private:
    // Reflection exposes a map as a repeated field of entry messages, so an entry is added like
    // any repeated message. The key is written as a string, which makes string keys a precondition
    // for each map that is filled.
    void AddMapEntry(Message& message, const FieldDescriptor* field, const std::string& key, int depth) const
    {
        Message* entry = message.GetReflection()->AddMessage(&message, field);
        entry->GetReflection()->SetString(entry, entry->GetDescriptor()->field(0), key);
        // The value field of an entry has number 2, so an int32 value becomes 2 + 5 = 7 under
        // "first" and 2 + 6 = 8 under "second". The depth is passed on unchanged: a message used
        // as a map value counts as one level, like an ordinary sub-message.
        Set(*entry, entry->GetDescriptor()->field(1), static_cast<int>(key.size()), depth);
    }

    void Set(Message& message, const FieldDescriptor* field, int salt, int depth) const
    {
        const Reflection* r = message.GetReflection();
        // Ties the value to the field number, so that two fields of the same type in one message
        // get different values and a mix-up between them shows. Numbers start at 1, which also
        // keeps n away from 0, the default that proto3 does not write.
        const int n = field->number() + salt;
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            r->SetInt32(&message, field, SignedValue(field, n));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            // Below -2^40, so a value cut to 32 bits anywhere on the way would not compare equal.
            r->SetInt64(&message, field, -(int64_t{1} << 40) - n);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            // Above 2147483647, the largest int32, so treating the field as signed would show.
            r->SetUInt32(&message, field, 3000000000u + n);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            r->SetUInt64(&message, field, (uint64_t{1} << 40) + n);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            // Halves, and the quarters used for float, are exact in binary at this size, so the
            // comparison after the text form needs no tolerance.
            r->SetDouble(&message, field, n + 0.5);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            r->SetFloat(&message, field, static_cast<float>(n) + 0.25f);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            // False is the default and would leave the field off the wire.
            r->SetBool(&message, field, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            // The last declared value, as the first one is 0 and would count as unset.
            r->SetEnumValue(&message, field, LastValue(field));
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            r->SetString(&message, field, "s" + std::to_string(n));
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            // MutableMessage makes the field present even if nothing is filled in afterwards, so
            // the empty messages at the depth limit are still written.
            Message* sub = r->MutableMessage(&message, field);
            // The depth limit is what ends the recursion for message types that contain
            // themselves. The chosen case isn't handed down, so oneofs in sub-messages take their
            // last field.
            if (depth < maxDepth_) Fill(*sub, nullptr, depth + 1);
            break;
        }
        }
    }

    // Counterpart of Set() for one element of a repeated field, needed because reflection has
    // separate Add calls. The salts 1 and 2 make the elements differ, so a change of their order
    // is visible: field 7 of type string gets "s8" and "s9".
    void Add(Message& message, const FieldDescriptor* field, int salt, int depth) const
    {
        const Reflection* r = message.GetReflection();
        const int n = field->number() + salt;
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            r->AddInt32(&message, field, SignedValue(field, n));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            r->AddInt64(&message, field, -(int64_t{1} << 40) - n);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            r->AddUInt32(&message, field, 3000000000u + n);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            r->AddUInt64(&message, field, (uint64_t{1} << 40) + n);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            r->AddDouble(&message, field, n + 0.5);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            r->AddFloat(&message, field, static_cast<float>(n) + 0.25f);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            // Gives true, then false. Unlike a single field, a repeated one must keep an element
            // that equals the default, and the second element tests that.
            r->AddBool(&message, field, salt % 2 == 1);
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            // Likewise the last value first and 0 second.
            r->AddEnumValue(&message, field, salt == 1 ? LastValue(field) : 0);
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            r->AddString(&message, field, "s" + std::to_string(n));
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            Message* sub = r->AddMessage(&message, field);
            if (depth < maxDepth_) Fill(*sub, nullptr, depth + 1);
            break;
        }
        }
    }

    // Negative values for zigzag fields exercise their encoding; plain int32 stays positive.
    static int32_t SignedValue(const FieldDescriptor* field, int n)
    {
        // Looks at type() because cpp_type() is the same for int32 and sint32. Field 5 of type
        // sint32 gets -5, which zigzag encodes as 9.
        return field->type() == FieldDescriptor::TYPE_SINT32 ? -n : n;
    }

    static int LastValue(const FieldDescriptor* field)
    {
        const auto* type = field->enum_type();
        // Last in declaration order, which need not be the highest number. For PStage it is 670.
        return type->value(type->value_count() - 1)->number();
    }

    int maxDepth_;
};

// Source of the message names for the tests below, so a file added to the schema has to be added
// here as well for its messages to be covered.
const char* const kSchemaFiles[] = {
    "game_proto.proto",
    "game_proto.initialization.proto",
    "game_proto.common.proto",
    "game_proto.extensions.proto",
    "game_proto.patrol.proto",
    "game_proto.bottle.proto",
    "game_proto.daily_chest.proto",
    "game_proto.daily_task.proto",
    "game_proto.regenerable_value.proto",
    "game_proto.shop.proto",
    "game_proto.arena.proto",
    "game_proto.base_card.proto",
    "game_proto.battle.proto",
    "game_proto.booster.proto",
    "game_proto.dungeon.proto",
    "game_proto.onyra_skills.proto",
    "game_proto.pet.proto",
    "game_proto.quests.proto",
    "game_proto.user_alert.proto",
    "game_proto.user.proto",
    "game_proto.game_dictionary.proto",
};

std::vector<std::string> AllMessageNames()
{
    PRequest::descriptor(); // links the schema in
    std::vector<std::string> names;
    for (const char* fileName : kSchemaFiles) {
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(fileName);
        // Throwing makes the calling test fail with the file name, instead of silently running on
        // fewer messages.
        if (file == nullptr) throw std::runtime_error(std::string("schema file not linked: ") + fileName);
        // Lists top-level messages. Map entry types are exercised through the map fields that use
        // them.
        for (int i = 0; i < file->message_type_count(); ++i) names.push_back(file->message_type(i)->full_name());
    }
    return names;
}

std::unique_ptr<Message> NewMessage(const std::string& fullName)
{
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
    if (type == nullptr) throw std::runtime_error("unknown message " + fullName);
    // The generated factory hands out the prototype of the compiled class, so the tests run the
    // generated code. The factory keeps the prototype; the object from New() belongs to the
    // caller, hence the unique_ptr.
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(type)->New());
}

std::unique_ptr<Message> Filled(const std::string& name)
{
    auto message = NewMessage(name);
    // No case is chosen here, so each oneof holds its last field. The other cases are covered by
    // the oneof test at the end.
    ReflectiveFiller(3).Fill(*message);
    return message;
}

// Runs a check once per message of the schema; a failure names the message.
template <class Check>
void ForEveryMessage(Check check)
{
    for (const std::string& name : AllMessageNames()) {
        SCOPED_TRACE(name);
        // An ASSERT that fails inside the check returns from that lambda alone, so the loop
        // carries on with the next message.
        check(name);
    }
}

TEST(EveryMessage, NewOneIsEmptyOnTheWireAndEqualToAnotherNewOne)
{
    ForEveryMessage([](const std::string& name) {
        const auto first = NewMessage(name);
        const auto second = NewMessage(name);
        EXPECT_EQ(TestSupport::Serialize(*first), "");
        EXPECT_TRUE(MessageDifferencer::Equals(*first, *second));
        std::string json;
        ASSERT_TRUE(google::protobuf::util::MessageToJsonString(*first, &json).ok());
        // The JSON printer leaves out fields at their default, so a new message prints as an empty
        // object.
        EXPECT_EQ(json, "{}");
    });
}

TEST(EveryMessage, FilledOneSurvivesTheBinaryForm)
{
    ForEveryMessage([](const std::string& name) {
        const auto sent = Filled(name);
        const std::string bytes = TestSupport::Serialize(*sent);
        // A message type without fields encodes to nothing and equals a new one even after
        // filling, so these two checks would fail for it.
        if (sent->GetDescriptor()->field_count() > 0) {
            EXPECT_FALSE(bytes.empty());
            EXPECT_FALSE(MessageDifferencer::Equals(*sent, *NewMessage(name)));
        }

        auto received = NewMessage(name);
        ASSERT_TRUE(received->ParseFromString(bytes));
        EXPECT_TRUE(MessageDifferencer::Equals(*sent, *received)) << received->ShortDebugString();
        // Beyond equal content, encoding again must give identical bytes. This requires the two
        // entries of a map to be written in the same order for both objects.
        EXPECT_EQ(TestSupport::Hex(TestSupport::Serialize(*received)), TestSupport::Hex(bytes));
        // A field that the parser didn't recognise would land among the unknown ones and still be
        // written back, so the byte comparison alone could not reveal it.
        EXPECT_EQ(received->GetReflection()->GetUnknownFields(*received).field_count(), 0);
    });
}

TEST(EveryMessage, FilledOneSurvivesTheJsonTextForm)
{
    ForEveryMessage([](const std::string& name) {
        const auto sent = Filled(name);
        std::string json;
        ASSERT_TRUE(google::protobuf::util::MessageToJsonString(*sent, &json).ok());

        auto received = NewMessage(name);
        // With the default options the parser rejects names it doesn't know, so this also shows
        // that each printed field name is accepted on the way back.
        const auto status = google::protobuf::util::JsonStringToMessage(json, received.get());
        ASSERT_TRUE(status.ok()) << status.ToString() << "\n" << json;
        EXPECT_TRUE(MessageDifferencer::Equals(*sent, *received)) << json;
    });
}

TEST(EveryMessage, CopyIsDeepAndEqual)
{
    ForEveryMessage([](const std::string& name) {
        const auto original = Filled(name);
        // Taken before the copy is made, as the reference for the last check.
        const std::string before = TestSupport::Serialize(*original);
        // New() on a message creates an empty object of the same concrete type, so no lookup by
        // name is needed.
        std::unique_ptr<Message> copy(original->New());
        copy->CopyFrom(*original);
        EXPECT_TRUE(MessageDifferencer::Equals(*original, *copy));

        // Emptying the copy leaves the original as it was.
        copy->Clear();
        EXPECT_EQ(TestSupport::Serialize(*original), before);
    });
}

TEST(EveryMessage, KeepsAFieldItDoesNotKnowAndWritesItBackAfterTheKnownOnes)
{
    // Field 536870911 (the highest number) is declared nowhere in the schema: a varint 7 in front of the message.
    const std::string unknown = TestSupport::Bytes("f8 ff ff ff 0f 07");
    ForEveryMessage([&unknown](const std::string& name) {
        const auto sent = Filled(name);
        auto received = NewMessage(name);
        // The tag is 536870911 * 8 + 0 = 0xFFFFFFF8, written as the varint f8 ff ff ff 0f. Fields
        // may arrive in any order, so putting these bytes in front still forms a valid message.
        ASSERT_TRUE(received->ParseFromString(unknown + TestSupport::Serialize(*sent)));
        EXPECT_EQ(received->GetReflection()->GetUnknownFields(*received).field_count(), 1);
        // The unknown field went in first and must come out last, with its bytes unchanged.
        EXPECT_EQ(TestSupport::Hex(TestSupport::Serialize(*received)),
                  TestSupport::Hex(TestSupport::Serialize(*sent) + unknown));
    });
}

TEST(EveryMessage, EachOneofCaseReadsBackByItsName)
{
    ForEveryMessage([](const std::string& name) {
        // The temporary message is gone after this line, but its descriptor belongs to the pool
        // and stays valid.
        const Descriptor* type = NewMessage(name)->GetDescriptor();
        // Runs zero times for a message without a oneof, which then passes.
        for (int o = 0; o < type->oneof_decl_count(); ++o) {
            const OneofDescriptor* oneof = type->oneof_decl(o);
            for (int c = 0; c < oneof->field_count(); ++c) {
                const FieldDescriptor* chosen = oneof->field(c);
                SCOPED_TRACE(chosen->name());
                auto sent = NewMessage(name);
                ReflectiveFiller(2).Fill(*sent, chosen);
                auto received = NewMessage(name);
                ASSERT_TRUE(received->ParseFromString(TestSupport::Serialize(*sent)));
                // Returns the member that is currently set, or null if there is none. A case
                // holding an empty message counts as set too, because its tag is on the wire.
                const FieldDescriptor* set = received->GetReflection()->GetOneofFieldDescriptor(*received, oneof);
                ASSERT_NE(set, nullptr);
                EXPECT_EQ(set->name(), chosen->name());
                EXPECT_TRUE(MessageDifferencer::Equals(*sent, *received));
            }
        }
    });
}

} // namespace
