/*
 * Checks who ends a subscription and when: by hand, by losing its handle, or through a composite
 * or serial holder. DisposeLog hands out subscriptions that note their name when they end, so the
 * tests compare order and number of disposals in one list. Closed holders are tested too, and they
 * must end whatever they are given afterwards, since nobody else would.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Disposable.h"
#include "Engine/Reactive/SerialDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/FramePool.h"

using namespace Engine;

namespace {

// Hands out subscriptions that write their name into a shared log when disposed.
struct DisposeLog {
    std::vector<std::string> disposed;
    // The action captures this log by pointer, so the log has to outlive the subscriptions. That
    // is why the tests declare it before the handles and holders.
    Subscription Make(std::string name)
    {
        return Disposable::Create([this, name] { disposed.push_back(name); });
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(DisposableTest, RunsItsActionOnceEvenWhenDisposedFromInsideIt)
{
    int runs = 0;
    // Declared first and filled afterwards, so that the action can refer to it. It is captured by
    // reference; a captured copy would make the disposable own itself and never be freed.
    std::shared_ptr<Disposable> disposable;
    disposable = std::make_shared<Disposable>([&] {
        ++runs;
        // The inner call must find the object already marked as disposed. If the mark were set
        // only after the action, this would recurse without end.
        disposable->Dispose();
    });
    disposable->Dispose();
    disposable->Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(disposable->IsDisposed());
}

TEST(DisposableTest, EmptyIsOneSharedInstanceThatDoesNothing)
{
    ASSERT_NE(Disposable::Empty(), nullptr);
    EXPECT_EQ(Disposable::Empty(), Disposable::Empty());
    Subscription handle(Disposable::Empty());
    handle.Dispose();
    // Disposing empties the handle but leaves the shared instance alone.
    EXPECT_TRUE(handle.IsEmpty());
    Subscription again(Disposable::Empty()); // still usable after being disposed through a handle
    EXPECT_EQ(again.Get(), Disposable::Empty());
}

TEST(SubscriptionTest, EndsWhenDroppedDisposedOrAssignedOver)
{
    DisposeLog log;
    {
        Subscription dropped = log.Make("dropped");
        Subscription disposed = log.Make("disposed");
        disposed.Dispose();
        EXPECT_EQ(log.disposed, Names{"disposed"});
        disposed.Dispose(); // a second time is harmless

        Subscription replaced = log.Make("replaced");
        // Assigning over a live handle ends the old subscription at once, while the new one goes
        // on.
        replaced = log.Make("replacement");
        EXPECT_EQ(log.disposed, (Names{"disposed", "replaced"}));

        Subscription moved = std::move(replaced); // a move hands over, it does not dispose
        EXPECT_EQ(log.disposed, (Names{"disposed", "replaced"}));
    }
    // Locals are destroyed in reverse order: moved, which now holds "replacement", ends first and
    // dropped last. The two handles between them are already empty and add nothing.
    EXPECT_EQ(log.disposed, (Names{"disposed", "replaced", "replacement", "dropped"}));
}

TEST(CompositeDisposableTest, DisposesAllInOrderAndRefusesLaterAdditions)
{
    DisposeLog log;
    CompositeDisposable composite;
    composite.Add(log.Make("a"));
    // Add takes a shared disposable as well as a subscription, and both are ended in the order
    // they were added.
    composite.Add(std::make_shared<Disposable>([&] { log.disposed.push_back("b"); }));
    EXPECT_EQ(composite.Count(), 2u);

    composite.Dispose();
    EXPECT_EQ(log.disposed, (Names{"a", "b"}));
    EXPECT_TRUE(composite.IsDisposed());

    // The composite is closed, so it ends the newcomer at once instead of storing it, and the
    // count stays 0.
    composite.Add(log.Make("late"));
    EXPECT_EQ(log.disposed, (Names{"a", "b", "late"}));
    EXPECT_EQ(composite.Count(), 0u);
}

// Composites of a few subscriptions come and go with every state of a battle: their list lives in the thread's
// pool and goes back to it when they end.
TEST(CompositeDisposableTest, KeepsItsListInThePool)
{
    using Detail::FramePool;
    DisposeLog log;
    {
        // The first composite takes a block and returns it when it ends, so the pool has at least
        // one free block before counting starts.
        CompositeDisposable warm;
        warm.Add(log.Make("warm"));
    }
    const std::size_t kept = FramePool::FreeBlocks();
    {
        CompositeDisposable composite;
        composite.Add(log.Make("a"));
        // One entry is enough to take the list's block from the pool, exactly one. After the scope
        // the count is back where it was.
        EXPECT_EQ(FramePool::FreeBlocks(), kept - 1);
    }
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
    EXPECT_EQ(log.disposed, (Names{"warm", "a"}));
}

TEST(CompositeDisposableTest, AnAdditionDuringItsDisposeIsDisposedAtOnce)
{
    DisposeLog log;
    CompositeDisposable composite;
    // The addition comes from inside the composite's own Dispose. It has to count as closed by
    // then, or the new entry would land in a list that is being emptied and might never be ended.
    composite.Add(Disposable::Create([&] { composite.Add(log.Make("added while disposing")); }));
    composite.Dispose();
    EXPECT_EQ(log.disposed, Names{"added while disposing"});
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposableTest, ClearEndsTheCurrentOnesAndStaysOpen)
{
    DisposeLog log;
    {
        CompositeDisposable composite;
        composite.Add(log.Make("first"));
        // Clear ends the entries but does not close the composite, so "second" is stored below and
        // not ended on arrival.
        composite.Clear();
        EXPECT_EQ(log.disposed, Names{"first"});
        EXPECT_FALSE(composite.IsDisposed());
        composite.Add(log.Make("second"));
        EXPECT_EQ(log.disposed, Names{"first"});
    }
    // Destroying the owner ends what it still holds.
    EXPECT_EQ(log.disposed, (Names{"first", "second"}));
}

TEST(SerialDisposableTest, KeepsOnlyTheLatestAndDisposesLateOnesAtOnce)
{
    DisposeLog log;
    SerialDisposable serial;
    serial.Set(log.Make("first"));
    // Setting a new one ends the one before it.
    serial.Set(log.Make("second"));
    EXPECT_EQ(log.disposed, Names{"first"});
    EXPECT_TRUE(serial.HasCurrent());

    serial.Dispose();
    EXPECT_EQ(log.disposed, (Names{"first", "second"}));
    // After Dispose the holder keeps nothing: the late one is ended right away and does not become
    // current.
    serial.Set(log.Make("late"));
    EXPECT_EQ(log.disposed, (Names{"first", "second", "late"}));
    EXPECT_FALSE(serial.HasCurrent());
}
