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
