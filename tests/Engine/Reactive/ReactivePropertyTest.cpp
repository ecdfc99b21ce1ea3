/*
 * Checks a property that holds a value and announces its changes: what a subscriber gets at once,
 * what counts as a change, writes made from inside a notification, waits for the next change and
 * what destruction does. The read-only variant follows another source but offers no way to write.
 * Observers run synchronously inside the write, so results are checked right after it. The pool
 * test also counts the blocks a property takes, which ties it to the thread it runs on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/ReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "ObserverRecorder.h"

using namespace Engine;
using RecordedEvents = TestSupport::Events;
using TestSupport::MakeObserverRecorder;

namespace {

// Writes to a property are not part of its read-only view.
template <class P>
concept Settable = requires(P& p)
{
    p.SetValue(1);
};
// Checked at compile time: giving either read-only type a SetValue would stop the build here.
static_assert(Settable<ReactiveProperty<int>>);
static_assert(!Settable<IReadOnlyReactiveProperty<int>>);
static_assert(!Settable<ReadOnlyReactiveProperty<int>>);

// Values less than 0.01 apart count as equal: 1.0 and 1.001 do, 1.0 and 1.5 do not.
struct NearlyEqual {
    bool operator()(double a, double b) const { return std::fabs(a - b) < 0.01; }
};

// Records how a wait for a change ended.
Task<std::string> AwaitChange(Task<int> change)
{
    // A wait that ends without a value throws out of co_await, and the handlers turn that into
    // text a test can compare. The task is a by-value parameter, so the coroutine frame owns it
    // while suspended.
    try {
        int v = co_await change;
        co_return std::to_string(v);
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    } catch (const TaskAbandonedException&) {
        co_return "abandoned";
    }
}

} // namespace

TEST(ReactivePropertyTest, SendsTheCurrentValueOnSubscribeThenOnlyChanges)
{
    struct Case {
        const char* name;
        std::vector<int> writes;
        bool forced;
        RecordedEvents expected;
    };
    const Case cases[] = {
        {"equal writes are silent", {5, 5, 6, 6, 5}, false, {"5", "6", "5"}},
        {"a forced write always notifies", {5, 5, 6}, true, {"5", "5", "5", "6"}},
    };
    // The property starts at 5, so the first "5" in each list is the one sent on subscribing.
    // Unforced, the writes 5, 5, 6, 6, 5 add only 6 and 5; forced, 5, 5, 6 add all three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReactiveProperty<int> property(5);
        auto recorder = MakeObserverRecorder<int>();
        Subscription s = property.Subscribe(recorder);
        for (int v : c.writes) {
            if (c.forced)
                property.SetValueAndForceNotify(v);
            else
                property.SetValue(v);
        }
        EXPECT_EQ(recorder->events, c.expected);
        // The last write is the current value whether or not it was announced.
        EXPECT_EQ(property.Value(), c.writes.back());
    }
}

TEST(ReactivePropertyTest, ChangeIsJudgedByTheGivenEquality)
{
    ReactiveProperty<double, NearlyEqual> property(1.0);
    auto recorder = MakeObserverRecorder<double>();
    Subscription s = property.Subscribe(recorder);
    property.SetValue(1.001);
    property.SetValue(1.5);
    // A stream prints the double 1.0 as "1" by default.
    EXPECT_EQ(recorder->events, (RecordedEvents{"1", "1.5"}));
    EXPECT_DOUBLE_EQ(property.Value(), 1.5);
}

TEST(ReactivePropertyTest, AnUnwatchedSetJudgesChangeAlikeAndReachesLaterSubscribers)
{
    ReactiveProperty<double, NearlyEqual> property(1.0);
    {
        // Its list stays, empty: nobody watches.
        Subscription gone = property.Subscribe(MakeObserverRecorder<double>());
    }
    // The unwatched write is tested for the state without observers, so the test stops here if one
    // is still attached.
    ASSERT_FALSE(property.HasObservers());
    property.SetUnwatchedValue(1.001);
    EXPECT_DOUBLE_EQ(property.Value(), 1.0) << "nearly equal: no change";
    property.SetUnwatchedValue(1.5);
    auto recorder = MakeObserverRecorder<double>();
    Subscription s = property.Subscribe(recorder);
    property.SetValue(2.0);
    EXPECT_EQ(recorder->events, (RecordedEvents{"1.5", "2"}));
}

TEST(ReactivePropertyTest, AValueSetDuringANotificationSupersedesIt)
{
    // The first observer clamps every value above 10; the others must end on the clamped value and never
    // see the raw one after it.
    ReactiveProperty<int> property(0);
    Subscription clamp = property.Subscribe([&](const int& v) {
        // The clamp subscribed first and hears 42 first. Writing 10 from inside that call starts a
        // newer notification, and the older one must not go on to the next observer with 42. The
        // nested call brings 10, which is not above 10, so the recursion ends.
        if (v > 10) property.SetValue(10);
    });
    auto later = MakeObserverRecorder<int>();
    Subscription s = property.Subscribe(later);
    property.SetValue(42);
    EXPECT_EQ(property.Value(), 10);
    EXPECT_EQ(later->events, (RecordedEvents{"0", "10"}));
}

TEST(ReactivePropertyTest, ASubscriberThatChangesTheValueOnItsFirstCallSeesTheChange)
{
    ReactiveProperty<std::string> property("raw");
    RecordedEvents seen;
    Subscription s = property.Subscribe([&](const std::string& v) {
        seen.push_back(v);
        // This write happens before Subscribe has returned, and the change must still reach the
        // new observer. Its second call brings "cooked", which no longer matches, so it does not
        // write again.
        if (v == "raw") property.SetValue("cooked");
    });
    EXPECT_EQ(seen, (RecordedEvents{"raw", "cooked"}));
}

TEST(ReactivePropertyTest, DestroyingThePropertyReleasesItsObserversWithoutCompletingThem)
{
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    auto recorder = MakeObserverRecorder<int>();
    Subscription s = property->Subscribe(recorder);
    Observable<int> handle = property->AsObservable();
    property.reset();
    // Only the local pointer is left: the property dropped its reference although the handle s is
    // still alive.
    EXPECT_EQ(recorder.use_count(), 1);
    EXPECT_EQ(recorder->events, RecordedEvents{"1"});
    // An observable may outlive its property; subscribing through it then yields an empty handle.
    EXPECT_TRUE(handle.Subscribe(MakeObserverRecorder<int>()).IsEmpty());
}

// Properties come and go by the dozen in every battle, most of them never watched: one takes a single block of
// the thread's pool, and its observer list a second one only once somebody subscribes.
TEST(ReactivePropertyTest, TakesItsStateFromThePoolAndItsObserverListOnlyWhenWatched)
{
    using Detail::FramePool;
    {
        // Creating and destroying a watched property leaves free blocks in the pool for both the
        // state and the observer list. The counts below then fall by one for each block taken,
        // whatever ran earlier on this thread.
        ReactiveProperty<int> warm(0);
        Subscription s = warm.Subscribe(MakeObserverRecorder<int>());
    }
    const std::size_t kept = FramePool::FreeBlocks();
    ReactiveProperty<int> property(1);
    property.SetValue(2);
    EXPECT_FALSE(property.HasObservers());
    // One block went to the state; the write without observers took no other.
    EXPECT_EQ(FramePool::FreeBlocks(), kept - 1);
    auto recorder = MakeObserverRecorder<int>();
    Subscription s = property.Subscribe(recorder);
    // The first subscription takes the second block, for the observer list.
    EXPECT_EQ(FramePool::FreeBlocks(), kept - 2);
    property.SetValue(3);
    EXPECT_EQ(recorder->events, (RecordedEvents{"2", "3"}));
}

TEST(ReadOnlyReactivePropertyTest, FollowsItsSourceAndKeepsTheLastValueAfterItEnds)
{
    Subject<int> source;
    ReadOnlyReactiveProperty<int> follower(source);
    EXPECT_FALSE(follower.HasValue());

    auto recorder = MakeObserverRecorder<int>();
    Subscription s = follower.Subscribe(recorder);
    EXPECT_TRUE(recorder->events.empty()); // nothing to send before the first value
    source.OnNext(3);
    // This equals the value already held, so it is not passed on.
    source.OnNext(3);
    source.OnNext(4);
    source.OnCompleted();
    EXPECT_EQ(recorder->events, (RecordedEvents{"3", "4", "completed"}));
    EXPECT_EQ(follower.Value(), 4);

    auto late = MakeObserverRecorder<int>();
    // A late subscriber gets the last value before the ending, whereas an ended plain subject
    // tells only how it ended.
    Subscription t = follower.Subscribe(late);
    EXPECT_EQ(late->events, (RecordedEvents{"4", "completed"}));
}

TEST(ReadOnlyReactivePropertyTest, StartsFromTheInitialValueAndLetsGoOfTheSourceWhenDestroyed)
{
    Subject<int> source;
    auto follower = std::make_unique<ReadOnlyReactiveProperty<int>>(source, 7);
    EXPECT_TRUE(follower->HasValue());
    EXPECT_EQ(follower->Value(), 7);
    EXPECT_TRUE(source.HasObservers());
    follower.reset();
    // The follower's subscription to the source must go with it, or the value sent next would
    // reach a destroyed object.
    EXPECT_FALSE(source.HasObservers());
    source.OnNext(1);
}

TEST(ReadOnlyReactivePropertyTest, IsAReadOnlyViewOfAnotherProperty)
{
    ReactiveProperty<int> inner(2);
    ReadOnlyReactiveProperty<int> view(inner);
    // The inner property sends its current value on subscribing, so the view has one as soon as it
    // is built.
    EXPECT_EQ(view.Value(), 2);
    inner.SetValue(9);
    EXPECT_EQ(view.Value(), 9);
}

TEST(ReactivePropertyWaitTest, CompletesWithTheNextChangeNotTheCurrentValue)
{
    ReactiveProperty<int> property(1);
    Task<std::string> wait = AwaitChange(property.WaitUntilValueChangedAsync());
    EXPECT_FALSE(wait.IsCompleted());
    // An equal write is no change and leaves the wait pending.
    property.SetValue(1);
    EXPECT_FALSE(wait.IsCompleted());
    property.SetValue(2);
    // The waiting coroutine resumes inside SetValue, so its result is ready without a frame having
    // to pass.
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult(), "2");
    EXPECT_FALSE(property.HasObservers());
}

TEST(ReactivePropertyWaitTest, EndsWithoutAValueWhenCancelledOrWhenThePropertyDies)
{
    struct Case {
        const char* name;
        bool cancelFirst;
        bool cancelLater;
        bool destroy;
        const char* result;
    };
    const Case cases[] = {
        {"cancelled before", true, false, false, "canceled"},
        {"cancelled while waiting", false, true, false, "canceled"},
        {"property destroyed", false, false, true, "abandoned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource cancel;
        auto property = std::make_unique<ReactiveProperty<int>>(1);
        // Each case sets one flag. Cancelling first has to come before the wait is created, the
        // other two endings after it.
        if (c.cancelFirst) cancel.Cancel();
        Task<std::string> wait = AwaitChange(property->WaitUntilValueChangedAsync(cancel.Token()));
        if (c.cancelLater) cancel.Cancel();
        if (c.destroy) property.reset();
        ASSERT_TRUE(wait.IsCompleted());
        EXPECT_EQ(wait.GetResult(), c.result);
        // Null only in the case that destroyed the property.
        if (property) {
            EXPECT_FALSE(property->HasObservers());
            property->SetValue(5); // nothing left to resume
        }
    }
}
