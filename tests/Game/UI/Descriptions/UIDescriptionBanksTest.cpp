/*
 * Follows descriptions from JSON text to the banks that serve them by kind, and on to the manager
 * that fills its banks from folders under the resources root. Bad input is meant to cost little: a
 * duplicate is dropped with a warning, a faulty file keeps the records before its fault, and the
 * files after it are still read. A bank's Parse returns its faults as strings, while the manager
 * logs them as errors and stays uninitialized. The bank tests pass their texts in directly; the
 * manager tests write files to a temporary folder.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Descriptions/UIDescriptionBanks.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::AbilityUIDescriptionBank;
using Text = AbilityUIDescriptionBank::Text;

// Two valid records that several tests share, so they add 2 to a bank's count. The first lists
// level 2 before level 1 and leaves out HasState; the second also leaves out HasHealing and has no
// levels.
constexpr const char* twoKinds = R"([
  {"Kind": "ab_punch", "HasDamage": true, "HasHealing": true, "Expressions": ["s.damage", "s.cooldown#s"],
   "Levels": [{"Level": 2, "Description": "punch_2", "WhatsNew": "punch_new_2"},
              {"Level": 1, "Description": "punch_1", "WhatsNew": "punch_new_1"}]},
  {"Kind": "pas_skin", "HasDamage": false, "Expressions": [], "Levels": []}
])";

TEST(UIDescriptionBankTest, ReadsEveryFieldInFileOrderWithTheOptionalFlagsFalse)
{
    AbilityUIDescriptionBank bank;
    // Each Text pairs a name, which the errors quote, with the JSON itself. An empty array is
    // valid and yields neither records nor errors.
    const std::vector<Text> texts{{"a", twoKinds}, {"empty", "[]"}};
    EXPECT_TRUE(bank.Parse(texts).empty());
    ASSERT_EQ(bank.Count(), 2);
    const auto punch = bank.Get("ab_punch");
    EXPECT_TRUE(punch->HasDamage);
    EXPECT_FALSE(punch->HasState);
    EXPECT_TRUE(punch->HasHealing);
    EXPECT_EQ(punch->Expressions, (std::vector<std::string>{"s.damage", "s.cooldown#s"}));
    ASSERT_EQ(punch->Levels.size(), 2u);
    // Levels keep the order of the file and are not sorted, so index 0 holds level 2.
    EXPECT_EQ(punch->Levels[0].Level, 2);
    EXPECT_EQ(punch->Levels[0].Description, "punch_2");
    EXPECT_EQ(punch->Levels[1].WhatsNew, "punch_new_1");
    const auto skin = bank.Get("pas_skin");
    EXPECT_FALSE(skin->HasDamage);
    EXPECT_FALSE(skin->HasState);
    EXPECT_FALSE(skin->HasHealing);
    EXPECT_TRUE(skin->Levels.empty());

    // A new parse starts from an empty bank.
    EXPECT_TRUE(bank.Parse(std::vector<Text>{{"empty", "[]"}}).empty());
    EXPECT_EQ(bank.Count(), 0);
}

TEST(UIDescriptionBankTest, AKindDescribedTwiceKeepsTheEntryReadFirstWithOneWarning)
{
    LogCapture log;
    AbilityUIDescriptionBank bank;
    // The flags and expressions differ between the two records, so the check on HasDamage can tell
    // which of them was kept.
    const std::vector<Text> texts{
        {"first", R"([{"Kind": "ab_x", "HasDamage": true, "Expressions": ["1"], "Levels": []}])"},
        {"second", R"([{"Kind": "ab_x", "HasDamage": false, "Expressions": ["2"], "Levels": []}])"}};
    // A duplicate is not a fault: Parse returns no error for it and the warning in the log is the
    // sole trace.
    EXPECT_TRUE(bank.Parse(texts).empty());
    EXPECT_EQ(bank.Count(), 1);
    EXPECT_TRUE(bank.Get("ab_x")->HasDamage);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "UIDescriptionBank: dublicate desc: ab_x"), 1);
}

TEST(UIDescriptionBankTest, AMissingKindFailsGetAndWarnsInTryGet)
{
    LogCapture log;
    AbilityUIDescriptionBank bank;
    // EXPECT_THROW looks at the type alone, so the inner catch compares the message and then
    // rethrows for the outer check.
    EXPECT_THROW(
        {
            try {
                (void)bank.Get("ab_none");
            } catch (const Game::KeyNotFoundException& error) {
                EXPECT_STREQ(error.what(), "UIDescriptionBank: Not found item with kind: ab_none");
                throw;
            }
        },
        Game::KeyNotFoundException);
    // TryGet gives null and logs the same message that Get throws.
    EXPECT_EQ(bank.TryGet("ab_none"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "UIDescriptionBank: Not found item with kind: ab_none"));
}

TEST(UIDescriptionBankTest, TheFamilyBankNamesEveryDuplicateInOneWarning)
{
    LogCapture log;
    Game::StateUIDescriptionBank bank;
    Game::StateUIDescription a;
    a.Kind = "st_a";
    a.Expressions = {"1"};
    Game::StateUIDescription b;
    b.Kind = "st_b";
    // Same kind as the first record but another expression, which shows below that the first one
    // wins.
    Game::StateUIDescription again = a;
    again.Expressions = {"2"};
    // Both kinds come twice. Two records stay, and the repeated kinds are gathered into a single
    // warning, in contrast to Parse, which names the kind in a message of its own.
    bank.Add({a, b, again, b});
    EXPECT_EQ(bank.Count(), 2);
    EXPECT_EQ(bank.Get("st_a")->Expressions, std::vector<std::string>{"1"});
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "UIDescriptionBank: has duplicateKeys:\nst_a\nst_b"), 1);
}

TEST(UIDescriptionBankTest, TheLowerCaseParsersReadTheirFields)
{
    // The list parser is built from the parser of one element, which it applies to each member of
    // the array.
    const Game::StateUIDescriptionsParser states{Game::StateUIDescriptionParser{}};
    const auto parsed = states.Parse(nlohmann::json::parse(R"([{"kind": "st_a", "expressions": ["s.x"]}])"));
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].Kind, "st_a");
    EXPECT_EQ(parsed[0].Expressions, std::vector<std::string>{"s.x"});
    const auto line = Game::OnyraAbilityLineUIDescriptionParser{}.Parse(
        nlohmann::json::parse(R"({"mark": "s_stun", "text": "t", "tab": true})"));
    EXPECT_EQ(line.Mark, "s_stun");
    EXPECT_TRUE(line.Tab);
    // The level parser is built from a line parser, yet this text has no lines and still parses.
    // Its keys start with capitals, unlike those of the two parsers above.
    const auto level = Game::ActiveAbilityLevelUIDescriptionParser{Game::ActiveAbilityLineUIDescriptionParser{}}.Parse(
        nlohmann::json::parse(R"({"Level": 3, "Description": "d", "WhatsNew": "w"})"));
    EXPECT_EQ(level.Level, 3);
    EXPECT_EQ(level.WhatsNew, "w");
}

// One faulty array element and the part of the error text that points at its field; name becomes
// part of the test's name.
struct MalformedCase {
    std::string name;
    std::string element;
    // What the error names besides the file and the element's index.
    std::string place;
};

class MalformedFileTest : public ::testing::TestWithParam<MalformedCase> {};

// A fault in one file keeps what the file gave before it, names the file, the element and the field, and the
// files after it are still read.
TEST_P(MalformedFileTest, TheFaultIsNamedAndTheOtherFilesAreStillRead)
{
    const MalformedCase& c = GetParam();
    AbilityUIDescriptionBank bank;
    // A valid record goes in front of the faulty one, so the fault sits at index 1 and there is
    // something before it to keep.
    const std::string broken =
        R"([{"Kind": "ab_before", "HasDamage": true, "Expressions": [], "Levels": []}, )" + c.element + "]";
    const std::vector<Text> texts{{"UIDescriptions/Abilities/broken", broken},
                                  {"UIDescriptions/Abilities/later", twoKinds}};
    const std::vector<std::string> errors = bank.Parse(texts);
    // One fault gives one error, and the intact file after it adds none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'UIDescriptions/Abilities/broken'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("element 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.place), std::string::npos) << errors[0];
    // One record from before the fault plus the two of the later file: ab_before, ab_punch and
    // pas_skin.
    EXPECT_EQ(bank.Count(), 3);
    EXPECT_NE(bank.TryGet("ab_before"), nullptr);
    EXPECT_NE(bank.TryGet("pas_skin"), nullptr);
}

// The cases cover absent fields, wrong types and an element that is no object at all. Nested
// places are written as a path with an index, such as Levels[0].WhatsNew, and a number given as
// the text "1" is not taken for an integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedFileTest,
    ::testing::Values(
        MalformedCase{"no kind", R"({"HasDamage": true, "Expressions": [], "Levels": []})", "'Kind': missing"},
        MalformedCase{"damage flag of text", R"({"Kind": "k", "HasDamage": "yes", "Expressions": [], "Levels": []})",
                      "'HasDamage': not a boolean"},
        MalformedCase{"state flag of number",
                      R"({"Kind": "k", "HasDamage": true, "HasState": 1, "Expressions": [], "Levels": []})",
                      "'HasState': not a boolean"},
        MalformedCase{"expression of number", R"({"Kind": "k", "HasDamage": true, "Expressions": [3], "Levels": []})",
                      "'Expressions[0]': not a string"},
        MalformedCase{"no levels", R"({"Kind": "k", "HasDamage": true, "Expressions": []})", "'Levels': missing"},
        MalformedCase{"level without whats new",
                      R"({"Kind": "k", "HasDamage": true, "Expressions": [],
                          "Levels": [{"Level": 1, "Description": "d"}]})",
                      "'Levels[0].WhatsNew': missing"},
        MalformedCase{"level of text",
                      R"({"Kind": "k", "HasDamage": true, "Expressions": [],
                          "Levels": [{"Level": "1", "Description": "d", "WhatsNew": "w"}]})",
                      "'Levels[0].Level': not an integer"},
        MalformedCase{"element not an object", R"("ab_text")", "'Kind': the element is not an object"}),
    NamedCase{});

TEST(UIDescriptionBankTest, ATextThatIsNoArrayOrNoJsonIsNamedAndSkipped)
{
    AbilityUIDescriptionBank bank;
    // The first text is valid JSON with an object at its root, the second breaks off in the middle
    // of a record, and the third is intact and must still give its two records.
    const std::vector<Text> texts{{"object", R"({"Kind": "ab_x"})"}, {"cut", R"([{"Kind": )"}, {"good", twoKinds}};
    const auto errors = bank.Parse(texts);
    // Errors come in the order of the texts, which is why they can be checked by index.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'object': not an array"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'cut'"), std::string::npos) << errors[1];
    EXPECT_EQ(bank.Count(), 2);
}

// Gives the manager an empty resources folder that a test can fill. root is built from
// resources.Path(), so resources has to be declared before it.
class UIDescriptionsManagerInitTest : public ::testing::Test {
protected:
    // The manager is reached through a singleton, so it is cleared here to keep one test's banks
    // and state out of the next.
    void TearDown() override { Game::ObjectSingletonsContainer::ClearAll(); }

    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
    LogCapture log;
};

TEST_F(UIDescriptionsManagerInitTest, EmptyFoldersWarnAndLeaveTheBanksEmpty)
{
    auto& manager = Game::UIDescriptionsManager::Singleton();
    manager.Init();
    // Empty folders bring warnings but no error, so the manager still counts as initialized.
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.PetAbilityUIDescriptionBank().Count(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "No UIDescriptions configs for pet abilities"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "No UIDescriptions configs for OnyraSkills"));
}

TEST_F(UIDescriptionsManagerInitTest, AMalformedFileIsAnErrorTheOthersAreReadAndTheManagerIsNotInitialized)
{
    // The flag is the number 1, which is not accepted as a boolean. The fault is in the first
    // element, so this file adds nothing to the bank.
    WriteFile(resources.Path() / "UIDescriptions" / "Abilities" / "a.json",
              R"([{"Kind": "ab_a", "HasDamage": 1, "Expressions": [], "Levels": []}])");
    WriteFile(resources.Path() / "UIDescriptions" / "Abilities" / "b.json", twoKinds);
    WriteFile(resources.Path() / "UIDescriptions" / "OnyraSkills" / "cards.json",
              R"([{"Kind": "oc_fire", "HasDamage": true, "Expressions": [], "Levels": []}])");
    auto& manager = Game::UIDescriptionsManager::Singleton();
    manager.Init();
    EXPECT_FALSE(manager.IsInitialized());
    // Both records come from b.json, read although a.json failed; the other folder is not affected
    // either.
    EXPECT_EQ(manager.PetAbilityUIDescriptionBank().Count(), 2);
    EXPECT_EQ(manager.OnyraSkillUIDescriptionBank().Count(), 1);
    // The error names the file by its path below the resources root, without the extension.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "'UIDescriptions/Abilities/a', element 0, field 'HasDamage': not a boolean"));

    // With the fault gone, a second Init on the same manager succeeds, so an earlier failure does
    // not stick.
    WriteFile(resources.Path() / "UIDescriptions" / "Abilities" / "a.json", "[]");
    manager.Init();
    EXPECT_TRUE(manager.IsInitialized());
}

} // namespace
} // namespace TestSupport
