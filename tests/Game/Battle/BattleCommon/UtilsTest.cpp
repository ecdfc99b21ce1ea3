/*
 * Pins Utils::Round with tables of inputs and expected ints: halves move away from zero, results
 * outside the int range stop at INT_MIN or INT_MAX, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "Game/Battle/BattleCommon/Utils.h"

using namespace Game::BattleCommon;

TEST(UtilsTest, RoundHalfAwayFromZero)
{
    const std::pair<double, int> cases[] = {
        {2.5, 3},   {-2.5, -3}, {2.4999, 2},     {0.5, 1},         {-0.5, -1},
        {15.5, 16}, {0.0, 0},   {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Utils::Round(value), expected) << value;
}

TEST(UtilsTest, RoundTellsHalvesExactlyUpToTheEndsOfTheIntRange)
{
    // 0.49999999999999994 is the largest double below a half: adding a half and truncating would give 1.
    const std::pair<double, int> cases[] = {
        {0.49999999999999994, 0},   {-0.49999999999999994, 0}, {1e9 + 0.5, 1000000001}, {-7.5000001, -8},
        {2147483646.4, 2147483646}, {2147483646.5, INT_MAX},   {2147483647.5, INT_MAX}, {-2147483646.5, -2147483647},
        {-2147483647.5, INT_MIN},   {-2147483648.4, INT_MIN},
    };
    // 2147483646.5 rounds up to 2147483647, which is INT_MAX itself, while 2147483647.5 would
    // become 2147483648 and has to be held there.
    for (const auto& [value, expected] : cases) EXPECT_EQ(Utils::Round(value), expected) << value;
}
