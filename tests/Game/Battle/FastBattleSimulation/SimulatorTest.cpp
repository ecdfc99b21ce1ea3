#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/FastBattleSimulation/Simulator.h"
#include "Game/Utils/Logger.h"

using namespace Game::FastSimulation;

namespace {

// Records "<time>:<name>" whenever it runs.
class Probe final : public Event {
public:
    Probe(EventType type, std::string name, std::vector<std::string>& journal)
        : type(type), name(std::move(name)), journal(journal)
    {
    }
    EventType EType() const override { return type; }
    void Execute(Simulator& simulator) override
    {
        journal.push_back(std::to_string(simulator.CurrentTime()) + ":" + name);
    }

private:
    EventType type;
    std::string name;
    std::vector<std::string>& journal;
};

Engine::Task<> Await(Engine::Task<bool> wait, std::vector<std::string>& journal, std::string name, Simulator& simulator)
{
    const bool result = co_await wait;
    journal.push_back(std::to_string(simulator.CurrentTime()) + ":" + name + "=" + (result ? "true" : "false"));
}

class SimulatorTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> Make(EventType type, std::string name)
    {
        return std::make_shared<Probe>(type, std::move(name), journal);
    }
    void Log(const std::string& name) { journal.push_back(std::to_string(simulator.CurrentTime()) + ":" + name); }

    Simulator simulator{true};
    std::vector<std::string> journal;
};

} // namespace

TEST_F(SimulatorTest, ConvertTimeIsTheCeilingOfMilliseconds)
{
    EXPECT_EQ(ConvertTime(0.5), 500);
    EXPECT_EQ(ConvertTime(0.0001), 1);
    EXPECT_EQ(ConvertTime(0.0), 0);
    EXPECT_EQ(ConvertTime(1.2345), 1235);
    // A whole number of milliseconds stays as it is; below zero the ceiling goes toward zero.
    EXPECT_EQ(ConvertTime(2.0), 2000);
    EXPECT_EQ(ConvertTime(-0.25), -250);
    EXPECT_EQ(ConvertTime(-0.0005), 0);
    EXPECT_EQ(ConvertTime(-0.0015), -1);
}

TEST_F(SimulatorTest, EventsLessThanTwoMillisecondsApartRunAsOneBatchAtTheLastTime)
{
    for (int due : {100, 101, 102, 110, 112})
        simulator.ScheduleAction(std::int64_t{due}, [this, due] { Log(std::to_string(due)); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"102:100", "102:101", "102:102", "110:110", "112:112"}));
    ASSERT_NE(simulator.TicksLog(), nullptr);
    EXPECT_EQ(*simulator.TicksLog(), (std::vector<float>{0.102f, 0.008f, 0.002f}));
    EXPECT_EQ(simulator.Ticks(), 3);
    EXPECT_EQ(simulator.CurrentTime(), 112);
}

TEST_F(SimulatorTest, ATickIsRaisedBeforeTheBatchOnlyWhenTheClockAdvances)
{
    std::vector<float> ticks;
    auto handle = simulator.OnTick().Subscribe([&](float seconds) {
        ticks.push_back(seconds);
        Log("tick");
    });
    simulator.ScheduleAction(std::int64_t{100}, [this] {
        Log("a");
        // A delay of 0 ms runs in the next batch at the same time, without a tick.
        simulator.ScheduleAction(std::int64_t{0}, [this] { Log("zero"); });
    });
    simulator.ScheduleAction(std::int64_t{101}, [this] { Log("b"); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"101:tick", "101:a", "101:b", "101:zero"}));
    EXPECT_EQ(ticks, (std::vector<float>{0.101f}));
    EXPECT_EQ(simulator.TicksLog()->size(), 1u);
}

TEST_F(SimulatorTest, ABatchRunsTimersFirstThenMovesThenAnimationsByTheirStartTimes)
{
    auto animationLate = Make(EventType::Tickable, "animation scheduled at 20");
    auto animationEarly = Make(EventType::Tickable, "animation scheduled at 10");
    auto move = Make(EventType::TickableHight, "move");
    auto timer = Make(EventType::Timer, "timer");
    simulator.ScheduleAction(std::int64_t{10}, [&] { animationEarly->Schedule(simulator, std::int64_t{91}); });
    simulator.ScheduleAction(std::int64_t{20}, [&] { animationLate->Schedule(simulator, std::int64_t{80}); });
    simulator.ScheduleAction(std::int64_t{30}, [&] {
        move->Schedule(simulator, std::int64_t{71});
        timer->Schedule(simulator, std::int64_t{71});
    });
    simulator.Run();
    // The later animation is due first (100 against 101) but was scheduled later.
    EXPECT_EQ(journal, (std::vector<std::string>{"101:timer", "101:move", "101:animation scheduled at 10",
                                                 "101:animation scheduled at 20"}));
}

