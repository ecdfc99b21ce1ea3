/*
 * Runs description texts through the manager's formatter and compares the finished strings. A text
 * holds placeholders: EXP ones pick a formula by position from the record, and others put in a
 * translated name, coloured for pets, abilities and states. Formulas read s. values at the asked
 * level, sp. values one level below and p. values from the character. What cannot be worked out
 * must leave readable text and a warning, never stop the rest. The fixture supplies small language
 * and colour files and a table of arguments.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::AbilityUIDescription;
using Game::UIDescriptionsManager;
using Value = Game::BattleCommon::VariadicValue;

class UIDescriptionsManagerTest : public ::testing::Test {
protected:
    // The files must be in place before the translator is initialized, since Init reads the
    // language from the resources root.
    void SetUp() override
    {
        // The unit starts with a space, which is where the gap in "1.5 sec" comes from.
        WriteFile(
            resources.Path() / "Localization" / "LangEN.json",
            R"({"sec": " sec", "title": "Title", "un_bear": "bear", "ab_punch": "punch", "state_protected": "protected",
                      "state_bleeding": "bleeding"})");
        // Each colour has one channel pattern of its own, so the expected tags show which key was
        // used: red is FF0000FF, green 00FF00FF, blue 0000FFFF and yellow FFFF00FF.
        WriteFile(resources.Path() / "ColorsBank.asset", R"({"items": [
            {"id": "pet", "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "keys": ["pet"]},
            {"id": "ab", "color": {"r": 0, "g": 1, "b": 0, "a": 1}, "keys": ["ab_desc"]},
            {"id": "good", "color": {"r": 0, "g": 0, "b": 1, "a": 1}, "keys": ["state_positive"]},
            {"id": "bad", "color": {"r": 1, "g": 1, "b": 0, "a": 1}, "keys": ["state_negative"]}]})");
        Game::Translator::Singleton().Init("EN");
    }
    void TearDown() override { Game::ObjectSingletonsContainer::ClearAll(); }

    // Arguments by (name, level); asked levels are noted.
    UIDescriptionsManager::Context MakeContext(int level = 1, Game::BattleCommon::VariadicArgs petArgs = {})
    {
        // The lookup captures this, so arguments put in the table later are seen, but the context
        // must not outlive the fixture.
        return UIDescriptionsManager::Context(
            "ab_test", level,
            [this](std::string_view key, int at) -> std::optional<Value> {
                askedLevels.push_back(at);
                const auto it = args.find({std::string(key), at});
                // An argument that is not in the table is reported as having no value, which the
                // tests of failing formulas rely on.
                if (it == args.end()) return std::nullopt;
                return it->second;
            },
            std::move(petArgs));
    }

    // Wraps the formulas in a record and formats the text at the given level; the position in
    // expressions is the number in __EXP_n__.
    std::string Format(const std::string& text, std::vector<std::string> expressions, int level = 1)
    {
        AbilityUIDescription record;
        record.Kind = "ab_test";
        record.Expressions = std::move(expressions);
        return UIDescriptionsManager::Singleton().GetFormattedDescription(MakeContext(level), text, &record);
    }

    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
    std::map<std::pair<std::string, int>, Value> args;
    std::vector<int> askedLevels;
};

TEST_F(UIDescriptionsManagerTest, FormulasOverLevelArgumentsWithEachFormatter)
{
    LogCapture log;
    args[{"damage", 1}] = 10;
    args[{"damage", 0}] = 4;
    args[{"third", 1}] = 1.0f / 3.0f;
    // Rows that do not use s.v carry 0 as a filler. With damage 10 at level 1 and 4 at level 0,
    // s.damage-sp.damage gives 6. The # directives shape the result: % multiplies by 100, and 12.5
    // comes out as 12, not 13; ! rounds to two decimals; s divides by 1000 and adds the unit, so
    // 1500 gives 1.5 sec, while 999.9 rounds to 1.0 and keeps its decimal.
    const struct {
        const char* formula;
        Value value;
        const char* text;
    } cases[] = {
        {"s.damage*2", 0, "Deals 20 damage"},
        {"2*s.damage", 0, "Deals 20 damage"},
        {"s.damage-sp.damage", 0, "Deals 6 damage"},
        {"1/3", 0, "Deals 0.333333333333333 damage"},
        {"s.v#%", 0.125f, "Deals 12% damage"},
        {"s.v#%", 0.135f, "Deals 14% damage"},
        {"s.v#!", 0.125f, "Deals 0.13 damage"},
        {"s.v#s", 1500, "Deals 1.5 sec damage"},
        {"s.v#s", 2000, "Deals 2 sec damage"},
        {"s.v#s", 999.9f, "Deals 1.0 sec damage"},
        {"s.v*1.5", 2, "Deals 3 damage"},
    };
    for (const auto& c : cases) {
        // Replaces the value of the previous row before the text is formatted.
        args[{"v", 1}] = c.value;
        EXPECT_EQ(Format("Deals __EXP_0__ damage", {c.formula}), c.text) << c.formula;
    }
    EXPECT_TRUE(log.records.empty());
}

TEST_F(UIDescriptionsManagerTest, ThePreviousLevelIsAskedForSp)
{
    args[{"damage", 0}] = 3;
    EXPECT_EQ(Format("__EXP_0__", {"sp.damage"}, 1), "3");
    // At level 1 the formula asks for level 0 and nothing else; the current level is not read when
    // no s. value is used.
    EXPECT_EQ(askedLevels, std::vector<int>{0});
}

TEST_F(UIDescriptionsManagerTest, AFormulaThatCannotBeCalculatedShowsWithItsValuesFilledIn)
{
    LogCapture log;
    // A value that is not found is filled in as its own name with a question mark, so the reader
    // sees ?s.x*2 in place of the number.
    EXPECT_EQ(Format("a __EXP_0__ b", {"s.x*2"}), "a ?s.x*2 b");
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Cannot calculate expression, result:?s.x*2;\nException:\nCannot calc exp, IsNaN, "
                               "error message:"),
              std::string::npos);
    log.records.clear();
    // Division by zero is told apart from a result that is not a number, and the formula itself is
    // shown.
    EXPECT_EQ(Format("__EXP_0__", {"1/0"}), "1/0");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Cannot calc exp, IsInfinity, error message:"));
    log.records.clear();
    args[{"k", 1}] = 2;
    // An unknown directive does not spoil the result: the plain value 2 is shown and the directive
    // is named in the warning.
    EXPECT_EQ(Format("__EXP_0__", {"s.k#q"}), "2");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "unknown directive <q> in exp s.k#q"));
}

TEST_F(UIDescriptionsManagerTest, PlaceholdersThatCannotBeWorkedOutStayWithAWarningAndTheRestGoesOn)
{
    LogCapture log;
    const struct {
        const char* text;
        const char* formula;
    } cases[] = {
        {"__EXP_1__", "1"},           // no formula at that position
        {"__EXP_abc__", "1"},         // not a position
        {"__EXP_0__", "s.k#"},        // a formula ending in "#"
        {"__EXP_0__", "p.power"},     // no such value of the character
        {"__STATE_protected__", "1"}, // no game dictionary
    };
    for (const auto& c : cases) {
        log.records.clear();
        // The valid placeholder behind the broken one must still turn into Title, which shows that
        // formatting goes on after a failure.
        EXPECT_EQ(Format(std::string("x ") + c.text + " __KEY_title__", {c.formula}),
                  std::string("x ") + c.text + " Title")
            << c.text;
        const auto warnings = log.Messages(Engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(
            warnings[0].find(std::string("Cannot format placeholder, kind='ab_test', placeholder='") + c.text + "'"),
            std::string::npos)
            << warnings[0];
    }
    // Without a record.
    log.records.clear();
    // A null record is allowed; the placeholder stays because there is no formula to take.
    EXPECT_EQ(UIDescriptionsManager::Singleton().GetFormattedDescription(MakeContext(), "__EXP_0__", nullptr),
              "__EXP_0__");
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

TEST_F(UIDescriptionsManagerTest, NamesAreTranslatedAndColoured)
{
    // State names need the game dictionary, because its negative flag chooses between the two
    // state colours. The first state leaves the flag unset and counts as positive.
    PGameDictionary data;
    auto* positive = data.add_battlestateconfigitems();
    positive->set_kind("protected");
    auto* negative = data.add_battlestateconfigitems();
    negative->set_kind("bleeding");
    negative->set_isnegative(true);
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(data));

    // The pet's name is put in capitals, while the names of abilities and states keep their case.
    EXPECT_EQ(Format("__PET_un_bear__ uses __AB_punch__: __STATE_protected__, __STATE_bleeding__", {}),
              "<#FF0000FF>BEAR</color> uses <#00FF00FF>punch</color>: <#0000FFFF>protected</color>, "
              "<#FFFF00FF>bleeding</color>");
    // Unknown tags and small letters stay as written.
    EXPECT_EQ(Format("__FOO_x__ __key_title__ __KEY_Title__", {}), "__FOO_x__ __key_title__ __KEY_Title__");
    // A missing translation shows as its key.
    EXPECT_EQ(Format("__KEY_none__", {}), "#none");
}

TEST_F(UIDescriptionsManagerTest, CharacterValuesFillP)
{
    Game::BattleCommon::VariadicArgs pet;
    // The character's values come with the context, not from the level table: 12*0.5 gives 6.
    pet.Add("strength", 12);
    AbilityUIDescription record;
    record.Expressions = {"p.strength*0.5"};
    EXPECT_EQ(UIDescriptionsManager::Singleton().GetFormattedDescription(MakeContext(1, pet), "__EXP_0__", &record),
              "6");
}

} // namespace
} // namespace TestSupport
