/*
 * Checks the patterns that find variables and placeholders in description texts, and the helpers
 * that use them. A pattern is built as text with named groups; the helpers then either extract one
 * group or replace each match with a value looked up by name. The last test covers the records
 * read from JSON.
 */
#include <gtest/gtest.h>

#include "Engine/Text/NamedRegex.h"
#include "Game/UIBase/NamedPatterns/NamedPatternUtils.h"
#include "Game/UIBase/NamedPatterns/NamedPatternsCollection.h"
#include "Game/UIBase/NamedPatterns/OnyraAbilityUIDescriptions.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

namespace Patterns = Game::NamedPatternsCollection;
namespace Utils = Game::NamedPatternUtils;

TEST(NamedPatternsTest, PatternsAreTheirFormatsFilled)
{
    EXPECT_EQ(Patterns::CurrentStorageVariable(), R"(s\.(?<value>\w+))");
    EXPECT_EQ(Patterns::PrevStorageVariable(), R"(sp\.(?<value>\w+))");
    EXPECT_EQ(Patterns::StateVariable(), R"(state_(?<kind>\w+)\.(?<arg>\w+))");
    EXPECT_EQ(Patterns::ExpTranslatorKey(), R"(__EXP_(?<value>\d+)__)");
    EXPECT_EQ(Patterns::KeyTranslatorKey(), R"(__KEY_(?<value>\w+)__)");
    // The level is written into the prefix, so each level has a pattern of its own.
    EXPECT_EQ(Patterns::LevelStorageVariable(3), R"(s3\.(?<value>\w+))");
}

TEST(NamedPatternsTest, ExtractReadsTheNamedGroups)
{
    const std::string variable = "state_poison.damage*2";
    EXPECT_EQ(Utils::ExtractSubstring(variable, Patterns::StateVariable(), Patterns::StateKindFieldName), "poison");
    // The group takes word characters only, so it ends before the "*2".
    EXPECT_EQ(Utils::ExtractSubstring(variable, Patterns::StateVariable(), Patterns::StateArgumentFieldName), "damage");
    // No match gives an empty string here, while ExtractNumber below throws.
    EXPECT_EQ(Utils::ExtractSubstring("nothing", Patterns::StateVariable(), "kind"), "");
    // With no group named, the one called "value" is read.
    EXPECT_EQ(Utils::ExtractSubstring("a __KEY_title__ b", Patterns::KeyTranslatorKey()), "title");
    EXPECT_EQ(Utils::ExtractNumber("x __EXP_12__", Patterns::ExpTranslatorKey()), 12);
    EXPECT_THROW((void)Utils::ExtractNumber("no placeholder", Patterns::ExpTranslatorKey()), Game::FormatException);
    // The pattern does match this time, but "abc" is not a number, which gives the same exception
    // as no match.
    EXPECT_THROW((void)Utils::ExtractNumber("__KEY_abc__", Patterns::KeyTranslatorKey()), Game::FormatException);
}

TEST(NamedPatternsTest, TheLevelPatternMatchesItsLevelOnly)
{
    const Engine::NamedRegex level2(Patterns::LevelStorageVariable(2));
    // The search finds the variable anywhere in the text, here after "1+".
    const auto match = level2.Find("1+s2.damage");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Group("value"), "damage");
    EXPECT_FALSE(level2.Find("1+s3.damage"));
}

TEST(NamedPatternsTest, ReplaceFindsLowerCaseKeysAndWarnsOnMissingOnes)
{
    TestSupport::LogCapture log;
    const Utils::Values values{{"damage", "20"}, {"dam", "1"}};
    // The name is put in lower case before the lookup, so the keys of the values must be lower
    // case. The result is still text: "20*2" is not calculated.
    EXPECT_EQ(Utils::Replace("s.Damage*2", Patterns::CurrentStorageVariable(), values), "20*2");
    EXPECT_TRUE(log.records.empty());
    // A missing key leaves a question mark and the lower-case name in the text, and the rest is
    // kept, so the gap can be seen on screen.
    EXPECT_EQ(Utils::Replace("s.Crit+1", Patterns::CurrentStorageVariable(), values), "?crit+1");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "Cannot replace, because not found key: 'crit', input: 's.Crit+1'"));
}

TEST(NamedPatternsTest, ReplaceChangesOnlyTheMatchedTextLiterally)
{
    TestSupport::LogCapture log;
    const Utils::Values values{{"damage", "20"}, {"dam", "1"}, {"a", "7"}};
    // The shorter name does not eat the start of the longer one.
    EXPECT_EQ(Utils::Replace("s.dam+s.damage", Patterns::CurrentStorageVariable(), values), "1+20");
    // A point in a matched variable is a point, not any character.
    EXPECT_EQ(Utils::Replace("s.a+sXa", Patterns::CurrentStorageVariable(), values), "7+sXa");
    EXPECT_EQ(Utils::Replace("no variables", Patterns::CurrentStorageVariable(), values), "no variables");
}

TEST(NamedPatternsTest, SpecialSkillRecordsReadTheirJsonFields)
{
    // JSON names are case-sensitive, and the two records differ: this one has capitalised fields,
    // the line record lower-case ones.
    const auto level = nlohmann::json::parse(R"({"Level": 2, "Description": "d_2", "WhatsNew": "w_2"})")
                           .get<Game::OnyraAbilityLevelUIDescription>();
    EXPECT_EQ(level.Level, 2);
    EXPECT_EQ(level.Description, "d_2");
    EXPECT_EQ(level.WhatsNew, "w_2");
    const auto line =
        nlohmann::json::parse(R"({"mark": "*", "text": "t", "tab": true})").get<Game::OnyraAbilityLineUIDescription>();
    EXPECT_EQ(line.Mark, "*");
    EXPECT_EQ(line.Text, "t");
    EXPECT_TRUE(line.Tab);
}
