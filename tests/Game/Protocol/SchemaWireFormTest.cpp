// Byte-exact wire forms of messages whose encoding the protocol fixes: defaults left out, present empty
// sub-messages and wrappers written as tag and zero length, zigzag integers, two-byte tags and field order.

#include "SchemaTestHelpers.h"

#include "game_proto.pb.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

using Builder = std::function<std::unique_ptr<Message>()>;

// Holds a table that pairs a recipe for a message with its expected bytes, and runs one test over
// it in both directions. Build turns a lambda for a concrete message type into a Builder that
// returns the base Message, so rows of different types fit one vector. B decodes the hex column,
// and Cases creates the table on first use. The test builds each message, compares its serialized
// bytes with the row, then parses the row's bytes and compares the result with the built message.
// A new encoding rule is covered by adding a row.
template <class T, class Fill>
Builder Build(Fill fill)
{
    // The fill lambda is captured by copy, because the one passed in is a temporary that is gone
    // once the table row is built. Each call creates a fresh message, so running a Builder twice
    // shares nothing.
    return [fill] {
        auto message = std::make_unique<T>();
        // The rows take their argument as auto&, so T from Build<T> is the only place where the
        // message type is named and typed setters work inside the lambda.
        fill(*message);
        // The conversion to the base pointer is explicit so that the lambda returns exactly what
        // Builder promises.
        return std::unique_ptr<Message>(std::move(message));
    };
}

// A row stores a recipe rather than a finished message: the vector is filled from an initializer
// list, which copies its elements, and a unique_ptr to a message could not be copied.
struct WireCase {
    // Shown through SCOPED_TRACE when a row fails, so it should tell the row apart from its
    // neighbours.
    const char* what;
    Builder build;
    // Bytes read as tag, then payload. A tag is the field number times 8 plus the wire type, so 12
    // is 18 = 2 * 8 + 2, field 2 with a length after it. From field 16 on it spills into a second
    // byte: a0 01 is 32 + 128 = 160, field 20 as a varint.
    std::string bytes;
};

// Malformed hex throws while the table is being built, so one typo stops the whole test before its
// first row instead of failing just that row.
std::string B(const char* hex)
{
    return TestSupport::Bytes(hex);
}

