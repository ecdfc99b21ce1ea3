/*
 * Tests a clock that hands out delays, timers and repeating callbacks, all running on one tickable
 * group. The group is switched to manual, so time moves when Step is called and the sums in the
 * tests are exact. Pausing the group or changing its time coefficient affects whatever the clock
 * has handed out. Destroying the clock ends its pending items, while the group and its running
 * time live on for the next clock. The last two tests check a tick item's debug text and the
 * logging of battle errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Game/Presentation/Battle/BattleClock.h"
#include "Game/Presentation/Battle/BattleErrors.h"
#include "Game/Presentation/Battle/SimpleTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Support/LogCapture.h"

namespace {

using Game::TickableManager;
using Game::Presentation::BattleClock;

// The World group of a scheduler of its own, stepped by hand through the scheduler (which honours its pause).
class BattleClockTest : public ::testing::Test {
protected:
    BattleClockTest() : world(manager.GetOrCreateGroup(Game::GlobalTickableGroupIds::World))
    {
        // From here on the group advances through ManualUpdate, so no other update can add time
        // between two steps.
        manager.MoveGroupToManual(world.Id);
    }
    // Takes milliseconds to match the clock's delays; the manager expects seconds.
    void Step(int ms) { manager.ManualUpdate(static_cast<float>(ms) / 1000.0f); }

    // Declared before the reference to its group, because members are initialised in this order
    // and the constructor asks the manager for the group.
    TickableManager manager;
    TickableManager::Group& world;
};

TEST_F(BattleClockTest, ADelayOfZeroCompletesInTheNextTick)
{
    BattleClock clock(world);
    auto delay = clock.DelayAsync(0, {}, "zero");
    // Even a delay of zero does not complete inside the call; it waits for a tick.
    EXPECT_FALSE(delay.IsCompleted());
    Step(10);
    ASSERT_TRUE(delay.IsCompleted());
    EXPECT_TRUE(delay.GetResult());
}

TEST_F(BattleClockTest, CancellingAPendingDelayAnswersFalseAtOnce)
{
    BattleClock clock(world);
    Engine::CancellationTokenSource source;
    auto delay = clock.DelayAsync(500, source.Token(), "");
    Step(100);
    // No step follows: with 400 ms still to go, the answer has to arrive from Cancel itself.
    source.Cancel();
    ASSERT_TRUE(delay.IsCompleted());
    EXPECT_FALSE(delay.GetResult());
}

TEST_F(BattleClockTest, ATokenCancelledBeforeTheDelayAnswersFalseWithAWarning)
{
    TestSupport::LogCapture logs;
    BattleClock clock(world);
    Engine::CancellationTokenSource source;
    source.Cancel();
    auto delay = clock.DelayAsync(100, source.Token(), "");
    ASSERT_TRUE(delay.IsCompleted());
    // Cancellation is an ordinary false result, so a waiting caller gets no exception.
    EXPECT_FALSE(delay.IsFaulted());
    EXPECT_FALSE(delay.GetResult());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "the token is already cancelled"));
}

TEST_F(BattleClockTest, NothingAdvancesWhileTheGroupIsPausedAndTheCoefficientStretchesTime)
{
    BattleClock clock(world);
    int perTick = 0, periodic = 0, delayed = 0;
    auto tick = clock.OnTick([&](float) { ++perTick; }, 0, "");
    auto every = clock.OnTick(100, [&](std::int64_t) { ++periodic; });
    auto once = clock.Delay(
        100, [&] { ++delayed; }, "");
    auto timer = clock.StartTimer(100, {}, "");
    auto delay = clock.DelayAsync(100, {}, "");
    Step(10); // the per-tick item starts here
    world.SetIsPaused(true);
    // 20 steps of 50 ms make a full second, ten times the pending 100 ms, and none of it counts
    // while the group is paused.
    for (int i = 0; i < 20; ++i) Step(50);
    EXPECT_EQ(perTick, 0);
    EXPECT_EQ(periodic + delayed, 0);
    EXPECT_FALSE(delay.IsCompleted());
    world.SetIsPaused(false);
    world.SetTimeCoef(2.0f);
    Step(45); // 90 ms of battle time: 100 in all
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(periodic, 1);
    // The first step merely started the per-tick item and the paused ones skipped it, which leaves
    // this single call.
    EXPECT_EQ(perTick, 1);
    ASSERT_TRUE(delay.IsCompleted());
    EXPECT_TRUE(delay.GetResult());
}

TEST_F(BattleClockTest, ThePeriodicCallbackCountsPeriodsAndThePerTickOneHearsTheStep)
{
    BattleClock clock(world);
    std::vector<std::int64_t> counts;
    std::vector<float> steps;
    auto every = clock.OnTick(100, [&](std::int64_t count) { counts.push_back(count); });
    auto tick = clock.OnTick([&](float step) { steps.push_back(step); }, 5000, "steps");
    // 350 ms hold three full periods, at 100, 200 and 300 ms, counted from 0. The per-tick item
    // starts in the first of the seven steps and is called in the other six, with the step in
    // seconds.
    for (int i = 0; i < 7; ++i) Step(50);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{0, 1, 2}));
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_FLOAT_EQ(steps.back(), 0.05f);
    tick->Dispose();
    every->Dispose();
    // Enough for two more periods, so a callback that survived its Dispose would show in the
    // sizes.
    Step(200);
    EXPECT_EQ(steps.size(), 6u);
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(BattleClockTest, APeriodOfNothingRunsEveryMillisecondInsteadOfForEver)
{
    TestSupport::LogCapture logs;
    BattleClock clock(world);
    int runs = 0;
    auto every = clock.OnTick(0, [&](std::int64_t) { ++runs; });
    // Three steps of 10 ms give three runs and not thirty, although the period is taken as 1 ms.
    for (int i = 0; i < 3; ++i) Step(10); // the group runs a periodic timer at most once a tick
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "a period of 0 ms runs every 1 ms"));
}

TEST_F(BattleClockTest, DisposingADelayAfterItRanDoesNothingAndATimedOneTellsWhatWasLeft)
{
    BattleClock clock(world);
    int ran = 0;
    auto once = clock.Delay(
        50, [&] { ++ran; }, "");
    auto early = clock.DelayWithTime(
        300, [&] { ++ran; }, "");
    auto late = clock.DelayWithTime(
        50, [&] { ++ran; }, "");
    Step(100);
    // Both 50 ms delays have run; the one of 300 ms has 200 left.
    EXPECT_EQ(ran, 2);
    once->Dispose();
    // Returns the time left, 300 - 100 = 200, and also cancels the callback: the 300 ms stepped
    // below would otherwise take it past its due time.
    EXPECT_EQ(early->Dispose(), 200);
    EXPECT_EQ(late->Dispose(), 0);
    Step(300);
    EXPECT_EQ(ran, 2);
}

TEST_F(BattleClockTest, ATimerPausesAndResumesOnTheBattleClock)
{
    BattleClock clock(world);
    auto timer = clock.StartTimer(100, {}, "");
    Step(60);
    timer->Pause();
    // Time spent paused does not count: 60 ms before the pause and 30 after it make 90, so the
    // timer is still 10 ms short when the wait begins.
    Step(500);
    timer->Resume();
    Step(30);
    // The timer is a parameter and not a capture because a coroutine copies its parameters into
    // its own frame. Captures would live in the temporary lambda, which is gone after this
    // statement while the wait is still suspended.
    auto wait = [](std::shared_ptr<Game::ITimer> t) -> Engine::Task<bool> { co_return co_await t->Wait(); }(timer);
    EXPECT_FALSE(wait.IsCompleted());
    Step(10);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.GetResult());
}

TEST_F(BattleClockTest, TheEndOfTheClockEndsEverythingItHandedOut)
{
    int ran = 0;
    // Declared outside the block so that they outlive the clock and can be asked what its end did
    // to them.
    Engine::Task<bool> delay;
    Engine::Task<bool> timerWait;
    std::shared_ptr<Game::ITimeDisposable> timed;
    {
        BattleClock clock(world);
        auto tick = clock.OnTick([&](float) { ++ran; }, 0, "");
        auto every = clock.OnTick(100, [&](std::int64_t) { ++ran; });
        auto once = clock.Delay(
            100, [&] { ++ran; }, "");
        timed = clock.DelayWithTime(
            100, [&] { ++ran; }, "");
        delay = clock.DelayAsync(100, {}, "");
        timerWait = [](std::shared_ptr<Game::ITimer> t) -> Engine::Task<bool> {
            co_return co_await t->Wait();
        }(clock.StartTimer(100, {}, ""));
        // The battle code drops its handles: the clock still holds what it handed out.
        Step(10);
        // Forgets calls made while the clock was alive; from here on any call would come from
        // something that survived it.
        ran = 0;
    }
    ASSERT_TRUE(delay.IsCompleted());
    // The end of the clock gives the same answer as a cancellation, so a coroutine waiting on it
    // is resumed and not left hanging.
    EXPECT_FALSE(delay.GetResult());
    ASSERT_TRUE(timerWait.IsCompleted());
    EXPECT_FALSE(timerWait.GetResult());
    Step(500);
    EXPECT_EQ(ran, 0);
    // The handle outlives its clock, and disposing it must still work, with nothing left to
    // report.
    EXPECT_EQ(timed->Dispose(), 0);
}

TEST_F(BattleClockTest, ASecondBattleSeesTheClockRunOn)
{
    std::int64_t ticks = 0, time = 0;
    {
        BattleClock first(world);
        Step(100);
        ticks = first.Ticks();
        time = first.Time();
    }
    BattleClock second(world);
    // Ticks and time are carried by the group, so a new clock continues the count instead of
    // starting at zero.
    EXPECT_EQ(second.Ticks(), ticks);
    EXPECT_EQ(second.Time(), time);
    Step(100);
    // Time must grow by exactly the 100 ms stepped, whereas the tick count is merely required to
    // grow.
    EXPECT_GT(second.Ticks(), ticks);
    EXPECT_EQ(second.Time(), time + 100);
}

TEST(SimpleTickableItemTest, AnEmptyDebugTextNamesTheItemByItsKind)
{
    EXPECT_EQ(Game::Presentation::SimpleTickableItem(nullptr, "").DebugInfo(), "SimpleTickableItem");
    EXPECT_EQ(Game::Presentation::SimpleTickableItem(nullptr, "hero loop").DebugInfo(), "hero loop");
}

TEST(BattleErrorsTest, AnErrorIsLoggedWithItsExceptionAndNeverThrown)
{
    TestSupport::LogCapture logs;
    // The exception travels as a pointer, so it can be handed over for logging without being
    // thrown in the test.
    EXPECT_NO_THROW(Game::Presentation::ProcessBattleError("fighter 3",
                                                           std::make_exception_ptr(std::runtime_error("broken shot"))));
    // Stops the test here if the count is wrong, since the lines below index both records. The
    // message with the context comes first, the exception second.
    ASSERT_EQ(logs.records.size(), 2u);
    EXPECT_EQ(logs.records[0].type, Engine::LogType::Error);
    EXPECT_NE(logs.records[0].message.find("Battle error fighter 3"), std::string::npos);
    EXPECT_EQ(logs.records[1].type, Engine::LogType::Exception);
    EXPECT_NE(logs.records[1].message.find("broken shot"), std::string::npos);
}

} // namespace
