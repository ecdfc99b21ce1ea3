/*
 * Searches short texts with NamedRegex and reads the matches back by position, whole text and
 * group name. Failure has two forms: a search or optional group that finds nothing gives an empty
 * result, while a bad pattern or unknown group name throws std::invalid_argument.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/Text/NamedRegex.h"

using Engine::NamedRegex;

TEST(NamedRegexTest, NamedGroupsCaptureTheirPart)
{
    const NamedRegex regex(R"(state_(?<kind>\w+)\.(?<arg>\w+))");
    const auto match = regex.Find("x state_poison.damage y");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Position(), 2u);
    EXPECT_EQ(match->Text(), "state_poison.damage");
    EXPECT_EQ(match->Group("kind"), "poison");
    EXPECT_EQ(match->Group("arg"), "damage");
    // Groups are numbered from 1 by their opening bracket, so "kind" is 1 and "arg" is 2.
    EXPECT_EQ(regex.GroupNumber("arg"), 2u);
    EXPECT_FALSE(regex.GroupNumber("none"));
    EXPECT_THROW((void)match->Group("none"), std::invalid_argument);
    EXPECT_FALSE(regex.Find("nothing here"));
}

TEST(NamedRegexTest, FindAllGoesLeftToRightWithoutOverlapAndPastEmptyMatches)
{
    const NamedRegex words(R"((?<value>\w+))");
    const auto found = words.FindAll("s.a + p.bb");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].Text(), "s");
    EXPECT_EQ(found[3].Text(), "bb");

    const NamedRegex maybe("x*");
    // "x*" matches nothing at offsets 0, 1 and 2, the end included. The search must step on after
    // an empty match or it would never finish.
    EXPECT_EQ(maybe.FindAll("ab").size(), 3u);
    // \w takes letters beyond ASCII as whole characters.
    const auto cyrillic = words.FindAll("урон 5");
    ASSERT_EQ(cyrillic.size(), 2u);
    EXPECT_EQ(cyrillic[0].Text(), "урон");
}

TEST(NamedRegexTest, AnOptionalGroupThatTookNoPartIsEmpty)
{
    const NamedRegex regex(R"(a(?<b>b)?c)");
    const auto match = regex.Find("ac");
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->Group("b"));
}

TEST(NamedRegexTest, ABrokenPatternFailsNamingIt)
{
    try {
        NamedRegex regex("(?<value>\\d+");
        // Reached only if the constructor did not throw; the pattern lacks its closing bracket.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("(?<value>\\d+"), std::string::npos);
    }
}
