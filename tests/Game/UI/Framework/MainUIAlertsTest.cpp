#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::MainUIServices;
using Game::MainUISingleton;
using Game::SimpleInfoWindow;
using UpgradeResult = Game::BaseCard::UpgradeResult;
using UpgradeResultType = Game::BaseCard::UpgradeResultType;
namespace Extensions = Game::ProtoEntitiesExtensions;

class MainUIAlertsTest : public DialogRuntimeTest {
protected:
    void SetUp() override
    {
        DialogRuntimeTest::SetUp();
        // The language file has to be written before Init("RU"), because the box texts expected
        // below come from it.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"alert_no_resources_title": "Мало", "alert_no_resources_message": "Нет ресурсов",
                      "alert_no_credits_message": "Нет монет", "alert_no_crystals_message": "Нет кристаллов",
                      "buy": "купить", "alert_no_cards_title": "Мало карт", "alert_no_cards_message": "Нет карт",
                      "alert_max_level_title": "Предел", "alert_max_level_message": "Выше некуда",
                      "alert_spend_donated_currency_title": "Потратить?"})");
        Game::Translator::Singleton().Init("RU");
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        MainUIServices::SetShopDialog(shop);
        MainUIServices::SetUserSettingsManager(settings);
    }

    // EXPECT_EQ does not end the test, so with two boxes recorded the failure is noted and the
    // checks go on with the latest. The reference points into an entry of window->models, so take
    // it again after a clear.
    const SimpleInfoWindow::Model& OnlyBox() const
    {
        EXPECT_EQ(window->models.size(), 1u);
        return *window->models.back();
    }

    // Gives nullopt in two cases: the model has no args of type DefaultArgs (a null pointer also
    // fails the cast), or it has them but no icon is set.
    static std::optional<SimpleInfoWindow::IconType> IconOf(const SimpleInfoWindow::Model& model)
    {
        const auto* args = dynamic_cast<const SimpleInfoWindow::DefaultArgs*>(model.Args.get());
        return args ? args->IconType : std::nullopt;
    }

    // Must stay above root, whose initializer uses this path; members are built in declaration
    // order and destroyed in reverse, so root goes before the folder.
    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
    // The fixture keeps its own pointers to these three objects so that tests can read and change
    // what the code under test uses.
    std::shared_ptr<InfoWindow> window = std::make_shared<InfoWindow>();
    std::shared_ptr<Game::AbsentShopDialogOpener> shop = std::make_shared<Game::AbsentShopDialogOpener>();
    std::shared_ptr<Game::AbsentUserPurchaseSettings> settings = std::make_shared<Game::AbsentUserPurchaseSettings>();
};

TEST_F(MainUIAlertsTest, TheUpgradeButtonLooksEnabledWhenTheUpgradeWorksOrOnlyResourcesAreMissing)
{
    // Missing resources count as enabled because a click still leads somewhere: to the box whose
    // yes button can open the shop. Missing cards and the maximum level offer no such way on.
    const struct {
        UpgradeResultType type;
        bool enabled;
    } cases[] = {
        {UpgradeResultType::Unset, false},
        {UpgradeResultType::Success, true},
        {UpgradeResultType::Err_NullUpgradeCost, false},
        {UpgradeResultType::Err_NotEnoughResources, true},
        {UpgradeResultType::Err_NotEnoughCards, false},
        {UpgradeResultType::Err_MaxLevel, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainUISingleton::IsUpgradeButtonEnabled(c.type), c.enabled) << Game::ToString(c.type);
}

TEST_F(MainUIAlertsTest, EachFailedUpgradeShowsItsBoxAndOnlySuccessLetsTheUpgradeGoOn)
{
    // Here stops is the expected return value: true tells the caller not to go on with the
    // upgrade. Err_NotEnoughResources has no row, since its box depends on the resource and is
    // tested separately below.
    const struct {
        UpgradeResultType type;
        bool stops;
        std::string title;
        std::string message;
        bool isError;
    } cases[] = {
        {UpgradeResultType::Success, false, "", "", false},
        {UpgradeResultType::Err_NotEnoughCards, true, "Мало карт", "Нет карт", false},
        {UpgradeResultType::Err_MaxLevel, true, "Предел", "Выше некуда", false},
        {UpgradeResultType::Err_NullUpgradeCost, true, "Alert", "unexpected type: Err_NullUpgradeCost", true},
        {UpgradeResultType::Unset, true, "Alert", "unexpected type: Unset", true},
    };
    for (const auto& c : cases) {
        window->models.clear();
        EXPECT_EQ(MainUISingleton::TryShowVisualIfUpgradeFailed(UpgradeResult(c.type)), c.stops);
        // Success records no box, so the row must end before OnlyBox(), which would call back() on
        // an empty vector.
        if (!c.stops) {
            EXPECT_TRUE(window->models.empty());
            continue;
        }
        const auto& box = OnlyBox();
        EXPECT_EQ(box.Title, c.title) << Game::ToString(c.type);
        EXPECT_EQ(box.Message, c.message);
        EXPECT_EQ(box.IsError, c.isError);
        EXPECT_TRUE(box.IsShowBgFiller);
        // Without a yes callback the box merely informs; there is nothing to buy for these
        // results.
        EXPECT_FALSE(box.YesCallback);
    }
}

TEST_F(MainUIAlertsTest, MissingResourcesNameTheirKindAndTheBuyButtonOpensItsShopTab)
{
    // An empty tab marks a kind that has no shop tab. Both such rows expect the generic message
    // and no icon.
    const struct {
        ::PResource resource;
        std::string message;
        std::optional<SimpleInfoWindow::IconType> icon;
        std::optional<PShopTabType> tab;
    } cases[] = {
        {Extensions::CreateCrystal(5), "Нет кристаллов", SimpleInfoWindow::IconType::Crystals, PShopTabType_Crystals},
        {Extensions::CreateGold(50), "Нет монет", SimpleInfoWindow::IconType::Credits, PShopTabType_Credits},
        {Extensions::PResource("rs_heal", 1), "Нет ресурсов", std::nullopt, std::nullopt},
        {Extensions::PResource("rs_no_such_thing", 1), "Нет ресурсов", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        window->models.clear();
        shop->opened.clear();
        // Made anew for each row, so an error logged for one resource cannot satisfy the check of
        // the next.
        LogCapture logs;
        MainUISingleton::ShowVisual_NotEnoughResources(c.resource);
        const auto& box = OnlyBox();
        EXPECT_EQ(box.Title, "Мало") << c.resource.kind();
        EXPECT_EQ(box.Message, c.message);
        EXPECT_EQ(box.YesText, "купить");
        EXPECT_FALSE(box.IsError);
        EXPECT_EQ(IconOf(box), c.icon);
        // The error is expected exactly when there is no tab: for crystals both sides are false,
        // for "rs_heal" both are true. It is checked before the button is pressed, so it comes
        // from the display itself.
        EXPECT_EQ(logs.Contains(Engine::LogType::Error, "bad requiredResourceType="), !c.tab.has_value());
        // ASSERT ends the test here instead of letting the next line call an empty callback.
        ASSERT_TRUE(box.YesCallback);
        box.YesCallback();
        if (c.tab) {
            EXPECT_THAT(shop->opened, testing::ElementsAre(std::pair{*c.tab, false}));
        } else {
            // The buy button is there even without a tab; pressing it opens nothing and logs a
            // second, different error.
            EXPECT_TRUE(shop->opened.empty());
            EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "fail ShopDialog.Display because null pShopTabType"));
        }
    }
}

