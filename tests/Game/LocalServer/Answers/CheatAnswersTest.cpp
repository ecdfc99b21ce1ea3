/*
 * Runs the cheat requests against a prepared player and compares each answer's error text, event
 * kinds and values. CheatAnswersTest sets up the player and the design data, and most cheats are
 * rows of one table. AdminQuestAnswersTest builds on it with quests in different states, a booster
 * maker that logs its calls and hooks for the start of quests. A refused request gives an error
 * text and no events, while an unsupported resource type throws.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Game/LocalServer/LocalAnswers.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/DesignDocuments/Quests/QuestsJson.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Rewards.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/LocalServer/Answers/AnswerTableSupport.h"
#include "Game/Net/Requests/Cheats/AddArenaAttacksRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaDefensesRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaPointsRequest.h"
#include "Game/Net/Requests/Cheats/AddBoosterRequest.h"
#include "Game/Net/Requests/Cheats/AddPetRequest.h"
#include "Game/Net/Requests/Cheats/AddPetSlotCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddResourceRequest.h"
#include "Game/Net/Requests/Cheats/AddTimeRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillRequest.h"
#include "Game/Net/Requests/Cheats/AdminFinishQuestRequest.h"
#include "Game/Net/Requests/Cheats/AdminRegeneratePatrolRequest.h"
#include "Game/Net/Requests/Cheats/AdminStartQuestRequest.h"
#include "Game/Net/Requests/Cheats/RemovePetRequest.h"
#include "Game/LocalServer/Answers/Cheats/CheatAnswers.h"
#include "Game/LocalServer/Events/LocalServerEventData.h"

// The debug panel's cheats, and the counts and objects they are refused for.

namespace {

using namespace Game;
using TestSupport::Kinds;

// The upper end of the range for counts. Adding it to any count above 0 leaves that range, which
// the overflow cases use.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The expected numbers below come from this player: 100 gold, 4 cards of oc_fire, 2 passed arena
// attacks and 3 passed defences, with a daily limit of 5 attacks.
class CheatAnswersTest : public TestSupport::AnswerTableTest {
protected:
    void SetUp() override
    {
        AnswerTableTest::SetUp();
        // The design data is copied, changed and then installed as a whole, so that the new limit
        // is in place before the player is.
        PGameDictionary data = designData;
        data.mutable_referencesinfo()->set_arenabattleattacksperday(5);
        InstallDesignData(data);
        PUser record = TestSupport::FixtureUserRecord();
        PPet cat = TestSupport::FixturePetRecord("un_cat");
        // The id and card count of the cat's slot at index 1 are remembered, so the slot test can
        // work out its numbers without repeating the fixture's values.
        slotId = cat.slots(1).slotid().value();
        slotCards = cat.slots(1).cards();
        *record.add_pets() = cat;
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 4, 10);
        record.set_arenapassedattacks(2);
        record.set_arenapasseddefenses(3);
        InstallPlayer(record);
    }

    int slotId = 0;
    int slotCards = 0;
};

// The count may be negative, which is how the cheat takes a resource away.
PResource Res(const std::string& kind, std::int32_t count)
{
    return ProtoEntitiesExtensions::PResource(kind, count);
}

} // namespace

TEST_F(CheatAnswersTest, EachCheatAnswersItsEventsOrTheRefusal)
{
    struct Case {
        std::string name;
        // A factory lets the table hold requests of different classes and creates each one only
        // when its case runs.
        std::function<std::unique_ptr<IRequest>()> make;
        // An empty text means that the request must succeed.
        std::string error;
        // The complete list of event kinds, in the order of the answer.
        Kinds kinds;
        std::function<void(const PResponse&)> check = nullptr;
    };
    // Arena counters are pulled back into their range, while resources and cards that would leave
    // theirs are refused. Experience has an event of its own instead of the resource event. The
    // arena points row expects neither an error nor an event, so it succeeds with an empty answer.
    const std::vector<Case> cases{
        {"attacks up",
         [] { return std::make_unique<AddArenaAttacksRequest>(10); },
         "",
         {"ArenaPassedAttacksChangedProtoEvent"},
         [](const PResponse& r) {
             // 2 + 10 = 12 is cut to the daily limit of 5.
             EXPECT_EQ(r.protoevents(0).arenapassedattackschangedprotoevent().arenapassedattacks(), 5U);
         }},
        {"attacks down",
         [] { return std::make_unique<AddArenaAttacksRequest>(-10); },
         "",
         {"ArenaPassedAttacksChangedProtoEvent"},
         [](const PResponse& r) {
             // 2 - 10 = -8 is raised to 0.
             EXPECT_EQ(r.protoevents(0).arenapassedattackschangedprotoevent().arenapassedattacks(), 0U);
         }},
        {"defences up",
         [] { return std::make_unique<AddArenaDefensesRequest>(100); },
         "",
         {"ArenaPassedDefensesChangedProtoEvent"},
         [](const PResponse& r) {
             // The limit of 5 is for attacks only, so defences reach the full 3 + 100 = 103.
             EXPECT_EQ(r.protoevents(0).arenapasseddefenseschangedprotoevent().arenapasseddefenses(), 103U);
         }},
        {"defences down",
         [] { return std::make_unique<AddArenaDefensesRequest>(-100); },
         "",
         {"ArenaPassedDefensesChangedProtoEvent"},
         [](const PResponse& r) {
             // 3 - 100 = -97 is raised to 0.
             EXPECT_EQ(r.protoevents(0).arenapasseddefenseschangedprotoevent().arenapasseddefenses(), 0U);
         }},
        {"gold",
         [] { return std::make_unique<AddResourceRequest>(Res("rs_gold", 500)); },
         "",
         {"UserResourceChangedProtoEvent"},
         [](const PResponse& r) {
             // The event carries the new total, 100 + 500, and not the amount added.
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
             // A card added by the cheat starts at the lowest state, level 1 with no cards
             // collected.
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
             // The source given in the request has to reach the booster in the event.
             EXPECT_EQ(r.protoevents(0).boosteraddedprotoevent().booster().sourcetype(), PBoosterSourceType_Quest);
         }},
        {"arena points", [] { return std::make_unique<AddArenaPointsRequest>("me", 10); }, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows count from the untouched player, so a case must not see what an earlier one
        // did. The gold rows, for example, all start from 100 even after one of them has answered
        // 600.
        RenewContext();
        const auto request = c.make();
        const auto answer = Answer(*request);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.kinds, c.kinds);
        // The checks read event 0 directly, so they run only when the expected events are there.
        // Otherwise the mismatch above is already reported.
        if (c.check && answer.kinds == c.kinds) c.check(answer.response);
    }
}

TEST_F(CheatAnswersTest, SlotCardsMoveWithinTheirRange)
{
    AddPetSlotCardsRequest add("un_cat", slotId, 2);
    const auto answer = Answer(add);
    // Only the first kind is fixed here, so other events may follow the change of the slot's
    // cards.
    ASSERT_EQ(answer.kinds.front(), "PetSlotCardsChangedProtoEvent");
    EXPECT_EQ(answer.response.protoevents(0).petslotcardschangedprotoevent().cards(), slotCards + 2);
    // The context is not renewed after the first request, but the result is below 0 either way: -3
    // from the original count, or -1 if the 2 added cards are still counted.
    AddPetSlotCardsRequest below("un_cat", slotId, -(slotCards + 3));
    EXPECT_NE(Answer(below).error.find("would leave 0..2147483647"), std::string::npos);
}

TEST_F(CheatAnswersTest, AResourceOfNoCountableTypeIsAnError)
{
    AddResourceRequest heal(Res("rs_heal", 5));
    // The test needs the text of the exception as well as its type, so it catches it by hand. FAIL
    // is reached only when Answer returns normally.
    try {
        Answer(heal);
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        // Only the start of the message is fixed, and the description of the resource after it may
        // change.
        EXPECT_TRUE(std::string(e.what()).starts_with("Unexpected type:Heal, resource:")) << e.what();
    }
}

TEST_F(CheatAnswersTest, TimeMovesByTheDeltaAndTheOffsetStaysInRange)
{
    AddTimeRequest hour(3600);
    const auto answer = Answer(hour);
    ASSERT_EQ(answer.kinds, Kinds{"TimeChangedProtoEvent"});
    EXPECT_DOUBLE_EQ(answer.response.protoevents(0).timechangedprotoevent().servertime(), Now() + 3600);
    // The request is handled once more directly, because the check needs the local data that
    // travels beside the response.
    const auto local = HandleLocal(*context, hour);
    // The cast gives null both when no data is stored for the event and when it has another type,
    // so the pointer is checked before Delta is read.
    const auto data = std::dynamic_pointer_cast<const TimeChangedLocalServerData>(
        local->LocalDataDict().TryGetValue(0, local->PResponse().protoevents(0)));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Delta, 3600U);

    // 2^40 is 1099511627776, which fits the 64-bit delta but not the offset's range. The sum in
    // the message begins at 0, so the hour answered before has not moved the offset.
    AddTimeRequest far(std::uint64_t{1} << 40);
    EXPECT_EQ(Answer(far).error, "the server time offset would leave 0..2147483647: 0 + 1099511627776");
}

namespace {

namespace Quests = Game::Quests;

// A battle of the given waves whose won chest is `chest`.
Quests::SubTaskBattleInfo Battle(const std::string& chest, int waves)
{
    Quests::SubTaskBattleInfo battle;
    battle.chest = chest;
    // The room kind is derived from the chest, so battles with different chests get different
    // rooms.
    battle.roomKind = "r_" + chest;
    // Waves are numbered from 1 and hold no enemies, since these tests depend only on how many
    // there are.
    for (int wave = 1; wave <= waves; ++wave) battle.EnemyWaves.push_back({wave, {}});
    return battle;
}

// Adds a player with one held and one closed quest to the cheat fixture, and replaces booster
// making and quest starting with simple versions whose results the tests can predict.
class AdminQuestAnswersTest : public CheatAnswersTest {
protected:
    void SetUp() override
    {
        CheatAnswersTest::SetUp();
        user->AddQuest(TestSupport::FixtureQuestRecord("q_held", PQuestState_Processed));
        user->AddToCloseQuest("q_closed");
        // Held and closed quests are defined too, so their refusals come from the player's state.
        // q_none is left out on purpose of this list and stands for an unknown quest.
        for (const char* kind : {"q_held", "q_closed", "q_new", "QCity1_Q8arena"}) quests->Define(kind);
        // Every chest holds one card of 3 gold.
        context->SetBoosterMaker([this](const LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
            // Logs each booster with its source in the order of making, which the finish test
            // compares later.
            boosters.push_back(kind + ":" + ProtoEntitiesExtensions::EnumName(source));
            const auto gold = ProtoEntitiesExtensions::PRewardCard_Resource(Res("rs_gold", 3));
            return ProtoEntitiesExtensions::PBooster(kind, {ProtoEntitiesExtensions::PBoosterCard(1, "c", 1, gold, {})},
                                                     source);
        });
        // Gives one start event for each quest passed in, so the number of events shows how many
        // quests were started.
        quests->startQuests = [](const std::vector<PQuest>& started) {
            std::vector<PProtoEventArgs> events;
            for (const PQuest& quest : started) events.push_back(StartQuestProtoEvent::Local_CreateProtoEvent(quest));
            return events;
        };
    }

    // The quest's one task: a kill sub-task with the given battles, then a dungeon win with its own prize.
    void DefineBattles(const std::string& kind, std::vector<Quests::SubTaskBattleInfo> battles)
    {
        Quests::QuestTask task;
        // These battles belong to the quest itself, so their chests are made with the Quest
        // source.
        task.SubTasks.push_back(std::make_unique<Quests::Tasks::KillEnemySubTask>(
            std::string(), 1, 0, Quests::Tasks::SubTaskCommon{std::move(battles), {}, std::string()}));
        // This sub-task gives two things: the chest of its single one-wave battle, cb_room, and
        // the prize cb_dungeon for the dungeon as a whole.
        task.SubTasks.push_back(std::make_unique<Quests::Tasks::WinDungeonSubTask>(
            std::string("d_1"), 1, std::string("cb_dungeon"), false, 0,
            Quests::Tasks::SubTaskCommon{{Battle("cb_room", 1)}, {}, std::string()}));
        *quests->definitions[kind].add_tasksqueue() = ProtoEntitiesExtensions::PQuestTask(task);
    }
};

} // namespace

TEST_F(AdminQuestAnswersTest, AStartIsRefusedByNameUnlessTheQuestIsNew)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"q_none", "Not found questInfo, kind='q_none'"},
        {"q_held", "the player already has quest 'q_held'"},
        {"q_closed", "the player has already closed quest 'q_closed'"},
        {"q_new", ""},
    };
    for (const auto& [kind, error] : cases) {
        SCOPED_TRACE(kind);
        AdminStartQuestRequest start(kind);
        const auto answer = Answer(start);
        EXPECT_EQ(answer.error, error);
        // A refused start must not leave any event behind, not even a partial answer.
        EXPECT_EQ(answer.kinds, error.empty() ? Kinds{"StartQuestProtoEvent"} : Kinds{});
    }
    // The log covers the whole loop. Only q_new appears in it, so the three refusals came before
    // anything was started.
    EXPECT_EQ(quests->calls, (std::vector<std::string>{"StartQuest_Local:q_new", "GetStartQuestsEvents:[q_new]"}));
}

// One battle of two waves with a chest of 3 gold: the card stands twice, the gold grows by 3 and then by 6.
TEST_F(AdminQuestAnswersTest, AFinishGrantsEachChestOncePerWaveThenClosesTheQuestInTheModel)
{
    // The second battle has three waves but no chest, so it must add neither a booster nor a
    // reward.
    DefineBattles("q_held", {Battle("cb_chest", 2), Battle("", 3)});
    std::vector<std::string> closedWhenStarting;
    // The hook copies the closed quests at the moment the follow-up quests are asked for, which
    // makes the order of the two steps visible. It writes to a local by reference, so it may only
    // run while this test does.
    quests->startEvents = [&](int) {
        closedWhenStarting.assign(user->ClosedQuests().begin(), user->ClosedQuests().end());
        return std::vector<PProtoEventArgs>{};
    };
    AdminFinishQuestRequest finish("q_held");
    const auto answer = Answer(finish);

    ASSERT_EQ(answer.error, "");
    EXPECT_EQ(answer.kinds,
              (Kinds{"BoosterAddedProtoEvent", "UserResourceChangedProtoEvent", "UserResourceChangedProtoEvent",
                     "UserResourceChangedProtoEvent", "AdminWinBattleRewardsProtoEvent", "CloseQuestProtoEvent"}));
    const auto& events = answer.response.protoevents();
    // The dungeon prize is handed over as an unopened booster, so its 3 gold is not part of the
    // sums below.
    EXPECT_EQ(events[0].boosteraddedprotoevent().booster().kind(), "cb_dungeon");
    // cb_chest counts once for each of its two waves and cb_room once for its single wave. That
    // makes three grants of 3 gold: 103, 106 and 109.
    EXPECT_EQ(events[1].userresourcechangedprotoevent().resource().count(), 103);
    EXPECT_EQ(events[2].userresourcechangedprotoevent().resource().count(), 106);
    EXPECT_EQ(events[3].userresourcechangedprotoevent().resource().count(), 109);
    // One reward for each gold grant, again without the dungeon prize.
    EXPECT_EQ(events[4].adminwinbattlerewardsprotoevent().rewards_size(), 3);
    EXPECT_EQ(events[5].closequestprotoevent().closedquest(), "q_held");
    // One booster per battle with a chest; the dungeon's battles and prize are for the dungeon source.
    EXPECT_EQ(boosters, (std::vector<std::string>{"cb_chest:Quest", "cb_room:Dungeon", "cb_dungeon:Dungeon"}));
    EXPECT_TRUE(user->Quests().empty());
    // q_held was already in the closed list when the hook ran, so quests that depend on it can be
    // found.
    EXPECT_EQ(closedWhenStarting, (std::vector<std::string>{"q_closed", "q_held"}));
}

TEST_F(AdminQuestAnswersTest, AFinishOfAQuestThePlayerDoesNotHoldChangesNothing)
{
    // q_new is defined but not held, while q_none is not defined at all. Both must be refused, and
    // the wording is left open.
    for (const std::string kind : {"q_new", "q_none"}) {
        AdminFinishQuestRequest finish(kind);
        EXPECT_NE(Answer(finish).error, "") << kind;
    }
    // The held and the closed quest from SetUp are both still in place.
    EXPECT_EQ(user->Quests().size(), 1);
    EXPECT_EQ(user->ClosedQuests().size(), 1);
}

TEST_F(AdminQuestAnswersTest, FinishingTheArenaQuestEndsWithItsStage)
{
    // The base setup only defines this quest, and a finish needs the player to hold it.
    user->AddQuest(TestSupport::FixtureQuestRecord("QCity1_Q8arena", PQuestState_Processed));
    AdminFinishQuestRequest finish("QCity1_Q8arena");
    const auto answer = Answer(finish);
    // Only the last event matters here, so the stage change has to come after whatever else the
    // finish reports.
    ASSERT_EQ(answer.kinds.back(), "UserStageChangedProtoEvent");
    EXPECT_EQ(answer.response.protoevents().rbegin()->userstagechangedprotoevent().stage(), PStage_FinishArena);
}

TEST_F(CheatAnswersTest, ARegeneratedPatrolFollowsTheCurrentPatrolsSetting)
{
    PPatrol offered;
    offered.set_kind("patrol");
    // This is the patrol on offer. The kind in the answer adds the index it was made for, as in
    // "patrol#3".
    patrols->patrol = offered;
    struct Case {
        std::optional<std::string> current;
        bool goToNext;
        std::string made;
    };
    // The index comes from the current patrol's kind: "patrol#2" gives 3 when going to the next
    // and 2 when not. Without a current patrol, or with a kind that does not match, it starts at 0
    // even though the next one was asked for.
    const std::vector<Case> cases{
        {std::nullopt, true, "patrol#0"},
        {"patrol#2", true, "patrol#3"},
        {"patrol#2", false, "patrol#2"},
        {"patrol_gone", true, "patrol#0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        std::optional<PPatrol> current;
        if (c.current) {
            current.emplace();
            current->set_kind(*c.current);
        }
        // An empty optional clears the patrol left by the previous case.
        user->SetCurrentPatrol(current);
        AdminRegeneratePatrolRequest regenerate(c.goToNext);
        const auto answer = Answer(regenerate);
        ASSERT_EQ(answer.kinds, Kinds{"StartPatrolProtoEvent"});
        EXPECT_EQ(answer.response.protoevents(0).startpatrolprotoevent().newpatrol().kind(), c.made);
    }
    patrols->patrol.reset();
    AdminRegeneratePatrolRequest none(false);
    // The player still has "patrol_gone" from the last case, which leads to index 0, and now there
    // is no patrol on offer for it.
    EXPECT_EQ(Answer(none).error, "no patrol to make for index 0");
}
