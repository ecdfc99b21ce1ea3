/*
 * Decides whether a card upgrade or a crystal purchase may go on, and shows the box that explains
 * or confirms it. Upgrade checks run through one helper, so the button state and the press judge a
 * card by the same rules. A failed result is mapped to a box by its type; missing resources are
 * further mapped to a text, an icon and a shop tab. Boxes take callbacks, so the shop or the
 * purchase follows from the player's answer and not from the return of these methods.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {
namespace {

using UpgradeResultType = BaseCard::UpgradeResultType;
using ProtoEntitiesExtensions::EnumName;

// A kind that names no resource type counts as none: it gets the generic box and is never taken for crystals.
PResourceType TypeOf(const PResource& resource)
{
    try {
        return ProtoEntitiesExtensions::Type(resource);
    } catch (const ArgumentException&) {
        return PResourceType_Unset;
    }
}

const Logger& AlertsLogger()
{
    return Logger::Create<MainUISingleton>();
}

std::string Translate(const std::string& key)
{
    return Translator::Singleton().Translate(key);
}

SimpleInfoWindow& InfoWindow()
{
    return GameServer::Singleton().SimpleInfoWindow();
}

BaseCard::UpgradeResult UpgradeCheck(const BaseCard& card)
{
    // With no user there are no resources to check against, so the card is asked without a
    // context.
    const User* user = UserHolder::User();
    if (!user) return card.IsUpgradePossible();
    const BaseCard::ExternalContext context = user->ResourcesContext();
    return card.IsUpgradePossible(&context);
}

void ShowPlainBox(const std::string& titleKey, const std::string& messageKey)
{
    InfoWindow().Display(Translate(titleKey), Translate(messageKey), false);
}

// An empty shopTab marks a type without a place in the shop; it leads to the error log and a buy
// button without effect.
struct MissingResourceLook {
    std::string messageKey;
    std::optional<PShopTabType> shopTab;
    std::optional<SimpleInfoWindow::IconType> icon;
};

MissingResourceLook LookOf(PResourceType type)
{
    // Gold, for example, gives the credits message, the credits tab and the credits icon, while an
    // unset type falls to the generic message with neither tab nor icon.
    switch (type) {
    case PResourceType_Crystal:
        return {"alert_no_crystals_message", PShopTabType_Crystals, SimpleInfoWindow::IconType::Crystals};
    case PResourceType_Gold:
        return {"alert_no_credits_message", PShopTabType_Credits, SimpleInfoWindow::IconType::Credits};
    default:
        return {"alert_no_resources_message", std::nullopt, std::nullopt};
    }
}

// The box of missing resources of a type; any type without a shop tab gets the generic text and a buy
// button that opens nothing.
void ShowNotEnoughResources(PResourceType type)
{
    MissingResourceLook look = LookOf(type);
    const std::string typeName = EnumName(type);
    // Logged as the box is shown; pressing buy without a tab logs a second, different error.
    if (!look.shopTab) AlertsLogger().LogError(fmt::format("bad {0}={1}", "requiredResourceType", typeName));
    std::optional<PShopTabType> tab = look.shopTab;
    // Captured by value because the press may come after this function has returned.
    auto openShop = [tab, typeName] {
        if (!tab) {
            AlertsLogger().LogError(fmt::format("fail ShopDialog.Display because null {0}, {1}={2}", "pShopTabType",
                                                "requiredResourceType", typeName));
            return;
        }
        MainUIServices::ShopDialog().Display(*tab, false);
    };
    InfoWindow().Display(Translate("alert_no_resources_title"), Translate(look.messageKey), false, Translate("buy"),
                         std::move(openShop), {}, {}, {},
                         std::make_shared<const SimpleInfoWindow::DefaultArgs>(look.icon));
}

} // namespace

bool MainUISingleton::IsUpgradeButtonEnabled(UpgradeResultType type)
{
    // The maximum level or too few cards disable the button, while missing resources leave it
    // enabled so that a press can explain them.
    return type == UpgradeResultType::Success || type == UpgradeResultType::Err_NotEnoughResources;
}

void MainUISingleton::CalcUpgradeResult(const BaseCard& card, BaseCard::UpgradeResult& upgradeResult, bool& isEnabled)
{
    // Both outputs are overwritten, and the flag is derived from the fresh result, so they cannot
    // disagree.
    upgradeResult = UpgradeCheck(card);
    isEnabled = IsUpgradeButtonEnabled(upgradeResult.Type());
}

bool MainUISingleton::TryShowVisualIfCardUpgradeFailed(const BaseCard& card, UpgradeResultType& upgradeResultType)
{
    const BaseCard::UpgradeResult result = UpgradeCheck(card);
    // Set on success too, so the caller can read the type whatever the return value.
    upgradeResultType = result.Type();
    return TryShowVisualIfUpgradeFailed(result);
}

bool MainUISingleton::TryShowVisualIfUpgradeFailed(const BaseCard::UpgradeResult& upgradeResult)
{
    switch (upgradeResult.Type()) {
    case UpgradeResultType::Success:
        return false;
    case UpgradeResultType::Err_NotEnoughResources: {
        const auto& required = upgradeResult.RequiredResources();
        // Just the first missing resource picks the box: with gold listed before crystals, the
        // player sees the gold text and the credits tab.
        if (required && !required->empty()) {
            ShowVisual_NotEnoughResources(required->front());
        } else {
            // The box needs a resource to choose its text: without one the generic one is shown.
            AlertsLogger().LogError(fmt::format("no required resources in {0}", upgradeResult.ToString()));
            ShowNotEnoughResources(PResourceType_Unset);
        }
        return true;
    }
    case UpgradeResultType::Err_NotEnoughCards:
        ShowPlainBox("alert_no_cards_title", "alert_no_cards_message");
        return true;
    case UpgradeResultType::Err_MaxLevel:
        ShowPlainBox("alert_max_level_title", "alert_max_level_message");
        return true;
    default:
        // A type without a case here still blocks the upgrade, with its name shown in an
        // untranslated box.
        InfoWindow().Display("Alert", fmt::format("unexpected type: {0}", Game::ToString(upgradeResult.Type())), true);
        return true;
    }
}

void MainUISingleton::ShowVisual_NotEnoughResources(const PResource& requiredResource)
{
    ShowNotEnoughResources(TypeOf(requiredResource));
}

void MainUISingleton::TryShowAlertAboutSpendingDonatedCurrency(const PResource& resource,
                                                               std::function<void()> yesCallback)
{
    // Both conditions are needed for the box: with confirmation on, a gold price runs the action
    // at once and a crystal price asks first.
    if (!MainUIServices::UserSettingsManager().IsConfirmPurchases() || TypeOf(resource) != PResourceType_Crystal) {
        // This path runs the action before the method returns, whereas the box below may run it
        // later, so callers must not rely on either timing or capture short-lived locals by
        // reference.
        if (yesCallback) yesCallback();
        return;
    }
    InfoWindow().Display(Translate("alert_spend_donated_currency_title"), {}, false, {}, std::move(yesCallback), {}, {},
                         {}, nullptr, CommonElements::ButtonSubType::Type2, CommonElements::ButtonSubType::Type2,
                         false);
}

} // namespace Game
