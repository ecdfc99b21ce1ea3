/*
 * Checks how a shop row (kind, count, factor flag and tab) becomes the item shown to the player:
 * its type, icon, name, subtitle and description. The fixture puts together the three sources the
 * lookup draws on, namely design data, the English table and the current player. The tests then
 * walk through well-formed rows, odd input that yields a placeholder with a warning, and input
 * that throws. Items are compared as text made by the two Text helpers, and a log capture tells
 * the quiet paths from those that warn.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Shop/ProtoEntitiesExtensions.ShopItems.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace PE = Game::ProtoEntitiesExtensions;
using Game::ShopItemEntityType;

namespace {

// The quotes keep an empty string ('') apart from a missing value (none), which would look alike
// in a failure message.
std::string Text(const std::optional<std::string>& value)
{
    return value ? "'" + *value + "'" : "none";
}

// Every field, so that a failing case shows the whole item.
std::string Text(const PE::ShopItemInfo& item)
{
    // Both sides of a comparison pass through here, so a field left out of this format would no
    // longer be checked by any test using it.
    return fmt::format("{} {} {} {} '{}' {} {} {}", static_cast<int>(item.EntityType), Text(item.EntityKind),
                       item.BaseCardType ? PE::EnumName(*item.BaseCardType) : "none", Text(item.Icon), item.Name,
                       Text(item.Subtitle), Text(item.Description), Text(item.ParentEntityKind));
}

// The price is the same for all rows, as no expectation in these tests looks at it.
PShopItemInfo ShopRow(const std::string& kind, const std::string& view, const std::string& tab, bool isCountAsFactor,
                      float count)
{
    PShopItemInfo row;
    row.set_kind(kind);
    row.set_view(view);
    row.set_tab(tab);
    row.set_iscountasfactor(isCountAsFactor);
    row.set_count(count);
    row.set_price("10C");
    return row;
}

// The fixture's design data with a few shop rows, a player owning un_cat at level 1 (elixir capacity 200,
// energy capacity 100) and an English table.
class ShopItemsTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // A copy of the fixture's data is extended and then installed, so the rows must all be
        // added before it is moved away below.
        PGameDictionary data = designData;
        *data.add_shopiteminfoitems() = ShopRow("sh_gold_1", "sh_golds", "credits", false, 1500);
        *data.add_shopiteminfoitems() = ShopRow("sh_crystal_1", "sh_crystals_1", "crystals", false, 30);
        *data.add_shopiteminfoitems() = ShopRow("booster_charges_10", "sh_charges", "consumables", false, 10.7f);
        *data.add_shopiteminfoitems() = ShopRow("elixir_25", "sh_heals_1", "consumables", true, 0.25f);
        *data.add_shopiteminfoitems() = ShopRow("energy_50", "sh_energy_1", "consumables", true, 0.5f);
        *data.add_shopiteminfoitems() = ShopRow("potion_x", "sh_potion", "consumables", false, 1);
        InstallDesignData(std::move(data));

        // The file has to exist under the temporary resources root before the translator is
        // initialised for "EN". Keys left out on purpose matter too: "potion_x" has a name but no
        // description.
        TestSupport::WriteFile(resources.Path() / "Localization" / "LangEN.json", R"({
            "un_cat": "cat", "un_dog": "Dog", "used_by_guard_1": "Used by __PET_NAME__",
            "star_card": "Star card", "ability_card": "Ability card", "passive_card": "Passive card",
            "onyra_card": "Hero card", "used_by_hero": "Used by the hero", "oc_fire": "Fire",
            "ab_ab_fireball": "Fireball", "passive_pas_fast": "Fast",
            "pack_gold": "Gold pack", "pack_gold_desc": "Shiny",
            "count_credits": "__COUNT__ coins", "count_crystals": "__COUNT__ crystals",
            "booster_charges_10": "Charges", "booster_charges_desc": "More cards",
            "elixir_25": "Elixir", "shop_elixir_desc": "Heals __COUNT__",
            "energy_50": "Energy", "shop_energy_desc": "Charges __COUNT__", "potion_x": "Potion",
            "shop_pets_tab_item_desc": "A new friend"})");
        Game::Translator::Singleton().Init("EN");

        // The record gets un_cat and not un_dog; the missing-pet test depends on un_dog being
        // unowned.
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        Game::UserHolder::ReplaceUser(MakeUser(std::move(record)));
    }

    // Declared before the root that takes its path: members are built in this order and destroyed
    // in reverse, so the folder outlives the root pointing at it.
    TestSupport::TempFolder resources;
    TestSupport::ScopedResourcesRoot root{resources.Path()};
};

} // namespace

TEST_F(ShopItemsTest, EveryTabDescribesItsItems)
{
    // Captures the whole table run, so that a row which gives the right item but logs a warning or
    // an error still fails the test.
    TestSupport::LogCapture log;
    struct Case {
        const char* kind;
        bool isCountAsFactor;
        float count;
        PShopTabType tab;
        PE::ShopItemInfo expected;
    };
    // The last field, the parent kind, is left out here and in most rows and then prints as
    // "none". Of the rows below, only the ability and passive cards name a parent, the pet they
    // belong to.
    const PE::ShopItemInfo pack{
        ShopItemEntityType::Booster, "cb_basic", std::nullopt, "pack_gold.shop.ui", "Gold pack", std::nullopt, "Shiny"};
    // Worked amounts: elixir is 0.25 of the capacity 200, so "+25%" and "Heals 50"; energy is 0.5
    // of 100, so "+50%" and "Charges 50". A count of 10.7 charges is cut to 10, while 2.5 coins
    // keep their fraction. The pet's table name "cat" stays as it is in the item name but is
    // capitalised in "Used by Cat". The elixir row is read again by index 10 after the loop, so a
    // row inserted above it shifts that index.
    const Case cases[] = {
        {"cb_basic", false, 1, PShopTabType_Containers, pack},
        // A booster on the supplies shelf is shown as in the containers tab.
        {"cb_basic", false, 1, PShopTabType_Supplies, pack},
        {"card:pet:un_cat:0",
         false,
         1,
         PShopTabType_Supplies,
         {ShopItemEntityType::Pet, "un_cat", PBaseCardType_Star, "un_cat.avatars.ui", "cat", "Star card",
          "Used by Cat"}},
        // Slot 2 is the second ability of the class, slot 5 its second passive.
        {"card:pet:un_cat:2",
         false,
         1,
         PShopTabType_Supplies,
         {ShopItemEntityType::Pet, "ab_fireball", PBaseCardType_Ability, "un_cat_ab_ab_fireball.skills.ui", "Fireball",
          "Ability card", "Used by Cat", "un_cat"}},
        {"card:pet:un_cat:5",
         false,
         1,
         PShopTabType_Supplies,
         {ShopItemEntityType::Pet, "pas_fast", PBaseCardType_Passive, "un_cat_pab_pas_fast.skills.ui", "Fast",
          "Passive card", "Used by Cat", "un_cat"}},
        {"card:onyra:oc_fire",
         false,
         1,
         PShopTabType_Supplies,
         {ShopItemEntityType::Onyra, "oc_fire", PBaseCardType_OnyraCard, "oc_fire.hero_skills.ui", "Fire", "Hero card",
          "Used by the hero"}},
        {"sh_gold_1",
         false,
         1500,
         PShopTabType_Credits,
         {ShopItemEntityType::Item, "sh_gold_1", std::nullopt, "sh_golds.shop.ui", "1500 coins", std::nullopt,
          std::nullopt}},
        {"sh_gold_1",
         false,
         2.5f,
         PShopTabType_Credits,
         {ShopItemEntityType::Item, "sh_gold_1", std::nullopt, "sh_golds.shop.ui", "2.5 coins", std::nullopt,
          std::nullopt}},
        {"sh_crystal_1",
         false,
         30,
         PShopTabType_Crystals,
         {ShopItemEntityType::Item, "sh_crystal_1", std::nullopt, "sh_crystals_1.shop.ui", "30 crystals", std::nullopt,
          std::nullopt}},
        // Booster charges show the whole count; elixir and energy the factor as a percentage and what it adds to
        // the bottle of the player's level.
        {"booster_charges_10",
         false,
         10.7f,
         PShopTabType_Consumables,
         {ShopItemEntityType::Item, "booster_charges_10", std::nullopt, "sh_charges.shop.ui", "Charges (10)",
          std::nullopt, "More cards"}},
        {"elixir_25",
         true,
         0.25f,
         PShopTabType_Consumables,
         {ShopItemEntityType::Item, "elixir_25", std::nullopt, "sh_heals_1.shop.ui", "Elixir +25%", std::nullopt,
          "Heals 50"}},
        {"energy_50",
         true,
         0.5f,
         PShopTabType_Consumables,
         {ShopItemEntityType::Item, "energy_50", std::nullopt, "sh_energy_1.shop.ui", "Energy +50%", std::nullopt,
          "Charges 50"}},
        {"potion_x",
         false,
         1,
         PShopTabType_Consumables,
         {ShopItemEntityType::Item, "potion_x", std::nullopt, "sh_potion.shop.ui", "Potion", std::nullopt,
          std::nullopt}},
        {"un_dog",
         false,
         1,
         PShopTabType_Pets,
         {ShopItemEntityType::Pet, "un_dog", std::nullopt, "un_dog.avatars.ui", "Dog", std::nullopt, "A new friend"}},
    };
    // Kind and tab are streamed together because the same kind appears under more than one tab.
    for (const Case& c : cases)
        EXPECT_EQ(Text(PE::GetInfoForShopItem(c.kind, c.isCountAsFactor, c.count, c.tab)), Text(c.expected))
            << c.kind << " on " << PE::EnumName(c.tab);
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // A design-data row reads its own tab.
    EXPECT_EQ(Text(PE::GetInfoForShopItem(ShopRow("elixir_25", "sh_heals_1", "Consumables", true, 0.25f))),
              Text(cases[10].expected));
    // Tab names are matched without regard to case, as "Consumables" here and "consumables" in the
    // installed rows show, but an unknown name throws instead of giving the placeholder of an
    // unset tab.
    EXPECT_THROW(PE::GetInfoForShopItem(ShopRow("elixir_25", "sh_heals_1", "bottles", true, 0.25f)),
                 Game::ArgumentException);
}

TEST_F(ShopItemsTest, OddKindsAndTabsGivePlaceholdersWithAWarning)
{
    TestSupport::LogCapture log;
    // With no usable tab just the name is filled in: the kind itself serves as the translation
    // key, so "potion_x" still gives "Potion".
    const PE::ShopItemInfo unknownTab{
        ShopItemEntityType::Unset, std::nullopt, std::nullopt, std::nullopt, "Potion", std::nullopt, std::nullopt};
    EXPECT_EQ(Text(PE::GetInfoForShopItem("potion_x", false, 1, PShopTabType_Unset)), Text(unknownTab));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "GetNameKey: Unexpected tab=Unset, kind will be used, kind='potion_x'"));
    // A number outside the enum takes the same path as Unset, and the warning prints it as a plain
    // number because it has no name.
    EXPECT_EQ(PE::GetInfoForShopItem("potion_x", false, 1, static_cast<PShopTabType>(42)).Name, "Potion");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Unexpected tab=42"));

    struct Case {
        const char* kind;
        const char* warning;
    };
    for (const Case& c : {
             // A kind with its own design row is still refused here, since on the supplies shelf
             // it is neither a booster nor a card.
             Case{"sh_gold_1", "Unexpected kind='sh_gold_1'"},
             // An id beyond the seven slots names no card type.
             Case{"card:pet:un_cat:9", "Unexpected cardType=Unset, kind='card:pet:un_cat:9'"},
             Case{"card:pet:un_cat:-1", "Unexpected cardType=Unset, kind='card:pet:un_cat:-1'"},
         }) {
        // The "?" in front of the raw kind marks the name as untranslated. The kind is turned into
        // a std::string first, because two C strings cannot be joined with +.
        const PE::ShopItemInfo placeholder{ShopItemEntityType::Unset, std::nullopt, std::nullopt, std::nullopt,
                                           "?" + std::string(c.kind), std::nullopt, std::nullopt};
        EXPECT_EQ(Text(PE::GetInfoForShopItem(c.kind, false, 1, PShopTabType_Supplies)), Text(placeholder));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning)) << c.kind;
    }
}

TEST_F(ShopItemsTest, MissingRowsPetsAndPartsFail)
{
    TestSupport::LogCapture log;
    // An empty kind is refused with the exception for a missing argument, before it could be
    // reported as an unknown key.
    EXPECT_THROW(PE::GetInfoForShopItem("", false, 1, PShopTabType_Supplies), Game::ArgumentNullException);
    // The design data must know what its shop sells.
    EXPECT_THROW(PE::GetInfoForShopItem("cb_missing", false, 1, PShopTabType_Containers), Game::KeyNotFoundException);
    // On the supplies shelf the "cb_" kind is taken for a booster, so a missing one throws like in
    // the containers tab and gives no placeholder.
    EXPECT_THROW(PE::GetInfoForShopItem("cb_missing", false, 1, PShopTabType_Supplies), Game::KeyNotFoundException);
    EXPECT_THROW(PE::GetInfoForShopItem("sh_gold_9", false, 1, PShopTabType_Credits), Game::KeyNotFoundException);
    EXPECT_THROW(PE::GetInfoForShopItem("elixir_99", true, 1, PShopTabType_Consumables), Game::KeyNotFoundException);
    // A pet card of a pet the player does not own, and supply kinds that do not parse.
    EXPECT_THROW(PE::GetInfoForShopItem("card:pet:un_dog:0", false, 1, PShopTabType_Supplies),
                 Game::KeyNotFoundException);
    // A missing slot and a slot that is not a number fail with different exceptions. A slot that
    // is a number but out of range, such as 9 in the test above, does not throw and gives a
    // placeholder.
    EXPECT_THROW(PE::GetInfoForShopItem("card:pet:un_cat", false, 1, PShopTabType_Supplies), Game::ArgumentException);
    EXPECT_THROW(PE::GetInfoForShopItem("card:pet:un_cat:two", false, 1, PShopTabType_Supplies), Game::FormatException);

    // Without a player only what needs one fails.
    Game::UserHolder::ResetUser();
    // The same card was shown correctly with a player present; now the error is about the missing
    // player, not about a missing key.
    EXPECT_THROW(PE::GetInfoForShopItem("card:pet:un_cat:0", false, 1, PShopTabType_Supplies),
                 Game::InvalidOperationException);
    // Elixir needs the player because its description is worked out from the bottle capacity at
    // the player's level.
    EXPECT_THROW(PE::GetInfoForShopItem("elixir_25", true, 0.25f, PShopTabType_Consumables),
                 Game::InvalidOperationException);
    // The count shown comes from the argument, 3, and not from the 1500 in the installed row.
    EXPECT_EQ(PE::GetInfoForShopItem("sh_gold_1", false, 3, PShopTabType_Credits).Name, "3 coins");
    // All failures above are reported by exception alone; none of them also logs a warning.
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
}
