#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/Tasks/ValueOrTask.h"
#include "Engine/Tasks/WhenAll.h"

using namespace Engine;

namespace {

// Collects what the unobserved-exception handler receives during one test.
struct UnobservedSpy {
    std::vector<std::string> messages;
    UnobservedSpy()
    {
        UnobservedTaskExceptions::SetHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                messages.emplace_back(ex.what());
            }
        });
    }
    ~UnobservedSpy() { UnobservedTaskExceptions::SetHandler(nullptr); }
};

Task<int> AwaitValue(Task<int> source, std::vector<std::string>& trace)
{
    trace.push_back("before");
    int v = co_await source;
    trace.push_back("after " + std::to_string(v));
    co_return v * 2;
}

Task<> Throwing(Task<> gate)
{
    co_await gate;
    throw std::runtime_error("boom");
}

// A coroutine of another kind than Task: its exceptions leave `resume()` instead of being kept.
struct Escaping {
    struct promise_type {
        Escaping get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    std::coroutine_handle<promise_type> handle;
};

Escaping EscapingBoom()
{
    throw std::runtime_error("escaped");
    co_return;
}

// Resumes far down the stack, so that nothing the test does next reuses the frames the exception leaves.
void ResumeFarDown(std::coroutine_handle<> handle, int depth)
{
    volatile char padding[256] = {};
    if (depth > 0)
        ResumeFarDown(handle, depth - 1);
    else
        ResumeContinuation(handle);
    (void)padding[0];
}

// An awaitable whose waiter the test resumes by hand, outside any ResumeContinuation.
struct ManualGate {
    std::coroutine_handle<> waiter;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { waiter = handle; }
    void await_resume() const noexcept {}
};

Task<> PassGate(ManualGate& gate)
{
    co_await gate;
}

Task<> AwaitAndMark(Task<> task, bool& done)
{
    co_await task;
    done = true;
}

// Notes its polls; its Poll throws while `failing`.
class FlakyWaiter final : public FrameQueue::Waiter {
public:
    bool failing = false;
    int polls = 0;
    bool Poll() override
    {
        ++polls;
        if (failing) throw std::runtime_error("poll");
        return false;
    }
    void Resume() override {}
};

} // namespace

TEST(TaskTest, StartsEagerlyAndResumesInsideTheCompletingCall)
{
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    Task<int> task = AwaitValue(source.GetTask(), trace);
    EXPECT_EQ(trace, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());

    source.TrySetResult(21);
    // The awaiting coroutine ran to its end during TrySetResult.
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after 21"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
    EXPECT_FALSE(source.TrySetResult(1));
}

namespace {

Task<int> AwaitAnswer(ValueOrTask<int> answer, bool& suspended)
{
    suspended = !answer.await_ready();
    co_return co_await answer;
}

} // namespace

// An answer at once is awaited without suspending; an answer still to come resumes the awaiter with the task's
// result when it completes.
TEST(TaskTest, AValueOrTaskAnswersAtOnceOrWhenItsTaskCompletes)
{
    bool suspended = true;
    const ValueOrTask<int> now = 7;
    EXPECT_TRUE(now.IsImmediate());
    Task<int> atOnce = AwaitAnswer(7, suspended);
    EXPECT_FALSE(suspended);
    ASSERT_TRUE(atOnce.IsCompleted());
    EXPECT_EQ(atOnce.GetResult(), 7);

    TaskCompletionSource<int> source;
    const ValueOrTask<int> later = source.GetTask();
    EXPECT_FALSE(later.IsImmediate());
    Task<int> awaited = AwaitAnswer(source.GetTask(), suspended);
    EXPECT_TRUE(suspended);
    EXPECT_FALSE(awaited.IsCompleted());
    source.TrySetResult(9);
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(awaited.GetResult(), 9);
}

TEST(TaskTest, CompletedSourceDoesNotSuspend)
{
    std::vector<std::string> trace;
    Task<int> task = AwaitValue(Task<int>::FromResult(5), trace);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 10);
}

