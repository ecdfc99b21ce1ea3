/*
 * Exercises the timers and awaitable waits of a tickable group by ticking its clock by hand and
 * comparing what ran, and in which order, with an expected trace. Within a tick the clock moves
 * first, then due timers and the coroutines they resume run, then items tick. Small coroutines
 * turn the result of a wait into trace entries, and a marker local records when a coroutine frame
 * is destroyed. The later cases cover cancellation, pausing, and handles or coroutines that
 * outlive their group.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Subsystems/Tickable/TickableTestItems.h"
#include "Game/Utils/Exceptions.h"

using namespace std::chrono_literals;
using Game::TickableManager;
using Trace = std::vector<std::string>;

namespace {

// Advances the group's clock by whole milliseconds.
void TickMs(TickableManager::Group& group, int ms)
{
    group.SimpleTick(static_cast<float>(ms) / 1000.0f);
}

// The body runs at the call as far as the co_await, and a wait that is already over does not
// suspend it. That is why a wait made with a cancelled token has its trace entry before any tick.
Engine::Task<> AwaitWait(Engine::Awaitable<bool> wait, Trace& trace, std::string name)
{
    const bool result = co_await wait;
    trace.push_back(name + (result ? " true" : " false"));
}

// A coroutine local that tells when its frame goes: at the end of the body, or where it waits when dropped.
struct GoneMark {
    Trace& trace;
    std::string name;
    GoneMark(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    // Copying is ruled out so that one frame leaves one "gone" entry.
    GoneMark(const GoneMark&) = delete;
    GoneMark& operator=(const GoneMark&) = delete;
    ~GoneMark() { trace.push_back(name + " gone"); }
};

Engine::Task<> MarkedWait(Engine::Awaitable<bool> wait, Trace& trace, std::string name)
{
    // Built before the await, so it exists while the coroutine is suspended and its destructor
    // reports a dropped frame. On a normal finish the result is traced first and "gone" after it.
    const GoneMark mark{trace, name};
    const bool result = co_await wait;
    trace.push_back(name + (result ? " true" : " false"));
}

// Awaits another task to form a chain of two coroutines. The "resumed" entry appears if the inner
// task completes; when the chain is dropped, the trace holds just the two "gone" entries.
Engine::Task<> MarkedAwait(Engine::Task<> inner, Trace& trace, std::string name)
{
    const GoneMark mark{trace, name};
    co_await inner;
    trace.push_back(name + " resumed");
}

} // namespace

TEST(GroupTimersTest, DueTimersRunInOrderBeforeItems)
{
    Trace trace;
    TickableManager::Group group(1);
    TestSupport::TraceItem item("item", trace);
    group.Add(item);
    // An added item spends its first tick starting, so this one gets the start out of the way. It
    // also leaves the clock at 1, which makes the timers below due at 11, 11 and 6.
    TickMs(group, 1);
    trace.clear();

    auto first = group.Schedule(10ms, [&] { trace.push_back("first"); });
    auto second = group.Schedule(10ms, [&] {
        trace.push_back("second");
        // Scheduled without a delay while timers are being run, it is due at once and joins the
        // same run, still ahead of the items.
        group.Schedule([&] { trace.push_back("nested same tick"); });
    });
    auto early = group.Schedule(5ms, [&] { trace.push_back("early"); });
    // Items tick after the timers have run, so a timer scheduled here has missed this tick and
    // waits for the next one, where it runs before the item.
    item.onTick = [&] { group.Schedule([&] { trace.push_back("from item"); }); };
    TickMs(group, 10);
    EXPECT_EQ(trace, (Trace{"early", "first", "second", "nested same tick", "item tick"}));
    trace.clear();
    item.onTick = nullptr;
    TickMs(group, 1);
    EXPECT_EQ(trace, (Trace{"from item", "item tick"}));
}

TEST(GroupTimersTest, DisposedTimersDoNotRunAndDroppedHandlesDo)
{
    TickableManager::Group group(1);
    int runs = 0;
    auto disposed = group.Schedule(5ms, [&] { runs += 100; });
    disposed->Dispose();
    // A second Dispose must change nothing. Had the disposed timer run after all, its 100 would
    // show up in the count.
    disposed->Dispose();
    (void)group.Schedule(5ms, [&] { ++runs; }); // nobody keeps the handle: it still runs
    TickMs(group, 5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(group.PendingTimersCount(), 0);
}

TEST(GroupTimersTest, TimeDisposableTellsTheRemainingTime)
{
    TickableManager::Group group(1);
    auto pending = group.ScheduleWithTimeDisposable(100ms, [] {});
    TickMs(group, 70);
    // Dispose returns the milliseconds that were left: 100 - 70 = 30. For a timer that has already
    // run, as below, it returns 0.
    EXPECT_EQ(pending->Dispose(), 30);
    auto ran = group.ScheduleWithTimeDisposable(10ms, [] {});
    TickMs(group, 20);
    EXPECT_EQ(ran->Dispose(), 0);
}

TEST(GroupTimersTest, PeriodicTimerFollowsTheClockOfEachRun)
{
    TickableManager::Group group(1);
    std::vector<std::int64_t> runsAt;
    // The next run is counted from the clock of the actual run, not from the planned time: due at
    // 100, run at 117, so next due at 217 instead of 200.
    auto periodic = group.SchedulePeriodic(100ms, [&] { runsAt.push_back(group.CurrentTime()); });
    TickMs(group, 117);
    TickMs(group, 99); // 216: not yet
    TickMs(group, 1);  // 217
    EXPECT_EQ(runsAt, (std::vector<std::int64_t>{117, 217}));

    // Declared ahead of the timer because the callback captures it by reference and needs the
    // handle to dispose of itself while it runs.
    std::shared_ptr<TickableManager::Group::ScheduledItemSimple> self;
    int selfRuns = 0;
    self = group.SchedulePeriodic(10ms, [&] {
        ++selfRuns;
        self->Dispose();
    });
    TickMs(group, 50);
    EXPECT_EQ(selfRuns, 1);
    periodic->Dispose();
    // With both handles disposed nothing is left, which shows that the timer disposed inside its
    // own callback was not queued again afterwards.
    EXPECT_EQ(group.PendingTimersCount(), 0);
}

TEST(GroupTimersTest, ZeroPeriodDoesNotHangTheTick)
{
    TickableManager::Group group(1);
    int runs = 0;
    // If a zero period made the next run due at the same clock value, the timers run of one tick
    // would never come to an end.
    auto periodic = group.SchedulePeriodic(0ms, [&] { ++runs; });
    TickMs(group, 16);
    TickMs(group, 16);
    EXPECT_EQ(runs, 2); // the next run is due a millisecond after the clock of this one: the next tick
    periodic->Dispose();
}

TEST(GroupTimersTest, BusyGroupGrowsPastTheInitialCapacity)
{
    TickableManager::Group group(1);
    int runs = 0;
    // Delays go from 0 to 6 ms, for example 6 for i = 13, so the one tick of 10 ms covers all of
    // them.
    for (int i = 0; i < 250; ++i) (void)group.Schedule(std::chrono::milliseconds(i % 7), [&] { ++runs; });
    EXPECT_EQ(group.PendingTimersCount(), 250);
    TickMs(group, 10);
    EXPECT_EQ(runs, 250);
}

TEST(GroupWaitsTest, WaitResumesItsCoroutineInsideTheTickBeforeItems)
{
    Trace trace;
    TickableManager::Group group(1);
    TestSupport::TraceItem item("item", trace);
    group.Add(item);
    TickMs(group, 1);
    trace.clear();
    auto task = AwaitWait(group.ScheduleAsync(20ms), trace, "wait");
    // The wait began at clock 1 and is due at 21. This tick stops at 20, a millisecond short, so
    // just the item ticks.
    TickMs(group, 19);
    EXPECT_EQ(trace, Trace{"item tick"});
    TickMs(group, 1);
    EXPECT_EQ(trace, (Trace{"item tick", "wait true", "item tick"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(GroupWaitsTest, CancellingCompletesWithFalseDuringCancel)
{
    Trace trace;
    TickableManager::Group group(1);
    Engine::CancellationTokenSource cts;
    auto task = AwaitWait(group.ScheduleAsync(50ms, cts.Token()), trace, "wait");
    // Cancel resumes the waiting coroutine before it returns, so the entry is there without a
    // tick. The wait ends with false and not with an exception, which is why the task is not
    // faulted.
    cts.Cancel();
    EXPECT_EQ(trace, Trace{"wait false"});
    EXPECT_EQ(group.PendingTimersCount(), 0);
    EXPECT_FALSE(task.IsFaulted());

    // A token cancelled before the wait was made: false at once, nothing queued.
    auto late = AwaitWait(group.ScheduleAsync(50ms, cts.Token()), trace, "late");
    auto timer = group.StartTimer(50ms, cts.Token());
    auto lateTimer = AwaitWait(timer->Wait(), trace, "late timer");
    EXPECT_EQ(trace, (Trace{"wait false", "late false", "late timer false"}));
    EXPECT_EQ(group.PendingTimersCount(), 0);
}

TEST(GroupWaitsTest, StoppedHandlersRunBeforeTheAwaitingCode)
{
    Trace trace;
    TickableManager::Group group(1);
    auto timer = group.StartTimer(10ms);
    timer->AddStopped(
        [&](Game::ITimer&, bool completed) { trace.push_back(completed ? "stopped true" : "stopped false"); });
    auto task = AwaitWait(timer->Wait(), trace, "wait");
    TickMs(group, 10);
    EXPECT_EQ(trace, (Trace{"stopped true", "wait true"}));
}

TEST(GroupWaitsTest, PausedTimerKeepsItsRemainingTime)
{
    Trace trace;
    TickableManager::Group group(1);
    Engine::CancellationTokenSource cts;
    auto timer = group.StartTimer(100ms, cts.Token());
    auto task = AwaitWait(timer->Wait(), trace, "timer");
    TickMs(group, 40);
    // 60 of the 100 ms are left here. The 500 ms that pass during the pause do not count, so after
    // Resume at clock 540 the timer is due at 600: silent at 599, done at 600.
    timer->Pause();
    TickMs(group, 500);
    // Pausing it again is a misuse, reported by the queue's assertion; the timer stays as it was.
    EXPECT_THROW(timer->Pause(), Game::Logger::AssertException);
    EXPECT_TRUE(trace.empty());
    timer->Resume();
    TickMs(group, 59);
    EXPECT_TRUE(trace.empty());
    TickMs(group, 1);
    EXPECT_EQ(trace, Trace{"timer true"});

    // Cancelled while paused: false, Stopped told so, and the queue is left alone.
    auto paused = group.StartTimer(100ms, cts.Token());
    // Starts as true so that the false checked below can only come from the handler.
    bool stoppedWith = true;
    paused->AddStopped([&](Game::ITimer&, bool completed) { stoppedWith = completed; });
    auto pausedTask = AwaitWait(paused->Wait(), trace, "paused");
    paused->Pause();
    // The first timer has already completed, so the shared token has just the paused one left to
    // end.
    cts.Cancel();
    EXPECT_FALSE(stoppedWith);
    EXPECT_EQ(trace.back(), "paused false");
    EXPECT_EQ(group.PendingTimersCount(), 0);
}

TEST(GroupWaitsTest, ResumingATimerThatIsNotPausedLeavesItQueuedOnce)
{
    Trace trace;
    TickableManager::Group group(1);
    auto timer = group.StartTimer(10ms);
    auto task = AwaitWait(timer->Wait(), trace, "timer");
    // The timer is still queued, and a second entry for it would show as a count of 2.
    timer->Resume();
    EXPECT_EQ(group.PendingTimersCount(), 1);
    TickMs(group, 10);
    EXPECT_EQ(trace, Trace{"timer true"});
    EXPECT_EQ(group.PendingTimersCount(), 0);
}

TEST(GroupTimersTest, HandlesOutlivingTheirGroupDoNothing)
{
    Trace trace;
    Engine::CancellationTokenSource cts;
    auto group = std::make_unique<TickableManager::Group>(1);
    auto ran = group->ScheduleWithTimeDisposable(10ms, [] {});
    auto cancelledEarly = group->Schedule(10ms, [] {});
    cancelledEarly->Dispose();
    TickMs(*group, 20);
    auto paused = group->StartTimer(100ms, cts.Token());
    auto pausedTask = AwaitWait(paused->Wait(), trace, "paused");
    // Between them the handles cover a timer that has run, one disposed early, one paused, one
    // queued and one pending with a callback, before the group goes.
    paused->Pause();
    auto queued = group->StartTimer(100ms);
    auto pending = group->ScheduleWithTimeDisposable(50ms, [&] { trace.push_back("never"); });
    group.reset();

    EXPECT_EQ(ran->Dispose(), 0);
    // 50 ms were still to go, but without a group there is no clock to measure against and the
    // answer is 0. The callback does not run either.
    EXPECT_EQ(pending->Dispose(), 0);
    cancelledEarly->Dispose();
    paused->Resume();
    queued->Pause();
    queued->Resume();
    cts.Cancel(); // a wait whose group is gone still completes with false when its token is cancelled
    EXPECT_EQ(trace, Trace{"paused false"});
}

TEST(GroupWaitsTest, GroupDyingDropsTheCoroutinesWaitingOnItsClock)
{
    Trace trace;
    Engine::CancellationTokenSource cts;
    auto group = std::make_unique<TickableManager::Group>(1);
    auto done = MarkedWait(group->ScheduleAsync(10ms), trace, "done");
    TickMs(*group, 10);
    // The outer coroutine takes the inner task by value, so the pair is suspended as one chain.
    // Dropping it starts at the inner frame, hence "queued gone" ahead of "awaiting queued gone".
    auto queued = MarkedAwait(MarkedWait(group->ScheduleAsync(50ms), trace, "queued"), trace, "awaiting queued");
    auto timer = group->StartTimer(100ms);
    auto paused = MarkedWait(timer->Wait(), trace, "paused");
    timer->Pause();
    // Its token can still end this wait, so it outlives the group and is missing from the trace
    // until Cancel.
    auto stoppable = MarkedWait(group->ScheduleAsync(50ms, cts.Token()), trace, "stoppable");
    auto notAwaitedYet = group->StartTimer(100ms);
    auto notAwaitedYetStoppable = group->StartTimer(100ms, cts.Token());
    // Removes the entries of "done", which finished normally and has nothing more to report when
    // the group dies.
    trace.clear();

    // Nothing would ever resume these: each is destroyed where it waits, and so is the coroutine awaiting it,
    // without running a line past its await.
    group.reset();
    EXPECT_EQ(trace, (Trace{"queued gone", "awaiting queued gone", "paused gone"}));
    EXPECT_FALSE(queued.IsCompleted());
    EXPECT_FALSE(paused.IsCompleted());

    // Awaited after its group has gone: dropped at once.
    trace.clear();
    auto late = MarkedWait(notAwaitedYet->Wait(), trace, "late");
    EXPECT_EQ(trace, Trace{"late gone"});
    EXPECT_FALSE(late.IsCompleted());

    // A wait its token can still stop waits on for it and ends as a stopped wait does.
    trace.clear();
    auto lateStoppable = MarkedWait(notAwaitedYetStoppable->Wait(), trace, "late stoppable");
    EXPECT_TRUE(trace.empty());
    // The wait made last is ended first, so "late stoppable" comes before "stoppable". Each runs
    // to the end of its body, with the result traced before the marker.
    cts.Cancel();
    EXPECT_EQ(trace, (Trace{"late stoppable false", "late stoppable gone", "stoppable false", "stoppable gone"}));
    EXPECT_TRUE(stoppable.IsCompleted());
    EXPECT_TRUE(lateStoppable.IsCompleted());
}

TEST(GroupWaitsTest, ResultReadTwiceIsAnInvalidStatus)
{
    TickableManager::Group group(1);
    auto wait = group.ScheduleAsync();
    TickMs(group, 1);
    // Reading the result uses the wait up. A second read finds the status back at Pending and
    // throws instead of returning the old value, so a wait can be read once.
    EXPECT_TRUE(wait.Awaiter().GetResult());
    try {
        wait.Awaiter().GetResult();
        FAIL();
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid Status:Pending");
    }
}

TEST(GroupTimersTest, GroupServesAsTheReactiveScheduler)
{
    TickableManager::Group group(1, 2.0f);
    Engine::IScheduler& scheduler = group;
    int runs = 0;
    // The same group is used through its scheduler interface, so the 10 ms are measured on the
    // group's scaled clock and not in real time.
    auto handle = scheduler.ScheduleAction(10ms, [&] { ++runs; });
    TickMs(group, 5); // 10 ms on a group running twice as fast
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.SchedulerNow().time_since_epoch(), 10ms);
    // The two interfaces report one clock in different units: a duration of 10 ms above, 0.01
    // seconds as a float here.
    EXPECT_FLOAT_EQ(static_cast<Engine::IEaseScheduler&>(group).Now(), 0.01f);
    auto cancelled = scheduler.ScheduleAction(10ms, [&] { ++runs; });
    cancelled->Dispose();
    // Moves the clock from 10 to 30, past the 20 at which the cancelled action was due.
    TickMs(group, 10);
    EXPECT_EQ(runs, 1);
}