const std::vector<WireCase>& Cases()
{
    // A function-local static is built on the first call and not during static initialization, so
    // no row depends on the order in which other globals are set up.
    static const std::vector<WireCase> cases = {
        // Envelopes: the set case is written even when its body is empty.
        {"request: empty authorize body", Build<PRequest>([](auto& m) { m.mutable_authorizerequest(); }), B("0a 00")},
        {"request: empty init body", Build<PRequest>([](auto& m) { m.mutable_initrequest(); }), B("12 00")},
        {"request: add-pet cheat", Build<PRequest>([](auto& m) { m.mutable_addpetrequest(); }), B("a2 06 00")},
        {"request: list of saves", Build<PRequest>([](auto& m) { m.mutable_getusersavesrequest(); }), B("82 3e 00")},
        {"event: empty event", Build<PProtoEvent>([](auto& m) { m.mutable_emptyprotoevent(); }), B("82 32 00")},
        {"event: removed pet with empty kind", Build<PProtoEvent>([](auto& m) { m.set_petremovedprotoevent(""); }),
         B("b2 01 00")},
        {"answer: error with all defaults", Build<PResponse>([](auto& m) { m.mutable_error(); }), B("0a 00")},
        {"answer: nothing", Build<PResponse>([](auto&) {}), B("")},

        // Values at their defaults are left out.
        {"regenerating value at defaults", Build<PRegenerableValue>([](auto&) {}), B("")},
        {"regenerating value 5 under tag 20", Build<PRegenerableValue>([](auto& m) { m.set_value(5); }), B("a0 01 05")},
        {"level value at level 0", Build<PLevelIntData>([](auto&) {}), B("")},
        {"level -1 is zigzag 1", Build<PLevelIntData>([](auto& m) { m.set_level(-1); }), B("08 01")},
        {"level 1 is zigzag 2", Build<PLevelIntData>([](auto& m) { m.set_level(1); }), B("08 02")},
        {"player level row -1", Build<PUserPromotionLevelInfo>([](auto& m) { m.set_level(-1); }), B("08 01")},
        {"booster with 3 cards (sint32)", Build<PBoosterInfo>([](auto& m) { m.set_cardscount(3); }), B("18 06")},
        {"bottle unset, empty, no recovery", Build<PBottle>([](auto&) {}), B("")},
        {"patrol supply: elixir, not applied", Build<PPatrolSupply>([](auto& m) { m.set_value(5); }), B("10 05")},
        {"patrol start room, not visited", Build<PPatrolRoom>([](auto& m) {
             // The result 0a 01 72 2a 01 70 jumps from field 1 to field 5; the fields left at
             // their defaults leave no trace between them.
             m.set_kind("r");
             m.set_prize("p");
         }),
         B("0a 01 72 2a 01 70")},
        {"regenerate patrol, same entry", Build<PAdminRegeneratePatrolRequest>([](auto&) {}), B("")},
        {"resource with count 0",
         Build<PUserResourceChangedProtoEvent>([](auto& m) { m.mutable_resource()->set_kind("rs_gold"); }),
         B("0a 09 0a 07 72 73 5f 67 6f 6c 64")},
        {"arena new day starts at field 2",
         Build<PArenaNewDayReceivedProtoEvent>([](auto& m) { m.set_arenaleague(2); }), B("10 02")},
        {"dungeon start at easy", Build<PStartDungeonRequest>([](auto& m) { m.set_dungeonkind("d"); }), B("0a 01 64")},
        {"dungeon lost", Build<PFinishDungeonRequest>([](auto& m) { m.set_kind("d"); }), B("0a 01 64")},
        {"account without name", Build<PMarketUser>([](auto& m) { m.set_id("x"); }), B("0a 01 78")},
        {"authorize from iOS", Build<PAuthorizeRequest>([](auto& m) { m.set_market(PMarket_IOSGameCenter); }),
         B("20 01")},
        {"load a location", Build<PLoadLevelRequest>([](auto& m) { m.set_mapkind("m"); }), B("0a 01 6d")},
        {"load a dungeon", Build<PLoadLevelRequest>([](auto& m) {
             m.set_mapkind("m");
             // The flag and the level type are both written as 1, under fields 2 and 3. Left at
             // their defaults they disappear, which is why the location row above has the map kind
             // alone.
             m.set_isdungeon(true);
             m.set_leveltype(PLevelType_Dungeon);
         }),
         B("0a 01 6d 10 01 18 01")},
        {"empty pet team list is still sent",
         Build<PSetBattleTeamRequest>([](auto& m) { m.add_items()->set_type(PBattleTeamItemsType_Pets); }),
         B("0a 02 08 01")},

        // A oneof case is written even with a zero value.
        {"variadic integer 0", Build<PVariadicValue>([](auto& m) { m.set_i(0); }), B("18 00")},
        {"variadic integer -1", Build<PVariadicValue>([](auto& m) { m.set_i(-1); }), B("18 01")},
        {"variadic float 0", Build<PVariadicValue>([](auto& m) { m.set_f(0.0f); }), B("25 00 00 00 00")},
        {"variadic empty text", Build<PVariadicValue>([](auto& m) { m.set_s(""); }), B("2a 00")},
        {"variadic false", Build<PVariadicValue>([](auto& m) { m.set_b(false); }), B("30 00")},
        {"variadic without case", Build<PVariadicValue>([](auto&) {}), B("")},
        {"sub-task: clean rooms", Build<PTypeQuestSubTask>([](auto& m) { m.mutable_cleanroomsubtask(); }), B("0a 00")},
        {"sub-task: enter rooms", Build<PTypeQuestSubTask>([](auto& m) { m.mutable_entertoroomsubtask(); }),
         B("1a 00")},
        {"sub-task: battle-deck tutorial", Build<PTypeQuestSubTask>([](auto& m) { m.mutable_playtutorial(); }),
         B("62 00")},

        // Present wrappers are written even when they hold 0.
        {"upgrade reward with experience 0",
         Build<PUpgradeReward>([](auto& m) { m.mutable_experience()->set_value(0); }), B("0a 00")},
        {"upgrade reward without experience", Build<PUpgradeReward>([](auto&) {}), B("")},
        {"booster with Value1 0", Build<PBooster>([](auto& m) { m.mutable_value1(); }), B("22 00")},
        {"open the first booster card", Build<POpenBoosterCardRequest>([](auto& m) { m.mutable_cardindex(); }),
         B("12 00")},
        {"star slot card", Build<PBaseCard>([](auto& m) {
             m.set_type(PBaseCardType_Star);
             // The inner 0 is left out as a default, but the wrapper itself is present, so 2a 00
             // remains. Slot 0 thus differs from a card without a slot.
             m.mutable_slotid()->set_value(0);
         }),
         B("08 01 2a 00")},
        {"killed enemy", Build<PBattleEnemy>([](auto& m) { m.mutable_health(); }), B("1a 00")},
        {"competition end staying in the league",
         Build<PArenaAlertCompetitionFinished>([](auto& m) { m.mutable_newleague(); }), B("12 00")},
        {"bottle recovering at time 1", Build<PBottle>([](auto& m) { m.mutable_recoveryendtime()->set_value(1.0); }),
         B("1a 09 09 00 00 00 00 00 00 f0 3f")},

        // Present but empty sub-messages are written as tag and zero length.
        {"battle marker present and empty",
         Build<PCurrentBattleDataChangedProtoEvent>([](auto& m) { m.mutable_currentbattledata(); }), B("0a 00")},
        {"room chest present and empty", Build<PDungeonRoomInfo>([](auto& m) { m.mutable_chest(); }), B("1a 00")},
        {"visit counters of easy, never entered", Build<PDungeonVisit>([](auto& m) { m.mutable_visitinfo(); }),
         B("12 00")},
        {"visit counters of normal, never entered", Build<PDungeonVisit>([](auto& m) {
             // Normal is 1 and is written as 08 01. Easy is the default, so the row above starts
             // directly with the counters and a reader has to take the missing difficulty as easy.
             m.set_difficult(PDungeonDifficult_Normal);
             m.mutable_visitinfo();
         }),
         B("08 01 12 00")},
        {"quest giver standing at (0, 0)", Build<PQuestGiver>([](auto& m) { m.mutable_position(); }), B("32 00")},
        {"award row for place 0 only", Build<PArenaDailyAwardInfo>([](auto& m) { m.mutable_place(); }), B("12 00")},
        {"sub-task progress with neither map nor count",
         Build<PQuestSubTaskProgess>([](auto& m) { m.mutable_progress(); }), B("0a 00")},
        {"battle finished with empty statistics", Build<PBattleFinishedProtoEvent>([](auto& m) { m.mutable_stats(); }),
         B("22 00")},
        {"star upgrade of a pet", Build<PPetChangedProtoEvent>([](auto& m) { m.mutable_pet(); }), B("0a 00")},

        // Field order is by number, and numbers from 16 on take two-byte tags.
        {"player stage 10", Build<PUser>([](auto& m) { m.set_stage(PStage_FirstGameEnterApp); }), B("f0 06 0a")},
        {"player with an empty patrol", Build<PUser>([](auto& m) { m.mutable_currentpatrol(); }), B("92 08 00")},
        {"player with one empty alert", Build<PUser>([](auto& m) { m.add_alerts(); }), B("c2 0c 00")},
        {"player parameter", Build<PUser>([](auto& m) { (*m.mutable_params())["a"] = "b"; }),
         B("82 19 06 0a 01 61 12 01 62")},
        {"player daily chest end time 1", Build<PUser>([](auto& m) { m.set_dailychestendtime(1.0); }),
         B("81 04 00 00 00 00 00 00 f0 3f")},
        {"character mana after board hexes", Build<PCharacterData>([](auto& m) {
             // Set first but written second: mana is field 14 and the hexes are field 13. The
             // value 1 appears as 02 because this field is zigzag-encoded.
             m.set_manacapacity(1);
             // One element with no content still takes a record, 6a 00, so the list arrives with
             // length 1.
             m.add_boardhexes();
         }),
         B("6a 00 70 02")},
        {"pet endurance fields by number", Build<PPet>([](auto& m) {
             // The setters run against field order on purpose of the check: the output goes 13,
             // 15, 16. Field 16 is the first whose tag needs two bytes, 80 01, since 16 * 8 = 128
             // no longer fits in seven bits.
             m.set_endurancerefilltime(3);
             // Mana is a plain varint here, so 2 is written as 02, while in the character row
             // above 02 stands for 1. The two fields share a name but not an encoding, and
             // swapping their types would misread stored values.
             m.set_manacapacity(2);
             m.set_enduranceautorecovery(1);
         }),
         B("68 02 78 03 80 01 01")},
        {"ability target priority after args", Build<PFighterAbilityConfig>([](auto& m) {
             // The enum number 2 is written as is under field 11, after the empty args record 52
             // 00 of field 10.
             m.set_targetpriority(RangeFirst);
             m.add_args();
         }),
         B("52 00 58 02")},
        {"special-card args under field 100", Build<POnyraSkillConfig>([](auto& m) {
             // a2 06 is 34 + 6 * 128 = 802, that is 100 * 8 + 2. Field 100 comes after the kind in
             // field 1 although it is filled first.
             m.add_args();
             m.set_kind("k");
         }),
         B("0a 01 6b a2 06 00")},
        {"design data health-bar rows last", Build<PGameDictionary>([](auto& m) {
             // These rows are field 100 and the dungeon rows are field 60, whose tag is e2 03: 98
             // + 3 * 128 = 482 = 60 * 8 + 2. The list added first is therefore written last.
             m.add_fightersstatuspanelinfoitems();
             m.add_dungeoninfoitems();
         }),
         B("e2 03 00 a2 06 00")},

        // Floats use wire type 5, doubles wire type 1.
        {"visit cooldown 1 s", Build<PDungeonDifficultInfo>([](auto& m) { m.set_visitscooldown(1.0f); }),
         B("2d 00 00 80 3f")},
        {"prize probability 0.5", Build<PDungeonPrize>([](auto& m) { m.set_probability(0.5f); }), B("15 00 00 00 3f")},
        {"last entry at time 1", Build<PDungeonVisitsInfo>([](auto& m) { m.set_lasttimeenter(1.0); }),
         B("09 00 00 00 00 00 00 f0 3f")},

        // Repeated numbers and enums are packed.
        {"integer list 1 2 3", Build<PInt32Array>([](auto& m) {
             // Packed numbers share one tag and one length. The length counts bytes, not elements;
             // they agree here because each value is below 128, while 128 itself would take two
             // bytes. There is no zigzag, so 1 2 3 appear unchanged.
             m.add_items(1);
             m.add_items(2);
             m.add_items(3);
         }),
         B("0a 03 01 02 03")},
        {"supply card types star and special card", Build<PSupplyGenerationInfo>([](auto& m) {
             // Enums pack like integers: the two card types are 1 and 10, giving 01 0a after a
             // length of 2.
             m.add_cardtypes(PBaseCardType_Star);
             m.add_cardtypes(PBaseCardType_OnyraCard);
         }),
         B("12 02 01 0a")},

        // Maps: one entry record per key.
        {"two player parameters in an event", Build<PChangeUserParamsProtoEvent>([](auto& m) {
             (*m.mutable_params())["b"] = "2";
             (*m.mutable_params())["a"] = "1";
         }),
         B("0a 06 0a 01 61 12 01 31 0a 06 0a 01 62 12 01 32")},

        // Messages without fields.
        {"empty event body", Build<PEmptyProtoEvent>([](auto&) {}), B("")},
        {"patrol finished", Build<PFinishPatrolProtoEvent>([](auto&) {}), B("")},
        {"player reset", Build<PUserResetedProtoEvent>([](auto&) {}), B("")},
        {"daily chest taken", Build<PDailyChestTakenProtoEvent>([](auto&) {}), B("")},
        {"altar activated", Build<PAltarActivatedProtoEvent>([](auto&) {}), B("")},
    };
    // The reference stays valid after the call, as the table lives until the program ends.
    return cases;
}

