/*
 * Shows one shop item in a pooled view and plays its purchase animation. A refresh stops a running
 * animation, then fills the view from the current model: the default texts or the currency block,
 * the picture, the supply count and the buy area. Clicks are only raised as events carrying this
 * view; the purchase itself is left to whoever listens. The animation waits across frames, and a
 * counter that moves on at each refresh, disable and new play tells a wait that its run is over.
 */
#include "Game/UI/Dialogs/Shop/ShopItem.h"

#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Elements/Cards/FighterWay.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& ItemLogger()
{
    static Logger& logger = Logger::Create("ShopItem");
    return logger;
}

// An empty reference is skipped here and in the helpers below, so a template may leave out a
// widget without breaking the refresh.
void Show(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* shown = object.Get()) shown->SetActive(active);
}

// Switches the component's whole object, so its children go with it: hiding the buy button also
// hides a price panel placed under it.
template <class T>
void ShowOwner(const Engine::Ref<T>& component, bool active)
{
    if (auto* shown = component.Get()) shown->GetGameObject().SetActive(active);
}

// Names and descriptions come from data, so they are escaped to appear as written and not be read
// as text markup.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (auto* shown = label.Get()) shown->SetText(Engine::Text::Escape(text));
}

void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key)
{
    if (auto* shown = label.Get()) TextLabelExtension::SetTextFixedTranslated(*shown, key, "");
}

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t\n");
    // Text of nothing but blanks gives an empty string; without this check substr would be called
    // with npos and throw.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

} // namespace

ShopItemTypes::EventArgs::EventArgs(ShopItem* sender) : sender(sender)
{
    if (!sender) throw ArgumentNullException("sender");
}

// Drops the listeners of both events but not the button taps, so a later click is raised to nobody
// until someone subscribes again.
void ShopItem::ClearEvents()
{
    buyClicked.Clear();
    iconClicked.Clear();
}

// Throws when the view has no model or there is no player. RefreshBuyArea relies on this and
// catches it; other callers have to be ready for it as well.
Price ShopItem::GetCurrentPrice() const
{
    const auto& model = CurrentModel();
    const User* user = UserHolder::User();
    if (!model || !user) throw InvalidOperationException("the shop item has no model or no player");
    // The qualifier is needed: inside the class the plain name would find this method and not the
    // function that computes the price.
    return Dialogs::GetCurrentPrice(*model, *user);
}

Engine::RectTransform* ShopItem::IconRT() const
{
    auto* image = parts.icon.Get();
    return image ? image->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

void ShopItem::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    auto& calls = Engine::Runtime::Current().Calls().For<ShopItem>();
    // The clips' events reach the view by these names, so they must stay equal to the event names
    // in the animator's clips.
    calls.Add("Call_PurchaseFinished", &ShopItem::Call_PurchaseFinished);
    calls.Add("Call_HideFinished", &ShopItem::Call_HideFinished);
    // The listeners capture a bare this, so their subscriptions are kept in the view and dropped
    // in OnDestroyInternal.
    if (auto* button = parts.buyButton.Get())
        buyTap = button->AddListener([this] { buyClicked.Raise(*this, EventArgs(this)); });
    if (auto* button = parts.iconButton.Get())
        iconTap = button->AddListener([this] { iconClicked.Raise(*this, EventArgs(this)); });
}

void ShopItem::InternalRefresh()
{
    AbstractView::InternalRefresh();
    // A refresh ends a running purchase animation: the view now shows another item or state.
    ++counter;
    // Rests the view on the first frame of the purchase state, at speed 0. A view that is not
    // enabled yet only notes the wish, and OnEnableInternal carries it out.
    if (isOnEnabled)
        PlayAnimator(purchaseState, 0, true);
    else
        latePlayDefault = true;
    const auto& model = CurrentModel();
    if (!model) return;
    RefreshDefault(*model);
    RefreshCurrency(*model);
    RefreshPicture(*model);
    const User* user = UserHolder::User();
    Show(parts.supplyCountTextContainer, model->TabKind == PShopTabType_Supplies);
    if (user && model->TabKind == PShopTabType_Supplies)
        SetText(parts.supplyCountText, std::to_string(model->CountValue(*user)));
    RefreshBuyArea(*model);
}

