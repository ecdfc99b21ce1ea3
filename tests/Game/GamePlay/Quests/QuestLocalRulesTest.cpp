/*
 * Checks the rules by which the local side advances, starts and checks quests. The progress calls
 * work on the current task and return changed copies of the held quests, leaving the model alone,
 * so a test must store a result or pass it on before progress adds up. Start rules are checked
 * through the locations, levels and previous quests of the definitions, both for the whole table
 * and one definition at a time. The last tests follow starts into the events they produce and
 * compare stored records with the design.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/GamePlay/Quests/QuestLocalRules.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "QuestFixture.h"
#include "Support/LogCapture.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;
using TestSupport::QuestsTest;

// Returns a reference into the quest, so the quest must outlive it. The indexes are task and
// sub-task, both from 0.
const PQuestSubTaskProgess& Progress(const PQuest& quest, int t, int j)
{
    return quest.tasksprogress(t).subtasksprogess(j);
}

// A counter that was never set reads as 0, because protobuf getters return defaults for absent
// messages.
int Count(const PQuest& quest, int t, int j)
{
    return Progress(quest, t, j).progress().progresscount().count();
}

// Sub-task 1 of q_rooms is the room to enter. Its mark is already true on the second visit, and
// the quest is still returned, so callers cannot take a returned quest as proof of new progress.
TEST_F(QuestsTest, EnteringARoomTwiceReturnsTheQuestBothTimes)
{
    const auto user = HoldPlayer({Record("q_rooms")});
    const std::vector<PQuest> first = quests->OnEnterRoom_Local("loc1", "loc1room3");
    ASSERT_THAT(Kinds(first), ElementsAre("q_rooms"));
    EXPECT_TRUE(Progress(first[0], 0, 1).progress().boolmap().boolmap().at("loc1room3"));
    // Stores the returned copy. Without it the second call would start from an unmarked room and
    // show nothing about repeated visits.
    user->ReplaceQuest(first[0]);
    EXPECT_THAT(Kinds(quests->OnEnterRoom_Local("loc1", "loc1room3")), ElementsAre("q_rooms"));
    EXPECT_TRUE(quests->OnEnterRoom_Local("loc2", "loc1room3").empty()) << "another location";
    EXPECT_EQ(user->Quests().Get(0).tasksprogress(0).subtasksprogess(1).progress().boolmap().boolmap().at("loc1room3"),
              true);
}

TEST_F(QuestsTest, DungeonsAndClientActionsCountOnTheirOwnKind)
{
    HoldPlayer({Record("q_items"), Record("q_fake")});
    const auto entered = quests->EnterInDungeon_Local("d_cave");
    ASSERT_THAT(Kinds(entered), ElementsAre("q_items"));
    // Index 3 is the dungeon to enter and index 4 below the dungeon to win. Each count is 1
    // because the calls start from the held record, which does not change between them.
    EXPECT_EQ(Count(entered[0], 0, 3), 1);
    EXPECT_TRUE(quests->EnterInDungeon_Local("d_other").empty());
    EXPECT_EQ(Count(quests->WinDungeon_Local("d_cave").at(0), 0, 4), 1);

    EXPECT_THAT(Kinds(quests->FinishCutscene_Local("cs_gate")), ElementsAre("q_fake"));
    EXPECT_TRUE(quests->FinishCutscene_Local("cs_other").empty());
    EXPECT_THAT(Kinds(quests->FinishConversation_Local("", "c_hello")), ElementsAre("q_fake"));
    EXPECT_TRUE(quests->ChangeBarks_Local("ch_bob", {}).empty()) << "barks come in the next task";
    // A level of 3 counts as progress although the quest needs 5. A level of 0 is not above the
    // stored 0 and gives nothing.
    EXPECT_THAT(Kinds(quests->LevelUp_Local(3)), ElementsAre("q_items"));
    EXPECT_TRUE(quests->LevelUp_Local(0).empty()) << "not above the level counted";
}

TEST_F(QuestsTest, OnlyTheCurrentTaskAdvancesAndKillsReuseTheBattlesCopies)
{
    const auto user = HoldPlayer({Record("q_talk")});
    EXPECT_TRUE(quests->KillEnemy_Local("loc1room2", "en_wolf", {}, 1).Quests.empty()) << "the talk comes first";

    // With the talk counted, the kill task becomes the current one. The same kill that was ignored
    // above now passes the check on the task, leaving enemy, room and amount to be tested one by
    // one.
    PQuest talked = Record("q_talk");
    talked.mutable_tasksprogress(0)->mutable_subtasksprogess(0)->mutable_progress()->mutable_progresscount()->set_count(
        1);
    user->SetQuests({talked});
    EXPECT_TRUE(quests->KillEnemy_Local("loc1room2", "en_bear", {}, 1).Quests.empty()) << "another enemy";
    EXPECT_TRUE(quests->KillEnemy_Local("loc1room9", "en_wolf", {}, 1).Quests.empty()) << "outside its rooms";
    EXPECT_TRUE(quests->KillEnemy_Local("loc1room2", "en_wolf", {}, 0).Quests.empty());

    auto first = quests->KillEnemy_Local("loc1room2", "en_wolf", {}, 1);
    // Passing in the copies of the first call lets kills of one battle add up: 1 from the first
    // and 2 from this one make the 3 needed, and the state moves to ReturnToQuestGiver. Starting
    // from the model instead would end at 2.
    auto second = quests->KillEnemy_Local("loc1room2", "en_wolf", first.Quests, 2);
    ASSERT_THAT(Kinds(second.Quests), ElementsAre("q_talk"));
    EXPECT_EQ(Count(second.Quests[0], 1, 0), 3);
    EXPECT_EQ(second.Quests[0].state(), PQuestState_ReturnToQuestGiver);
    EXPECT_EQ(Count(user->Quests().Get(0), 1, 0), 0) << "the model is not touched";
}

// No draw lies below a probability of 0, so two kills bring nothing. At 1 both kills drop a key,
// and the two are reported as one entry with a count of 2, the same number the quest's counter
// reaches.
TEST_F(QuestsTest, AnItemDropsOnDrawsBelowItsProbability)
{
    for (const float probability : {0.0f, 1.0f}) {
        SCOPED_TRACE(probability);
        PGameDictionary data = designData;
        // Quest 2 is q_items, and its first sub-task asks for st_key. The dictionary is installed
        // before the record is made.
        data.mutable_quests(2)
            ->mutable_tasksqueue(0)
            ->mutable_subtasks(0)
            ->mutable_typesubtask()
            ->mutable_getitemsubtask()
            ->set_probabilityget(probability);
        InstallDesignData(data);
        HoldPlayer({Record("q_items")});
        // A fixed seed gives the same draws on each run.
        Engine::Random::InitState(7);
        const auto result = quests->KillEnemy_Local("loc1room1", "en_wolf", {}, 2);
        if (probability == 0.0f) {
            EXPECT_TRUE(result.Quests.empty());
            EXPECT_TRUE(result.QuestItems.empty());
        } else {
            ASSERT_EQ(result.QuestItems.size(), 1U);
            EXPECT_EQ(result.QuestItems[0].itemkind(), "st_key");
            EXPECT_EQ(result.QuestItems[0].count(), 2);
            EXPECT_EQ(Count(result.Quests.at(0), 0, 0), 2);
        }
    }
}

TEST_F(QuestsTest, ABattleKeepsTheWavesHealthAndTheLastWaveCleansTheRoom)
{
    HoldPlayer({Record("q_rooms")});
    PBattlePetHP wolf;
    wolf.set_petkind("en_wolf");
    wolf.set_petlevel(2);
    wolf.set_pethealth(40);

    // A lost battle stores the health the enemies have left, so 40 is kept for wave 0. The record
    // already has an entry for that wave, which is overwritten instead of a second one being
    // added.
    const auto lost = quests->FinishBattle_Local("loc1room2", false, {wolf}, 0);
    ASSERT_THAT(Kinds(lost), ElementsAre("q_rooms")) << "a loss is a change";
    const auto& kept = lost[0].enemieshp(0).hpenemiestasks(0).hpenemiessubtasks();
    ASSERT_EQ(kept.size(), 1) << "the wave's entry is replaced";
    EXPECT_EQ(kept[0].enemieshp(0).pethealth(), 40);

    // Winning wave 0 sets the stored health to 0, whatever the passed wolf still has. Wave 1 is
    // still to come, so the win counter stays at 0.
    const auto early = quests->FinishBattle_Local("loc1room2", true, {wolf}, 0);
    EXPECT_EQ(early[0].enemieshp(0).hpenemiestasks(0).hpenemiessubtasks(0).enemieshp(0).pethealth(), 0);
    // Reads the held quest, which shows that the call worked on a copy.
    EXPECT_EQ(quests->GetQuest("q_rooms")->tasksprogress(0).subtasksprogess(0).countwin().at("loc1room2"), 0);
    EXPECT_EQ(Progress(early[0], 0, 0).countwin().at("loc1room2"), 0) << "an earlier wave counts no win";

    // Wave 1 is the last of loc1room2, so this win counts and marks the room as clean. The held
    // record still has its single entry for wave 0, and the one for wave 1 makes two.
    const auto last = quests->FinishBattle_Local("loc1room2", true, {wolf}, 1);
    EXPECT_EQ(last[0].enemieshp(0).hpenemiestasks(0).hpenemiessubtasks_size(), 2) << "a new wave is appended";
    EXPECT_EQ(Progress(last[0], 0, 0).countwin().at("loc1room2"), 1);
    EXPECT_TRUE(Progress(last[0], 0, 0).progress().boolmap().boolmap().at("loc1room2"));
    EXPECT_TRUE(quests->FinishBattle_Local("loc1room7", true, {wolf}, 0).empty()) << "no battle there";
}

// Talk_Local changes the quest it is given and returns whether anything changed, so one variable
// can be followed through its whole life without being held by the player. Before the start only
// the giver ch_jess is accepted, although ch_bob is the one to talk to later.
TEST_F(QuestsTest, TalksTakeTheQuestCountTheTalkAndHandItIn)
{
    HoldPlayer({});
    PQuest waiting = Record("q_talk", PQuestState_NeedGoToQuestGiver);
    EXPECT_FALSE(quests->Talk_Local(waiting, "ch_bob"));
    EXPECT_TRUE(quests->Talk_Local(waiting, "ch_jess"));
    EXPECT_EQ(waiting.state(), PQuestState_Processed);
    EXPECT_TRUE(quests->Talk_Local(waiting, "ch_bob"));
    EXPECT_EQ(Count(waiting, 0, 0), 1);
    EXPECT_FALSE(quests->Talk_Local(waiting, "ch_bob")) << "counted once";
    // Set by hand to skip the kill task; handing in depends on this state and on the finisher.
    waiting.set_state(PQuestState_ReturnToQuestGiver);
    EXPECT_TRUE(quests->Talk_Local(waiting, "ch_jess"));
    EXPECT_EQ(waiting.state(), PQuestState_Closed);
}

TEST_F(QuestsTest, AQuestStartsOnlyWhenNoneOfItsLocationsIsInUse)
{
    // q_talk in progress holds loc1 (its own) and loc2 (its talk's giver): q_rooms and q_items wait.
    HoldPlayer({Record("q_talk")});
    // The order is part of the check: the place of the talk's giver comes before the quest's own.
    EXPECT_THAT(quests->GetCurrentLocations(), ElementsAre("loc2", "loc1"));
    EXPECT_TRUE(quests->StartQuests_Local(std::nullopt).empty());

    // Closed, it frees them; q_rooms and q_items share loc1: only the first in table order starts.
    HoldPlayer({}, {"q_talk", "q_fake"});
    EXPECT_THAT(Kinds(quests->StartQuests_Local(std::nullopt)), ElementsAre("q_rooms"));
}

// A quest that has been offered but not fetched blocks its places just like one in progress.
// Otherwise q_rooms and q_items, which also lie in loc1, could start beside it.
TEST_F(QuestsTest, AHeldQuestWaitingForItsGiverKeepsItsLocations)
{
    HoldPlayer({Record("q_talk", PQuestState_NeedGoToQuestGiver)}, {"q_fake"});
    EXPECT_TRUE(quests->StartQuests_Local(std::nullopt).empty());
}

TEST_F(QuestsTest, TheStartOfAllQuestsFollowsTheRuleOfEachDefinitionInTurn)
{
    // q_items waits for level 3, q_fake for q_talk closed; q_rooms, q_items and q_fake share loc1.
    PGameDictionary data = designData;
    // Index 2 is q_items and index 3 is q_fake. These two limits let the cases below separate a
    // level that is too low from a previous quest that is still open.
    data.mutable_quests(2)->set_reqlevel(3);
    data.mutable_quests(3)->add_prevquests("q_talk");
    InstallDesignData(data);
    struct Case {
        const char* name;
        std::vector<PQuest> held;
        std::vector<std::string> closed;
        int level;
        std::vector<std::string> started;
    };
    // Table order decides between quests that could all start. With q_talk and q_rooms closed,
    // level 1 is too low for q_items, so q_fake gets loc1; at level 3 q_items comes first in the
    // table and q_fake has to wait.
    const std::vector<Case> cases{
        {"NothingYet", {}, {}, 1, {"q_talk"}},
        {"ClosedFreesItsLocations", {}, {"q_talk"}, 1, {"q_rooms"}},
        {"AHeldClosedRecordCountsAsClosed", {Record("q_talk", PQuestState_Closed)}, {}, 1, {"q_rooms"}},
        {"LevelTooLowAndPreviousClosed", {}, {"q_talk", "q_rooms"}, 1, {"q_fake"}},
        {"LevelReached", {}, {"q_talk", "q_rooms"}, 3, {"q_items"}},
        {"AWaitingRecordKeepsItsLocations", {Record("q_rooms", PQuestState_NeedGoToQuestGiver)}, {"q_talk"}, 3, {}},
        {"EverythingClosed", {}, {"q_talk", "q_rooms", "q_items", "q_fake"}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldPlayer(c.held, c.closed);
        EXPECT_EQ(Kinds(quests->StartQuests_Local(c.level)), c.started);
        // The same, one definition after the other through the single rules.
        Quests::QuestTables tables;
        Quests::QuestLocalRules rules(tables);
        // One list is carried through the whole loop, because a quest that starts must block later
        // ones in the same place. In ClosedFreesItsLocations q_rooms takes loc1, so q_fake may not
        // start although q_talk is closed.
        std::vector<std::string> locations = rules.GetCurrentLocations();
        std::vector<std::string> oneByOne;
        // The start is tried only for a definition whose requirements are met, since && stops at
        // the first false. Running the table in its own order is what makes the result comparable
        // with the call for all quests.
        for (const PQuestInfo* info : tables.AllQuests())
            if (rules.CheckRequirement(*info, c.level, locations) && rules.StartQuest(*info))
                oneByOne.push_back(info->kind());
        EXPECT_EQ(oneByOne, c.started);
    }
}

// The location of a talk comes from the giver's entry. Nobody is listed as ch_ghost, so the place
// cannot be found, and the error has to name both the character and the quest to make the faulty
// design easy to find.
TEST_F(QuestsTest, ATalkWithACharacterWhoIsNoGiverIsAnErrorNamingBoth)
{
    PGameDictionary data = designData;
    data.mutable_quests(0)
        ->mutable_tasksqueue(0)
        ->mutable_subtasks(0)
        ->mutable_typesubtask()
        ->mutable_talkwithcharactersubtask()
        ->set_characterkind("ch_ghost");
    InstallDesignData(data);
    HoldPlayer({});
    try {
        quests->StartQuests_Local(std::nullopt);
        // Reached only if the call did not throw, which must fail the test.
        ADD_FAILURE();
    } catch (const KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Not found quest giver 'ch_ghost' of the talk in quest q_talk");
    }
}

TEST_F(QuestsTest, TwoNewQuestsCompletingOneWaitingQuestGiveOneProgressAndOneClosing)
{
    PGameDictionary data = designData;
    PQuestInfo& waiting = *data.mutable_quests(2);
    // Turns q_items into a single task that waits for q_a and q_b to be taken. Both are completed
    // by the same batch of starts, which is the case where separate progress events could pile up.
    waiting.clear_tasksqueue();
    PQuestTask* task = waiting.add_tasksqueue();
    for (const char* kind : {"q_a", "q_b"})
        task->add_subtasks()->mutable_typesubtask()->mutable_getquestsubtask()->set_questname(kind);
    // Each new quest has one task without sub-tasks and no giver, and they are added at the end so
    // that the indexes of the other definitions stay the same.
    for (const char* kind : {"q_a", "q_b"}) *data.add_quests() = Definition(kind, "", "", {{}});
    InstallDesignData(data);
    const auto user = HoldPlayer({Record("q_items")});

    LocalAnswerContext context(*user);
    TestSupport::LogCapture quiet;
    // Both starts come first, then one progress event that carries both counters, then one close.
    // Had each start been applied alone, there would be two progress events, the first of them
    // with just one counter set.
    const auto events = quests->GetStartQuestsEvents(context, std::vector<PQuest>{Record("q_a"), Record("q_b")});
    std::vector<std::string> cases;
    const PQuest* progressed = nullptr;
    for (const PProtoEventArgs& event : events) {
        cases.push_back(Protocol::CaseName(event.PProtoEvent, "Data"));
        // The pointer leads into events, which lives until the end of the test.
        if (event.PProtoEvent.has_progressquestprotoevent())
            progressed = &event.PProtoEvent.progressquestprotoevent().changedquest();
    }
    EXPECT_THAT(cases, ElementsAre("StartQuestProtoEvent", "StartQuestProtoEvent", "ProgressQuestProtoEvent",
                                   "CloseQuestProtoEvent"));
    ASSERT_NE(progressed, nullptr);
    EXPECT_EQ(Count(*progressed, 0, 0), 1);
    EXPECT_EQ(Count(*progressed, 0, 1), 1);
}

// The stage change must follow directly after the start it belongs to, so the expected list
// alternates.
TEST_F(QuestsTest, TheStartsOfTheTutorialQuestsBringTheirStages)
{
    PGameDictionary data = designData;
    for (const char* kind : {"QCity1_Q1_2", "QCity1_Q5onyracards"}) *data.add_quests() = Definition(kind, "", "", {{}});
    InstallDesignData(data);
    const auto user = HoldPlayer({});
    LocalAnswerContext context(*user);
    TestSupport::LogCapture quiet;
    const auto events = quests->GetStartQuestsEvents(
        context, std::vector<PQuest>{Record("QCity1_Q1_2"), Record("QCity1_Q5onyracards")});
    // An event without a stage change is noted as 0, which keeps its place in the order visible.
    std::vector<int> stages;
    for (const PProtoEventArgs& event : events)
        stages.push_back(event.PProtoEvent.has_userstagechangedprotoevent()
                             ? event.PProtoEvent.userstagechangedprotoevent().stage()
                             : 0);
    EXPECT_THAT(stages, ElementsAre(0, PStage_StartGoToLocationFromQuest, 0, PStage_OpenQuestOnyraCards));
}

// Three records cover the outcomes: one whose shape matches its definition keeps its count of 1,
// one that does not match is made anew, and one without a definition is passed through. The order
// of the records stays the same.
TEST_F(QuestsTest, TheLocalInitKeepsRecordsThatFitAndRenewsTheOthers)
{
    PQuest fits = Record("q_talk");
    fits.mutable_tasksprogress(0)->mutable_subtasksprogess(0)->mutable_progress()->mutable_progresscount()->set_count(
        1);
    PQuest stale = Record("q_rooms");
    // Removes the second of two sub-task entries, so the record has one where the definition of
    // q_rooms has two. The renewed record has both again.
    stale.mutable_tasksprogress(0)->mutable_subtasksprogess()->DeleteSubrange(1, 1);
    PQuest unknown = TestSupport::FixtureQuestRecord("q_none", PQuestState_Processed);
    const auto user = HoldPlayer({fits, stale, unknown});
    const auto checked = quests->CheckQuests_Local(*user, *GameDictionaryHolder::GameDictionary());
    ASSERT_THAT(Kinds(checked), ElementsAre("q_talk", "q_rooms", "q_none"));
    EXPECT_EQ(Count(checked[0], 0, 0), 1);
    EXPECT_EQ(checked[1].tasksprogress(0).subtasksprogess_size(), 2);
    EXPECT_EQ(checked[2].state(), PQuestState_Processed) << "kept as stored";
}

} // namespace