TEST_F(SimulatorTest, PeriodicActionsCountTheirCallsUntilTheirHandleIsDisposed)
{
    std::vector<std::int64_t> calls;
    std::shared_ptr<Engine::IDisposable> handle;
    handle = simulator.SchedulePeriodicAction(std::int64_t{100}, [&](std::int64_t count) {
        calls.push_back(count);
        Log("tick " + std::to_string(count));
        if (count == 2) handle->Dispose();
    });
    simulator.Run();
    EXPECT_EQ(calls, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(journal.back(), "300:tick 2");
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

TEST_F(SimulatorTest, ATimeDisposableTellsWhatWasLeft)
{
    auto early = simulator.ScheduleActionWithTimeDisposable(std::int64_t{500}, [this] { Log("early"); });
    auto late = simulator.ScheduleActionWithTimeDisposable(std::int64_t{100}, [this] { Log("late"); });
    simulator.ScheduleAction(std::int64_t{200}, [&] { EXPECT_EQ(early->Dispose(), 300); });
    simulator.Run();
    EXPECT_EQ(late->Dispose(), 0);
    EXPECT_EQ(early->Dispose(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"100:late"}));
}

TEST_F(SimulatorTest, ARestartedTimeDisposableRunsAgainWhereANewOneWould)
{
    auto delay = simulator.ScheduleActionWithTimeDisposable(std::int64_t{500}, [this] { Log("delay"); });
    EXPECT_FALSE(delay->Restart(100)) << "still waiting";
    std::shared_ptr<Game::ITimeDisposable> other;
    simulator.ScheduleAction(std::int64_t{200}, [&] {
        EXPECT_EQ(delay->Dispose(), 300);
        other = simulator.ScheduleActionWithTimeDisposable(std::int64_t{300}, [this] { Log("other"); });
        EXPECT_TRUE(delay->Restart(300));
    });
    simulator.Run();
    // Both due at 500: the restarted one after the one made before its restart.
    EXPECT_EQ(journal, (std::vector<std::string>{"500:other", "500:delay"}));
    EXPECT_TRUE(delay->Restart(100)) << "once it ran";
    simulator.Run();
    EXPECT_EQ(journal.back(), "600:delay");
    EXPECT_EQ(delay->Dispose(), 0);
}

TEST_F(SimulatorTest, AwaitsCompleteInsideRunAndStopsOrCancellationsCompleteWithFalse)
{
    Engine::CancellationTokenSource source;
    auto due = Await(simulator.ScheduleAsync(std::int64_t{100}, {}), journal, "due", simulator);
    auto cancelled = Await(simulator.ScheduleAsync(std::int64_t{300}, source.Token()), journal, "cancelled", simulator);
    auto stopped = std::make_shared<AsyncEvent>(EventType::Timer);
    stopped->Schedule(simulator, std::int64_t{400});
    auto stoppedWait = Await(stopped->Wait({}), journal, "stopped", simulator);
    simulator.ScheduleAction(std::int64_t{200}, [&] {
        source.Cancel();
        Log("after cancel");
        stopped->Stop();
        Log("after stop");
    });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"100:due=true", "200:cancelled=false", "200:after cancel",
                                                 "200:stopped=false", "200:after stop"}));
    EXPECT_EQ(simulator.CurrentTime(), 200);
    // An event completed can be scheduled again.
    stopped->Schedule(simulator, std::int64_t{50});
    auto again = Await(stopped->Wait({}), journal, "again", simulator);
    simulator.Run();
    EXPECT_EQ(journal.back(), "250:again=true");
}