TEST(TaskTest, ExceptionsReachTheAwaiter)
{
    UnobservedSpy spy;
    TaskCompletionSource<> gate;
    Task<> failing = Throwing(gate.GetTask());
    auto outer = [](Task<> inner) -> Task<std::string> {
        try {
            co_await inner;
        } catch (const std::runtime_error& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return std::string("no error");
    }(failing);
    gate.TrySetResult();
    EXPECT_EQ(outer.GetResult(), "caught boom");
    EXPECT_TRUE(spy.messages.empty());
}

TEST(TaskTest, UnobservedFailuresAreReported)
{
    UnobservedSpy spy;
    {
        TaskCompletionSource<> gate;
        auto dropped = Throwing(gate.GetTask());
        Throwing(gate.GetTask()).Forget();
        gate.TrySetResult();
        // The forgotten task reports as it fails; the dropped one once its last handle goes.
        EXPECT_EQ(spy.messages.size(), 1u);
    }
    EXPECT_EQ(spy.messages.size(), 2u);

    // Cancellation is not an error worth reporting.
    TaskCompletionSource<> cancelled;
    cancelled.GetTask().Forget();
    cancelled.TrySetCanceled();
    EXPECT_EQ(spy.messages.size(), 2u);

    // Nor is a forgotten routine that runs to its end, awaited by nobody.
    TaskCompletionSource<> gate;
    bool ended = false;
    const auto runToEnd = [](Task<> inner, bool& done) -> Task<> {
        co_await inner;
        done = true;
    };
    runToEnd(gate.GetTask(), ended).Forget();
    gate.TrySetResult();
    EXPECT_TRUE(ended);
    EXPECT_EQ(spy.messages.size(), 2u);
}

TEST(TaskTest, SeveralAwaitersResumeInOrder)
{
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    auto a = AwaitValue(source.GetTask(), trace);
    auto b = AwaitValue(source.GetTask(), trace);
    source.TrySetResult(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "before", "after 1", "after 1"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());

    // In the order they started waiting, each one telling itself apart.
    trace.clear();
    TaskCompletionSource<> gate;
    const auto named = [](Task<> task, std::vector<std::string>& t, std::string name) -> Task<> {
        co_await task;
        t.push_back(std::move(name));
    };
    auto first = named(gate.GetTask(), trace, "a");
    auto second = named(gate.GetTask(), trace, "b");
    auto third = named(gate.GetTask(), trace, "c");
    gate.TrySetResult();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TaskTest, AbandonedSourceReleasesItsWaiters)
{
    Task<int> waiting;
    std::vector<std::string> trace;
    {
        TaskCompletionSource<int> source;
        waiting = AwaitValue(source.GetTask(), trace);
    }
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.GetResult(), TaskAbandonedException);
}

TEST(TaskTest, ADroppedSourceIsNoUnobservedFailure)
{
    UnobservedSpy spy;
    {
        TaskCompletionSource<int> unused;
    }
    {
        TaskCompletionSource<> polled;
        Task<> task = polled.GetTask();
        EXPECT_FALSE(task.IsCompleted());
    }
    EXPECT_TRUE(spy.messages.empty());
}

TEST(TaskTest, AnExceptionOutOfAResumedCoroutineLeavesLaterCompletionsIntact)
{
    Escaping escaping = EscapingBoom();
    EXPECT_THROW(ResumeFarDown(escaping.handle, 64), std::runtime_error);
    escaping.handle.destroy();

    // A task finishing outside any ResumeContinuation hands over to its waiter, and nothing refers to
    // the frame of the call the exception left.
    ManualGate gate;
    bool done = false;
    Task<> outer = AwaitAndMark(PassGate(gate), done);
    gate.waiter.resume();
    EXPECT_TRUE(done);
    EXPECT_TRUE(outer.IsCompleted());
}

TEST(TaskTest, LongSynchronousChainsDoNotGrowTheStack)
{
    // Each task awaits the one before; completing the first hands control down 100000 awaiters by
    // symmetric transfer instead of nested calls.
    struct Chain {
        static Task<int> Next(Task<int> previous) { co_return co_await previous + 1; }
    };
    TaskCompletionSource<int> source;
    Task<int> last = source.GetTask();
    for (int i = 0; i < 100000; ++i) last = Chain::Next(last);
    source.TrySetResult(0);
    EXPECT_EQ(last.GetResult(), 100000);
}

