#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Dialogs/Shop/ShopModels.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Dialogs {

class ShopItem;

namespace ShopItemTypes {
class EventArgs {
public:
    // A null sender is an ArgumentNullException of "sender".
    explicit EventArgs(ShopItem* sender);
    ShopItem& Sender() const { return *sender; }

private:
    ShopItem* sender;
};
} // namespace ShopItemTypes

// One entry of the shop list: what is sold (picture, name, texts, quantity), the buy area with the price that
// applies now, and the purchase animation. Its two clicks go to the shop as events.
class ShopItem final : public AbstractView<std::shared_ptr<const ShopItemTypes::Model>> {
public:
    using Model = ShopItemTypes::Model;
    using EventArgs = ShopItemTypes::EventArgs;
    static constexpr const char* purchaseState = "purchase";
    static constexpr const char* hideState = "hide";

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::GameObject> defaultContainer;
        Engine::Ref<Engine::Text> nameText;
        Engine::Ref<Engine::GameObject> defaultLine;
        Engine::Ref<Engine::Text> subtitleText;
        Engine::Ref<Engine::Text> descriptionText;
        Engine::Ref<Engine::GameObject> fighterWayPanel;
        Engine::Ref<Engine::Image> fighterWayIcon;
        Engine::Ref<Engine::Text> fighterWayText;
        Engine::Ref<Engine::GameObject> starSubtitlePanel;
        Engine::Ref<Engine::Text> starSubtitleText;
        Engine::Ref<Engine::GameObject> currencyContainer;
        Engine::Ref<Engine::GameObject> currencyBgGlow;
        Engine::Ref<Engine::Text> quantity;
        Engine::Ref<Engine::Text> currencyText;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Button> iconButton;
        Engine::Ref<Engine::GameObject> boosterRankPanel;
        Engine::Ref<Engine::Text> boosterRankValueText;
        Engine::Ref<Engine::GameObject> supplyCountTextContainer;
        Engine::Ref<Engine::Text> supplyCountText;
        Engine::Ref<Engine::Button> buyButton;
        Engine::Ref<Engine::GameObject> pricePanel;
        Engine::Ref<Engine::Image> priceIcon;
        Engine::Ref<Engine::Text> priceText;
        Engine::Ref<Engine::Text> freeText;
        Engine::Ref<Engine::Text> purchasedText;
        std::string coinsIcon = "rs_gold.common.ui";
        std::string crystalsIcon = "rs_crystal.common.ui";
        std::string petFragmentsIcon = "rs_pet_fragment.common.ui";
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    Engine::Event<ShopItem&, const EventArgs&>& BuyClicked() { return buyClicked; }
    Engine::Event<ShopItem&, const EventArgs&>& IconClicked() { return iconClicked; }
    void ClearEvents();

    // The price that applies now; an unreadable price text is the parser's error.
    Price GetCurrentPrice() const;
    Engine::Button* BuyButton() const { return parts.buyButton.Get(); }
    Engine::RectTransform* IconRT() const;

    // Plays "purchase" (then "hide" and hides the view, with `isHide`); ends early, without hiding, when the view
    // is refreshed or disabled meanwhile. A state whose clip never calls its finishing event ends when it has
    // played through, with a warning.
    Engine::Task<> PlayPurchaseAsync(bool isHide);
    bool Is_PlayPurchaseAsync_Running() const { return isPurchaseRunning; }

    void Call_PurchaseFinished() { isPurchaseFinished = true; }
    void Call_HideFinished() { isHideFinished = true; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshDefault(const Model& model);
    void RefreshCurrency(const Model& model);
    void RefreshPicture(const Model& model);
    void RefreshFighterWay(const Model& model, bool shown);
    void RefreshBuyArea(const Model& model);
    void PlayAnimator(const char* state, int layer, bool isPause);
    // Waits for the flag, the state's end or a newer generation; false when cancelled.
    Engine::Task<bool> WaitFinished(const char* state, int layer, const bool& flag, std::uint64_t generation);

    Parts parts;
    Engine::Event<ShopItem&, const EventArgs&> buyClicked;
    Engine::Event<ShopItem&, const EventArgs&> iconClicked;
    Engine::Subscription buyTap;
    Engine::Subscription iconTap;
    Elements::LatestSpriteRequest iconRequest;
    Elements::LatestSpriteRequest priceIconRequest;
    Elements::LatestSpriteRequest fighterWayIconRequest;
    bool isPurchaseFinished = false;
    bool isHideFinished = false;
    bool isPurchaseRunning = false;
    bool isOnEnabled = false;
    bool latePlayDefault = false;
    std::uint64_t counter = 0;
};

class ShopItemPool final : public Subsystems::Pools::ComponentPool<ShopItem> {};

} // namespace Game::Dialogs