// A waiter that schedules its event again inside the completion it resumes from waits on the new scheduling, while
// another waiter of the first one still reads that one's result; and a stop ends only the scheduling it finds.
TEST_F(SimulatorTest, AWaitScheduledAgainByItsWaiterWaitsAnewAndItsOtherWaiterReadsTheFirst)
{
    auto event = std::make_shared<AsyncEvent>(EventType::Timer);
    // The lambda outlives its routine (a local of the test), so the routine may use its captures.
    const auto again = [&]() -> Engine::Task<> {
        for (int round = 0; round < 3; ++round) {
            const bool result = co_await event->Wait({});
            Log(std::string("again=") + (result ? "true" : "false"));
            if (round == 0) event->Schedule(simulator, std::int64_t{100});
            if (round == 1) event->Schedule(simulator, std::int64_t{500});
        }
    };
    event->Schedule(simulator, std::int64_t{100});
    auto looping = again();
    auto once = Await(event->Wait({}), journal, "once", simulator);
    simulator.ScheduleAction(std::int64_t{250}, [&] { event->Stop(); });
    simulator.Run();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"100:again=true", "100:once=true", "200:again=true", "250:again=false"}));
    EXPECT_TRUE(looping.IsCompleted());
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

TEST_F(SimulatorTest, AWaitOnTwoTokensEndsWithEitherAndLetsGoOfBoth)
{
    // Which of the two tokens is cancelled at 200; the other is cancelled at 300, while the same event waits
    // again (scheduled at 250 without a token), which it must not stop.
    for (const int cancelled : {0, 1}) {
        SCOPED_TRACE(cancelled);
        Simulator clock{false};
        std::vector<std::string> ends;
        Engine::CancellationTokenSource sources[2];
        auto wait = std::make_shared<AsyncEvent>(EventType::Timer);
        wait->Schedule(clock, std::int64_t{500});
        auto first = Await(wait->Wait(sources[0].Token()), ends, "first", clock);
        auto second = Await(wait->Wait(sources[1].Token()), ends, "second", clock);
        clock.ScheduleAction(std::int64_t{200}, [&] { sources[cancelled].Cancel(); });
        Engine::Task<> again;
        clock.ScheduleAction(std::int64_t{250}, [&] {
            wait->Schedule(clock, std::int64_t{100});
            again = Await(wait->Wait({}), ends, "again", clock);
        });
        clock.ScheduleAction(std::int64_t{300}, [&] { sources[1 - cancelled].Cancel(); });
        clock.Run();
        EXPECT_EQ(ends, (std::vector<std::string>{"200:first=false", "200:second=false", "350:again=true"}));
    }
}

TEST_F(SimulatorTest, ATokenAlreadyCancelledCompletesTheWaitAtOnce)
{
    Engine::CancellationTokenSource source;
    source.Cancel();
    auto wait = simulator.ScheduleAsync(std::int64_t{100}, source.Token());
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.GetResult());
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

TEST_F(SimulatorTest, TimersTellTheirStoppedHandlersAndPauseWithTheirTimeLeft)
{
    auto completed = simulator.StartTimer(100, {});
    auto stopped = simulator.StartTimer(100, {});
    auto paused = simulator.StartTimer(100, {});
    std::vector<std::string> ends;
    completed->AddStopped(
        [&](Game::ITimer&, bool done) { ends.push_back(done ? "completed true" : "completed false"); });
    stopped->AddStopped([&](Game::ITimer&, bool done) { ends.push_back(done ? "stopped true" : "stopped false"); });
    simulator.ScheduleAction(std::int64_t{40}, [&] {
        stopped->Stop();
        paused->Pause();
    });
    simulator.ScheduleAction(std::int64_t{300}, [&] { paused->Resume(); });
    auto pausedWait = [](std::shared_ptr<AsyncTimer> timer, std::vector<std::string>& journal,
                         Simulator& sim) -> Engine::Task<> {
        const bool result = co_await timer->Wait();
        journal.push_back(std::to_string(sim.CurrentTime()) + ":paused=" + (result ? "true" : "false"));
    }(paused, journal, simulator);
    simulator.Run();
    EXPECT_EQ(ends, (std::vector<std::string>{"stopped false", "completed true"}));
    // 60 ms were left at the pause, counted again from the resume at 300.
    EXPECT_EQ(journal, (std::vector<std::string>{"360:paused=true"}));
}

