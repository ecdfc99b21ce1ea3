/*
 * Handles taps on shop items: the buy button and the icon. A buy tap is checked against the price
 * and the player's resources, then goes through Buy, which sends the request, and OnAfterBuy,
 * which plays the item's animation, refreshes the shop and opens a bought booster. While a request
 * is out, curBuyShopItemRequest is set, and the dialog's event-driven refreshes are held back by
 * it. The coroutines outlive the call that starts them, so after a wait they reach the dialog
 * through an Engine::Ref and stop if it is gone.
 */
#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& PurchasesLogger()
{
    static Logger& logger = Logger::Create("ShopDialog");
    return logger;
}

std::string Translate(std::string_view key)
{
    return Engine::Text::FirstCharToUpper(Translator::Singleton().Translate(key));
}

} // namespace

// Decides whether a tap becomes a purchase. The order of checks matters: free items and the shop
// lesson go straight to Buy, store-only prices stop at a window, and only then is the player's
// stock of the resource compared with the price.
Engine::Task<> ShopDialog::Item_BuyClicked(Engine::Ref<ShopItem> sender)
{
    ShopItem* item = sender.Get();
    // A second tap while the purchase plays buys nothing more.
    if (!item || item->Is_PlayPurchaseAsync_Running()) co_return;
    // Holding the shared model fixes what was tapped: the view may be refilled with another item
    // while the purchase waits, but Buy still sends this kind.
    const std::shared_ptr<const ShopItemTypes::Model> model = item->CurrentModel();
    const Game::User* user = User();
    if (!model || !user) co_return;
    const Price price = item->GetCurrentPrice();
    if (price.PriceType == PriceType::Free) {
        co_await Buy(sender, model);
        co_return;
    }
    const std::optional<PResource> resource = ToPResource(price);
    if (!resource) {
        // Sold for real money, by the store alone: the game cannot take that payment, so it sends nothing.
        InfoWindow().Display(Translate("alert_shop_store_only_title"), Translate("alert_shop_store_only_message"),
                             false);
        co_return;
    }
    // The shop lesson's purchase costs nothing at its stage: a player with too little of the price's resource
    // would otherwise be refused the container the lesson asks for, and stay behind its highlight.
    if (user->Stage() == PStage_ShopTutorial) {
        co_await Buy(sender, model);
        co_return;
    }
    if (!user->HasResource(&*resource)) {
        ShowNoResources(*resource);
        co_return;
    }
    Engine::Ref<ShopDialog> self(this);
    // The purchase continues in the callback, possibly after this coroutine has ended, so it finds
    // the dialog again through the reference. Buy is detached there because nothing is left to
    // await it.
    MainUISingleton::TryShowAlertAboutSpendingDonatedCurrency(*resource, [self, sender, model] {
        if (ShopDialog* alive = self.Get()) alive->Buy(sender, model).Forget();
    });
}

// Offers a way to get the missing resource. The type chooses the icon and what the button does;
// for gold and crystals it switches this shop to the tab of that resource.
void ShopDialog::ShowNoResources(const PResource& resource)
{
    const PResourceType type = ProtoEntitiesExtensions::Type(resource);
    std::optional<SimpleInfoWindow::IconType> icon;
    SimpleInfoWindow::Callback action;
    Engine::Ref<ShopDialog> self(this);
    switch (type) {
    case PResourceType_Gold:
        icon = SimpleInfoWindow::IconType::Credits;
        action = [self] {
            if (ShopDialog* alive = self.Get()) alive->SwitchTab(ShopDialogTypes::TabKind(PShopTabType_Credits));
        };
        break;
    case PResourceType_Crystal:
        icon = SimpleInfoWindow::IconType::Crystals;
        action = [self] {
            if (ShopDialog* alive = self.Get()) alive->SwitchTab(ShopDialogTypes::TabKind(PShopTabType_Crystals));
        };
        break;
    case PResourceType_PetFragment:
        icon = SimpleInfoWindow::IconType::PetFragment;
        // The button only closes the window: no tab sells pet fragments.
        action = [] {};
        break;
    // An unlisted type is logged, yet the window still opens, without an icon argument and with an
    // empty callback.
    default:
        PurchasesLogger().LogError(fmt::format("bad priceResource.Type()={0}", static_cast<int>(type)));
        break;
    }
    // The message key is built from the resource's kind, so a kind `abc` needs a translation under
    // `alert_shop_no_abc_message`.
    InfoWindow().Display(Translate("alert_shop_no_resources_title"),
                         Translate("alert_shop_no_" + resource.kind() + "_message"), false, Translate("buy"),
                         std::move(action), {}, {}, {},
                         icon ? std::make_shared<const SimpleInfoWindow::DefaultArgs>(icon) : nullptr);
}

// Sends one purchase and waits for the answer. requestSender, when set, takes the place of the
// game server.
Engine::Task<> ShopDialog::Buy(Engine::Ref<ShopItem> item, std::shared_ptr<const ShopItemTypes::Model> model)
{
    auto request = std::make_shared<BuyShopItemRequest>(model->Kind);
    // Set before sending, so a player event that arrives during the wait already finds the
    // purchase running.
    curBuyShopItemRequest = request;
    Engine::Ref<ShopDialog> self(this);
    PResponse response;
    // Failure is only noted here so that both outcomes pass through the release of
    // curBuyShopItemRequest below; returning from the handler would leave the shop ignoring
    // events.
    bool refused = false;
    try {
        if (requestSender)
            response = co_await requestSender(request);
        else
            response = co_await GameServer::Singleton().SendRequest(request);
    } catch (const std::exception& e) {
        // The request layer has shown its window; the shop listens to changes again.
        PurchasesLogger().LogWarning(fmt::format("the purchase of '{0}' failed: {1}", model->Kind, e.what()));
        refused = true;
    }
    // The dialog may have been destroyed during the wait, so members are touched only through
    // `alive` from here on.
    ShopDialog* alive = self.Get();
    if (!alive) co_return;
    // Another item can be bought before this answer comes. If A is sent and then B, the field
    // holds B, and A's answer must leave it in place.
    if (alive->curBuyShopItemRequest == request) alive->curBuyShopItemRequest = nullptr;
    if (refused) co_return;
    co_await alive->OnAfterBuy(std::move(response), item);
}

