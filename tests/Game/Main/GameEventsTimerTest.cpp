/*
 * Checks when the timer sends a request for each of the player's end times. A test installs a
 * player, calls Init on the timer, then changes end times on the player or moves model time with
 * Advance. The sender set in SetUp records each request's name in sent and keeps its task open in
 * answers, so the test decides when and how the server replies. Requests go out inside the call
 * that makes them due, which is why many checks need no Advance before them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Main/GameEventsTimer.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Support/LogCapture.h"

using Game::GameEventsTimer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The player model of the fixture at model time 1000, every end time far ahead, and a server stand-in whose
// answers the test gives.
class GameEventsTimerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Each request adds one entry to both lists, so sent[i] and answers[i] belong to the same
        // request. The task stays pending until the test completes it.
        previousSender = GameEventsTimer::SetSender([this](std::shared_ptr<Game::IRequest> request) {
            sent.push_back(Name(*request));
            answers.emplace_back();
            return answers.back().GetTask();
        });
    }
    void TearDown() override
    {
        // The sender is static and its lambda holds this fixture, so the former one must be back
        // before the fixture is destroyed.
        GameEventsTimer::SetSender(previousSender);
        GameEventsTimer::SetIsBattleRunning({});
        ModelTest::TearDown();
    }

    // All these end times lie 4000 past the starting time, so only the watch a test changes can
    // come due.
    static PUser Record()
    {
        PUser record = TestSupport::FixtureUserRecord();
        record.set_dailychestendtime(5000);
        record.set_shoppricesendtime(5000);
        record.set_shopsuppliesendtime(5000);
        record.set_arenadayendtime(5000);
        record.set_arenacompetitionendtime(5000);
        record.set_dailytasksendtime(5000);
        return record;
    }
    // Replaces the current player, and must come before Timer().Init(), which arms its watches
    // from that player's end times.
    Game::User& Install(PUser record = Record())
    {
        Game::UserHolder::ReplaceUser(MakeUser(std::move(record)));
        return *Game::UserHolder::User();
    }
    static std::string Name(const Game::IRequest& request)
    {
        // Bottle requests are told apart by type number and the force flag, as in "bottle 2" or
        // "bottle 2 force". Other requests use their own debug text.
        if (const auto* bottle = dynamic_cast<const Game::TryRecoveryBottleRequest*>(&request))
            return "bottle " + std::to_string(bottle->ProtoData().type()) +
                   (bottle->ProtoData().force() ? " force" : "");
        return request.DebugInfo();
    }
    // Throws if no request with that index was sent, so a missing request fails the test here.
    void Answer(std::size_t index) { answers.at(index).TrySetResult(PResponse{}); }
    static PBottle Bottle(PBottleType type, int value, std::optional<double> endTime)
    {
        PBottle bottle;
        bottle.set_type(type);
        bottle.set_currentvalue(value);
        // Without an end time the field stays unset, which is not the same as an end time of 0.
        if (endTime) bottle.mutable_recoveryendtime()->set_value(*endTime);
        return bottle;
    }

    GameEventsTimer& Timer() { return GameEventsTimer::Singleton(); }

    std::vector<std::string> sent;
    std::vector<Engine::TaskCompletionSource<PResponse>> answers;
    GameEventsTimer::Sender previousSender;
};

TEST_F(GameEventsTimerTest, AnEndTimeInThePastSendsAtOnceAndAFutureOneWhenModelTimeReachesIt)
{
    PUser record = Record();
    // 900 is already behind the starting time of 1000, so Init itself sends the request.
    record.set_shoppricesendtime(900);
    Install(record);
    Timer().Init();
    EXPECT_THAT(sent, ElementsAre("ShopPrices"));

    // 1001.5 falls between two updates: at 1001 it is still ahead, at 1002 it has passed.
    Game::UserHolder::User()->SetTimeableObjectTime(PTimeableObjectType_DailyChest, 1001.5);
    Advance(1); // 1001
    EXPECT_EQ(sent.size(), 1u);
    Advance(1); // 1002
    EXPECT_THAT(sent, ElementsAre("ShopPrices", "DailyChest"));
    Advance(5);
    EXPECT_EQ(sent.size(), 2u); // once per arming
}

TEST_F(GameEventsTimerTest, ReachingTheEndTimeBetweenUpdatesSendsExactlyOnceAtTheFirstUpdateAfterIt)
{
    Install();
    Timer().Init();
    // Puts the clock just below 1000, so the end time set next is 0.6 ahead and is passed in the
    // middle of a step, at 999.4 + 1 = 1000.4.
    deviceClock -= 0.6; // model time 999.4
    Advance(0);
    Game::UserHolder::User()->SetTimeableObjectTime(PTimeableObjectType_DailyChest, 1000);
    EXPECT_THAT(sent, IsEmpty());
    Advance(1); // 1000.4
    EXPECT_THAT(sent, ElementsAre("DailyChest"));
    Advance(1);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(GameEventsTimerTest, ANewEndTimeReplacesTheArmedWait)
{
    Game::User& user = Install();
    Timer().Init();
    user.SetTimeableObjectTime(PTimeableObjectType_ArenaDay, 1003);
    // Advancing to 1005 passes the replaced time of 1003 and must send nothing. At 1010 the time
    // equals the new end time, and that already counts as reached.
    user.SetTimeableObjectTime(PTimeableObjectType_ArenaDay, 1010);
    Advance(5);
    EXPECT_THAT(sent, IsEmpty());
    Advance(5);
    EXPECT_THAT(sent, ElementsAre("ArenaDay"));
}

TEST_F(GameEventsTimerTest, ThePatrolSendsNothingDuringABattleUntilItsEndTimeChanges)
{
    PUser record = Record();
    record.mutable_currentpatrol()->set_finihedtime(1002);
    Game::User& user = Install(record);
    bool battle = true;
    // The lambda reads the local variable on each call, so changing battle below is enough to end
    // the battle.
    GameEventsTimer::SetIsBattleRunning([&] { return battle; });
    Timer().Init();
    // Model time is now 1003, past the patrol's end at 1002, so the wait has fired and found the
    // battle.
    Advance(3);
    EXPECT_THAT(sent, IsEmpty());
    battle = false;
    Advance(3);
    EXPECT_THAT(sent, IsEmpty()); // the wait that found a battle is spent
    // Time stands at 1006 here, so 1004 is already past and the new wait sends at once.
    user.SetTimeableObjectTime(PTimeableObjectType_PatrolEnd, 1004);
    EXPECT_THAT(sent, ElementsAre("PatrolEnd"));
}

TEST_F(GameEventsTimerTest, BottleWatchesSendTheRecoveryAndKeepTheirWaitWhenTheValueGoes)
{
    PUser record = Record();
    *record.mutable_elixirbottle() = Bottle(PBottleType_Elixir, 50, 1002);
    *record.mutable_energycrystalbottle() = Bottle(PBottleType_EnergyCrystal, 100, 1001);
    Game::User& user = Install(record);
    TestSupport::LogCapture log;
    Timer().Init();
    // A recovery time for a full bottle is an error and is armed anyway.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "bad logic: HasValue bottleRecoveryEndTime=1001 in full bottle (100/100), "
                             "bottleType=EnergyCrystal"));
    // Taking the end time away does not cancel the wait armed for 1002. The full bottle goes first
    // at 1001 as "bottle 2", and the elixir follows at 1002 as "bottle 1".
    const PBottle noEndTime = Bottle(PBottleType_Elixir, 50, std::nullopt);
    user.SetBottle(&noEndTime);
    Advance(1);
    Advance(1);
    EXPECT_THAT(sent, ElementsAre("bottle 2", "bottle 1"));
}

TEST_F(GameEventsTimerTest, OneRequestPerWatchAtATimeTheNextAfterTheAnswerIfStillDue)
{
    Game::User& user = Install();
    Timer().Init();
    user.SetTimeableObjectTime(PTimeableObjectType_DailyTasks, 900);
    user.SetTimeableObjectTime(PTimeableObjectType_DailyTasks, 950); // reached while the first is on its way
    EXPECT_THAT(sent, ElementsAre("DailyTasks"));
    // The answer frees the watch, and 950 is still behind model time, so the held request goes out
    // within this call.
    Answer(0);
    EXPECT_THAT(sent, ElementsAre("DailyTasks", "DailyTasks"));

    // A newer end time ahead drops the one that was waiting.
    user.SetTimeableObjectTime(PTimeableObjectType_DailyTasks, 960);
    // 960 was due and held back by the open request. Replacing it with 3000 leaves nothing due
    // when the answer arrives.
    user.SetTimeableObjectTime(PTimeableObjectType_DailyTasks, 3000);
    Answer(1);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(GameEventsTimerTest, AFailedRequestIsLoggedAndTheWatchGoesOn)
{
    Game::User& user = Install();
    Timer().Init();
    TestSupport::LogCapture log;
    user.SetTimeableObjectTime(PTimeableObjectType_ShopSupplies, 900);
    // The failure must free the watch just as an answer does, or the end time set below would be
    // held back for good.
    answers.at(0).TrySetException(std::make_exception_ptr(std::runtime_error("server down")));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "error='server down'"));
    user.SetTimeableObjectTime(PTimeableObjectType_ShopSupplies, 950);
    EXPECT_THAT(sent, ElementsAre("ShopSupplies", "ShopSupplies"));
}

TEST_F(GameEventsTimerTest, ReinitialisingModelTimeRebuildsOneWatchPerEndTimeAndClearStopsThemAll)
{
    Game::User& user = Install();
    Timer().Init();
    {
        TestSupport::LogCapture log;
        Game::ModelTime::Singleton().Init(1000);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "reinit ..."));
    }
    // A second Init must remove the earlier watches. If they stayed, the one end time set below
    // would send DailyChest twice.
    Timer().Init();
    user.SetTimeableObjectTime(PTimeableObjectType_DailyChest, 900);
    EXPECT_THAT(sent, ElementsAre("DailyChest"));

    // A request on its way when the watches go only warns when it comes back.
    TestSupport::LogCapture log;
    // Clear leaves the open request alone; its answer finds the watch cancelled and goes no
    // further than the warning.
    Timer().Clear();
    Answer(0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "ScheduleTimerRequest: SendReq: Stop after SendRequest, because IsCanceled"));
    // 800 is in the past and would send at once if a watch were still listening.
    user.SetTimeableObjectTime(PTimeableObjectType_DailyChest, 800);
    Advance(10);
    EXPECT_EQ(sent.size(), 1u);
}

} // namespace
