/*
 * Checks how a shop tab becomes the list of items a dialog shows, and how an item's price text
 * becomes the price due now. The fixture adds a few tabs and rows to the model fixture's design
 * data, then each test puts a player into the user holder and builds a tab or prices an item for
 * that player. Design data, translations and the current user are reached through global holders,
 * so setup must finish before a player is made, and the player must exist before a tab is built.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Runtime/Runtime.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Dialogs/Shop/ShopModels.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

namespace Shop = Game::Dialogs::ShopDialogTypes;
using Game::Dialogs::ShopItemTypes::Model;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Builds a shop row for a single piece of the kind. A maxLevel of 0 means no upper limit: a row
// with levels (1, 0) is still listed for a player at level 11, while one with (1, 10) is not.
PShopItemInfo Row(const std::string& kind, const std::string& tab, int minLevel, int maxLevel,
                  const std::string& price = "10C")
{
    PShopItemInfo row;
    row.set_kind(kind);
    row.set_view("sh_" + kind);
    row.set_tab(tab);
    row.set_count(1);
    row.set_price(price);
    row.set_minlevel(minLevel);
    row.set_maxlevel(maxLevel);
    return row;
}

// Builds a supply offer for the player's record. One marked as purchased is expected to drop out
// of the supplies tab.
PSupply Supply(const std::string& kind, int count, const std::string& price, bool isPurchased)
{
    PSupply supply;
    supply.set_kind(kind);
    supply.set_count(count);
    supply.set_price(price);
    supply.set_ispurchased(isPurchased);
    return supply;
}

// Four tabs; credits rows for every level, from level 5 and up to level 10; two pets; a container and one the
// shop cannot describe. The player owns un_cat, has a daily chest and three supplies, one of them bought.
class ShopModelsTest : public ModelTest {
protected:
    void SetUp() override
    {
        // Reading a price names its item, which reads the application's identifier.
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        ModelTest::SetUp();
        // The extra tabs and rows go into a copy, so designData keeps its own content. They take
        // effect when the copy is installed below.
        PGameDictionary data = designData;
        // The order here is the order of Tabs in the built model, so credits is at index 2, which
        // the icon checks rely on.
        for (const char* tab : {"supplies", "containers", "credits", "pets"})
            data.mutable_referencesinfo()->add_shoptabs(tab);
        *data.add_shopiteminfoitems() = Row("sh_gold_1", "credits", 1, 0);
        *data.add_shopiteminfoitems() = Row("sh_gold_hi", "credits", 5, 0);
        *data.add_shopiteminfoitems() = Row("sh_gold_old", "credits", 1, 10);
        *data.add_shopiteminfoitems() = Row("un_cat", "pets", 1, 0);
        *data.add_shopiteminfoitems() = Row("un_dog", "pets", 1, 0);
        *data.add_shopiteminfoitems() = Row("cb_nothing", "containers", 1, 0);
        *data.add_shopiteminfoitems() = Row("cb_basic", "containers", 1, 0);
        InstallDesignData(std::move(data));
        // The file has to be written before Init, and its LangEN name goes with the EN passed
        // there.
        WriteFile(resources.Path() / "Localization" / "LangEN.json", R"({"daily_chest": "Daily chest"})");
        Game::Translator::Singleton().Init("EN");
    }

    // Replaces the current user and returns a reference to the one the holder now keeps. A second
    // call replaces that user again, so don't go on using an earlier reference after it.
    Game::User& Player(int level, bool chestTaken)
    {
        PUser record = FixtureUserRecord();
        record.mutable_userbase()->set_level(level);
        *record.add_pets() = FixturePetRecord("un_cat");
        // The chest has the same kind as the supply already bought below. An untaken chest
        // therefore gives one cb_basic and a taken one gives none, which shows that the bought
        // supply is left out in both cases.
        record.mutable_dailychest()->mutable_info()->set_kind("cb_basic");
        record.mutable_dailychest()->set_istaken(chestTaken);
        *record.add_supplies() = Supply("card:pet:un_cat:0", 1, "20C", false);
        *record.add_supplies() = Supply("cb_basic", 2, "100G", true);
        *record.add_supplies() = Supply("card:onyra:oc_fire", 3, "5C", false);
        Game::UserHolder::ReplaceUser(MakeUser(std::move(record)));
        return *Game::UserHolder::User();
    }
    Shop::Model Build(const std::string& tab, Game::User& user, std::vector<Shop::TabSettings> settings = {})
    {
        return Shop::CreateModel(tab, user, *Game::GameDictionaryHolder::GameDictionary(), settings);
    }
    // Keeps the order of the tab's items, so comparing the result also checks their order.
    static std::vector<std::string> Kinds(const Shop::Model& model)
    {
        std::vector<std::string> kinds;
        for (const Model& item : model.CurrentTabItems) kinds.push_back(item.Kind);
        return kinds;
    }

    // Undoes the setup in reverse, so the runtime is still there while the base fixture cleans up.
    void TearDown() override
    {
        ModelTest::TearDown();
        runtime.reset();
    }

    // Members are destroyed in reverse order of declaration, so the folder has to come before the
    // runtime that uses a path inside it.
    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    // Must be declared before root, which is initialised from its path and has to be gone before
    // the folder is.
    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
};

// One player state and the item kinds expected for it, in display order.
struct ItemsCase {
    std::string name;
    std::string tab;
    int level;
    bool chestTaken;
    std::vector<std::string> kinds;
};

class ShopModelsItemsTest : public ShopModelsTest, public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(ShopModelsItemsTest, EachTabListsWhatThePlayerMayBuy)
{
    const ItemsCase& c = GetParam();
    // Capturing starts before the build, because the errors checked below are logged while the
    // model is made.
    LogCapture log;
    const Shop::Model model = Build(c.tab, Player(c.level, c.chestTaken));
    EXPECT_THAT(Kinds(model), ElementsAreArray(c.kinds));
    EXPECT_EQ(model.CurrentTabKind, c.tab);
    ASSERT_EQ(model.Tabs.size(), 4u);
    for (const auto& tab : model.Tabs) EXPECT_EQ(tab->IsActive, tab->Kind == c.tab) << tab->Kind;
    // Only the container the shop cannot describe is reported, by its kind; the rest is shown.
    const auto errors = log.Messages(Engine::LogType::Error);
    if (c.tab == "containers") {
        // Stops the test here on a wrong count, so errors[0] is not read from an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("cb_nothing"));
    } else {
        // The message is evaluated on failure alone, when the list has at least one element to
        // print.
        EXPECT_TRUE(errors.empty()) << errors[0];
    }
}

// The credits cases walk the level limits. At level 1, sh_gold_hi is missing because it starts at
// 5; at 10 all three rows show, so the maximum is inclusive; at 11, sh_gold_old with its maximum
// of 10 is gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopModelsItemsTest,
    ::testing::Values(
        ItemsCase{
            "SuppliesWithTheChestFirst", "supplies", 1, false, {"cb_basic", "card:pet:un_cat:0", "card:onyra:oc_fire"}},
        ItemsCase{"SuppliesAfterTheChestIsTaken", "supplies", 1, true, {"card:pet:un_cat:0", "card:onyra:oc_fire"}},
        ItemsCase{"CreditsAtLevel1", "credits", 1, false, {"sh_gold_1", "sh_gold_old"}},
        ItemsCase{"CreditsAtLevel10", "credits", 10, false, {"sh_gold_1", "sh_gold_hi", "sh_gold_old"}},
        ItemsCase{"CreditsPastTheMaximumLevel", "credits", 11, false, {"sh_gold_1", "sh_gold_hi"}},
        ItemsCase{"PetsOwnedAreNotOffered", "pets", 1, false, {"un_dog"}},
        ItemsCase{"ContainersWithoutTheUndescribable", "containers", 1, false, {"cb_basic"}}),
    NamedCase{});

// With the chest untaken the tab holds the chest at index 0, the pet card at 1 and the onyra card
// at 2. The bought cb_basic supply takes no place between them.
TEST_F(ShopModelsTest, TheDailyChestAndTheSuppliesCarryTheirOwnTexts)
{
    const Shop::Model model = Build("supplies", Player(1, false));
    ASSERT_EQ(model.CurrentTabItems.size(), 3u);
    const Model& chest = model.CurrentTabItems[0];
    EXPECT_EQ(chest.Price, "free");
    EXPECT_EQ(chest.Count, 1.0f);
    EXPECT_EQ(chest.Subtitle, "Daily chest");
    EXPECT_EQ(chest.Description, "");
    EXPECT_EQ(chest.TabKind, PShopTabType_Supplies);
    const Model& card = model.CurrentTabItems[2];
    EXPECT_EQ(card.Price, "5C");
    EXPECT_EQ(card.Count, 3.0f);
    EXPECT_EQ(card.EntityType, Game::ShopItemEntityType::Onyra);
    // Compares addresses: the model must point at the user's own end time, so that later changes
    // to it can be seen through the model.
    EXPECT_EQ(model.NewSuppliesTime, &Game::UserHolder::User()->ShopSuppliesEndTimeRP());
}

TEST_F(ShopModelsTest, BadTabsFailNamingTheTab)
{
    Game::User& user = Player(1, false);
    try {
        Build("weapons", user);
        // Reached if the build returns normally. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "an unknown tab was built";
    } catch (const Game::ArgumentException& e) {
        EXPECT_THAT(e.what(), HasSubstr("'weapons'"));
    }
    // The tab name is matched regardless of letter case. Two items is the level 1 credits list,
    // sh_gold_1 and sh_gold_old.
    EXPECT_EQ(Build("Credits", user).CurrentTabItems.size(), 2u);
    // Settings are matched to tabs by kind, not by position: the single entry gives its icon to
    // credits at index 2 and leaves supplies at index 0 without one. Two entries for the same kind
    // are rejected.
    EXPECT_EQ(Build("credits", user, {{"credits", "tab_gold"}}).Tabs[2]->Icon, "tab_gold");
    EXPECT_EQ(Build("credits", user, {{"credits", "tab_gold"}}).Tabs[0]->Icon, "");
    EXPECT_THROW(Build("credits", user, {{"credits", "a"}, {"credits", "b"}}), Game::ArgumentException);
    EXPECT_EQ(Shop::TabKind(PShopTabType_Consumables), "consumables");
}

// A price text, how many purchases came before, and the price the next one should cost.
struct PriceCase {
    std::string name;
    std::string text;
    int purchases;
    Game::Price expected;
};

class ShopPricesTest : public ShopModelsTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPricesTest, TheCurrentPriceFollowsThePurchases)
{
    const PriceCase& c = GetParam();
    Game::User& user = Player(1, false);
    // The count is stored under the same kind the item below carries, which is how the price finds
    // it.
    user.SetConsumablePurchasesCount("sh_item", c.purchases);
    const Model item(Game::ShopItemEntityType::Item, "sh_item", std::nullopt, "sh_item", "", "", "", "", false, 1,
                     c.text, PShopTabType_Consumables, "");
    EXPECT_EQ(Game::Dialogs::GetCurrentPrice(item, user), c.expected);
}

using Game::PriceType;
// The purchase count picks the step, counting from zero, and stays on the last one: with
// 20C;40C;80C, no purchases cost 20, one costs 40, and both two and seven cost 80. A text with one
// step, such as 150G, costs the same after three purchases.
INSTANTIATE_TEST_SUITE_P(Cases, ShopPricesTest,
                         ::testing::Values(PriceCase{"FirstStep", "20C;40C;80C", 0, {PriceType::Crystals, 20}},
                                           PriceCase{"SecondStep", "20C;40C;80C", 1, {PriceType::Crystals, 40}},
                                           PriceCase{"ThirdStep", "20C;40C;80C", 2, {PriceType::Crystals, 80}},
                                           PriceCase{"PastTheLastStep", "20C;40C;80C", 7, {PriceType::Crystals, 80}},
                                           PriceCase{"Coins", "150G", 3, {PriceType::Coins, 150}},
                                           PriceCase{"ZeroIsFree", "0", 0, {PriceType::Free, 0}},
                                           PriceCase{"FreeText", "free", 0, {PriceType::Free, 0}}),
                         NamedCase{});

// Two purchases select the third step, 80; clearing the counts brings the first step, 20, back for
// the same item and user.
TEST_F(ShopModelsTest, ClearedPurchasesStartThePriceOverAndOnlySpentPricesHaveAResource)
{
    Game::User& user = Player(1, false);
    const Model item(Game::ShopItemEntityType::Item, "sh_item", std::nullopt, "sh_item", "", "", "", "", false, 1,
                     "20C;40C;80C", PShopTabType_Consumables, "");
    user.SetConsumablePurchasesCount("sh_item", 2);
    EXPECT_EQ(Game::Dialogs::GetCurrentPrice(item, user).Count, 80);
    user.ClearConsumablePurchasesCount();
    EXPECT_EQ(Game::Dialogs::GetCurrentPrice(item, user).Count, 20);

    const auto crystals = Game::Dialogs::ToPResource({PriceType::Crystals, 20});
    ASSERT_TRUE(crystals.has_value());
    EXPECT_TRUE(user.HasResource(&*crystals) == false);
    EXPECT_TRUE(Game::Dialogs::ToPResource({PriceType::PetFragments, 3}).has_value());
    // Opened after the successful conversions, so the two errors counted below come from the
    // Currency and Free calls, one each.
    LogCapture log;
    EXPECT_FALSE(Game::Dialogs::ToPResource({PriceType::Currency, 0}).has_value());
    EXPECT_FALSE(Game::Dialogs::ToPResource({PriceType::Free, 0}).has_value());
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);

    // The check sits in the constructor, so an item without its identifying strings never gets as
    // far as being priced.
    EXPECT_THROW(Model(Game::ShopItemEntityType::Item, "", std::nullopt, "", "", "", "", "", false, 1, "1G",
                       PShopTabType_Consumables, ""),
                 Game::ArgumentNullException);
}

} // namespace
} // namespace TestSupport