// Runs for each model but shows its block only for items that are not currency; RefreshCurrency
// tests the opposite, so one of the two blocks is visible at a time.
void ShopItem::RefreshDefault(const Model& model)
{
    const bool shown = !model.IsCurrency();
    Show(parts.defaultContainer, shown);
    if (!shown) return;
    SetText(parts.nameText, model.Name);
    const auto card = model.BaseCardType;
    Show(parts.defaultLine,
         card == PBaseCardType_Ability || card == PBaseCardType_Passive || card == PBaseCardType_OnyraCard);
    const bool star = card == PBaseCardType_Star;
    Show(parts.starSubtitlePanel, star);
    ShowOwner(parts.subtitleText, !star);
    ShowOwner(parts.descriptionText, !star);
    // The fighting way is looked up only for stars and for items on the pets tab; for others the
    // panel is hidden.
    RefreshFighterWay(model, star || model.TabKind == PShopTabType_Pets);
    if (star) {
        SetText(parts.starSubtitleText, model.Subtitle);
        return;
    }
    SetText(parts.subtitleText, model.Subtitle);
    SetText(parts.descriptionText, model.Description);
}

void ShopItem::RefreshFighterWay(const Model& model, bool shown)
{
    // Stays empty when the panel is not wanted, when there is no game dictionary or when the
    // lookup throws, and empty means a hidden panel.
    std::optional<bool> melee;
    if (const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary(); shown && dictionary) {
        try {
            melee = Elements::FighterWay::IsMelee(*dictionary, model.EntityKind);
        } catch (const std::exception& e) {
            // A pet class naming an ability the data lacks: the item shows on without the panel.
            ItemLogger().LogError(fmt::format("no fighting way for '{0}': {1}", model.EntityKind, e.what()));
        }
    }
    Show(parts.fighterWayPanel, melee.has_value());
    if (!melee) {
        // A load begun for an earlier item must not finish on a view that no longer shows a
        // fighting way.
        fighterWayIconRequest.Cancel();
        return;
    }
    fighterWayIconRequest.Load(Elements::FighterWay::IconName(*melee), parts.fighterWayIcon);
    SetTranslated(parts.fighterWayText, Elements::FighterWay::TextKey(*melee));
}

void ShopItem::RefreshCurrency(const Model& model)
{
    const bool shown = model.IsCurrency();
    Show(parts.currencyContainer, shown);
    if (!shown) return;
    Show(parts.currencyBgGlow, model.TabKind == PShopTabType_Crystals);
    if (const User* user = UserHolder::User()) SetText(parts.quantity, std::to_string(model.CountValue(*user)));
    const bool crystals = model.TabKind == PShopTabType_Crystals;
    std::string text = Translator::Singleton().Translate(crystals ? "count_crystals" : "count_credits");
    // The number has its own label, so its placeholder, 9 characters long, is cut out of the
    // phrase and the blanks left behind are trimmed: "__COUNT__ crystals" becomes "crystals". A
    // translation without the placeholder is used whole.
    if (const auto at = text.find("__COUNT__"); at != std::string::npos) text.erase(at, 9);
    if (auto* label = parts.currencyText.Get()) label->SetTextFixed(Engine::Text::Escape(Trimmed(text)));
}

