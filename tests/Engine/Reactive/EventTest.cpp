/*
 * Checks what an event does when its handlers change while it is being raised: they add, remove,
 * raise again, throw or destroy the event itself. Subscribe returns a handle whose end removes the
 * handler, so the tests keep handles in locals for as long as the handler should stay connected.
 * Handlers write into a list, and its order shows who was called in which raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Reactive/Event.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

// An event with handlers that write their name into `calls`.
struct EventFixture : ::testing::Test {
    Event<int> event;
    Calls calls;

    // Writes the name followed by the raised value, so handler "a" on Raise(1) leaves "a1". The
    // returned handle must be kept, since dropping it unsubscribes.
    Subscription Named(std::string name)
    {
        return event.Subscribe([this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
};

} // namespace

TEST_F(EventFixture, CallsHandlersInSubscriptionOrderUntilTheirHandleEnds)
{
    Subscription a = Named("a");
    auto b = std::make_unique<Subscription>(Named("b"));
    Subscription c = Named("c");
    event.Raise(1);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "c1"}));

    b.reset(); // dropping the handle unsubscribes
    c.Dispose();
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "c1", "a2"}));
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST_F(EventFixture, AHandlerAddedDuringARaiseWaitsForTheNextOne)
{
    Subscription late;
    Subscription adder = event.Subscribe([&](int v) {
        calls.push_back("adder" + std::to_string(v));
        // The check lets only the first raise subscribe; otherwise the second would replace the
        // handler just added. The new handler misses raise 1 and is called from raise 2 on.
        if (late.IsEmpty()) late = Named("late");
    });
    event.Raise(1);
    EXPECT_EQ(calls, Calls{"adder1"});
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"adder1", "adder2", "late2"}));
}

TEST_F(EventFixture, AHandlerRemovedDuringARaiseIsSkippedIfNotYetCalled)
{
    Subscription before = Named("before");
    // Declared empty so that the remover can refer to it, but subscribed after the remover, so it
    // is still waiting when the remover runs.
    Subscription victim;
    Subscription remover = event.Subscribe([&](int) {
        calls.push_back("remover");
        victim.Dispose();
        before.Dispose(); // already called in this raise: nothing to skip
    });
    victim = Named("victim");
    Subscription after = Named("after");
    event.Raise(1);
    EXPECT_EQ(calls, (Calls{"before1", "remover", "after1"}));
    // Both removed handlers are gone from the count as well, which leaves remover and after.
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST_F(EventFixture, AHandlerMayUnsubscribeItselfAndRaiseAgain)
{
    Subscription once;
    once = event.Subscribe([&](int v) {
        // The handler ends its own subscription and then goes on using its captures, so the event
        // has to keep the function alive until the call returns.
        once.Dispose();
        calls.push_back("once" + std::to_string(v));
        if (v == 1) event.Raise(2); // nested raise no longer reaches this handler
    });
    Subscription other = Named("other");
    event.Raise(1);
    // The outer raise calls once, which writes "once1" and raises 2. That inner raise finds only
    // other and finishes with "other2", and then the outer raise goes on to "other1".
    EXPECT_EQ(calls, (Calls{"once1", "other2", "other1"}));
}

TEST(EventTest, DestroyingTheEventInsideAHandlerEndsTheRaise)
{
    // Held by pointer so that a handler can destroy it in the middle of a raise.
    auto event = std::make_unique<Event<>>();
    Calls calls;
    Subscription first = event->Subscribe([&] {
        calls.push_back("first");
        // Raise is still running on the event at this point. It must notice the end without
        // touching the destroyed object, and it must not go on to the second handler.
        event.reset();
    });
    Subscription second = event->Subscribe([&] { calls.push_back("second"); });
    event->Raise();
    EXPECT_EQ(calls, Calls{"first"});
    first.Dispose(); // handles of a dead event are harmless
}

TEST(EventTest, AHandlerWhoseDestructionDropsAnotherSubscriptionIsReleasedSafely)
{
    // The handler keeps alive an object that holds a second subscription to the same event.
    Event<> event;
    int otherCalls = 0;
    struct Owner {
        Subscription other;
    };
    auto owner = std::make_shared<Owner>();
    owner->other = event.Subscribe([&] { ++otherCalls; });
    Subscription self;
    // The handler holds its own copy of the owner. Once the local pointer is reset below, the
    // handler alone keeps the owner and its subscription alive.
    self = event.Subscribe([&self, held = owner] { self.Dispose(); });
    owner.reset();

    event.Raise(); // the self-removing handler dies when the raise ends, and takes `other` with it
    // The other handler was subscribed first, so it ran once before the owner was released.
    EXPECT_EQ(otherCalls, 1);
    // Releasing one handler removes the second from the same event, so the list changes while it
    // is being cleaned up. Both have to be gone afterwards.
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, AnExceptionFromAHandlerReachesTheRaiserAndLeavesTheEventUsable)
{
    Event<> event;
    Calls calls;
    Subscription thrower = event.Subscribe([&] { throw std::runtime_error("handler failed"); });
    Subscription next = event.Subscribe([&] { calls.push_back("next"); });
    // The exception passes straight through Raise, so the handler behind the thrower is not called
    // in that raise.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_TRUE(calls.empty());

    thrower.Dispose();
    // This raise shows that the exception left no half-finished raise behind: removal took effect
    // and the remaining handler is called normally.
    event.Raise();
    EXPECT_EQ(calls, Calls{"next"});
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(EventTest, PassesEveryArgumentToEveryHandler)
{
    // Both handlers get the same arguments, and they join them in opposite order so that their
    // entries can be told apart.
    Event<const std::string&, int> event;
    std::vector<std::string> seen;
    Subscription a = event.Subscribe([&](const std::string& s, int n) { seen.push_back(s + std::to_string(n)); });
    Subscription b = event.Subscribe([&](const std::string& s, int n) { seen.push_back(std::to_string(n) + s); });
    event.Raise("x", 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"x7", "7x"}));
}
