/*
 * Pins the arithmetic and handle lifetimes behind battle modifiers. Adding to a list or to the
 * disablers returns an Engine::Subscription, and disposing it or letting it leave scope undoes
 * just that one addition. ValueModifiers is used without handles: changes and bounds are gathered
 * first, then Apply turns an input into a result. Each test builds its own objects; the block pool
 * outlives them, so its test compares counts instead of expecting fixed ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/Disablers.h"
#include "Game/Battle/BattleLogic/EventPriorities.h"
#include "Game/Battle/BattleLogic/ModifiersList.h"
#include "Game/Battle/BattleLogic/ValueModifiers.h"

using namespace Game::BattleLogic;

TEST(EventPrioritiesTest, Table)
{
    using K = EventPriorities::Kind;
    struct Row {
        K kind;
        int before, after, state, heal;
    };
    // The last row passes a raw 42 cast to the enum and expects 100 from all four lookups.
    const Row rows[] = {
        {K::passive_deathproof, 140, 140, 100, 100},
        {K::state_protected, 120, 120, 100, 100},
        {K::passive_pet_protection, 110, 110, 100, 100},
        {K::shield_active, 130, 130, 100, 100},
        {K::passive_rebound, 100, 100, 200, 100},
        {K::passive_badit_bull_taunt, 100, 170, 100, 100},
        {K::stats, 100, 300, 300, 300},
        {static_cast<K>(42), 100, 100, 100, 100},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EventPriorities::BeforeGetDamage(row.kind), row.before);
        EXPECT_EQ(EventPriorities::AfterGetDamage(row.kind), row.after);
        EXPECT_EQ(EventPriorities::GetState(row.kind), row.state);
        EXPECT_EQ(EventPriorities::GetHeal(row.kind), row.heal);
    }
}

TEST(ModifiersListTest, IntListIsMultiplicativeAndRounded)
{
    IntModifiersList list(10, 0);
    EXPECT_EQ(list.Value(), 10);
    auto a = list.Add(0.25f);
    auto b = list.Add(0.3f);
    // 15.5 is 10 * (1 + 0.25 + 0.3); with the first modifier gone, 10 * 1.3 leaves 13.
    EXPECT_EQ(list.Value(), 16); // 15.5 rounded away from zero
    a.Dispose();
    EXPECT_EQ(list.Value(), 13);
    a.Dispose(); // harmless twice
    b.Dispose();
    EXPECT_EQ(list.Value(), 10);
    // Unbounded this would be 10 * (1 - 5) = -40.
    auto c = list.Add(-5.0f);
    EXPECT_EQ(list.Value(), 0); // bounded below
}

TEST(ModifiersListTest, FloatListIsAdditiveAndBounded)
{
    FloatModifiersList list(0.05f, 0);
    auto a = list.Add(-0.2f);
    EXPECT_FLOAT_EQ(list.Value(), 0.0f);
    // The bound applies to the result, not to the running sum: 0.05 - 0.2 + 0.5 = 0.35, whereas
    // adding to the bounded 0 would give 0.5.
    auto b = list.Add(0.5f);
    EXPECT_FLOAT_EQ(list.Value(), 0.35f);
    {
        auto scoped = list.Add(0.1f);
        EXPECT_FLOAT_EQ(list.Value(), 0.45f);
    }
    EXPECT_FLOAT_EQ(list.Value(), 0.35f);
}

TEST(ModifiersListTest, HandlesMayOutliveTheList)
{
    // Declared outside the block so that the handle is still held when the list is destroyed;
    // disposing it then must not need the list.
    Engine::Subscription kept;
    {
        IntModifiersList list(5, 1);
        kept = list.Add(1.0f);
        EXPECT_EQ(list.Value(), 10);
    }
    kept.Dispose();
}

// States add and remove modifiers all battle long: a modifier takes its place in the list and its handle from the
// thread's pool and gives both back when it ends.
TEST(ModifiersListTest, AModifierTakesItsBlocksFromThePoolAndGivesThemBack)
{
    using Engine::Detail::FramePool;
    FloatModifiersList list(0.05f, 0);
    // One add and dispose first, so that the pool already holds free blocks of the needed kind and
    // the counts below can only move by what the modifier takes.
    list.Add(0.1f).Dispose();
    const std::size_t kept = FramePool::FreeBlocks();
    {
        Engine::Subscription modifier = list.Add(0.2f);
        // Two blocks are out: one for the place in the list, one for the handle.
        EXPECT_EQ(FramePool::FreeBlocks(), kept - 2);
        EXPECT_FLOAT_EQ(list.Value(), 0.25f);
    }
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
    EXPECT_FLOAT_EQ(list.Value(), 0.05f);
}

TEST(ValueModifiersTest, Apply)
{
    struct Case {
        float percent;
        int absolute;
        std::optional<float> minPct, maxPct;
        int minValue, value, expected;
    };
    // Both bounds are shares of the input, not of the changed value. In the fourth row 10 - 20 =
    // -10 is raised to 10 * 0.5 = 5; in the fifth the upper bound then cuts that 5 to 10 * 0.4 =
    // 4. The minimum value is applied last, as the third row shows.
    const Case cases[] = {
        {1.5f, 3, {}, {}, 1, 7, 14},       // 10.5 rounds to 11, then + 3
        {1.5f, 3, {}, 1.2f, 1, 7, 8},      // 8.4 truncated
        {1.5f, 3, {}, 1.2f, 1, 0, 1},      // bound gives 0, raised to the floor
        {1.0f, -20, 0.5f, {}, 1, 10, 5},   // lower bound
        {1.0f, -20, 0.5f, 0.4f, 1, 10, 4}, // the upper bound wins
        {1.0f, -20, {}, {}, 0, 10, 0},     // own floor
        {0.5f, 0, {}, {}, 1, 5, 3},        // 2.5 away from zero
        {1.0f, 0, {}, {}, 1, -7, 1},
    };
    for (const auto& c : cases) {
        ValueModifiers modifiers(c.minValue);
        // The percent starts at 1 and takes increments, so a factor of 1.5 is passed as 0.5 and
        // one of 0.5 as -0.5.
        modifiers.IncreasePercent(c.percent - 1.0f);
        if (c.absolute >= 0)
            modifiers.IncreaseAbsolute(c.absolute, c.maxPct);
        else {
            // The amount to take off is passed as a positive number.
            modifiers.DecreaseAbsolute(-c.absolute, c.minPct);
            // Only increases carry an upper bound, so an increase of 0 sets it without changing
            // the sum.
            if (c.maxPct) modifiers.IncreaseAbsolute(0, c.maxPct);
        }
        EXPECT_EQ(modifiers.Apply(c.value), c.expected) << c.percent << " " << c.absolute << " " << c.value;
    }
}

TEST(ValueModifiersTest, BoundsAccumulateAndResetKeepsThem)
{
    ValueModifiers modifiers;
    modifiers.IncreaseAbsolute(1, 1.2f);
    modifiers.IncreaseAbsolute(1, 1.1f);
    // An increase without a bound leaves the 1.2 already gathered in place.
    modifiers.IncreaseAbsolute(1);
    EXPECT_EQ(modifiers.MaxPct(), 1.2f); // the larger one
    modifiers.DecreaseAbsolute(1, 0.5f);
    modifiers.DecreaseAbsolute(1, 0.7f);
    EXPECT_EQ(modifiers.MinPct(), 0.5f); // the smaller one
    // Three increases and two decreases of 1 leave 1.
    EXPECT_EQ(modifiers.Absolute(), 1);
    // Moves the percent off 1, so that the check after Reset shows it being restored.
    modifiers.DecreasePercent(0.25f);
    modifiers.Reset();
    EXPECT_EQ(modifiers.Percent(), 1.0f);
    EXPECT_EQ(modifiers.Absolute(), 0);
    EXPECT_EQ(modifiers.MaxPct(), 1.2f);
    EXPECT_EQ(modifiers.MinPct(), 0.5f);
}

TEST(DisablersTest, DisabledUntilEveryHoldIsReleased)
{
    Disablers disablers;
    EXPECT_FALSE(disablers.Disabled());
    auto a = disablers.Add();
    auto b = disablers.Add();
    a.Dispose();
    // A second release that counted would free b's hold too, and the next check would fail.
    a.Dispose(); // harmless twice
    EXPECT_TRUE(disablers.Disabled());
    b.Dispose();
    EXPECT_FALSE(disablers.Disabled());
}

TEST(DisablersTest, AHoldMovedOrKeptPastItsDisablersReleasesOnce)
{
    Engine::Subscription kept;
    {
        Disablers disablers;
        auto a = disablers.Add();
        auto b = disablers.Add();
        Engine::Subscription moved = std::move(a);
        a.Dispose(); // the moved-from handle holds nothing
        EXPECT_TRUE(disablers.Disabled());
        moved.Dispose();
        EXPECT_TRUE(disablers.Disabled());
        // Moving b out of the block keeps its hold alive after the disablers are destroyed.
        kept = std::move(b);
    }
    kept.Dispose(); // the count's block lives as long as a hold on it
    EXPECT_TRUE(kept.IsEmpty());
}