TEST(SchemaWireForm, MessagesEncodeToTheirFixedBytesAndDecodeBackEqual)
{
    for (const WireCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<Message> built = c.build();
        // Both sides go through Hex so that a mismatch prints readable bytes. Serialize sorts map
        // entries by key, which the row with two parameters relies on: it inserts "b" before "a"
        // and expects "a" first.
        EXPECT_EQ(TestSupport::Hex(TestSupport::Serialize(*built)), TestSupport::Hex(c.bytes));

        // New() on the built message gives an empty one of the same concrete type, so the loop
        // needs no knowledge of which type a row uses.
        std::unique_ptr<Message> parsed(built->New());
        // Parsing takes the bytes from the table, not the ones just produced, so decoding is
        // checked independently of encoding. Empty bytes are valid input and give a message at its
        // defaults. ASSERT ends the test at the first row that does not parse, whereas the EXPECT
        // checks let later rows run.
        ASSERT_TRUE(parsed->ParseFromString(c.bytes));
        // Equality includes presence, so a reader that dropped an empty sub-message or a wrapper
        // holding 0 would fail here even though the values read the same. The parsed message is
        // printed only on a mismatch.
        EXPECT_TRUE(MessageDifferencer::Equals(*built, *parsed)) << parsed->ShortDebugString();
    }
}

} // namespace
