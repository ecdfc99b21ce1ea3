#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The shop: from the HUD's shop button to the free item (when there is one) and its booster, then to the containers
// tab and its first item's buy button and that booster, and to the close panel. The lesson buys nothing itself:
// every purchase is the shop's own, on the player's tap.
class TutorialShop final : public TutorialScript {
public:
    class Stage : public LessonStage, public HudStage {
    public:
        // The shop's item views in use, in their order.
        virtual int ShopItemCount() = 0;
        // The item's current price is free.
        virtual bool IsItemFree(int index) = 0;
        virtual Engine::Transform* ItemBuyButton(int index) = 0;
        virtual Engine::Subscription OnItemBuyClicked(int index, LessonHandler handler) = 0;
        // The shop's tab of that model kind in use; null when there is none.
        virtual Engine::Transform* ShopTab(const std::string& kind) = 0;
        virtual Engine::Subscription OnShopTabClicked(const std::string& kind, LessonHandler handler) = 0;
        virtual Engine::Subscription OnBoosterDialogEnabled(LessonHandler handler) = 0;
        virtual Engine::Subscription OnShopEnabled(LessonHandler handler) = 0;
        // No purchase is in flight or playing, nothing stands over the shop and no booster waits to be opened.
        virtual bool IsPurchaseSettled() = 0;
        virtual Engine::Transform* ShopClosePanel() = 0;
        virtual Engine::Subscription OnShopClosePanelClicked(LessonHandler handler) = 0;
        // The stage request alone, not waited for: neither the cached nor the player's stage changes.
        virtual void SendStageRequest(PStage stage) = 0;
    };

    static constexpr const char* ContainersTab = "containers";
    static constexpr const char* GetDailyKey = "tutorial_shop_get_daily";
    static constexpr const char* TabContainerKey = "tutorial_shop_tab_container";
    static constexpr const char* FirstContainerBuyKey = "tutorial_shop_first_container_buy";

    explicit TutorialShop(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowShopButton();
    // True when a free item was lit and its buy button tapped.
    Engine::Task<bool> ShowGetDailyButton();
    // True when the booster dialog came; false when the purchase settled without one.
    Engine::Task<bool> AwaitShowBooster();
    Engine::Task<void> AwaitOpenBooster();
    Engine::Task<void> ShowContainerTab();
    Engine::Task<void> ShowContainerItem();
    Engine::Task<void> ShowExit();

    std::shared_ptr<Stage> stage;
};

} // namespace Game::Tutorial
