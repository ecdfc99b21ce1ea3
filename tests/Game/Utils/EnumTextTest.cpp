#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "Game/Utils/EnumText.h"

namespace {

constexpr Game::EnumMember members[] = {{"Range", 0}, {"Melee", 1}, {"Self", 2}};

} // namespace

TEST(EnumTextTest, NamesInAnyCaseAndDeclaredNumbers)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Melee", 1},
        {"MELEE", 1},
        {" self\t", 2},
        {"2", 2},
        {"+0", 0},
        {" 1 ", 1},
        // A number that names no member would reach code that handles no such value.
        {"7", std::nullopt},
        {"-1", std::nullopt},
        {"1x", std::nullopt},
        {"melee2", std::nullopt},
        {"", std::nullopt},
        {"Range,Melee", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Game::ParseEnumText(members, text), expected) << text;
}
