#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UI/HUD/HUDButton.h"
#include "Game/UI/HUD/HudProgress.h"
#include "Game/UI/HUD/NotificationCards.h"
#include "Game/UI/HUD/NotificationCurtain.h"
#include "Game/UI/HUD/UserInfoPanel.h"

namespace Game {
class Logger;
}

namespace Game::HUD {

namespace HUDTypes {
struct Model {
    // Show and refresh the user panel (and close the curtain at each refresh).
    bool ShowUserPanel = false;
    bool ShowMiniMap = false;
};
} // namespace HUDTypes

// The overlay of the main screen: the user panel, the mini map and four feature buttons unlocked by the
// player's stage, the resources, the daily tasks button, the quest and patrol indicators, and the notification
// section with its curtain, cards and buy buttons. Its animator shows it ("show", whose clip calls
// `Call_ShowCompleted`) and hides it ("hide", whose clip calls `Call_ShowStarted`).
class HUD final : public AbstractView<HUDTypes::Model> {
public:
    using Model = HUDTypes::Model;
    using AbstractView::Display;

    static constexpr const char* showState = "show";
    static constexpr const char* hideState = "hide";

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<UserInfoPanel> userInfoPanel;
        Engine::Ref<MiniMapButton> minimapButton;
        Engine::Ref<HUDButton> shopButton;
        Engine::Ref<HUDButton> collectionButton;
        Engine::Ref<HUDButton> battleButton;
        Engine::Ref<HUDButton> questsButton;
        // Normal, pressed and indicator sprites of each button.
        std::array<std::string, 3> shopButtonSprites;
        std::array<std::string, 3> collectionButtonSprites;
        std::array<std::string, 3> battleButtonSprites;
        std::array<std::string, 3> questsButtonSprites;
        Engine::Ref<Engine::Button> dailyTasksButton;
        Engine::Ref<Engine::Text> dailyTasksButtonText;
        Engine::Ref<Engine::Transform> dailyTasksButtonInfoIndicator;
        Engine::Ref<Engine::Transform> dailyTasksButtonOkIndicator;
        Engine::Ref<Engine::Transform> dailyTasksButtonGlow;
        Engine::Ref<Engine::Text> coinsText;
        Engine::Ref<Engine::Text> crystalsText;
        Engine::Ref<Engine::Text> boosterChargesText;
        Engine::Ref<Engine::RectTransform> rightGlow;
        Engine::Ref<Engine::RectTransform> upperPanel;
        Engine::Ref<HudQuestInfo> hudQuestInfo;
        Engine::Ref<HudPatrolProgress> hudPatrolProgress;
    };
    // The notification section.
    struct NotificationParts {
        Engine::Ref<Engine::RectTransform> notifPanel;
        Engine::Ref<Engine::Button> notifButton;
        Engine::Ref<Engine::Button> hideCurtainButton;
        Engine::Ref<Engine::Button> bottomHideButton;
        Engine::Ref<Engine::Transform> bottomSlider;
        Engine::Ref<NotificationCurtain> notifCurtain;
        Engine::Ref<NotifScript> elixirTimer;
        Engine::Ref<NotifScript> elixirReady;
        Engine::Ref<NotifScript> supplyTimer;
        Engine::Ref<NotifScript> patrolNotif;
        Engine::Ref<NotificationDailyChest> containerTimer;
        Engine::Ref<NotificationDailyChest> containerReady;
        Engine::Ref<Engine::Text> elixirTimerText;
        Engine::Ref<Engine::Text> containerTimerText;
        Engine::Ref<Engine::Text> supplyTimerText;
        Engine::Ref<Engine::RectTransform> elixirContainer;
        Engine::Ref<Engine::RectTransform> containerContainer;
        Engine::Ref<Engine::RectTransform> supplyContainer;
        Engine::Ref<Engine::RectTransform> viewportHeight;
        Engine::Ref<Engine::Text> noNotifsText;
        Engine::Ref<Engine::GameObject> patrolProgressPanel;
        Engine::Ref<Elements::SimpleProgressbarView> patrolProgress;
        Engine::Ref<Engine::Text> patrolProgressLabel;
        Engine::Ref<Engine::Button> patrolProgressButton;
        Engine::Ref<Engine::Button> buyCoinsButton;
        Engine::Ref<Engine::Button> buyCrystalsButton;
        Engine::Ref<Engine::Button> buyKeysButton;
        Engine::Ref<Engine::Button> closeElixirTimerButton;
        Engine::Ref<Engine::Button> closeElixirReadyButton;
        Engine::Ref<Engine::Button> closeContainerTimerButton;
        Engine::Ref<Engine::Button> closeContainerReadyButton;
        Engine::Ref<Engine::Button> closeSupplyTimerButton;
        Engine::Ref<NotifyIcon> elixirIcon;
        Engine::Ref<NotifyIcon> containerIcon;
        Engine::Ref<NotifyIcon> supplyIcon;
        // The image material of a disabled buy button.
        std::string disableMaterial;
    };
    Parts& GetParts() { return parts; }
    NotificationParts& GetNotificationParts() { return notif; }