Engine::Task<> ShopDialog::OnAfterBuy(PResponse response, Engine::Ref<ShopItem> item)
{
    const PShopTabType tab = ShopDialogTypes::TabType(currentTabKind);
    const bool hide = tab == PShopTabType_Supplies || tab == PShopTabType_Pets;
    Engine::Ref<ShopDialog> self(this);
    if (ShopItem* view = item.Get()) co_await view->PlayPurchaseAsync(hide);
    ShopDialog* alive = self.Get();
    if (!alive) co_return;
    // A shop closed meanwhile stays as it is; the next display builds it anew.
    if (alive->IsVisibleState()) alive->Refresh();
    // Only the first added booster is opened, since each path after finding one returns; an answer
    // without such an event ends here quietly.
    for (const PProtoEvent& event : response.protoevents()) {
        if (!event.has_boosteraddedprotoevent()) continue;
        const PBooster& added = event.boosteraddedprotoevent().booster();
        // The player is fetched again after the animation, because the model may have changed
        // during the wait.
        const Game::User* user = User();
        std::shared_ptr<Booster> booster;
        try {
            // The answer carries a copy of the record the player model now holds: found by its kind.
            if (user) booster = user->GetBoosterAnyType(added.kind());
        } catch (const KeyNotFoundException&) {
            // Opened or dropped before the animation ended (another screen, a second device).
        }
        if (!booster) {
            PurchasesLogger().LogError(fmt::format("the bought booster '{0}' is no longer the player's", added.kind()));
            co_return;
        }
        BoosterActivationDialogSingleton::Component().Display(std::move(booster));
        co_return;
    }
}

// Chooses what an icon tap shows by the item's tab and, on the supplies tab, by its card type.
// Ownership is checked before a pet's dialog is opened from a card, so a card without its pet is
// logged and opens nothing.
Engine::Task<> ShopDialog::Item_IconClicked(Engine::Ref<ShopItem> sender)
{
    ShopItem* item = sender.Get();
    if (!item || !item->CurrentModel()) co_return;
    // A shared copy, because the model is still read after the waits below, when the view may
    // already hold another item.
    const std::shared_ptr<const ShopItemTypes::Model> model = item->CurrentModel();
    const Game::User* user = User();
    // Captures by reference and uses the raw item pointer, which is sound only because it is
    // called before any co_await in this coroutine; keep it that way.
    auto hint = [&] {
        Engine::Ref<Engine::RectTransform> rect(item->IconRT());
        MainUISingleton::TryShowItemHint(model->EntityKind, rect, 0.0f, 0.5f, false, false);
    };
    switch (model->TabKind) {
    case PShopTabType_Supplies:
        // Supplies without a card type are not cards: a booster gets a hint, anything else ignores
        // the tap.
        if (!model->BaseCardType) {
            if (model->EntityType == ShopItemEntityType::Booster) hint();
            co_return;
        }
        switch (*model->BaseCardType) {
        case PBaseCardType_Star:
            if (!user || !user->HasPet(model->EntityKind)) {
                PurchasesLogger().LogError(
                    fmt::format("stop because the pet '{0}' is not the player's", model->EntityKind));
                co_return;
            }
            co_await CharacterInfoDialog::DisplayForPetThroughHolder(model->EntityKind);
            // Needs the wait above, since the button acts on whichever pet the dialog currently
            // displays.
            CharacterInfoDialogSingleton::Component().EnhanceButton_Clicked();
            co_return;
        case PBaseCardType_Ability:
        case PBaseCardType_Passive: {
            // The card belongs to ParentEntityKind, so that pet's dialog is opened first and the
            // card is then looked up in it by its own kind.
            const std::string& pet = model->ParentEntityKind;
            if (pet.empty() || !user || !user->HasPet(pet)) {
                PurchasesLogger().LogError(fmt::format("stop because the card '{0}' has no pet of the player's ('{1}')",
                                                       model->EntityKind, pet));
                co_return;
            }
            co_await CharacterInfoDialog::DisplayForPetThroughHolder(pet);
            if (Elements::CardView* card = CharacterInfoDialogSingleton::Component().GetActiveCard(model->EntityKind))
                card->OnClicked();
            else
                PurchasesLogger().LogError("null card, entityKind='" + model->EntityKind + "'");
            co_return;
        }
        case PBaseCardType_OnyraCard:
            SkillDialogScriptSingleton::Component().Display(model->EntityKind);
            co_return;
        default:
            PurchasesLogger().LogError(
                fmt::format("unexpected {0}={1}", "cardType", static_cast<int>(*model->BaseCardType)));
            co_return;
        }
    case PShopTabType_Containers:
        hint();
        co_return;
    case PShopTabType_Pets:
        co_await CharacterInfoDialog::DisplayForPetThroughHolder(model->EntityKind);
        co_return;
    default:
        co_return;
    }
}

} // namespace Game::Dialogs