// Marks, when the coroutine frame holding it is destroyed, that it went.
struct DestroyMark {
    std::vector<std::string>* trace;
    std::string name;
    ~DestroyMark() { trace->push_back(name + " destroyed"); }
};

Task<int> WaitOnState(Detail::TaskStateRef<int> state, std::vector<std::string>* trace)
{
    DestroyMark mark{trace, "inner"};
    const int v = co_await Task<int>(state);
    trace->push_back("inner resumed");
    co_return v;
}

Task<> WaitOnInner(Task<int> inner, std::vector<std::string>* trace, std::string name)
{
    DestroyMark mark{trace, name};
    co_await inner;
    trace->push_back(name + " resumed");
}

TEST(TaskTest, DroppedWaitersAreDestroyedUpTheChainAndNeverResumed)
{
    UnobservedSpy spy;
    std::vector<std::string> trace;
    auto state = Detail::MakeTaskState<int>();
    Task<int> inner = WaitOnState(state, &trace);
    // Two coroutines wait on the inner task; both go when it does.
    Task<> first = WaitOnInner(inner, &trace, "first");
    Task<> second = WaitOnInner(inner, &trace, "second");

    state->DropWaiters();

    EXPECT_EQ(trace, (std::vector<std::string>{"inner destroyed", "first destroyed", "second destroyed"}));
    EXPECT_FALSE(inner.IsCompleted());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(spy.messages.empty());

    // A task that finishes normally keeps its waiters: only a frame destroyed early drops them.
    trace.clear();
    auto finishing = Detail::MakeTaskState<int>();
    Task<> waiter = WaitOnInner(WaitOnState(finishing, &trace), &trace, "waiter");
    finishing->SetValue(1);
    finishing->CompleteAndResume();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"inner resumed", "inner destroyed", "waiter resumed", "waiter destroyed"}));
    EXPECT_TRUE(waiter.IsCompleted());
}

// A state lives while any handle on it does (a task, a copy, a waiting coroutine's awaiter) and goes back to the
// pool with the last one, whichever that is; a failure nobody saw is reported then, once.
TEST(TaskTest, AStateGoesWithItsLastHandleWhicheverThatIs)
{
    UnobservedSpy spy;
    std::size_t kept = 0;
    {
        auto state = Detail::MakeTaskState<int>();
        kept = Detail::FramePool::FreeBlocks();
        Task<int> task(state);
        Task<int> copy = task;
        EXPECT_EQ(state.UseCount(), 3u);
        state.Reset();
        task = Task<int>();
        EXPECT_EQ(Detail::FramePool::FreeBlocks(), kept) << "the copy still holds it";
        EXPECT_FALSE(copy.IsCompleted());
    }
    EXPECT_EQ(Detail::FramePool::FreeBlocks(), kept + 1);

    // The source's handle goes first, the waiting coroutine's awaiter last: it still reads the failure.
    std::vector<std::string> trace;
    Task<int> waiter;
    {
        auto state = Detail::MakeTaskState<int>();
        waiter = AwaitValue(Task<int>(state), trace);
        state->SetException(std::make_exception_ptr(std::runtime_error("late")));
        auto last = state;
        state.Reset();
        last->CompleteAndResume();
    }
    EXPECT_TRUE(waiter.IsFaulted());
    EXPECT_TRUE(spy.messages.empty());
    waiter = Task<int>();
    EXPECT_EQ(spy.messages, std::vector<std::string>{"late"});
}

// A holder that is a state's only handle makes it new in place; one that shares it makes another and leaves the
// others' state as it was.
TEST(TaskTest, ARenewedStateIsNewAndSharedOnesAreLeftAlone)
{
    auto state = Detail::MakeTaskState<bool>();
    state->SetValue(true);
    state->CompleteAndResume();
    const auto* block = state.Get();
    Detail::RenewTaskState(state);
    EXPECT_EQ(state.Get(), block);
    EXPECT_EQ(state.UseCount(), 1u);
    EXPECT_FALSE(state->IsCompleted());

    state->SetValue(false);
    state->CompleteAndResume();
    Task<bool> shared(state);
    Detail::RenewTaskState(state);
    EXPECT_NE(state.Get(), block);
    EXPECT_FALSE(state->IsCompleted());
    EXPECT_TRUE(shared.IsCompleted());
    EXPECT_FALSE(shared.GetResult());
}

