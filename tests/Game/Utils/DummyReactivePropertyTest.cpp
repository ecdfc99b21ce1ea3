/*
 * Checks a property whose value is fixed when it is made. Subscribing hands that value over within
 * the call and then stays quiet, with neither an error nor a completion. Waiting for a change
 * returns a finished task holding the same value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Reactive/Disposable.h"
#include "Game/Utils/DummyReactiveProperty.h"

using Game::DummyReactiveProperty;

TEST(DummyReactivePropertyTest, EachSubscriberGetsTheValueOnceAndNothingEnds)
{
    DummyReactiveProperty<std::string> property("fixed");
    std::vector<std::string> first;
    std::vector<std::string> second;
    int endings = 0;
    Engine::Subscription a = property.Subscribe([&](const std::string& v) { first.push_back(v); },
                                                [&](const std::exception_ptr&) { ++endings; }, [&] { ++endings; });
    Engine::Subscription b = property.Subscribe([&](const std::string& v) { second.push_back(v); });
    EXPECT_EQ(first, std::vector<std::string>{"fixed"});
    EXPECT_EQ(second, std::vector<std::string>{"fixed"});
    EXPECT_EQ(endings, 0);
    // As nothing will follow, the subscription holds the shared empty disposable and has nothing
    // to release.
    EXPECT_EQ(a.Get(), Engine::Disposable::Empty());
    EXPECT_TRUE(property.HasValue());
    EXPECT_EQ(property.Value(), "fixed");
}

TEST(DummyReactivePropertyTest, WaitingForAChangeGivesTheValueAtOnce)
{
    const DummyReactiveProperty<int> property(4);
    Engine::CancellationTokenSource cancel;
    cancel.Cancel(); // nothing to wait for, so nothing to cancel either
    auto task = property.WaitUntilValueChangedAsync(cancel.Token());
    // Must hold before the result is read, so a failure here ends the test.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 4);
}

TEST(DummyReactivePropertyTest, AHandleOnItOutlivesTheProperty)
{
    // Declared outside the block, so the subscription is made only after the property is
    // destroyed; the handle must keep the value itself.
    Engine::Observable<int> handle;
    {
        DummyReactiveProperty<int> property(9);
        handle = property.AsObservable();
    }
    int seen = 0;
    Engine::Subscription s = handle.Subscribe([&](const int& v) { seen = v; });
    EXPECT_EQ(seen, 9);
}
