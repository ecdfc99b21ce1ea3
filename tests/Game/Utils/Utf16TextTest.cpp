#include <string>

#include <gtest/gtest.h>

#include "Game/Utils/Utf16Text.h"

namespace TestSupport {
namespace {

using Game::Utf16Text;

TEST(Utf16TextTest, CountsUtf16UnitsAndCutsBetweenCharacters)
{
    struct Case {
        std::string text;
        std::size_t units;
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {"hello", 3, 5, "hel"},
        {"hello", 10, 5, "hello"},
        {"", 4, 0, ""},
        // Cyrillic: two bytes, one unit each.
        {"Привет", 2, 6, "Пр"},
        // Three-byte characters, one unit each.
        {"€€€", 2, 3, "€€"},
        // A character outside the basic plane counts two units and is never cut in half.
        {"a😀b", 2, 4, "a"},
        {"a😀b", 3, 4, "a😀"},
        // A stray continuation byte and a truncated sequence count one unit per byte and stay as they are.
        {"a\x80z", 2, 3, "a\x80"},
        {"ab\xD0", 3, 3, "ab\xD0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16Text::Length(c.text), c.length) << c.text;
        EXPECT_EQ(Utf16Text::Prefix(c.text, c.units), c.prefix) << c.text << " / " << c.units;
    }
}

TEST(Utf16TextTest, TheStringHashRunsOverUtf16UnitsInTwoAccumulators)
{
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    // "": 5381 + 5381 x 1566083941 (mod 2^32); "a": the first accumulator becomes 5381 x 33 ^ 97 = 177604.
    const Case cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"QCity1_Q1", -546053852},
        // Two-byte characters are one unit each; one outside the basic plane is two units.
        {"Пр", -815646701},
        {"😀", 1126268081},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Text::StringHash32(c.text), c.hash) << c.text;
    EXPECT_EQ(Utf16Text::Units("a😀"), (std::u16string{u'a', char16_t{0xD83D}, char16_t{0xDE00}}));
}

} // namespace
} // namespace TestSupport