// A state renewed in place ends its last use as a dropped one would (a failure nobody read is reported, once, one
// that was read is not) and serves the next use as a new one, whatever the last use left in it.
TEST(TaskTest, ARenewedStateEndsItsLastUseAsADroppedOne)
{
    struct Case {
        const char* name;
        bool fails;
        bool failureRead;
        std::size_t reports;
    };
    const Case cases[] = {
        {"a value", false, false, 0},
        {"a failure nobody read", true, false, 1},
        {"a failure that was read", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnobservedSpy spy;
        auto state = Detail::MakeTaskState<int>();
        if (c.fails)
            state->SetException(std::make_exception_ptr(std::runtime_error("lost")));
        else
            state->SetValue(3);
        state->CompleteAndResume();
        if (c.failureRead) {
            EXPECT_THROW(state->RethrowIfFaulted(), std::runtime_error);
        }
        const auto* block = state.Get();
        Detail::RenewTaskState(state);
        EXPECT_EQ(state.Get(), block);
        EXPECT_EQ(spy.messages.size(), c.reports);
        EXPECT_FALSE(state->IsCompleted());
        EXPECT_FALSE(state->IsFaulted());

        std::vector<std::string> trace;
        Task<int> waiter = AwaitValue(Task<int>(state), trace);
        EXPECT_FALSE(waiter.IsCompleted());
        state->SetValue(8);
        state->CompleteAndResume();
        ASSERT_TRUE(waiter.IsCompleted());
        EXPECT_EQ(waiter.GetResult(), 16);
        EXPECT_EQ(spy.messages.size(), c.reports);
    }
}

TEST(CancellationTest, CancelRunsCallbacksInsideTheCallInReverseOrder)
{
    CancellationTokenSource cts;
    std::vector<int> order;
    auto r1 = cts.Token().Register([&] { order.push_back(1); });
    auto r2 = cts.Token().Register([&] { order.push_back(2); });
    auto r3 = cts.Token().Register([&] { order.push_back(3); });
    r2.Dispose();
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
    cts.Cancel();
    EXPECT_EQ(order.size(), 2u);

    // Registering on a cancelled token runs the callback at once.
    bool ran = false;
    auto late = cts.Token().Register([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(CancellationTest, RegistrationEndsWithItsHandle)
{
    CancellationTokenSource cts;
    int calls = 0;
    {
        auto r = cts.Token().Register([&] { ++calls; });
    }
    cts.Cancel();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(CancellationTest, MovedRegistrationsStayRegisteredInTheirOrder)
{
    CancellationTokenSource cts;
    std::vector<int> order;
    // A growing vector moves its handles several times; a handle moved over another ends the one it replaces.
    std::vector<CancellationTokenRegistration> handles;
    for (int i = 1; i <= 5; ++i) handles.push_back(cts.Token().Register([&order, i] { order.push_back(i); }));
    CancellationTokenRegistration kept = std::move(handles[1]);
    handles[3] = std::move(handles[4]);
    handles[1].Dispose(); // moved from: registers nothing
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<int>{5, 3, 2, 1}));
}

TEST(CancellationTest, CallbacksMayEndTheirOwnAndOtherHandlesWhileTheyRun)
{
    CancellationTokenSource cts;
    std::vector<std::string> order;
    CancellationTokenRegistration earlier, self;
    earlier = cts.Token().Register([&] { order.push_back("earlier"); });
    auto held = std::make_shared<int>(0);
    self = cts.Token().Register([&, held] {
        order.push_back("self");
        self.Dispose();
        earlier.Dispose();
        EXPECT_EQ(*held, 0); // the running callback keeps its capture
    });
    cts.Cancel();
    EXPECT_EQ(order, std::vector<std::string>{"self"});
    EXPECT_EQ(held.use_count(), 1);
}

TEST(CancellationTest, RegistrationsOutliveTheirTokenAndDropTheirCapturesWithIt)
{
    // A capture whose end disposes another handle of the dying token, while that one is still registered.
    struct Disposer {
        CancellationTokenRegistration* other;
        ~Disposer() { other->Dispose(); }
    };
    auto held = std::make_shared<int>(0);
    CancellationTokenRegistration disposing, holding;
    {
        CancellationTokenSource cts;
        disposing = cts.Token().Register([disposer = std::shared_ptr<Disposer>(new Disposer{&holding})] {});
        holding = cts.Token().Register([held] {});
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
    disposing.Dispose();
    holding = CancellationTokenRegistration();
}

// A plain call registered in a handle is one more callback: in the same list, in the same order, moved with its
// handle, dropped with it, and free to end its own handle and others while it runs.
TEST(CancellationTest, PlainCallsRunAmongCallbacksAsCallbacksDo)
{
    struct Note {
        std::vector<std::string>* order;
        std::string name;
        CancellationTokenRegistration* toEnd = nullptr;
        static void Run(void* context)
        {
            auto& note = *static_cast<Note*>(context);
            note.order->push_back(note.name);
            if (note.toEnd) note.toEnd->Dispose();
        }
    };
    std::vector<std::string> order;
    CancellationTokenSource cts;
    std::vector<CancellationTokenRegistration> handles(1);
    Note first{&order, "plain 1"};
    cts.Token().RegisterIn(handles[0], &Note::Run, &first);
    handles.push_back(cts.Token().Register([&] { order.push_back("callback"); }));
    Note dropped{&order, "dropped"};
    CancellationTokenRegistration droppedHandle;
    cts.Token().RegisterIn(droppedHandle, &Note::Run, &dropped);
    Note last{&order, "plain 2"};
    handles.emplace_back();
    cts.Token().RegisterIn(handles.back(), &Note::Run, &last);
    last.toEnd = &handles.back(); // its own handle, after the vector moved the others
    droppedHandle.Dispose();
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"plain 2", "callback", "plain 1"}));

    // On a cancelled token the call runs at once and the handle holds nothing.
    Note late{&order, "late"};
    CancellationTokenRegistration lateHandle;
    cts.Token().RegisterIn(lateHandle, &Note::Run, &late);
    EXPECT_EQ(order.back(), "late");

    // A handle that outlives its token lets go of the call with it.
    CancellationTokenRegistration outliving;
    {
        CancellationTokenSource gone;
        gone.Token().RegisterIn(outliving, &Note::Run, &late);
    }
    outliving.Dispose();
    EXPECT_EQ(order.size(), 4u);
}

TEST(CancellationTest, LinkedSourcesFollowTheirParents)
{
    CancellationTokenSource battle;
    auto life = CancellationTokenSource::CreateLinkedTokenSource({battle.Token()});
    auto action = CancellationTokenSource::CreateLinkedTokenSource({life->Token()});
    std::vector<std::string> order;
    auto ra = action->Token().Register([&] { order.push_back("action"); });
    auto rl = life->Token().Register([&] { order.push_back("life"); });

    action->Cancel(); // a child's cancel leaves its parents alone
    EXPECT_FALSE(life->IsCancellationRequested());
    EXPECT_EQ(order, std::vector<std::string>{"action"});

    auto action2 = CancellationTokenSource::CreateLinkedTokenSource({life->Token()});
    battle.Cancel();
    EXPECT_TRUE(life->IsCancellationRequested());
    EXPECT_TRUE(action2->IsCancellationRequested());

    // A linked source made from a cancelled token starts cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({battle.Token()})->IsCancellationRequested());
}

// A linked source and its state share one block of the pool, which a token of the source may keep after the
// source has gone: the token still tells what the source had come to, hears nothing of the parent any more, and the
// block goes back to the pool with the token.
TEST(CancellationTest, ATokenKeepsItsLinkedSourcesStateAfterTheSourceHasGone)
{
    struct Case {
        const char* name;
        bool cancelledBeforeItGoes;
    };
    for (const Case& c : {Case{"pending", false}, Case{"cancelled", true}}) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource parent;
        (void)CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        const std::size_t kept = Detail::FramePool::FreeBlocks();
        auto source = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        EXPECT_EQ(Detail::FramePool::FreeBlocks(), kept - 1) << "one block for the source and its state";
        CancellationToken token = source->Token();
        int heard = 0;
        auto registration = token.Register([&heard] { ++heard; });
        if (c.cancelledBeforeItGoes) source->Cancel();
        source.reset();
        EXPECT_EQ(Detail::FramePool::FreeBlocks(), kept - 1) << "the token holds the block";
        parent.Cancel();
        EXPECT_EQ(token.IsCancellationRequested(), c.cancelledBeforeItGoes);
        EXPECT_EQ(heard, c.cancelledBeforeItGoes ? 1 : 0);
        registration.Dispose();
        token = CancellationToken();
        EXPECT_EQ(Detail::FramePool::FreeBlocks(), kept);
    }
}

