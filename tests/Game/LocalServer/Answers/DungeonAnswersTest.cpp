/*
 * Checks the answers to entering a dungeon, finishing it and opening a chest in it. SetUp gives
 * the local server scripted dungeons and scripted quests; each test then passes a request with the
 * shared context to HandleLocal and compares the names and order of the resulting events, or the
 * error text. The tests process no event, so the state a step depends on, such as the current run,
 * is put in place by hand.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/LocalServer/LocalAnswers.h"
#include "Game/Net/Requests/Dungeons/FinishDungeonRequest.h"
#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/LocalServer/Answers/Dungeons/DungeonAnswers.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;

using TestSupport::FixtureQuestRecord;

class DungeonAnswersTest : public TestSupport::LocalAnswerTest {
protected:
    void SetUp() override
    {
        LocalAnswerTest::SetUp();
        GameControllers::SetDungeons(dungeons);
        PDungeon dungeon;
        dungeon.set_kind("d_cave");
        dungeon.set_prize("cb_basic");
        dungeon.add_rooms()->set_roomkind("d_room1");
        dungeons->offered = dungeon;
        quests->Define("q_enter");
        quests->Define("q_win");
        // A call starting with EnterInDungeon_Local closes q_enter and moves q_win along; any
        // other call closes q_win. Entering therefore gives two progress events and one closing,
        // and a win gives one of each.
        quests->step = [](const std::string& call) {
            if (call.starts_with("EnterInDungeon_Local"))
                return std::vector<PQuest>{FixtureQuestRecord("q_enter", PQuestState_Closed),
                                           FixtureQuestRecord("q_win", PQuestState_Processed)};
            return std::vector<PQuest>{FixtureQuestRecord("q_win", PQuestState_Closed)};
        };
    }

    std::shared_ptr<TestSupport::ScriptedDungeons> dungeons = std::make_shared<TestSupport::ScriptedDungeons>();
};

TEST_F(DungeonAnswersTest, EnteringAnswersTheRunThenTheQuestsThatCountItThenTheirClosings)
{
    StartDungeonRequest start("d_cave", PDungeonDifficult_Hard);
    const auto answer = HandleLocal(*context, start);
    const auto events = answer->CreateProtoEvents(start);
    ASSERT_THAT(CaseNames(events), ElementsAre("StartDungeonProtoEvent", "ProgressQuestProtoEvent",
                                               "ProgressQuestProtoEvent", "CloseQuestProtoEvent"));
    EXPECT_EQ(events[0].PProtoEvent.startdungeonprotoevent().dungeon().kind(), "d_cave");
    EXPECT_EQ(events[3].PProtoEvent.closequestprotoevent().closedquest(), "q_enter");

    StartDungeonRequest unsent("d_other", PDungeonDifficult_Easy);
    EXPECT_EQ(HandleLocal(*context, unsent)->PResponse().error().text(),
              "no active quest sends the player to the dungeon 'd_other' (Easy)");
}

TEST_F(DungeonAnswersTest, TheFinishMakesThePrizeEvenForALossAndOnlyAWinMovesQuests)
{
    // Has to run before a current dungeon is set: without a run even a reported win is refused.
    FinishDungeonRequest withoutRun("d_cave", true);
    EXPECT_EQ(HandleLocal(*context, withoutRun)->PResponse().error().text(),
              "no current dungeon to finish, kind='d_cave'");

    dungeons->current = dungeons->offered;
    FinishDungeonRequest lost("d_cave", false);
    const auto lostAnswer = HandleLocal(*context, lost);
    ASSERT_THAT(CaseNames(lostAnswer->CreateProtoEvents(lost)), ElementsAre("FinishDungeonProtoEvent"));
    const auto& finish = lostAnswer->PResponse().protoevents(0).finishdungeonprotoevent();
    EXPECT_FALSE(finish.iswin());
    ASSERT_EQ(finish.prizes_size(), 1);
    EXPECT_EQ(finish.prizes(0).kind(), "cb_basic");
    EXPECT_EQ(finish.prizes(0).sourcetype(), PBoosterSourceType_Dungeon);

    // The run is still current after the lost finish was answered, so the same dungeon can be
    // finished again here without setting it up anew.
    FinishDungeonRequest won("d_cave", true);
    EXPECT_THAT(CaseNames(HandleLocal(*context, won)->CreateProtoEvents(won)),
                ElementsAre("FinishDungeonProtoEvent", "ProgressQuestProtoEvent", "CloseQuestProtoEvent"));

    // A dungeon without a prize kind is no error: the finish event is still answered, with zero
    // prizes instead of one.
    dungeons->current->clear_prize();
    FinishDungeonRequest noPrize("d_cave", true);
    EXPECT_EQ(HandleLocal(*context, noPrize)->PResponse().protoevents(0).finishdungeonprotoevent().prizes_size(), 0);

    // Opening a chest moves no quest here, although the scripted step would close q_win for any
    // call it received.
    OpenDungeonChestRequest chest("d_room1");
    EXPECT_THAT(CaseNames(HandleLocal(*context, chest)->CreateProtoEvents(chest)), ElementsAre("EmptyProtoEvent"));
}

} // namespace
