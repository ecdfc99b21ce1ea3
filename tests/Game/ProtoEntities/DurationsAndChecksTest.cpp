/*
 * Checks how texts become durations and which nicknames and kinds are accepted. Two duration
 * notations are covered: colon-separated parts with unit letters, summed to unsigned 32-bit
 * seconds, and TimeSpan texts turned into seconds plus nanoseconds. In both, malformed text and
 * values out of range raise different exceptions, so callers can tell them apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

namespace PE = Game::ProtoEntitiesExtensions;

TEST(DurationStringsTest, SumsTheUnitsOfEveryPart)
{
    // Parts may come in any order and a unit may repeat, since they are only added up: 86400 +
    // 7200 + 1800 = 95400. The last row is the largest whole number of days that fits in 32 bits,
    // as 49710 * 86400 = 4294944000.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"1d:2h:30m", 95400}, {"45s", 45}, {"30m:1d:2h", 95400},    {"1m:1m", 120}, {" 7 s", 7},
        {"+3h", 10800},       {"0d", 0},   {"49710d", 4294944000u},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(PE::StringToSeconds(text), seconds) << text;
}

TEST(DurationStringsTest, AnUnknownUnitIsLoggedAndSkippedButAMissingNumberFails)
{
    // Must exist before the call below, whose error message it has to catch.
    TestSupport::LogCapture log;
    EXPECT_EQ(PE::StringToSeconds("2w:5s"), 5u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected lastChar='w'"));

    // The number is read before the unit is looked at.
    EXPECT_THROW(PE::StringToSeconds(""), Game::FormatException);
    // The letter x is no known unit either, but without digits the part fails before its unit
    // could be logged and skipped.
    EXPECT_THROW(PE::StringToSeconds("2h:x"), Game::FormatException);
    // A trailing colon leaves an empty last part, which has no number.
    EXPECT_THROW(PE::StringToSeconds("2h:"), Game::FormatException);
    EXPECT_THROW(PE::StringToSeconds("h"), Game::FormatException);
    EXPECT_THROW(PE::StringToSeconds("-5s"), Game::FormatException);
    // Beyond 32 bits: in one part and in the sum. A wrapped total would be a short duration.
    EXPECT_THROW(PE::StringToSeconds("49711d"), Game::OverflowException);
    // Each part fits by itself; only the sum passes the limit, so the addition needs its own
    // check.
    EXPECT_THROW(PE::StringToSeconds("49710d:49710d"), Game::OverflowException);
    // This is 2^32, so the number is already too large before any unit is applied.
    EXPECT_THROW(PE::StringToSeconds("4294967296s"), Game::OverflowException);
}

TEST(DurationStringsTest, TimeSpanTexts)
{
    struct Case {
        const char* text;
        std::int64_t seconds;
        std::int32_t nanos;
    };
    // Two fields mean hours and minutes, and a dot before the first colon separates days. The
    // seventh fraction digit is 100 nanoseconds, the finest step. For a negative text both seconds
    // and nanos are negative, as a protobuf Duration requires.
    const Case cases[] = {
        {"01:30", 5400, 0},
        {"1.02:03:04", 93784, 0},
        {"-00:00:01.5", -1, -500000000},
        {" 0:0:0.0000001 ", 0, 100},
        {"3652499.23:59:59.9999999", 315575999999, 999999900},
        {"3652500.00:00", 315576000000, 0},
        {"+2:00", 7200, 0},
    };
    for (const auto& c : cases) {
        const auto duration = PE::CreateDuration(c.text);
        EXPECT_EQ(duration.seconds(), c.seconds) << c.text;
        EXPECT_EQ(duration.nanos(), c.nanos) << c.text;
    }
    for (const char* text : {"", "5", "1:", ":30", "1.2", "1:2:", "1:2:3.", "1:2 x", "a:b", "1::2"})
        EXPECT_THROW(PE::CreateDuration(text), Game::FormatException) << text;
    // These are well formed, but a field or the total is out of range: hour 24, minute or second
    // 60, eight fraction digits, or anything above exactly 3652500 days.
    for (const char* text :
         {"24:00", "1:60", "1:2:60", "0:0:0.12345678", "3652500.0:0:0.1", "3652500.0:01", "99999999999999999999.0:0"})
        EXPECT_THROW(PE::CreateDuration(text), Game::OverflowException) << text;
    try {
        PE::CreateDuration("x");
        FAIL();
    } catch (const Game::FormatException& e) {
        EXPECT_STREQ(e.what(), "String 'x' was not recognized as a valid TimeSpan.");
    }
}

TEST(ChecksTest, NicknamesCountUtf16Units)
{
    EXPECT_TRUE(PE::IsValidNickname("abc"));
    EXPECT_FALSE(PE::IsValidNickname("ab"));
    EXPECT_FALSE(PE::IsValidNickname(""));
    EXPECT_TRUE(PE::IsValidNickname(std::string(16, 'a')));
    // Together with the checks above this fixes the limits: 3 to 16 units, both ends included.
    EXPECT_FALSE(PE::IsValidNickname(std::string(17, 'a')));
    // Cyrillic letters are two bytes but one unit each; sixteen of them fit.
    std::string cyrillic;
    for (int i = 0; i < 16; ++i) cyrillic += "\xD0\x96";
    EXPECT_TRUE(PE::IsValidNickname(cyrillic));
    EXPECT_FALSE(PE::IsValidNickname(cyrillic + "a"));
    // A character beyond the basic plane counts two: eight of them are sixteen units, one is two.
    std::string emoji;
    for (int i = 0; i < 8; ++i) emoji += "\xF0\x9F\x98\x80";
    EXPECT_TRUE(PE::IsValidNickname(emoji));
    EXPECT_FALSE(PE::IsValidNickname(emoji + "a"));
    EXPECT_FALSE(PE::IsValidNickname("\xF0\x9F\x98\x80"));
    // One unit for the letter and two for the emoji make 3, just enough, while the emoji alone has
    // only 2.
    EXPECT_TRUE(PE::IsValidNickname("a\xF0\x9F\x98\x80"));
}

TEST(ChecksTest, Kinds)
{
    EXPECT_TRUE(PE::IsValidKind("un_bear"));
    EXPECT_FALSE(PE::IsValidKind("1abc"));
    EXPECT_FALSE(PE::IsValidKind("a b"));
    EXPECT_FALSE(PE::IsValidKind(""));
    // Digits are fine after the first character; it is a leading digit that is refused above.
    EXPECT_TRUE(PE::IsValidKind("a1"));
}