TEST(CancellationTest, ASourceRenewsOnlyWhenNothingOfItIsLeft)
{
    CancellationTokenSource parent;
    struct Case {
        const char* name;
        std::function<void(CancellationTokenSource&, std::vector<std::shared_ptr<void>>&)> leave;
        bool renews;
    };
    const std::vector<Case> cases = {
        {"untouched", [](CancellationTokenSource&, auto&) {}, true},
        {"token dropped", [](CancellationTokenSource& s, auto&) { (void)s.Token(); }, true},
        {"token held",
         [](CancellationTokenSource& s, auto& held) { held.push_back(std::make_shared<CancellationToken>(s.Token())); },
         false},
        {"registration held",
         [](CancellationTokenSource& s, auto& held) {
             auto registration = std::make_shared<CancellationTokenRegistration>();
             CancellationToken token = s.Token();
             token.RegisterIn(*registration, [] {});
             held.push_back(registration);
         },
         false},
        {"cancelled", [](CancellationTokenSource& s, auto&) { s.Cancel(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        std::vector<std::shared_ptr<void>> held;
        c.leave(*source, held);
        EXPECT_EQ(source->CanRenew(), c.renews);
        EXPECT_EQ(source->TryRenew(), c.renews);
        held.clear();
    }
    // A renewed source still follows its parent.
    auto source = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    ASSERT_TRUE(source->TryRenew());
    parent.Cancel();
    EXPECT_TRUE(source->IsCancellationRequested());
    EXPECT_FALSE(source->TryRenew());
}

TEST(CancellationTest, ARenewedSourceIsCancelledWhereANewOneWouldBe)
{
    // A parent runs its callbacks newest first: a renewed source's link stands after what was registered on the
    // parent since the source was first made, as a new source's would.
    CancellationTokenSource parent;
    std::vector<std::string> order;
    auto source = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    auto other = parent.Token().Register([&] { order.push_back("other"); });
    ASSERT_TRUE(source->TryRenew());
    auto renewed = source->Token().Register([&] { order.push_back("renewed"); });
    parent.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"renewed", "other"}));
}

