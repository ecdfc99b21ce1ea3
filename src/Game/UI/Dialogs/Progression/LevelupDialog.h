#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Dialogs/Progression/LevelupRewards.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Dialogs/QueueGameDialog.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Dialogs {

// One cell of the level strip: the level, and the pet or card pack it gives, marked when reached.
class LevelupItem final : public AbstractView<LevelupTypes::Item> {
public:
    static constexpr const char* openedState = "opened";
    static constexpr const char* closedState = "closed";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::GameObject> defaultIconContainer;
    Engine::Ref<Engine::Image> defaultIconBlackoutMaskImage;
    Engine::Ref<Engine::Image> defaultIcon;
    Engine::Ref<Engine::GameObject> petIconContainer;
    Engine::Ref<Engine::Image> petIcon;
    Engine::Ref<Engine::GameObject> markIcon;
    Engine::Ref<Engine::GameObject> markIconChild;

    // A card pack's mask: its icon's name up to the last "_", then "_mask.shop.ui".
    static std::string MaskSpriteName(const std::string& iconName);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnEnableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void PlayAnimatorState();

    Elements::LatestSpriteRequest sprite;
    Elements::LatestSpriteRequest mask;
    Engine::Subscription tap;
};

class LevelupItemPool final : public Subsystems::Pools::ComponentPool<LevelupItem> {};

// One reward of the new level: its name and icon; a tap shows its hint.
class LevelupReward final : public AbstractView<LevelupTypes::Reward> {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::GameObject> defaultIconContainer;
    Engine::Ref<Engine::Image> defaultIcon;
    Engine::Ref<Engine::GameObject> petIconContainer;
    Engine::Ref<Engine::Image> petIcon;
    Engine::Ref<Engine::GameObject> boosterRankPanel;
    Engine::Ref<Engine::Text> boosterRankValueText;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    Elements::LatestSpriteRequest sprite;
    Engine::Subscription tap;
};

// The new level in large type, its rewards and the strip of every level; levels handed in while it is open wait
// in its queue and show as it closes.
class LevelupDialog final : public QueueGameDialog<std::shared_ptr<const LevelupTypes::LevelModel>> {
public:
    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> closeButtonText;
        Engine::Ref<Engine::Text> receivedText;
        Engine::Ref<Engine::Text> newLevelTitleText;
        Engine::Ref<Engine::Text> newLevelValueText;
        Engine::Ref<Engine::Text> rewardsTitleText;
        Engine::Ref<Engine::Transform> rewardsContainer;
        Engine::Ref<Engine::ScrollRect> levelItemsScrollRect;
        Engine::Ref<LevelupItem> oldLevelItem;
        Engine::Ref<LevelupItem> newLevelItem;
        Engine::Ref<LevelupItemPool> prevLevelItemPool;
        Engine::Ref<LevelupItemPool> nextLevelItemPool;
        Engine::Ref<Engine::Transform> prevLevelItemsProgressContainer;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return false; }

    using QueueGameDialog::Display;
    // Shows the level now, or queues it while the dialog is open; a failing model is the design data's error.
    void Display(int level);
    const LevelupTypes::LevelModel* ShownLevel() const;
    LevelupItem* LastItem() const { return lastItem.Get(); }
    void CloseButton_Clicked();

protected:
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PostHide() override;
    void OnDestroyInternal() override;

private:
    void RefreshItems(const LevelupTypes::LevelModel& model);
    void ClampStrip();

    Parts parts;
    std::vector<Engine::Ref<LevelupReward>> rewards;
    Engine::Ref<LevelupItem> lastItem;
    int hiddenLevel = 0;
    std::vector<Engine::Subscription> wiring;
    std::optional<std::size_t> stripListener;
};

// The levels waiting to be shown, each once, oldest first, when the screen is free: no dialog, cutscene or quest
// conversation. The lists live for the whole run of the game, across soft restarts.
class LevelupDialogSingleton final : public ComponentMonoSingleton<LevelupDialogSingleton, LevelupDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
    using ComponentMonoSingleton::Init;

    // Follows the player's level and the dialog stack; each call drops the previous pair of subscriptions. The
    // subscriptions are the holder's: a soft restart's new holder starts without them.
    static void Init();
    static bool ExistLevelToShow() { return !needShowLevel.empty(); }
    static bool TryShowLevelup();
    static bool TryShowLevelup(int level);
    static void AddLevel(int level);
    static const std::vector<int>& NeedShowLevel() { return needShowLevel; }
    static const std::vector<int>& ShowedLevels() { return showedLevels; }
    // For tests: the lists emptied.
    static void Reset();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<LevelupDialogSingleton>();
    }

private:
    // Whether the scenes have the dialog: asked with none, the holder would make an empty one of its own.
    static bool IsBuilt();

    static inline std::vector<int> needShowLevel;
    static inline std::vector<int> showedLevels;
    Engine::Subscription levelChanged;
    Engine::Subscription dialogsRefreshed;
};

// The pet and booster dialogs' question to the holder.
class HeldLevelupDialogs final : public ILevelupDialogs {
public:
    bool ExistLevelToShow() const override { return LevelupDialogSingleton::ExistLevelToShow(); }
    bool TryShowLevelup() override { return LevelupDialogSingleton::TryShowLevelup(); }
};

} // namespace Game::Dialogs
