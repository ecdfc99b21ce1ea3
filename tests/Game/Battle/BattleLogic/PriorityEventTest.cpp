#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"

using Game::BattleLogic::PriorityEvent;

namespace {

// An event with a record of who ran, and handles kept by name.
struct Recorder {
    PriorityEvent<int> event;
    std::vector<std::string> calls;
    std::vector<Engine::Subscription> subs;

    Engine::Subscription& Add(std::string name, int priority, std::function<void()> extra = {})
    {
        subs.push_back(event.Subscribe(
            [this, name, extra](int) {
                calls.push_back(name);
                if (extra) extra();
            },
            priority));
        return subs.back();
    }
};

} // namespace

TEST(PriorityEventTest, DescendingPriorityTiesInSubscriptionOrder)
{
    Recorder r;
    r.Add("first100", 100);
    r.Add("300", 300);
    r.Add("second100", 100);
    r.Add("140", 140);
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"300", "140", "first100", "second100"}));
}

TEST(PriorityEventTest, PassesTheArgumentAndReferencesLetHandlersChangeIt)
{
    PriorityEvent<int&> event;
    auto doubling = event.Subscribe([](int& value) { value *= 2; });
    auto adding = event.Subscribe([](int& value) { value += 1; }, 200);
    int value = 5;
    event.Raise(value);
    EXPECT_EQ(value, 12);

    PriorityEvent<> plain;
    int count = 0;
    auto sub = plain.Subscribe([&count] { ++count; });
    plain.Raise();
    EXPECT_EQ(count, 1);
}

TEST(PriorityEventTest, DisposingOutsideARaiseRemovesAtOnce)
{
    Recorder r;
    auto& a = r.Add("a", 100);
    EXPECT_TRUE(r.event.HasListeners());
    a.Dispose();
    a.Dispose(); // harmless
    EXPECT_FALSE(r.event.HasListeners());
    r.event.Raise(0);
    EXPECT_TRUE(r.calls.empty());
}

TEST(PriorityEventTest, DisposingOutsideARaiseTakesOutOnlyThatEntry)
{
    // Subscriptions end in any order: the others keep their places, a later one of equal priority still comes
    // after them, and what a handler held goes with its entry.
    Recorder r;
    r.subs.reserve(8);
    auto held = std::make_shared<int>(0);
    r.Add("a", 200);
    r.Add("b", 100, [held] {});
    r.Add("c", 100);
    r.Add("d", 50);
    EXPECT_EQ(held.use_count(), 2);
    r.subs[1].Dispose();
    r.subs[3].Dispose();
    EXPECT_EQ(held.use_count(), 1);
    r.Add("e", 100);
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "c", "e"}));
    r.calls.clear();
    r.subs[0].Dispose();
    r.subs[4].Dispose();
    r.event.Raise(0);
    EXPECT_EQ(r.calls, std::vector<std::string>{"c"});
}

TEST(PriorityEventTest, HandleDestructionUnsubscribes)
{
    PriorityEvent<int> event;
    int calls = 0;
    {
        auto sub = event.Subscribe([&calls](int) { ++calls; });
        event.Raise(0);
    }
    event.Raise(0);
    EXPECT_EQ(calls, 1);
}

TEST(PriorityEventTest, SelfDisposalDuringRaise)
{
    Recorder r;
    r.subs.reserve(4);
    r.Add("self", 100, [&r] { r.subs[0].Dispose(); });
    r.event.Raise(0);
    // Marked, not taken out: the walk already passed it.
    EXPECT_TRUE(r.event.HasListeners());
    r.event.Raise(0);
    EXPECT_EQ(r.calls, std::vector<std::string>{"self"});
    EXPECT_FALSE(r.event.HasListeners());
}

TEST(PriorityEventTest, DisposingALaterHandlerDuringRaiseSkipsIt)
{
    Recorder r;
    r.subs.reserve(4);
    r.Add("a", 200, [&r] { r.subs[1].Dispose(); });
    r.Add("b", 100);
    r.Add("c", 50);
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "c"}));
}