// A source renewed again with nothing registered on its parent in between is already where a new one would stand:
// it stays there, and what the parent registers later is still cancelled before it.
TEST(CancellationTest, ASourceRenewedWhereItStandsKeepsItsPlaceInItsParentsOrder)
{
    CancellationTokenSource parent;
    std::vector<std::string> order;
    auto first = parent.Token().Register([&] { order.push_back("first"); });
    auto source = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    auto renewed = source->Token().Register([&] { order.push_back("source"); });
    renewed.Dispose();
    ASSERT_TRUE(source->TryRenew());
    ASSERT_TRUE(source->TryRenew());
    auto again = source->Token().Register([&] { order.push_back("source"); });
    auto later = parent.Token().Register([&] { order.push_back("later"); });
    parent.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"later", "source", "first"}));
}

TEST(WhenAllTest, CompletesWithTheLastAndRethrowsTheFirstFailure)
{
    TaskCompletionSource<int> a, b;
    auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    b.TrySetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    TaskCompletionSource<> c, d;
    auto failing = WhenAll(std::vector<Task<>>{c.GetTask(), d.GetTask()});
    c.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_FALSE(failing.IsCompleted()); // still waits for d
    d.TrySetException(std::make_exception_ptr(std::runtime_error("second")));
    try {
        failing.GetResult();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }

    // The form with results waits for all of them too, then rethrows.
    TaskCompletionSource<int> e, f;
    auto values = WhenAll(std::vector<Task<int>>{e.GetTask(), f.GetTask()});
    e.TrySetException(std::make_exception_ptr(std::runtime_error("e failed")));
    EXPECT_FALSE(values.IsCompleted());
    f.TrySetResult(6);
    ASSERT_TRUE(values.IsCompleted());
    try {
        (void)values.GetResult();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "e failed");
    }
}