// Whichever way a timer ends (run out, stopped, its token cancelled), its stopped handlers hear of it with its result
// before the routine that awaits it goes on, and the token's registration is gone by then.
TEST_F(SimulatorTest, ATimersStoppedHandlersRunBeforeItsWaiterWhicheverWayItEnds)
{
    struct Case {
        const char* name;
        int stopAt; // -1: never stopped
        bool cancel;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"run out", -1, false, {"100:handler=true", "100:waiter=true"}},
        {"stopped", 30, false, {"30:handler=false", "30:waiter=false"}},
        {"cancelled", 30, true, {"30:handler=false", "30:waiter=false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator clock(false);
        Engine::CancellationTokenSource source;
        std::vector<std::string> ends;
        auto timer = clock.StartTimer(100, source.Token());
        timer->AddStopped([&](Game::ITimer&, bool done) {
            ends.push_back(std::to_string(clock.CurrentTime()) + ":handler=" + (done ? "true" : "false"));
        });
        auto waiter = [](std::shared_ptr<AsyncTimer> t, std::vector<std::string>& journal,
                         Simulator& sim) -> Engine::Task<> {
            const bool result = co_await t->Wait();
            journal.push_back(std::to_string(sim.CurrentTime()) + ":waiter=" + (result ? "true" : "false"));
        }(timer, ends, clock);
        if (c.stopAt >= 0)
            clock.ScheduleAction(std::int64_t{c.stopAt}, [&] {
                if (c.cancel)
                    source.Cancel();
                else
                    timer->Stop();
            });
        clock.Run();
        EXPECT_EQ(ends, c.expected);
        EXPECT_TRUE(waiter.IsCompleted());
        // Nothing of the timer is left on the token: a later cancellation reaches no handler.
        source.Cancel();
        EXPECT_EQ(ends.size(), c.expected.size());
    }
}

TEST_F(SimulatorTest, RemovedEventsOfABatchDoNotRunAndPausedOnesRunInTheirBatch)
{
    auto second = simulator.ScheduleAction(std::int64_t{101}, [this] { Log("second"); });
    auto third = Make(EventType::Tickable, "third");
    third->Schedule(simulator, std::int64_t{100});
    simulator.ScheduleAction(std::int64_t{100}, [&] {
        Log("first");
        second->Dispose();
        third->Pause(); // already taken: still runs
    });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"101:first", "101:third"}));
}

// A batch out of order is sorted whether its tick took an event out before (a hole) or not, and an event it runs
// first may still take out one sorted after it.
TEST_F(SimulatorTest, ASortedBatchRunsInOrderWhateverItsTickOrItsEventsTakeOut)
{
    struct Case {
        bool tickTakesEarlyTimer;
        bool lateTimerTakesAnimation;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {false, false, {"101:tick", "101:timer 100", "101:timer 101", "101:move", "101:animation"}},
        {true, false, {"101:tick", "101:timer 101", "101:move", "101:animation"}},
        {false, true, {"101:tick", "101:timer 100", "101:timer 101", "101:move"}},
        {true, true, {"101:tick", "101:timer 101", "101:move"}},
    };
    for (const Case& c : cases) {
        Simulator clock{false};
        journal.clear();
        // Taken from the calendar as animation, move, early timer (all due at 100), late timer (101); run as the
        // two timers by due time, the move, the animation.
        auto animation = Make(EventType::Tickable, "animation");
        animation->Schedule(clock, std::int64_t{100});
        auto lateTimer = clock.ScheduleAction(std::int64_t{101}, [&] {
            journal.push_back(std::to_string(clock.CurrentTime()) + ":timer 101");
            if (c.lateTimerTakesAnimation) animation->Cancel();
        });
        auto move = Make(EventType::TickableHight, "move");
        move->Schedule(clock, std::int64_t{100});
        auto earlyTimer = clock.ScheduleAction(
            std::int64_t{100}, [&] { journal.push_back(std::to_string(clock.CurrentTime()) + ":timer 100"); });
        // The batch's one tick, at its last due time, comes after the whole batch is taken.
        auto handle = clock.OnTick().Subscribe([&](float) {
            journal.push_back(std::to_string(clock.CurrentTime()) + ":tick");
            if (c.tickTakesEarlyTimer) earlyTimer->Dispose();
        });
        clock.Run();
        EXPECT_EQ(journal, c.expected) << c.tickTakesEarlyTimer << c.lateTimerTakesAnimation;
    }
}

// A batch of one event too: the tick before it may take it out, and it then does not run.
TEST_F(SimulatorTest, ATickHandlerMayCancelTheOnlyEventOfItsBatch)
{
    auto pending = simulator.ScheduleAction(std::int64_t{100}, [this] { Log("cancelled"); });
    simulator.ScheduleAction(std::int64_t{200}, [this] { Log("next"); });
    auto handle = simulator.OnTick().Subscribe([&](float) {
        Log("tick");
        if (pending) std::exchange(pending, nullptr)->Dispose();
    });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"100:tick", "200:tick", "200:next"}));
}