TEST(PriorityEventTest, SubscribingDuringRaise)
{
    Recorder r;
    r.subs.reserve(8);
    bool added = false;
    r.Add("a", 100, [&] {
        if (added) return;
        added = true;
        r.Add("later", 50);    // after the running handler: runs in this raise
        r.Add("earlier", 300); // before it: first runs in the next raise
    });
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "later"}));
    r.calls.clear();
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"earlier", "a", "later"}));
}

TEST(PriorityEventTest, ClearSubscribersDuringRaiseStopsTheRest)
{
    Recorder r;
    r.subs.reserve(4);
    r.Add("a", 200, [&r] { r.event.ClearSubscribers(); });
    r.Add("b", 100);
    r.event.Raise(0);
    EXPECT_EQ(r.calls, std::vector<std::string>{"a"});
    EXPECT_FALSE(r.event.HasListeners());
    r.subs.clear(); // disposing handles of cleared entries is harmless
    r.event.Raise(0);
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST(PriorityEventTest, NestedRaiseEndsTheFlagForTheOuterRaise)
{
    // The inner raise clears the single raising flag, so disposals after it take effect at once, even for
    // the entry the outer walk is running and for one it already passed.
    Recorder r;
    r.subs.reserve(4);
    int depth = 0;
    r.Add("a", 200);
    r.Add("outer", 100, [&] {
        if (depth++ > 0) return;
        r.event.Raise(1);
        r.subs[0].Dispose();
        r.subs[1].Dispose();
    });
    r.Add("c", 50);
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "outer", "a", "outer", "c", "c"}));
    r.subs[2].Dispose();
    EXPECT_FALSE(r.event.HasListeners());
}

TEST(PriorityEventTest, HandlerExceptionEndsRaiseAndKeepsRemovalsDeferred)
{
    Recorder r;
    r.subs.reserve(4);
    r.Add("throws", 200, [] { throw std::runtime_error("boom"); });
    r.Add("b", 100);
    EXPECT_THROW(r.event.Raise(0), std::runtime_error);
    EXPECT_EQ(r.calls, std::vector<std::string>{"throws"});
    // The flag stayed set: this disposal only marks the entry...
    r.subs[1].Dispose();
    EXPECT_TRUE(r.event.HasListeners());
    r.subs[0].Dispose();
    // ...until a raise walks over them.
    r.event.Raise(0);
    EXPECT_FALSE(r.event.HasListeners());
}

TEST(PriorityEventTest, SubscriptionsAndRaisesSurviveTheEvent)
{
    auto event = std::make_unique<PriorityEvent<int>>();
    int after = 0;
    auto killer = event->Subscribe([&event](int) { event.reset(); }, 200);
    auto next = event->Subscribe([&after](int) { ++after; });
    event->Raise(0); // the owner is destroyed inside the raise
    EXPECT_EQ(after, 1);
    killer.Dispose(); // the event is gone: nothing happens
    next.Dispose();
}

// Fighters' states subscribe and unsubscribe all battle long: a subscription takes its entry and its place in
// the list from the thread's pool and gives both back when it ends.
TEST(PriorityEventTest, ASubscriptionTakesItsBlocksFromThePoolAndGivesThemBack)
{
    using Engine::Detail::FramePool;
    PriorityEvent<int> event;
    int calls = 0;
    event.Subscribe([&](int) { ++calls; }).Dispose();
    const std::size_t kept = FramePool::FreeBlocks();
    {
        Engine::Subscription s = event.Subscribe([&](int) { ++calls; });
        EXPECT_EQ(FramePool::FreeBlocks(), kept - 2);
        event.Raise(1);
    }
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
    EXPECT_EQ(calls, 1);
}

TEST(PriorityEventTest, EmptyEvent)
{
    PriorityEvent<int> event;
    EXPECT_FALSE(event.HasListeners());
    event.Raise(0);
    event.ClearSubscribers();
}

namespace {

using Game::BattleLogic::PriorityListener;

// A listener that records its name in a recorder's calls, then does `extra`.
struct NamedListener final : PriorityListener<int> {
    NamedListener(Recorder& r, std::string name, std::function<void()> extra = {})
        : r(r), name(std::move(name)), extra(std::move(extra))
    {
    }
    void OnEvent(const int&) override
    {
        r.calls.push_back(name);
        if (extra) extra();
    }
    Recorder& r;
    std::string name;
    std::function<void()> extra;
};

} // namespace

