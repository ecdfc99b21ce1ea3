/*
 * Checks NumberText in both directions: the shortest text for a number, and strict reading of
 * integers, floats and truth values. Reading comes in three forms over one grammar: Read reports a
 * status, TryParse returns an empty optional on any failure, and Parse throws FormatException or
 * OverflowException. The tables use TryParse, and the lines after them check that malformed text
 * and values out of range are told apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

using Game::NumberText;

TEST(NumberTextTest, ShortestInvariantText)
{
    // The text has just enough digits for a float, so 0.05f gives "0.05" and not the longer digits
    // of its double.
    const std::pair<float, const char*> floats[] = {
        {0.05f, "0.05"},       {1.0f, "1"},
        {0.1f, "0.1"},         {-2.5f, "-2.5"},
        {100000.0f, "100000"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},   {1e15f, "1E+15"},
        {0.0f, "0"},           {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(NumberText::Format(value), text);
    EXPECT_EQ(NumberText::Format(0.1), "0.1");
    EXPECT_EQ(NumberText::Format(0.1f + 0.2f), "0.3"); // float digits, not those of its double
    // Widening 0.1f directly gives about 0.10000000149; ForJson returns the double nearest to the
    // float's short text instead. The next line checks that narrowing it gives the same float
    // back.
    EXPECT_EQ(NumberText::ForJson(0.1f), 0.1);
    EXPECT_EQ(static_cast<float>(NumberText::ForJson(0.3f)), 0.3f);
}

TEST(NumberTextTest, ReadsIntegersWithBlanksAndSign)
{
    using Status = NumberText::Status;
    // Blanks around the number, one sign and leading zeros are accepted, but the whole text must
    // be an integer. Both ends of the range are read, and 2147483648, one past the upper end, is
    // refused.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0", 0},
        {" \t12\r ", 12},
        {"+7", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"0007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
        {"2147483648", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NumberText::TryParseInt32(text), expected) << text;

    std::int32_t value = 0;
    // Well-formed digits that are too large count as Overflow, whatever their length; a stray
    // letter counts as Format.
    EXPECT_EQ(NumberText::ReadInt32("99999999999999999999", value), Status::Overflow);
    EXPECT_EQ(NumberText::ReadInt32("12a", value), Status::Format);
    EXPECT_THROW(NumberText::ParseInt32("2147483648"), Game::OverflowException);
    // Caught by hand because the message, which quotes the input, is part of the check.
    try {
        NumberText::ParseInt32("abc");
        FAIL();
    } catch (const Game::FormatException& e) {
        EXPECT_STREQ(e.what(), "The input string 'abc' was not in a correct format.");
    }

    EXPECT_EQ(NumberText::TryParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(NumberText::TryParseUInt32("-1"), std::nullopt);
    EXPECT_EQ(NumberText::TryParseUInt32("+3"), 3u);
    EXPECT_THROW(NumberText::ParseUInt32("4294967296"), Game::OverflowException);
    // The unsigned grammar has no minus sign at all, so even "-0" is a format error and not an
    // overflow.
    EXPECT_THROW(NumberText::ParseUInt32("-0"), Game::FormatException);
}

TEST(NumberTextTest, ReadsFloatsOnlyInTheirOwnGrammar)
{
    // Digits on one side of the point are enough, but a lone "." is not. A value too small for a
    // float reads as zero, as 1e-50 does, while 1e39, beyond the largest float of about 3.4e38, is
    // refused.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1.5", 1.5f},
        {" -2.25 ", -2.25f},
        {"+.5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1E-2", 0.01f},
        {"2e+1", 20.0f},
        {"1e-50", 0.0f},
        {"0.1", 0.1f},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
        {"1e39", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NumberText::TryParseFloat(text), expected) << text;
    // Minus zero equals zero, so only the sign bit shows that the sign survived.
    EXPECT_TRUE(std::signbit(*NumberText::TryParseFloat("-1e-60")));

    float value = 0;
    EXPECT_EQ(NumberText::ReadFloat("3.5e38", value), NumberText::Status::Overflow);
    // Digits and exponent count together: this is 1e46 and overflows, while 100000e-60 is 1e-55
    // and becomes zero with status Ok.
    EXPECT_EQ(NumberText::ReadFloat("0.0001e50", value), NumberText::Status::Overflow);
    EXPECT_EQ(NumberText::ReadFloat("100000e-60", value), NumberText::Status::Ok);
    EXPECT_EQ(value, 0.0f);
    EXPECT_THROW(NumberText::ParseFloat("1e400"), Game::OverflowException);
    EXPECT_THROW(NumberText::ParseFloat("abc"), Game::FormatException);
}

TEST(NumberTextTest, ReadsTruthValuesInAnyCase)
{
    // Only the two words count, in any case and with blanks around them; numbers and short forms
    // are refused.
    EXPECT_EQ(NumberText::TryParseBool("True"), true);
    EXPECT_EQ(NumberText::TryParseBool(" FALSE\t"), false);
    EXPECT_EQ(NumberText::TryParseBool("tRuE"), true);
    EXPECT_EQ(NumberText::TryParseBool("1"), std::nullopt);
    EXPECT_EQ(NumberText::TryParseBool("yes"), std::nullopt);
    EXPECT_EQ(NumberText::TryParseBool(""), std::nullopt);
    EXPECT_THROW(NumberText::ParseBool("t"), Game::FormatException);
}