TEST_F(MainUIAlertsTest, MissingResourcesWithNoneListedLogAnErrorAndShowTheGenericBoxWithoutShop)
{
    // Covers both ways to have no resources: the argument left out and the argument given empty.
    for (const auto& result : {UpgradeResult(UpgradeResultType::Err_NotEnoughResources),
                               UpgradeResult(UpgradeResultType::Err_NotEnoughResources, {})}) {
        window->models.clear();
        LogCapture logs;
        EXPECT_TRUE(MainUISingleton::TryShowVisualIfUpgradeFailed(result));
        const auto& box = OnlyBox();
        EXPECT_EQ(box.Message, "Нет ресурсов");
        EXPECT_EQ(IconOf(box), std::nullopt);
        EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "no required resources in"));
        box.YesCallback();
        // No clear of shop->opened is needed, since each TEST_F gets a new fixture and neither
        // pass may open the shop.
        EXPECT_TRUE(shop->opened.empty());
    }
}

TEST_F(MainUIAlertsTest, TheFirstRequiredResourceChoosesTheBox)
{
    // Gold is listed before crystals, so the box speaks of credits and the missing crystal is not
    // mentioned. Swapping the two would change the message.
    MainUISingleton::TryShowVisualIfUpgradeFailed(UpgradeResult(
        UpgradeResultType::Err_NotEnoughResources, {Extensions::CreateGold(10), Extensions::CreateCrystal(1)}));
    EXPECT_EQ(OnlyBox().Message, "Нет монет");
}

TEST_F(MainUIAlertsTest, OnlySpendingCrystalsWithTheSettingOnAsksFirst)
{
    // All four pairings of currency and setting; crystals with confirmation on is the one that
    // asks.
    const struct {
        ::PResource resource;
        bool confirm;
        bool asks;
    } cases[] = {
        {Extensions::CreateCrystal(5), true, true},
        {Extensions::CreateCrystal(5), false, false},
        {Extensions::CreateGold(5), true, false},
        {Extensions::CreateGold(5), false, false},
    };
    for (const auto& c : cases) {
        window->models.clear();
        settings->isConfirmPurchases = c.confirm;
        int bought = 0;
        // The callback holds a reference to this row's bought, so the recorded box must be
        // answered before the row ends.
        MainUISingleton::TryShowAlertAboutSpendingDonatedCurrency(c.resource, [&] { ++bought; });
        if (!c.asks) {
            // When nothing is asked, the purchase has already run once by the time the call
            // returns.
            EXPECT_EQ(bought, 1) << c.resource.kind() << c.confirm;
            EXPECT_TRUE(window->models.empty());
            continue;
        }
        // When a box is shown, the purchase waits for the yes callback: bought is 0 here and 1
        // after it.
        EXPECT_EQ(bought, 0);
        const auto& box = OnlyBox();
        EXPECT_EQ(box.Title, "Потратить?");
        EXPECT_EQ(box.Message, "");
        EXPECT_EQ(box.YesText, "");
        EXPECT_FALSE(box.IsShowBgFiller);
        EXPECT_EQ(box.YesButtonSubType, Game::CommonElements::ButtonSubType::Type2);
        EXPECT_EQ(box.NoButtonSubType, Game::CommonElements::ButtonSubType::Type2);
        box.YesCallback();
        EXPECT_EQ(bought, 1);
    }
}

} // namespace
} // namespace TestSupport
