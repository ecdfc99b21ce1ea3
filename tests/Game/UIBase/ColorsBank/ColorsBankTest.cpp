/*
 * Covers the colour bank and the manager that uses it to recolour rich text. The bank finds a
 * colour by key in item order, and some keys are themselves instructions of the form "override X
 * for Y", which the manager turns into replacements of one item's colour tag by another's. Most
 * tests use a small bank built in memory; the last two load one from a resources folder through
 * the manager's shared instance.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/ColorsBank/ColorsBankManager.h"
#include "Game/UIBase/ColorsBank/ScriptableColorsBank.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Engine::Color;
using Game::ColorsBankManager;
using Game::ScriptableColorsBank;
using Game::SerializableColorsBankItem;

// The data carries the edge cases: "pet" belongs to both gold and blue, one override has doubled
// spaces, and one names an item "ghost" that does not exist.
std::shared_ptr<ScriptableColorsBank> Bank()
{
    return std::make_shared<ScriptableColorsBank>(std::vector<SerializableColorsBankItem>{
        {"gold", Color(1, 0.8f, 0, 1), {"pet", "ab_desc"}},
        {"blue", Color(0, 0, 1, 1), {"state_positive", "pet"}},
        {"red", Color(1, 0, 0, 1), {"override gold for skill", "override  blue  for skill", "override gold for pet"}},
        {"grey", Color(0.5f, 0.5f, 0.5f, 0.5f), {"override ghost for skill"}},
    });
}

class ColorsBankTest : public ::testing::Test {
protected:
    // Drops the bank loaded through the manager, so the next test loads from its own resources
    // folder.
    void TearDown() override { Game::ObjectSingletonsContainer::ClearAll(); }
};

TEST_F(ColorsBankTest, TheFirstItemWithTheWholeKeyWins)
{
    const auto bank = Bank();
    EXPECT_EQ(bank->Get("pet"), Color(1, 0.8f, 0, 1));
    EXPECT_EQ(bank->Get("state_positive"), Color(0, 0, 1, 1));
    // Starts as white so that the failed lookup can be seen to overwrite it with the clear colour.
    Color color = Color::White();
    EXPECT_FALSE(bank->TryGet("Pet", color));
    EXPECT_EQ(color, Color::Clear());
    // The beginning of an existing key is not enough for a match.
    EXPECT_FALSE(bank->TryGet("state_", color));
    EXPECT_TRUE(bank->TryGet("ab_desc", color));
    EXPECT_EQ(color, Color(1, 0.8f, 0, 1));
    try {
        (void)bank->Get("nothing");
        FAIL();
    } catch (const Game::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Not found item with key: nothing");
    }
    // An empty key is an error for both calls: TryGet throws too, instead of returning false.
    EXPECT_THROW((void)bank->Get(""), Game::ArgumentNullException);
    EXPECT_THROW((void)bank->TryGet("", color), Game::ArgumentNullException);
}

TEST_F(ColorsBankTest, SortOrdersItemsByIdAndTheirKeys)
{
    auto bank = Bank();
    // Sorts both levels: the items become blue, gold, grey, red, and the keys inside an item are
    // ordered as well. This can change which item answers a shared key.
    bank->Sort();
    const auto items = bank->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->Id(), "blue");
    EXPECT_EQ(items[3]->Id(), "red");
    EXPECT_EQ(items[0]->Keys(), (std::vector<std::string>{"pet", "state_positive"}));
    // Sorted, blue comes first and so now answers "pet".
    EXPECT_EQ(bank->Get("pet"), Color(0, 0, 1, 1));
}

TEST_F(ColorsBankTest, OverridesRewriteEveryTagOfTheOldColourForTheirKindOnly)
{
    LogCapture log;
    const ColorsBankManager manager(Bank());
    // The tags are the items' colours in hex: gold has 0.8 green, and 0.8 x 255 = 204 = CC, giving
    // FFCC00FF.
    const std::string text = "<#FFCC00FF>Bear</color> and <#0000FFFF>Wolf</color>, <#FFCC00FF>again</color>";
    // For skills both gold and blue turn red, which also shows that the doubled spaces in the blue
    // override are accepted.
    EXPECT_EQ(manager.UseOverriddenColors("skill", text),
              "<#FF0000FF>Bear</color> and <#FF0000FF>Wolf</color>, <#FF0000FF>again</color>");
    // "override gold for pet" only.
    EXPECT_EQ(manager.UseOverriddenColors("pet", text),
              "<#FF0000FF>Bear</color> and <#0000FFFF>Wolf</color>, <#FF0000FF>again</color>");
    // No override names "card", so the text comes back unchanged.
    EXPECT_EQ(manager.UseOverriddenColors("card", text), text);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "skip because null oldItem, oldId='ghost'"));
    // Components are clamped before conversion: 2.0 becomes FF and -1.0 becomes 00. The half is
    // rounded up, 127.5 to 128, which is 80.
    EXPECT_EQ(ColorsBankManager::Hex(Color(2.0f, -1.0f, 0.5f, 1.0f)), "FF0080FF");
}

TEST_F(ColorsBankTest, TheManagerLoadsTheAssetOnceAndNamesItsPathWhenMissing)
{
    TempFolder folder;
    ScopedResourcesRoot root(folder.Path());
    try {
        (void)ColorsBankManager::Bank();
        FAIL();
    } catch (const Game::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Not found scriptableColorsBank, path:ColorsBank");
    }
    // Written after the failed load and read by the next call, so a failure must not be
    // remembered. The colour has no alpha, which then counts as 1.
    WriteFile(folder.Path() / "ColorsBank.asset",
              R"({"items": [{"id": "pet", "color": {"r": 1, "g": 0.5, "b": 0}, "keys": ["pet"]}]})");
    EXPECT_EQ(ColorsBankManager::Bank().Get("pet"), Color(1, 0.5f, 0, 1));
}

TEST_F(ColorsBankTest, TheShippedBankHasTheKeysTheCodeAsksFor)
{
    // Uses the game's own resources, so removing or renaming one of these keys in the asset fails
    // here.
    ScopedResourcesRoot root(ShippedResources());
    Color color;
    for (const char* key : {"pet", "ab_desc", "state_positive", "state_negative"})
        EXPECT_TRUE(ColorsBankManager::Bank().TryGet(key, color)) << key;
}

} // namespace
} // namespace TestSupport