TEST(WhenAnyTest, GivesTheIndexOfTheFirstToComplete)
{
    TaskCompletionSource<> a, b, c;
    auto any = WhenAny(std::vector<Task<>>{a.GetTask(), b.GetTask(), c.GetTask()});
    EXPECT_FALSE(any.IsCompleted());
    b.TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1u);
    a.TrySetResult();
    EXPECT_EQ(any.GetResult(), 1u);

    // A winner that fails: the result is complete and rethrows its failure.
    TaskCompletionSource<> d, e;
    auto failed = WhenAny(std::vector<Task<>>{d.GetTask(), e.GetTask()});
    e.TrySetException(std::make_exception_ptr(std::runtime_error("e failed")));
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW((void)failed.GetResult(), std::runtime_error);
    d.TrySetResult();
    EXPECT_THROW((void)failed.GetResult(), std::runtime_error);
}

TEST(FrameQueueTest, NextFrameAndWaitUntil)
{
    FrameQueue frames;
    std::vector<std::string> trace;
    bool flag = false;
    auto waitFrame = [](FrameQueue& q, std::vector<std::string>& t) -> Task<> {
        co_await NextFrame({}, q);
        t.push_back("frame 1");
        co_await NextFrame({}, q);
        t.push_back("frame 2");
    }(frames, trace);
    auto waitFlag = [](FrameQueue& q, bool& f, std::vector<std::string>& t) -> Task<> {
        co_await WaitUntil([&f] { return f; }, {}, q);
        t.push_back("flag");
    }(frames, flag, trace);

    frames.RunFrame();
    EXPECT_EQ(trace, std::vector<std::string>{"frame 1"}); // the second NextFrame waits for the next run
    flag = true;
    frames.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"frame 1", "frame 2", "flag"}));
    EXPECT_TRUE(waitFrame.IsCompleted() && waitFlag.IsCompleted());
    EXPECT_EQ(frames.PendingCount(), 0u);
}

TEST(FrameQueueTest, CancellationEndsAFrameWaitWithAnError)
{
    FrameQueue frames;
    CancellationTokenSource cts;
    auto wait = [](FrameQueue& q, CancellationToken token) -> Task<> {
        co_await WaitUntil([] { return false; }, token, q);
    }(frames, cts.Token());
    cts.Cancel();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(frames.PendingCount(), 0u);
    frames.RunFrame();
}

TEST(FrameQueueTest, APredicateThatCancelsItsOwnTokenEndsTheWaitCancelled)
{
    FrameQueue frames;
    CancellationTokenSource cts;
    auto wait = [](FrameQueue& q, CancellationTokenSource& source) -> Task<> {
        co_await WaitUntil(
            [&source] {
                source.Cancel();
                return false;
            },
            source.Token(), q);
    }(frames, cts);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(frames.PendingCount(), 0u);
}

TEST(FrameQueueTest, AWaiterThatThrowsLosesNoOtherWaiterAndTheNextFrameRuns)
{
    FlakyWaiter flaky;
    FlakyWaiter steady;
    FrameQueue frames; // goes first: a queue abandons the waiters still in it as it ends
    flaky.failing = true;
    frames.Add(&flaky);
    frames.Add(&steady);
    EXPECT_THROW(frames.RunFrame(), std::runtime_error);
    EXPECT_EQ(frames.PendingCount(), 2u);

    flaky.failing = false;
    frames.RunFrame();
    EXPECT_EQ(flaky.polls, 2);
    EXPECT_EQ(steady.polls, 1);
}
