/*
 * Pins down Position's value semantics: arithmetic, equality with hashing, text form and behaviour
 * at the int limits. The tests share no state, so they can run in any order. Ordinary results sit
 * in one table, while overflow has its own test because some operators wrap and others throw.
 */
#include <climits>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Game/Common/Hexes/Position.h"

using Game::Position;

TEST(PositionTest, ArithmeticTable)
{
    struct Case {
        Position actual;
        Position expected;
    };
    // Division truncates toward zero, so -7 / 2 gives -3, not -4, and dividing by zero yields {0,
    // 0} instead of trapping. AbsDec is the per-axis distance: |1 - 4| = 3 and |8 - 2| = 6.
    const Case cases[] = {
        {Position(2, 3) + Position(4, -5), {6, -2}},
        {Position(2, 3) - Position(4, -5), {-2, 8}},
        {Position(2, -3) * 3, {6, -9}},
        {Position(7, -7) / 2, {3, -3}},
        {Position(-7, 7) / -2, {3, -3}},
        {Position(5, 9) / 0, {0, 0}},
        {Position(-4, 3).Abs(), {4, 3}},
        {Position(1, 8).AbsDec(Position(4, 2)), {3, 6}},
        {Position(std::pair{5, 6}), {5, 6}},
        {Position::Zero, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(PositionTest, EqualityAndHashAgree)
{
    EXPECT_TRUE(Position(1, 2).Equals(Position(1, 2)));
    EXPECT_FALSE(Position(1, 2) == Position(2, 1));
    EXPECT_TRUE(Position(1, 2) != Position(1, 3));

    std::unordered_set<Position> set;
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y) set.insert({x, y});
    // Seven values per axis give 7 * 7 = 49 distinct entries; a smaller size would mean equality
    // merges different positions.
    EXPECT_EQ(set.size(), 49u);
    EXPECT_TRUE(set.contains(Position(-3, 2)));
    EXPECT_FALSE(set.contains(Position(4, 0)));
}

TEST(PositionTest, TextForm)
{
    EXPECT_EQ(Position(-1, 12).ToString(), "[-1:12]");
    EXPECT_EQ(Position(3, 4).ToString(), "[3:4]");
    std::ostringstream out;
    out << Position(0, 7);
    EXPECT_EQ(out.str(), "[0:7]");
}

TEST(PositionTest, IntegerLimitsWrapOrFailInsteadOfUndefinedBehaviour)
{
    EXPECT_EQ(Position(INT_MAX, 0) + Position(1, 0), Position(INT_MIN, 0));
    EXPECT_EQ(Position(INT_MIN, 0) - Position(1, 0), Position(INT_MAX, 0));
    // Doubling INT_MAX gives 2^32 - 2, which wraps to -2 in 32 bits.
    EXPECT_EQ(Position(INT_MAX, 1) * 2, Position(-2, 2));
    EXPECT_THROW(Position(INT_MIN, 0).Abs(), std::overflow_error);
    EXPECT_THROW(Position(0, INT_MIN) / -1, std::overflow_error);
    EXPECT_THROW(Position(INT_MAX, 0).AbsDec(Position(-1, 0)), std::overflow_error);
}