void ShopItem::RefreshPicture(const Model& model)
{
    // Only kinds with this prefix are asked for a rank; the rest hide the rank panel.
    const std::optional<int> rank =
        model.EntityKind.starts_with("cb_") ? BoosterActivationDialog::BoosterRank(model.EntityKind) : std::nullopt;
    Show(parts.boosterRankPanel, rank.has_value());
    if (rank) SetText(parts.boosterRankValueText, std::to_string(*rank));
    if (!parts.icon) return;
    if (model.Icon.empty()) {
        iconRequest.Cancel();
        return;
    }
    // The loader drops the answer of a load an earlier refresh asked for, so a late picture never lands on the
    // item this pooled view shows now.
    const bool nativeSize = model.TabKind == PShopTabType_Credits || model.TabKind == PShopTabType_Crystals ||
                            model.TabKind == PShopTabType_Consumables ||
                            model.EntityType == ShopItemEntityType::Booster;
    // The flag is captured by value because the picture may arrive after this method has returned,
    // when the model reference can no longer be relied on.
    iconRequest.Load(model.Icon, parts.icon,
                     [nativeSize](Engine::Image& image, std::shared_ptr<const Engine::Sprite> sprite) {
                         image.SetOverrideSprite(std::move(sprite));
                         if (nativeSize) image.SetNativeSize();
                     });
}

void ShopItem::RefreshBuyArea(const Model& model)
{
    // Everything optional is hidden first and the button shown again, because the pooled view may
    // still carry another item's state. Each early return below then leaves only what its own case
    // has switched on. A price of 250 coins ends with "250", the coins icon and the price panel.
    ShowOwner(parts.freeText, false);
    Show(parts.pricePanel, false);
    ShowOwner(parts.priceIcon, false);
    ShowOwner(parts.buyButton, true);
    SetTranslated(parts.purchasedText, "purchased_0");
    Price price;
    try {
        price = GetCurrentPrice();
    } catch (const std::exception& e) {
        // Nothing to pay with: the item is shown without its buy area.
        ItemLogger().LogError(
            fmt::format("the price of the shop item '{0}' cannot be read: {1}", model.Kind, e.what()));
        ShowOwner(parts.buyButton, false);
        return;
    }
    const std::string* sprite = nullptr;
    switch (price.PriceType) {
    case PriceType::Free:
        SetTranslated(parts.freeText, "free");
        ShowOwner(parts.freeText, true);
        return;
    case PriceType::Coins:
        sprite = &parts.coinsIcon;
        break;
    case PriceType::Crystals:
        sprite = &parts.crystalsIcon;
        break;
    case PriceType::PetFragments:
        sprite = &parts.petFragmentsIcon;
        break;
    default:
        // Real money: the game has no price of its own to show.
        ItemLogger().LogError(
            fmt::format("unexpected type for load icon, price.PriceType={0}", Game::ToString(price.PriceType)));
        return;
    }
    SetText(parts.priceText, std::to_string(price.Count));
    ShowOwner(parts.priceIcon, true);
    if (parts.priceIcon) priceIconRequest.Load(*sprite, parts.priceIcon);
    Show(parts.pricePanel, true);
}

void ShopItem::PlayAnimator(const char* state, int layer, bool isPause)
{
    // Both flags are cleared before the state starts, so an event from an earlier run cannot count
    // as the end of this one. For that reason WaitFinished must be called after this method, not
    // before.
    isPurchaseFinished = false;
    isHideFinished = false;
    Engine::Animator* animator = parts.animator.Get();
    if (!animator) return;
    animator->Play(state, layer, 0.0f);
    animator->SetSpeed(isPause ? 0.0f : 1.0f);
}

// Waits until the finishing event sets the flag, the state plays out or is left, or the animator
// is gone, and returns true for all of these. It returns false when the view was destroyed or the
// counter has moved past the given generation, and the caller then must not go on with the
// animation.
Engine::Task<bool> ShopItem::WaitFinished(const char* state, int layer, const bool& flag, std::uint64_t generation)
{
    Engine::Ref<ShopItem> self(this);
    bool ended = false;
    auto finished = [&]() {
        // The flag is a reference to a member of this view, so the view has to be found alive
        // before the flag is read.
        ShopItem* alive = self.Get();
        if (!alive || alive->counter != generation) return true;
        if (flag) return true;
        Engine::Animator* animator = alive->parts.animator.Get();
        if (!animator) return true;
        const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
        // The fallback for an event that does not come: normalizedTime reaches 1 when the clip has
        // run its full length, and another state on the layer also counts as the end.
        ended = !info.IsName(state) || info.normalizedTime >= 1.0f;
        return ended;
    };
    co_await Engine::WaitUntil(finished);
    ShopItem* alive = self.Get();
    // Tested again because the wait ends in the same way for a finished state and for a lost view.
    if (!alive || alive->counter != generation) {
        ItemLogger().LogWarning(fmt::format("{0}={1}", "isDiff", "True"));
        co_return false;
    }
    if (ended && !flag)
        ItemLogger().LogWarning(fmt::format("the state '{0}' played to its end without its finishing event", state));
    co_return true;
}