// An action that drops the last handle on its own event (disposed first, or not) still runs to its end: what it
// captured lives as long as the call.
TEST_F(SimulatorTest, AnActionMayDropTheLastHandleOnItsOwnEvent)
{
    std::shared_ptr<Engine::IDisposable> periodic;
    periodic = simulator.SchedulePeriodicAction(std::int64_t{100}, [this, &periodic](std::int64_t count) {
        auto last = std::move(periodic);
        last->Dispose();
        last.reset();
        Log("periodic " + std::to_string(count));
    });
    std::shared_ptr<Engine::IDisposable> once;
    once = simulator.ScheduleAction(std::int64_t{150}, [this, &once] {
        once.reset();
        Log("once");
    });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"100:periodic 0", "150:once"}));
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

TEST_F(SimulatorTest, ReschedulingMovesAWaitingEvent)
{
    auto event = Make(EventType::Tickable, "event");
    event->Schedule(simulator, std::int64_t{500});
    simulator.ScheduleAction(std::int64_t{100}, [&] { event->ReSchedule(50); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"150:event"}));
    EXPECT_EQ(event->StartTime(), 0);
}

TEST_F(SimulatorTest, SchedulingTwiceIsAnAssertion)
{
    auto event = Make(EventType::Timer, "event");
    event->Schedule(simulator, std::int64_t{10});
    EXPECT_THROW(event->Schedule(simulator, std::int64_t{10}), Game::Logger::AssertException);
}

TEST_F(SimulatorTest, TheQueueGrowsBeyondAHundredWaitingEvents)
{
    int calls = 0;
    for (int i = 0; i < 250; ++i) simulator.ScheduleAction(std::int64_t{i * 3}, [&calls] { ++calls; });
    EXPECT_EQ(simulator.WaitingCount(), 250);
    simulator.Run();
    EXPECT_EQ(calls, 250);
}

// Whatever the distance, near or many seconds ahead, events leave by due time and equal due times in the order
// they were scheduled; the batches then keep that order among timers.
TEST_F(SimulatorTest, EventsNearAndFarRunByDueTimeThenInTheOrderTheyWereScheduled)
{
    const std::vector<std::pair<std::int64_t, std::string>> delays = {
        {16384, "a"}, {3, "b"},     {40000, "c"}, {0, "d"}, {16384, "e"}, {16383, "f"},
        {1, "g"},     {40000, "h"}, {16385, "i"}, {3, "j"}, {90000, "k"}, {65536, "l"}};
    for (const auto& [delay, name] : delays)
        simulator.ScheduleAction(delay, [this, n = name] { journal.push_back(n); });
    EXPECT_EQ(simulator.WaitingCount(), static_cast<int>(delays.size()));
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"d", "g", "b", "j", "f", "a", "e", "i", "c", "h", "l", "k"}));
    EXPECT_EQ(simulator.CurrentTime(), 90000);
}

// An event due far ahead comes within reach as the clock advances; one scheduled later for the same time goes
// after it, and one moved to that time keeps its place from when it was scheduled.
TEST_F(SimulatorTest, AFarEventKeepsItsPlaceAmongThoseScheduledOrMovedToItsTimeLater)
{
    auto moved = Make(EventType::Timer, "moved");
    moved->Schedule(simulator, std::int64_t{16000});
    simulator.ScheduleAction(std::int64_t{30000}, [this] { Log("far 1"); });
    simulator.ScheduleAction(std::int64_t{100}, [this] { Log("near"); });
    simulator.ScheduleAction(std::int64_t{30000}, [this] { Log("far 2"); });
    simulator.ScheduleAction(std::int64_t{15000}, [&] {
        Log("move");
        moved->ReSchedule(15000);
    });
    simulator.ScheduleAction(std::int64_t{20000}, [this] {
        Log("add");
        simulator.ScheduleAction(std::int64_t{10000}, [this] { Log("late"); });
    });
    // Cancelled while far ahead, and once within reach.
    auto cancelledFar = simulator.ScheduleAction(std::int64_t{50000}, [this] { Log("never 1"); });
    auto cancelledNear = simulator.ScheduleAction(std::int64_t{40000}, [this] { Log("never 2"); });
    simulator.ScheduleAction(std::int64_t{100}, [&] { cancelledFar->Dispose(); });
    simulator.ScheduleAction(std::int64_t{30000}, [&] { cancelledNear->Dispose(); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"100:near", "15000:move", "20000:add", "30000:moved", "30000:far 1",
                                                 "30000:far 2", "30000:late"}));
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