TEST(PriorityEventTest, ListenersTakeTheirTurnAmongTheHandlers)
{
    Recorder r;
    r.subs.reserve(4);
    NamedListener l300(r, "L300"), l100(r, "L100"), l50(r, "L50");
    r.Add("h100a", 100);
    r.event.Listen(l300, 300);
    r.event.Listen(l100);
    r.Add("h100b", 100);
    r.event.Listen(l50, 50);
    r.Add("h200", 200);
    r.event.Raise(0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"L300", "h200", "h100a", "L100", "h100b", "L50"}));

    PriorityEvent<> plain;
    struct Counter final : PriorityListener<> {
        void OnEvent() override { ++count; }
        int count = 0;
    } counter;
    plain.Listen(counter);
    plain.Raise();
    EXPECT_EQ(counter.count, 1);
}

// Stopping a listener during a raise acts as disposing a handler's handle would: it does not run once stopped,
// and it counts as listening until a walk reaches its place.
TEST(PriorityEventTest, ListenersStoppingDuringARaise)
{
    struct Case {
        const char* what;
        bool stopsItself; // else the first handler stops (or destroys) it before its turn
        bool destroyed;
        std::vector<std::string> calls;
        bool countedAfterTheRaise;
    };
    const Case cases[] = {
        {"stops itself", true, false, {"first", "L", "last"}, true},
        {"stopped before its turn", false, false, {"first", "last"}, false},
        {"destroyed before its turn", false, true, {"first", "last"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        r.subs.reserve(4);
        auto listener = std::make_unique<NamedListener>(r, "L");
        auto stop = [&] {
            if (c.destroyed)
                listener.reset();
            else
                listener->StopListening();
        };
        r.Add("first", 200, c.stopsItself ? std::function<void()>{} : std::function<void()>{stop});
        if (c.stopsItself) listener->extra = stop;
        r.event.Listen(*listener);
        r.Add("last", 50);
        r.event.Raise(0);
        EXPECT_EQ(r.calls, c.calls);
        EXPECT_FALSE(listener && listener->IsListening());
        r.subs.clear();
        EXPECT_EQ(r.event.HasListeners(), c.countedAfterTheRaise);
        r.event.Raise(0);
        EXPECT_FALSE(r.event.HasListeners());
        EXPECT_EQ(r.calls, c.calls);
    }
}

TEST(PriorityEventTest, ClearingOrLosingTheEventLetsGoOfListeners)
{
    Recorder r;
    NamedListener cleared(r, "cleared");
    r.event.Listen(cleared);
    r.event.ClearSubscribers();
    EXPECT_FALSE(cleared.IsListening());
    r.event.Listen(cleared); // it may listen again
    EXPECT_TRUE(cleared.IsListening());

    // The event goes inside a raise: the listener after the one that destroys it still runs, and both are let go.
    auto event = std::make_unique<PriorityEvent<int>>();
    struct Killer final : PriorityListener<int> {
        explicit Killer(std::unique_ptr<PriorityEvent<int>>& event) : event(event) {}
        void OnEvent(const int&) override { event.reset(); }
        std::unique_ptr<PriorityEvent<int>>& event;
    } killer(event);
    NamedListener after(r, "after");
    event->Listen(killer, 200);
    event->Listen(after);
    event->Raise(0);
    EXPECT_EQ(r.calls, std::vector<std::string>{"after"});
    EXPECT_FALSE(killer.IsListening());
    EXPECT_FALSE(after.IsListening());
}

// Listening makes no entry and no handle: only the place in the list comes from the pool, and goes back to it.
TEST(PriorityEventTest, AListenerTakesOnlyItsPlaceFromThePool)
{
    using Engine::Detail::FramePool;
    Recorder r;
    NamedListener listener(r, "L");
    r.event.Listen(listener);
    listener.StopListening();
    const std::size_t kept = FramePool::FreeBlocks();
    r.event.Listen(listener);
    EXPECT_EQ(FramePool::FreeBlocks(), kept - 1);
    listener.StopListening();
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
}
