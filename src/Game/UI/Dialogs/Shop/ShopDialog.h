#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Shop/ShopItem.h"
#include "Game/UI/Dialogs/Shop/ShopModels.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UIBase/Layout/ScrollRectEnsureVisible.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Game {
class BuyShopItemRequest;
class IRequest;
} // namespace Game

namespace Game::Dialogs {

class ShopTabPool final : public Subsystems::Pools::ComponentPool<Widgets::ShopTab> {};

// The game's shop: the design data's tabs and the items of the current tab, each bought through its buy area;
// the supplies tab also counts down to the next supplies. The model is built anew at every refresh.
class ShopDialog final : public BaseGameDialog<std::shared_ptr<const ShopDialogTypes::Model>> {
public:
    using Model = ShopDialogTypes::Model;
    using TabSettings = ShopDialogTypes::TabSettings;

    struct Parts {
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<ShopTabPool> tabPool;
        Engine::Ref<ShopItemPool> itemPool;
        Engine::Ref<Engine::ScrollRect> itemsScroll;
        Engine::Ref<ScrollRectEnsureVisible> itemsScrollRectEnsureVisible;
        Engine::Ref<Engine::GameObject> suppliesPanel;
        Engine::Ref<Engine::Text> suppliesTitleText;
        Engine::Ref<Engine::Text> suppliesTimeText;
        Engine::Ref<Engine::GameObject> suppliesTimeLoadingBar;
        Engine::Ref<Engine::Text> debugText;
        std::vector<TabSettings> tabSettingsArr;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    bool IsOverlayable() const override { return false; }
    bool IsDisableWorldRenderers() const override { return true; }

    using BaseGameDialog::Display;
    // Opens the shop on a tab kind (empty: the design data's default tab). A locked shop opened not as a cheat
    // shows the "bad logic" window and opens all the same. An unknown kind fails before anything is shown.
    void Display(std::string currentTabKind, bool isFromCheat);
    void Display(PShopTabType tab, bool isFromCheat);
    // Refused: the shop opens on a tab.
    void Display(bool refresh) override;

    // Centres the list, on the next frame, on the first item whose kind starts with the prefix.
    void ScrollTo(const std::string& kindPrefix);
    const std::vector<ShopItem*>& Items() const { return items; }
    Widgets::ShopTab* GetTab(const std::string& tabName) const;
    std::string GetTabSettingsIcon(const std::string& tab) const;
    const std::string& CurrentTabKind() const { return currentTabKind; }
    std::string DefaultTabKind() const;

    // What an item's clicks do (bound to each item view at every refresh).
    Engine::Task<> Item_BuyClicked(Engine::Ref<ShopItem> sender);
    Engine::Task<> Item_IconClicked(Engine::Ref<ShopItem> sender);
    bool IsBuying() const { return curBuyShopItemRequest != nullptr; }

    // How the shop sends its purchases: the game server unless set (tests answer them themselves).
    using RequestSender = std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)>;
    void SetRequestSender(RequestSender value) { requestSender = std::move(value); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    bool RefreshOnUserLevelChanged() const override { return true; }
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    std::shared_ptr<const Model> CreateModel() const;
    void RefreshTabs(const Model& model);
    void RefreshItems(const Model& model);
    void RefreshSupplies(const Model& model);
    // A change that rebuilds the list: put off while a purchase is in flight (the purchase refreshes when done).
    void RefreshUnlessBuying(const char* reason);
    Engine::Task<> Buy(Engine::Ref<ShopItem> item, std::shared_ptr<const ShopItemTypes::Model> model);
    Engine::Task<> OnAfterBuy(PResponse response, Engine::Ref<ShopItem> item);
    void ShowNoResources(const PResource& resource);
    void SwitchTab(const std::string& kind);

    Parts parts;
    RequestSender requestSender;
    std::string currentTabKind;
    std::shared_ptr<BuyShopItemRequest> curBuyShopItemRequest;
    std::vector<ShopItem*> items;
    std::vector<Engine::Ref<Widgets::ShopTab>> tabs;
    std::vector<Engine::Subscription> viewHandlers;
    Engine::CompositeDisposable suppliesDisposable;
    std::unique_ptr<Engine::CancellationTokenSource> scrollToSource;
    bool scrollToTopPending = false;
};

// The scene's shop; it is part of the scene and never added on demand.
class ShopDialogSingleton final : public ComponentMonoSingleton<ShopDialogSingleton, ShopDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

// The shop as the other dialogs and the HUD open it: the scene's shop, or an error when the scene has none.
class ShopDialogOpener final : public IShopDialogOpener {
public:
    void Display(PShopTabType tab, bool isFromCheat) override;
    void DisplayAndScrollTo(PShopTabType tab, const std::string& kindPrefix) override;
};

} // namespace Game::Dialogs