    // With the user panel and the mini map.
    void Display();
    // Without a default argument: a bare `Display()` is this class's own, the view's is asked for by its flag.
    void Display(bool refresh) override { AbstractView::Display(refresh); }
    void Hide() override;
    bool IsShowed() const { return isShowed; }
    bool IsNotif() const { return isNotif; }
    bool IsElixirZero() const { return isElixirZero; }
    bool IsDailyChestZero() const { return isDailyChestZero; }

    HUDButton* BattleButton() const { return parts.battleButton.Get(); }
    HUDButton* CollectionButton() const { return parts.collectionButton.Get(); }
    HUDButton* QuestButton() const { return parts.questsButton.Get(); }
    HUDButton* ShopButton() const { return parts.shopButton.Get(); }
    MiniMapButton* GetMiniMapButton() const { return parts.minimapButton.Get(); }
    UserInfoPanel* GetUserInfoPanel() const { return parts.userInfoPanel.Get(); }

    Engine::Observable<Engine::Unit> OnMinimapTouch();
    Engine::Observable<Engine::Unit> OnCompleteAnimation();
    void Call_ShowStarted();
    void Call_ShowCompleted();
    // "show" or "hide" by the animator's current state; any other is logged and read as the empty text.
    std::string GetCurAnimStateName() const;
    void Play(const std::string& stateName);

    void RefreshQuestProgress();
    void RefreshPatrolProgress();
    void RefreshDailyTasksButton(bool isExternalPanelVisible);
    void SetActiveForDailyTasksButtonGlow(bool active);

    // The notification section.
    void IsShowCurtain(bool isShow, bool withAnim);
    void RefreshTimer();
    void TimerTick();
    // The notification pass: which cards show, their heights, the curtain's size and the notification flag.
    void IsZeroTimer();
    void EnableNotifyButtons(bool enable);
    bool IsCurtainOpen() const { return isCurtainOpen; }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    Model DefaultModel() const override { return {}; }
    std::span<IAbstractView* const> NearestChilds() const override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;
    void Awake() override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static const Logger& HudLogger();
    void BindNotifications();
    void RefreshButtons(int stage);
    void Refresh_CardsCollection_ShowIndicator();
    void Refresh_Quests_ShowIndicator();
    void Refresh_Shop_ShowIndicator();
    void Refresh_Battle_ShowIndicator();
    void SetEnableNotifyButton(Engine::Button* button, bool enable);
    void CloseCard(const Engine::Ref<NotifScript>& card, const Engine::Ref<Engine::RectTransform>& holder,
                   bool viewHide, bool pass);
    void OpenFromCurtain(const std::function<void()>& open);

    Parts parts;
    NotificationParts notif;
    bool isShowed = false;
    bool isNotif = true;
    bool isElixirZero = false;
    bool prevElixirZero = true;
    bool isDailyChestZero = false;
    bool isCurtainOpen = false;
    bool userMissingReported = false;
    Engine::Subscription timerDisposable;
    Engine::CompositeDisposable wiring;
    mutable std::array<IAbstractView*, 5> childList{};

    Engine::Subject<bool> cardsCollection_ShowIndicator_Subject;
    Engine::Subject<bool> quests_ShowIndicator_Subject;
    Engine::Subject<bool> shop_ShowIndicator_Subject;
    Engine::Subject<bool> battle_ShowIndicator_Subject;
    Engine::Subject<std::string> battle_ChangeIndicator_Subject;
    Engine::Subject<bool> battle_ShowNew_Subject;
    std::unique_ptr<Engine::Subject<Engine::Unit>> minimapTouchEvent;
    std::unique_ptr<Engine::Subject<Engine::Unit>> completedAnimationEvent;
};

// The HUD as the UI modes switch it.
class HudModeAdapter final : public IModeHud {
public:
    explicit HudModeAdapter(Engine::Ref<HUD> hud) : hud(std::move(hud)) {}
    void Display(const IModeHud::Model& model) override;
    void Hide() override;

private:
    Engine::Ref<HUD> hud;
};

} // namespace Game::HUD