Engine::Task<> ShopItem::PlayPurchaseAsync(bool isHide)
{
    // Takes a new number for this run, which also ends the wait of an earlier one. If the counter
    // goes from 4 to 5 here and a refresh makes it 6, the wait returns false and the hide step is
    // skipped.
    const std::uint64_t generation = ++counter;
    isPurchaseRunning = true;
    Engine::Ref<ShopItem> self(this);
    PlayAnimator(purchaseState, 0, false);
    bool going = co_await WaitFinished(purchaseState, 0, isPurchaseFinished, generation);
    // The reference is tested after each wait, since the view can be destroyed while the task is
    // suspended.
    if (going && isHide && self) {
        PlayAnimator(hideState, 1, false);
        going = co_await WaitFinished(hideState, 1, isHideFinished, generation);
        if (going && self) self->Hide();
    }
    if (ShopItem* alive = self.Get()) alive->isPurchaseRunning = false;
}

void ShopItem::OnEnableInternal()
{
    AbstractView::OnEnableInternal();
    isOnEnabled = true;
    // Plays the resting frame that a refresh asked for while the view was disabled.
    if (latePlayDefault) {
        latePlayDefault = false;
        PlayAnimator(purchaseState, 0, true);
    }
}

void ShopItem::OnDisableInternal()
{
    AbstractView::OnDisableInternal();
    isOnEnabled = false;
    latePlayDefault = false;
    // Ends a purchase animation still being waited for, so a view returned to its pool is not
    // hidden later by an old run.
    ++counter;
    isPurchaseRunning = false;
}

void ShopItem::OnDestroyInternal()
{
    AbstractView::OnDestroyInternal();
    buyTap = {};
    iconTap = {};
    iconRequest.Cancel();
    priceIconRequest.Cancel();
    ClearEvents();
}

// Copies the parts alone; listeners, taps and the counter start fresh in the copy. The copied
// references still point at the source's widgets until RemapReferences runs.
Engine::Component* ShopItem::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShopItem>();
    copy->parts = parts;
    return copy;
}

// Turns each reference into its counterpart within the copy. A widget reference added to Parts has
// to be added here too, or each copy would write to the template's widget and leave its own
// unchanged.
void ShopItem::RemapReferences(const Engine::CloneMap& map)
{
    Parts& p = parts;
    p.animator = map.Remap(p.animator);
    for (auto* object :
         {&p.defaultContainer, &p.defaultLine, &p.starSubtitlePanel, &p.currencyContainer, &p.currencyBgGlow,
          &p.supplyCountTextContainer, &p.pricePanel, &p.fighterWayPanel, &p.boosterRankPanel})
        *object = map.Remap(*object);
    for (auto* label :
         {&p.nameText, &p.subtitleText, &p.descriptionText, &p.starSubtitleText, &p.quantity, &p.currencyText,
          &p.supplyCountText, &p.priceText, &p.freeText, &p.purchasedText, &p.fighterWayText, &p.boosterRankValueText})
        *label = map.Remap(*label);
    p.icon = map.Remap(p.icon);
    p.priceIcon = map.Remap(p.priceIcon);
    p.fighterWayIcon = map.Remap(p.fighterWayIcon);
    p.iconButton = map.Remap(p.iconButton);
    p.buyButton = map.Remap(p.buyButton);
}

} // namespace Game::Dialogs
