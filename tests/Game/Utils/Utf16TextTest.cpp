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

} // namespace
} // namespace TestSupport
