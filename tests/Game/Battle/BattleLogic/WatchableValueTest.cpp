#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/WatchableValue.h"

using Game::BattleLogic::WatchableValue;

// Values set before anybody asked for the property are not lost: the first watcher gets the last of them, and
// then every change, an equal value telling nobody.
TEST(WatchableValueTest, AWatcherMadeLateGetsTheLastValueAndThenEveryChange)
{
    WatchableValue<int> value(1);
    value.SetValue(3);
    value.SetUnwatchedValue(7);
    EXPECT_EQ(value.Value(), 7);
    EXPECT_FALSE(value.HasObservers());

    std::vector<int> seen;
    Engine::Subscription watching =
        value.Property().AsObservable().Subscribe([&seen](const int& next) { seen.push_back(next); });
    EXPECT_TRUE(value.HasObservers());
    value.SetValue(7);
    value.SetValue(9);
    value.SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{7, 9, 2}));
    EXPECT_EQ(value.Value(), 2);
    EXPECT_EQ(value.Property().Value(), 2);

    watching.Dispose();
    EXPECT_FALSE(value.HasObservers());
    value.SetUnwatchedValue(4);
    EXPECT_EQ(value.Value(), 4);
    EXPECT_EQ(value.Property().Value(), 4);
}

// An observer reads the value it is told of, and one that sets the value again from its notification leaves
// that value standing, in the value and in its property alike.
TEST(WatchableValueTest, AnObserverReadsTheNewValueAndMaySetItAgain)
{
    WatchableValue<int> value(0);
    std::vector<int> told;
    std::vector<int> read;
    Engine::Subscription watching = value.Property().AsObservable().Subscribe([&](const int& next) {
        told.push_back(next);
        read.push_back(value.Value());
        if (next == 5) value.SetValue(6);
    });
    value.SetValue(5);
    EXPECT_EQ(told, (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(read, (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(value.Value(), 6);
    EXPECT_EQ(value.Property().Value(), 6);
}

// An equal value leaves the one held, as the property leaves its own: a zero set over the other zero keeps the sign
// it had, watched or not.
TEST(WatchableValueTest, AnEqualValueLeavesTheOneHeld)
{
    struct Case {
        const char* name;
        bool watched;
        bool unwatchedSet;
    };
    const Case cases[] = {{"set", false, false},
                          {"set unwatched", false, true},
                          {"set with a property", true, false},
                          {"set unwatched with a property", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchableValue<float> value(-0.0f);
        if (c.watched) value.Property();
        if (c.unwatchedSet) {
            value.SetUnwatchedValue(0.0f);
        } else {
            value.SetValue(0.0f);
        }
        EXPECT_TRUE(std::signbit(value.Value()));
        if (c.watched) {
            EXPECT_TRUE(std::signbit(value.Property().Value()));
        }
        value.SetValue(1.5f);
        EXPECT_EQ(value.Value(), 1.5f);
    }
}
