/*
 * Pins down the shared random generator: a seed fixes the sequence, integer ranges leave out their
 * upper end, and float ranges may reach it. The state is static, so each test seeds it first and
 * does not depend on earlier draws.
 */
#include <limits>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Math/Random.h"

namespace {

using Engine::Random;

// Reseeds on every call, so two calls with one seed must give the same 50 draws.
std::vector<int> Draws(std::uint32_t seed)
{
    Random::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < 50; ++i) draws.push_back(Random::Range(-3, 1000));
    return draws;
}

TEST(RandomTest, ASeedFixesTheSequence)
{
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
    // The engine and the reduction are fixed by us, not by the standard library, so these hold everywhere.
    Random::InitState(1);
    const int first = Random::Range(0, 10);
    const int second = Random::Range(0, 10);
    const int third = Random::Range(0, 10);
    EXPECT_THAT((std::vector{first, second, third}), ::testing::ElementsAre(5, 9, 4));
}

TEST(RandomTest, IntegersStayInTheirRangeAndReachEveryValue)
{
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The values are -2, -1, 0, 1 and 2; the upper bound 3 is left out.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    // The width of this range does not fit in an int.
    const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatsStayInTheirRange)
{
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float ranged = Random::Range(0.5f, 0.75f);
        ASSERT_GE(ranged, 0.5f);
        ASSERT_LE(ranged, 0.75f);
    }
}

} // namespace
