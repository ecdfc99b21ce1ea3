/*
 * Checks the current/maximum pair in both its forms, plain numbers and live properties, for its
 * fraction, percent, maximum flag and text.
 */
#include <gtest/gtest.h>

#include "Game/Model/User/CurMaxProgress.h"

namespace TestSupport {
namespace {

using Game::CurMaxProgress;

TEST(CurMaxProgressTest, FractionPercentAndMaximumOfTheNumbers)
{
    struct Case {
        int cur;
        int max;
        float normalized;
        int percent;
        bool isMax;
    };
    // The fraction is clamped to 0..1, and a percent halfway between two numbers goes to the even
    // one: 12.5 gives 12 and 37.5 gives 38. A maximum of 0 counts as full unless the current value
    // is negative. The flag compares the raw numbers, so 0 of -4 is at maximum with a fraction of
    // 0.
    const Case cases[] = {
        {0, 0, 1.0f, 100, true},        {5, 0, 1.0f, 100, true},   {-3, 10, 0.0f, 0, false},  {12, 10, 1.0f, 100, true},
        {1, 8, 0.125f, 12, false},      {3, 8, 0.375f, 38, false}, {5, 8, 0.625f, 62, false}, {7, 8, 0.875f, 88, false},
        {1, 3, 1.0f / 3.0f, 33, false}, {-5, 0, 0.0f, 0, false},   {10, 10, 1.0f, 100, true}, {0, -4, 0.0f, 0, true},
    };
    for (const Case& c : cases) {
        const CurMaxProgress progress(c.cur, c.max);
        EXPECT_EQ(progress.Normalized(), c.normalized) << c.cur << "/" << c.max;
        EXPECT_EQ(progress.Percent(), c.percent) << c.cur << "/" << c.max;
        EXPECT_EQ(progress.IsMax(), c.isMax) << c.cur << "/" << c.max;
    }
}

TEST(CurMaxProgressTest, TheLiveFormFollowsItsPropertiesAndCopiesShareThem)
{
    auto cur = std::make_shared<Engine::ReactiveProperty<int>>(2);
    auto max = std::make_shared<Engine::ReactiveProperty<int>>(4);
    const CurMaxProgress progress(cur, max);
    const CurMaxProgress copy = progress;
    EXPECT_EQ(progress.Normalized(), 0.5f);
    // Changed through the property after the copy was made, so the copy sees 4 of 4 only if it
    // shares the property.
    cur->SetValue(4);
    EXPECT_TRUE(copy.IsMax());
    EXPECT_EQ(copy.CurRP(), progress.CurRP());
    EXPECT_EQ(progress.ToString(), "[CurMaxProgress: Cur=4, Max=4, Normalized=1]");
    EXPECT_EQ(CurMaxProgress(1, 8).ToString(), "[CurMaxProgress: Cur=1, Max=8, Normalized=0.125]");
    // Missing properties read as zero.
    const CurMaxProgress empty(nullptr, nullptr);
    EXPECT_EQ(empty.Cur(), 0);
    EXPECT_EQ(empty.Max(), 0);
}

} // namespace
} // namespace TestSupport