TEST_F(SimulatorTest, StopIsFinalAndResetClearsClockAndEvents)
{
    simulator.Run(); // an empty queue returns at once
    EXPECT_EQ(simulator.CurrentTime(), 0);
    simulator.ScheduleAction(std::int64_t{100}, [this] {
        Log("a");
        simulator.Stop();
    });
    simulator.ScheduleAction(std::int64_t{101}, [this] { Log("same batch"); });
    simulator.ScheduleAction(std::int64_t{200}, [this] { Log("never"); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"101:a", "101:same batch"}));
    simulator.Reset();
    EXPECT_EQ(simulator.CurrentTime(), 0);
    EXPECT_EQ(simulator.Ticks(), 0);
    EXPECT_TRUE(simulator.TicksLog()->empty());
    EXPECT_EQ(simulator.WaitingCount(), 0);
    simulator.ScheduleAction(std::int64_t{10}, [this] { Log("after reset"); });
    simulator.Run();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SimulatorTest, AFailingEventLeavesRunAndTheRestOfItsBatchDoesNotRun)
{
    simulator.ScheduleAction(std::int64_t{100}, [] { throw std::runtime_error("boom"); });
    simulator.ScheduleAction(std::int64_t{101}, [this] { Log("rest"); });
    simulator.ScheduleAction(std::int64_t{300}, [this] { Log("later"); });
    EXPECT_THROW(simulator.Run(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"300:later"}));
}

// A failing tick drops the batch it comes before, one event or more: they do not run and are idle again.
TEST_F(SimulatorTest, AFailingTickDropsItsBatchWhateverItsSize)
{
    for (const int joined : {1, 2}) {
        Simulator clock(false);
        std::vector<std::shared_ptr<Engine::IDisposable>> batch;
        for (int i = 0; i < joined; ++i)
            batch.push_back(clock.ScheduleAction(std::int64_t{100 + i}, [this] { journal.push_back("dropped"); }));
        clock.ScheduleAction(std::int64_t{300}, [&] { journal.push_back(std::to_string(clock.CurrentTime())); });
        bool failed = false;
        auto handle = clock.OnTick().Subscribe([&](float) {
            if (!std::exchange(failed, true)) throw std::runtime_error("tick");
        });
        EXPECT_THROW(clock.Run(), std::runtime_error);
        EXPECT_EQ(clock.WaitingCount(), 1);
        for (const auto& event : batch) EXPECT_TRUE(std::static_pointer_cast<CallActionEvent>(event)->Disposed());
        clock.Run();
        EXPECT_EQ(journal, std::vector<std::string>{"300"});
        journal.clear();
    }
}

TEST_F(SimulatorTest, TickHandlersRunByPriorityAndADroppedHandleKeepsItsHandler)
{
    std::vector<std::string> order;
    simulator.OnTick().Subscribe([&](float) { order.push_back("normal"); });
    auto high = simulator.OnTick().Subscribe([&](float) { order.push_back("high"); }, 200);
    std::shared_ptr<Engine::IDisposable> self;
    self = simulator.OnTick().Subscribe([&](float) {
        order.push_back("once");
        self->Dispose();
    });
    simulator.ScheduleAction(std::int64_t{10}, [] {});
    simulator.ScheduleAction(std::int64_t{20}, [] {});
    simulator.Run();
    EXPECT_EQ(order, (std::vector<std::string>{"high", "normal", "once", "high", "normal"}));
}

namespace {

// A listener its test keeps, which notes its name at every tick and then does what its case asks.
struct NamedListener final : Game::TickListener {
    NamedListener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(&heard) {}
    void OnTick(float) override
    {
        heard->push_back(name);
        if (action) std::exchange(action, nullptr)();
    }
    std::string name;
    std::vector<std::string>* heard;
    std::function<void()> action;
};

} // namespace

