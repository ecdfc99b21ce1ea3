/*
 * Pins, character by character, the texts NumberText builds for display, and the rounding behind
 * them. The cases sit at the edges where formats tend to differ: exact halves, values that round
 * to zero, negative zero, the switch to an exponent and the smallest 64-bit integer.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Game/Utils/NumberText.h"

using Game::NumberText;

TEST(NumberTextDisplayTest, GeneralFormatHasFifteenSignificantDigits)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The exponent form starts at 1E+15 and below 0.0001, with at least two exponent digits.
    // Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {20.0, "20"},
        {0.1, "0.1"},
        {1500.5, "1500.5"},
        {-2.25, "-2.25"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {-0.0, "0"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::FormatGeneral(c.value), c.text) << c.value;
}

TEST(NumberTextDisplayTest, RoundingAwayFromZeroAndToEven)
{
    // 0.125 is exact in binary, so this is a true half; rounding to even would give 0.12.
    EXPECT_DOUBLE_EQ(NumberText::RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(NumberText::RoundAwayFromZero(-0.125, 2), -0.13);
    EXPECT_DOUBLE_EQ(NumberText::RoundAwayFromZero(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(NumberText::RoundAwayFromZero(0.124, 2), 0.12);
    // Halves go to the even neighbour: 12.5 down to 12, but 13.5 up to 14.
    EXPECT_DOUBLE_EQ(NumberText::RoundToEven(12.5), 12.0);
    EXPECT_DOUBLE_EQ(NumberText::RoundToEven(13.5), 14.0);
    EXPECT_DOUBLE_EQ(NumberText::RoundToEven(-2.5), -2.0);
    EXPECT_DOUBLE_EQ(NumberText::RoundToEven(12.51), 13.0);
    // NaN never equals itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(NumberText::RoundToEven(std::nan(""))));
}

TEST(NumberTextDisplayTest, SignedFormatsTakeTheZeroSectionWhenTheValueRoundsToZero)
{
    // The value is rounded first and its sign chosen afterwards: 0.4 becomes "0" but 0.5 becomes
    // "+1". Zeros that carry nothing are left out on both sides of the point, so 0.5 gives "+.5",
    // and 9.96 rounds to 10.0 and gives "+10".
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {5, 0, "+5"},     {-3, 0, "-3"},     {0, 0, "0"},          {0.4, 0, "0"},   {-0.4, 0, "0"},
        {0.5, 0, "+1"},   {-0.5, 0, "-1"},   {1234, 0, "+1234"},   {0.5, 1, "+.5"}, {-0.5, 1, "-.5"},
        {1.04, 1, "+1"},  {1.05, 1, "+1.1"}, {0.04, 1, "0"},       {-0.04, 1, "0"}, {2.25, 1, "+2.3"},
        {9.96, 1, "+10"}, {0.05, 1, "+.1"},  {-12.34, 1, "-12.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::FormatSigned(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    // A float's digits: 0.15f is 0.1500000059604645, which its seven digits read as a half.
    EXPECT_EQ(NumberText::FormatSigned(0.15f, 1, 7), "+.2");
}

TEST(NumberTextDisplayTest, GroupedFixedAndTwoDigitFormats)
{
    EXPECT_EQ(NumberText::FormatGrouped(1234567), "1,234,567");
    EXPECT_EQ(NumberText::FormatGrouped(999), "999");
    EXPECT_EQ(NumberText::FormatGrouped(1000), "1,000");
    EXPECT_EQ(NumberText::FormatGrouped(0), "0");
    EXPECT_EQ(NumberText::FormatGrouped(-1500), "-1,500");
    // This value has no positive counterpart in 64 bits, so simply negating it before grouping
    // would overflow.
    EXPECT_EQ(NumberText::FormatGrouped(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberText::FormatGrouped(1234567, ' '), "1 234 567");
    EXPECT_EQ(NumberText::FormatGrouped(-12345, ' '), "-12 345");

    EXPECT_EQ(NumberText::FormatFixed(1.5, 1), "1.5");
    EXPECT_EQ(NumberText::FormatFixed(0.999, 1), "1.0");
    EXPECT_EQ(NumberText::FormatFixed(0.25, 1), "0.3");
    EXPECT_EQ(NumberText::FormatFixed(0.35, 1), "0.3"); // 0.34999999999999997 lies below the half
    EXPECT_EQ(NumberText::FormatFixed(-0.25, 1), "-0.3");
    // Rounds to zero and so drops the minus sign. Unlike FormatSigned, the fixed format keeps the
    // zeros around the point.
    EXPECT_EQ(NumberText::FormatFixed(-0.01, 1), "0.0");
    EXPECT_EQ(NumberText::FormatFixed(2.0, 2), "2.00");
    EXPECT_EQ(NumberText::FormatFixed(1234.0, 0), "1234");

    EXPECT_EQ(NumberText::FormatTwoDigits(5), "05");
    EXPECT_EQ(NumberText::FormatTwoDigits(0), "00");
    EXPECT_EQ(NumberText::FormatTwoDigits(59), "59");
    // Two digits are a minimum; longer numbers are not cut.
    EXPECT_EQ(NumberText::FormatTwoDigits(125), "125");
    EXPECT_EQ(NumberText::FormatTwoDigits(-5), "-05");
}
