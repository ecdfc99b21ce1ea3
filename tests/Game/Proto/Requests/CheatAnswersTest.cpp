/*
 * Runs the cheat requests against a local player and checks the events or the refusal text that
 * come back. The fixture gives the player known counts, so each expected number follows from the
 * starting one. Most cheats are rows of one table: a row makes its request, the loop answers it on
 * a renewed context and compares the error, the event kinds and sometimes the event's content.
 * Slot cards, an uncountable resource and the clock have tests of their own, because they need
 * values from the fixture, an exception or a second look at the answer.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/Proto/Entities/ProtoEntitiesExtensions.h"
#include "Game/Proto/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/Proto/Requests/AnswerTableSupport.h"
#include "Game/Proto/Requests/Cheats/AddArenaAttacksRequest.h"
#include "Game/Proto/Requests/Cheats/AddArenaDefensesRequest.h"
#include "Game/Proto/Requests/Cheats/AddArenaPointsRequest.h"
#include "Game/Proto/Requests/Cheats/AddBoosterRequest.h"
#include "Game/Proto/Requests/Cheats/AddPetRequest.h"
#include "Game/Proto/Requests/Cheats/AddPetSlotCardsRequest.h"
#include "Game/Proto/Requests/Cheats/AddResourceRequest.h"
#include "Game/Proto/Requests/Cheats/AddTimeRequest.h"
#include "Game/Proto/Requests/Cheats/AddUserSkillCardsRequest.h"
#include "Game/Proto/Requests/Cheats/AddUserSkillRequest.h"
#include "Game/Proto/Requests/Cheats/AdminFinishQuestRequest.h"
#include "Game/Proto/Requests/Cheats/AdminRegeneratePatrolRequest.h"
#include "Game/Proto/Requests/Cheats/AdminStartQuestRequest.h"
#include "Game/Proto/Requests/Cheats/RemovePetRequest.h"

// The debug panel's cheats, and the counts and objects they are refused for.

namespace {

using namespace Game;
using TestSupport::Kinds;

// The largest count a resource can hold; adding it to any positive count must be refused, not
// wrapped round.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

class CheatAnswersTest : public TestSupport::AnswerTableTest {
protected:
    void SetUp() override
    {
        AnswerTableTest::SetUp();
        // A copy of the design data is changed and installed, so that the daily attack limit is a
        // known 5. This comes before the player is installed.
        PGameDictionary data = designData;
        data.mutable_referencesinfo()->set_arenabattleattacksperday(5);
        InstallDesignData(data);
        PUser record = TestSupport::FixtureUserRecord();
        PPet cat = TestSupport::FixturePetRecord("un_cat");
        // Repeated fields count from 0, so this is the pet's second slot. Its id and cards are
        // read from the record, so the slot test does not depend on the fixture's numbers.
        slotId = cat.slots(1).slotid().value();
        slotCards = cat.slots(1).cards();
        *record.add_pets() = cat;
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 4, 10);
        // These counts are the starting figures of the arena rows. In the same way the skill added
        // above starts with 4 cards, so adding 3 must give 7.
        record.set_arenapassedattacks(2);
        record.set_arenapasseddefenses(3);
        InstallPlayer(record);
    }

    int slotId = 0;
    int slotCards = 0;
};

// Shortens the table rows; negative counts are passed on as they are, for the rows that take away.
PResource Res(const std::string& kind, std::int32_t count)
{
    return ProtoEntitiesExtensions::PResource(kind, count);
}

} // namespace

TEST_F(CheatAnswersTest, EachCheatAnswersItsEventsOrTheRefusal)
{
    // One row of the table. A refusal has its exact text in `error` and no kinds; a success has an
    // empty `error` and its event kinds in order. Both may be empty, as for the arena points.
    struct Case {
        std::string name;
        // A function and not a request, so the request is made only when its row runs, after the
        // context is renewed.
        std::function<std::unique_ptr<IRequest>()> make;
        std::string error;
        Kinds kinds;
        // Optional, for rows where the kinds alone do not prove the result.
        std::function<void(const PResponse&)> check = nullptr;
    };
    const std::vector<Case> cases{
        {"attacks up",
         [] { return std::make_unique<AddArenaAttacksRequest>(10); },
         "",
         {"ArenaPassedAttacksChangedProtoEvent"},
         [](const PResponse& r) {
             // 2 + 10 would be 12, but the count stops at the daily limit of 5.
             EXPECT_EQ(r.protoevents(0).arenapassedattackschangedprotoevent().arenapassedattacks(), 5U);
         }},
        {"attacks down",
         [] { return std::make_unique<AddArenaAttacksRequest>(-10); },
         "",
         {"ArenaPassedAttacksChangedProtoEvent"},
         [](const PResponse& r) {
             // 2 - 10 would be -8; the count stops at 0 and the cheat is not refused, unlike the
             // resource rows below.
             EXPECT_EQ(r.protoevents(0).arenapassedattackschangedprotoevent().arenapassedattacks(), 0U);
         }},
        {"defences up",
         [] { return std::make_unique<AddArenaDefensesRequest>(100); },
         "",
         {"ArenaPassedDefensesChangedProtoEvent"},
         [](const PResponse& r) {
             // The defences have no such upper stop here: 3 + 100 gives 103.
             EXPECT_EQ(r.protoevents(0).arenapasseddefenseschangedprotoevent().arenapasseddefenses(), 103U);
         }},
        {"defences down",
         [] { return std::make_unique<AddArenaDefensesRequest>(-100); },
         "",
         {"ArenaPassedDefensesChangedProtoEvent"},
         [](const PResponse& r) {
             // 3 - 100 stops at 0, as for the attacks.
             EXPECT_EQ(r.protoevents(0).arenapasseddefenseschangedprotoevent().arenapasseddefenses(), 0U);
         }},
        {"gold",
         [] { return std::make_unique<AddResourceRequest>(Res("rs_gold", 500)); },
         "",
         {"UserResourceChangedProtoEvent"},
         [](const PResponse& r) {
             // The player starts with 100 gold, so 500 more makes 600. The next two rows start
             // from 100 again and leave the range at either end: 100 + 2147483647 is too large,
             // and 100 - 101 is -1.
             EXPECT_EQ(r.protoevents(0).userresourcechangedprotoevent().resource().count(), 600);
         }},
        {"gold overflow",
         [] { return std::make_unique<AddResourceRequest>(Res("rs_gold", Max)); },
         "'rs_gold' would leave 0..2147483647: 100 + 2147483647",
         {}},
        {"gold below 0",
         [] { return std::make_unique<AddResourceRequest>(Res("rs_gold", -101)); },
         "'rs_gold' would leave 0..2147483647: 100 + -101",
         {}},
        {"experience",
         [] { return std::make_unique<AddResourceRequest>(Res("rs_exp", 5)); },
         "",
         {"UserExpChangedProtoEvent"},
         [](const PResponse& r) { EXPECT_EQ(r.protoevents(0).userexpchangedprotoevent().exp(), 35); }},
        {"add pet",
         [] { return std::make_unique<AddPetRequest>("un_dog"); },
         "",
         {"PetAddedProtoEvent", "HUDNotificationsChangedProtoEvent", "HUDNotificationsChangedProtoEvent"}},
        {"add owned pet",
         [] { return std::make_unique<AddPetRequest>("un_cat"); },
         "the player already has pet 'un_cat'",
         {}},
        {"remove pet",
         [] { return std::make_unique<RemovePetRequest>("un_cat"); },
         "",
         {"PetRemovedProtoEvent"},
         [](const PResponse& r) { EXPECT_EQ(r.protoevents(0).petremovedprotoevent(), "un_cat"); }},
        {"remove missing pet",
         [] { return std::make_unique<RemovePetRequest>("un_dog"); },
         "the player has no pet 'un_dog'",
         {}},
        {"add card",
         [] { return std::make_unique<AddUserSkillRequest>("oc_ice"); },
         "",
         {"UserSkillAddedProtoEvent", "HUDNotificationsChangedProtoEvent", "HUDNotificationsChangedProtoEvent"},
         [](const PResponse& r) {
             // A newly added card starts at level 1 with no spare cards.
             EXPECT_EQ(r.protoevents(0).userskilladdedprotoevent().skill().level(), 1);
             EXPECT_EQ(r.protoevents(0).userskilladdedprotoevent().skill().cards(), 0);
         }},
        {"card cards",
         [] { return std::make_unique<AddUserSkillCardsRequest>("oc_fire", 3); },
         "",
         {"UserSkillCardsChangedProtoEvent"},
         [](const PResponse& r) { EXPECT_EQ(r.protoevents(0).userskillcardschangedprotoevent().cards(), 7); }},
        {"card cards overflow",
         [] { return std::make_unique<AddUserSkillCardsRequest>("oc_fire", Max); },
         "the cards of 'oc_fire' would leave 0..2147483647: 4 + 2147483647",
         {}},
        {"missing card cards",
         [] { return std::make_unique<AddUserSkillCardsRequest>("oc_ice", 3); },
         "the player has no special card 'oc_ice'",
         {}},
        {"missing slot",
         [] { return std::make_unique<AddPetSlotCardsRequest>("un_cat", 99, 1); },
         "the player has no slot 99 of pet 'un_cat'",
         {}},
        {"missing slot pet",
         [] { return std::make_unique<AddPetSlotCardsRequest>("un_dog", 1, 1); },
         "the player has no pet 'un_dog'",
         {}},
        {"booster",
         [] { return std::make_unique<AddBoosterRequest>("cb_basic", PBoosterSourceType_Quest); },
         "",
         {"BoosterAddedProtoEvent"},
         [](const PResponse& r) {
             // The source given to the request must reach the booster unchanged.
             EXPECT_EQ(r.protoevents(0).boosteraddedprotoevent().booster().sourcetype(), PBoosterSourceType_Quest);
         }},
        {"arena points", [] { return std::make_unique<AddArenaPointsRequest>("me", 10); }, "", {}},
        {"start quest",
         [] { return std::make_unique<AdminStartQuestRequest>("QCity1_Q3"); },
         "not available in local mode: AdminStartQuestRequest (the quest rules do not start quests on the device yet)",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not build on each other: 'un_dog' is added in one row and has to be missing in
        // a later one.
        RenewContext();
        const auto request = c.make();
        const auto answer = Answer(*request);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.kinds, c.kinds);
        // The checks read event 0, so they run only when the kinds matched; otherwise a failed row
        // could index an empty list.
        if (c.check && answer.kinds == c.kinds) c.check(answer.response);
    }
}

TEST_F(CheatAnswersTest, SlotCardsMoveWithinTheirRange)
{
    AddPetSlotCardsRequest add("un_cat", slotId, 2);
    const auto answer = Answer(add);
    // Only the first event is fixed here; others may follow it.
    ASSERT_EQ(answer.kinds.front(), "PetSlotCardsChangedProtoEvent");
    EXPECT_EQ(answer.response.protoevents(0).petslotcardschangedprotoevent().cards(), slotCards + 2);
    // Takes three more than the slot began with, so the result is below 0 even if the two cards
    // added above still count: it would be -1 then, and -3 otherwise.
    AddPetSlotCardsRequest below("un_cat", slotId, -(slotCards + 3));
    // Looks for the range part of the message only, since the rest names a slot taken from the
    // fixture.
    EXPECT_NE(Answer(below).error.find("would leave 0..2147483647"), std::string::npos);
}

TEST_F(CheatAnswersTest, AResourceOfNoCountableTypeIsAnError)
{
    AddResourceRequest heal(Res("rs_heal", 5));
    try {
        // This case throws instead of returning a refusal in the answer, which is why it is not a
        // row of the table.
        Answer(heal);
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        // Only the start of the text is compared, so the way the resource is printed after it may
        // change. On failure the whole message is shown.
        EXPECT_TRUE(std::string(e.what()).starts_with("Unexpected type:Heal, resource:")) << e.what();
    }
}

TEST_F(CheatAnswersTest, TimeMovesByTheDeltaAndTheOffsetStaysInRange)
{
    AddTimeRequest hour(3600);
    const auto answer = Answer(hour);
    ASSERT_EQ(answer.kinds, Kinds{"TimeChangedProtoEvent"});
    EXPECT_DOUBLE_EQ(answer.response.protoevents(0).timechangedprotoevent().servertime(), Now() + 3600);
    // Handled once more, directly on the context, because the local data that goes with the event
    // is read from the handler's own result.
    const auto local = hour.HandleLocal(*context);
    // Looked up by the event's position, 0, together with the event. The cast gives null for data
    // of another type, which the assertion below catches before it is read.
    const auto data = std::dynamic_pointer_cast<const TimeChangedProtoEvent::LocalData>(
        local->LocalDataDict().TryGetValue(0, local->PResponse().protoevents(0)));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Delta, 3600U);

    // 2^40 is 1099511627776, far above the 32-bit limit, so it must be refused and not cut down.
    // The 0 in the message shows that the hour answered earlier has not been added to the offset.
    AddTimeRequest far(std::uint64_t{1} << 40);
    EXPECT_EQ(Answer(far).error, "the server time offset would leave 0..2147483647: 0 + 1099511627776");
}