// Kept listeners take the places function handlers take: by priority, then in the order they began to listen;
// a listener that begins during a raise runs in it when its place comes after the one running, where the one
// running keeps its place for this even when it stops inside its call.
TEST_F(SimulatorTest, KeptListenersRunInTheOrderOfFunctionHandlersAlsoWhenTheListChangesDuringARaise)
{
    struct Case {
        const char* name;
        // What "b" (priority 100, after "a" of 200 and before "c" of 100) does at the first tick.
        void (*act)(TickEvent& tick, NamedListener& b, NamedListener& c, NamedListener& late);
        int latePriority;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Case> cases = {
        {"stops and one of its priority begins: after it, so now",
         [](TickEvent& tick, NamedListener& b, NamedListener&, NamedListener& late) {
             b.StopListening();
             tick.Subscribe(late, 100);
         },
         100,
         {"a", "b", "c", "late"},
         {"a", "c", "late"}},
        {"stops and one of a higher priority begins: before it, so from the next tick",
         [](TickEvent& tick, NamedListener& b, NamedListener&, NamedListener& late) {
             b.StopListening();
             tick.Subscribe(late, 150);
         },
         150,
         {"a", "b", "c"},
         {"a", "late", "c"}},
        {"one of a lower priority begins while it stays",
         [](TickEvent& tick, NamedListener&, NamedListener&, NamedListener& late) { tick.Subscribe(late, 50); },
         50,
         {"a", "b", "c", "late"},
         {"a", "b", "c", "late"}},
        {"the next one stops before its turn",
         [](TickEvent&, NamedListener&, NamedListener& c, NamedListener&) { c.StopListening(); },
         100,
         {"a", "b"},
         {"a", "b"}},
        {"stops and begins again: at the end of its priority, so again now",
         [](TickEvent& tick, NamedListener& b, NamedListener&, NamedListener&) {
             b.StopListening();
             tick.Subscribe(b, 100);
         },
         100,
         {"a", "b", "c", "b"},
         {"a", "c", "b"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> heard;
        TickEvent tick;
        NamedListener a("a", heard), b("b", heard), c("c", heard), late("late", heard);
        tick.Subscribe(b, 100);
        tick.Subscribe(a, 200);
        tick.Subscribe(c, 100);
        b.action = [&] { test.act(tick, b, c, late); };
        tick.Raise(0.01f);
        EXPECT_EQ(heard, test.first);
        heard.clear();
        tick.Raise(0.01f);
        EXPECT_EQ(heard, test.second);
    }
}

// A listener may go inside a raise, its own call included, and one still listening when its event goes stops.
TEST_F(SimulatorTest, AKeptListenerMayGoDuringARaiseAndOutlivesItsEvent)
{
    std::vector<std::string> heard;
    auto event = std::make_unique<TickEvent>();
    auto first = std::make_unique<NamedListener>("first", heard);
    auto second = std::make_unique<NamedListener>("second", heard);
    NamedListener last("last", heard);
    event->Subscribe(*first);
    event->Subscribe(*second);
    event->Subscribe(last);
    first->action = [&] { second.reset(); };
    last.action = [&] { first.reset(); };
    event->Raise(0.01f);
    event->Raise(0.01f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last", "last"}));
    EXPECT_TRUE(last.IsListening());
    event.reset();
    EXPECT_FALSE(last.IsListening());
}

namespace {

// Logs "<time>:<name><count>" at every beat, then runs its action with the count.
struct BeatProbe final : Game::BeatListener {
    BeatProbe(std::string name, Simulator& simulator, std::vector<std::string>& journal)
        : name(std::move(name)), simulator(&simulator), journal(journal)
    {
    }
    void OnBeat(std::int64_t count) override
    {
        journal.push_back(std::to_string(simulator->CurrentTime()) + ":" + name + std::to_string(count));
        if (action) action(count);
    }
    std::string name;
    // The clock it reads its time from.
    Simulator* simulator;
    std::vector<std::string>& journal;
    std::function<void(std::int64_t)> action;
};

} // namespace

// A kept listener's beats fall where a periodic action's would and take their place in the batch as one scheduled at
// the same moment: a listener begun before an action beats before it at every period.
TEST_F(SimulatorTest, KeptBeatsFallAndRunInTheirBatchAsPeriodicActionsDo)
{
    BeatProbe beats("b", simulator, journal);
    beats.action = [&](std::int64_t count) {
        if (count == 2) beats.StopListening();
    };
    simulator.ListenBeats(beats, 100);
    std::shared_ptr<Engine::IDisposable> handle;
    handle = simulator.SchedulePeriodicAction(std::int64_t{100}, [&](std::int64_t count) {
        Log("f" + std::to_string(count));
        if (count == 1) handle->Dispose();
    });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"100:b0", "100:f0", "200:b1", "200:f1", "300:b2"}));
    EXPECT_FALSE(beats.IsListening());
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

// A listener that stops within its own beat may begin another one in that call, which then beats on a beat of its
// own from its start; one that goes while it listens hears no more.
TEST_F(SimulatorTest, AKeptBeatMayEndWithinItselfBeginAnotherOrGoWhileItWaits)
{
    auto gone = std::make_unique<BeatProbe>("g", simulator, journal);
    BeatProbe second("s", simulator, journal);
    second.action = [&](std::int64_t count) {
        if (count == 1) second.StopListening();
    };
    BeatProbe first("f", simulator, journal);
    first.action = [&](std::int64_t) {
        first.StopListening();
        simulator.ListenBeats(second, 50);
        gone.reset();
    };
    simulator.ListenBeats(*gone, 120);
    simulator.ListenBeats(first, 100);
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"100:f0", "150:s0", "200:s1"}));
    EXPECT_FALSE(first.IsListening());
    EXPECT_FALSE(second.IsListening());
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

// A reset lets go of the listeners still listening; a listener may listen again on the reset simulator, counting anew.
TEST_F(SimulatorTest, AResetLetsGoOfKeptBeatsAndTheyMayListenAnew)
{
    BeatProbe beats("b", simulator, journal);
    beats.action = [&](std::int64_t count) {
        if (count == 1) simulator.Stop();
    };
    simulator.ListenBeats(beats, 40);
    simulator.Run();
    simulator.Reset();
    EXPECT_FALSE(beats.IsListening());
    EXPECT_EQ(simulator.WaitingCount(), 0);
    Simulator other{false};
    beats.simulator = &other;
    beats.action = [&](std::int64_t) { beats.StopListening(); };
    other.ListenBeats(beats, 30);
    other.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"40:b0", "80:b1", "30:b0"}));
}

namespace {

// Logs "<time>:<name>" when its delay ends, then runs its action.
struct DelayProbe final : Game::DelayListener {
    DelayProbe(std::string name, Simulator& simulator, std::vector<std::string>& journal)
        : name(std::move(name)), simulator(simulator), journal(journal)
    {
    }
    void OnDelayEnd() override
    {
        journal.push_back(std::to_string(simulator.CurrentTime()) + ":" + name);
        if (action) action();
    }
    std::string name;
    Simulator& simulator;
    std::vector<std::string>& journal;
    std::function<void()> action;
};

} // namespace

// A kept delay tells what was left as a time disposable does, and started again (after it was disposed, or within
// its own end) it falls where a new one made then would: after one made before it for the same time.
TEST_F(SimulatorTest, AKeptDelayTellsWhatWasLeftAndStartsAgainWhereANewOneWould)
{
    DelayProbe delay("d", simulator, journal);
    std::shared_ptr<Game::ITimeDisposable> other;
    simulator.ListenDelay(delay, 500);
    simulator.ScheduleAction(std::int64_t{200}, [&] {
        EXPECT_EQ(delay.Dispose(), 300);
        EXPECT_EQ(delay.Dispose(), 0) << "disposed before";
        other = simulator.ScheduleActionWithTimeDisposable(std::int64_t{300}, [this] { Log("other"); });
        simulator.ListenDelay(delay, 300);
    });
    int ends = 0;
    delay.action = [&] {
        if (++ends == 1) simulator.ListenDelay(delay, 100);
    };
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"500:other", "500:d", "600:d"}));
    EXPECT_EQ(delay.Dispose(), 0) << "once it ran";
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

// A listener that goes while it waits is never called; a reset lets go of one still waiting, which may start again.
TEST_F(SimulatorTest, AKeptDelayEndsWithItsListenerAndAResetLetsGoOfIt)
{
    auto gone = std::make_unique<DelayProbe>("g", simulator, journal);
    DelayProbe kept("k", simulator, journal);
    simulator.ListenDelay(*gone, 100);
    simulator.ListenDelay(kept, 200);
    gone.reset();
    EXPECT_EQ(simulator.WaitingCount(), 1);
    simulator.Reset();
    EXPECT_EQ(simulator.WaitingCount(), 0);
    EXPECT_EQ(kept.Dispose(), 0);
    simulator.ListenDelay(kept, 50);
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"50:k"}));
}
