#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Progression/LevelupRewards.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Dialogs/QueueGameDialog.h"
#include "Game/UI/Framework/Panels/DialogHeaderPanel.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/Layout/ScrollRectEnsureVisible.h"

// The first look of the level-up dialog: the levels as a vertical track, a bar filling up to the new level, the
// rewards popping in one by one, and a small dialog of any level's rewards.
namespace Game::Dialogs::v1 {

struct LevelItemModel {
    int Level = 0;
    bool IsActive = false;
    std::string MainRewardKind;
    std::string MainRewardIcon;
    std::string ExtraRewardKind;
    std::string ExtraRewardIcon;
};

// One row of the track: the level, its pet or card pack, dimmed above the player's level.
class LevelItemView final : public AbstractView<LevelItemModel> {
public:
    using Model = LevelItemModel;

    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> levelIcon;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::GameObject> rewardsBgBlackout;
    Engine::Ref<Engine::Image> mainRewardIcon;
    Engine::Ref<Engine::Image> extraRewardIcon;
    Engine::Ref<Engine::GameObject> markIcon;
    std::string rewardDisabledMaterial = "greyscale";
    std::string activeLevelIconSprite;
    std::string inactiveLevelIconSprite;
    float activeHeight = 194.4f;
    float inactiveHeight = 186.68f;

    Engine::Event<const Model&>& Clicked() { return clicked; }
    // The height on the track where the filler shows this row reached: y + 0.35 × height, in fractions of the
    // parent.
    float HeightMark() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Event<const Model&> clicked;
    Engine::Subscription tap;
    Elements::LatestSpriteRequest levelSprite;
    Elements::LatestSpriteRequest mainSprite;
    Elements::LatestSpriteRequest extraSprite;
};

// Each row it hands out goes first among its siblings: the highest level stands on top, level 1 at the bottom.
class LevelItemViewPool final : public Subsystems::Pools::ComponentPool<LevelItemView> {
protected:
    void SetSibling(LevelItemView& item) override { item.GetTransform().SetAsFirstSibling(); }
};

// What a level gives, in four fixed blocks: the card pack, the restored elixir, the bottle's larger capacity, a
// new pet; the blocks can pop in one after another.
class RewardsContent final : public AbstractView<LevelupTypes::RewardsContent> {
public:
    using Model = LevelupTypes::RewardsContent;

    Engine::Ref<Engine::GameObject> extraSpacer1;
    Engine::Ref<Engine::GameObject> extraSpacer2;
    Engine::Ref<Engine::GameObject> chestRewardContainer;
    Engine::Ref<Engine::Button> chestRewardIcon;
    Engine::Ref<Engine::Text> chestRewardText;
    Engine::Ref<Engine::GameObject> elixirRestoredRewardContainer;
    Engine::Ref<Engine::Text> elixirRestoredRewardText;
    Engine::Ref<Engine::GameObject> elixirCapacityRewardContainer;
    Engine::Ref<Engine::Text> elixirCapacityRewardLabelText;
    Engine::Ref<Engine::Text> elixirCapacityRewardValueText;
    Engine::Ref<Engine::GameObject> petRewardContainer;
    Engine::Ref<Engine::Text> petRewardNewLabelText;
    Engine::Ref<Engine::Text> petRewardText;
    float rewardsAnimDuration = 0.6f;

    const std::string& PetKind() const { return CurrentModel().PetKind; }
    // Every block scaled to nothing.
    void HideRewards();
    // Block by block in sibling order, each grown back with an elastic ease before the next starts; a new run, a
    // refresh or the view's stop ends the one before.
    Engine::Task<> PlayAppearanceAnimation();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void StopAnimation();
    static Engine::Task<> Appear(std::vector<Engine::Ref<Engine::GameObject>> containers, float duration,
                                 Engine::CancellationToken token);

    std::unique_ptr<Engine::CancellationTokenSource> animDisposables;
    std::vector<Engine::Ref<Engine::GameObject>> rewardContainers;
    Engine::Subscription chestTap;
};

struct LevelModel {
    std::vector<LevelItemModel> LevelItems;
    int Level = 0;
    int MaxLevel = 0;
    LevelupTypes::RewardsContent RewardsContent;
};

// One row a level from 1 to the highest, each reached up to the current level.
std::vector<LevelItemModel> CreateLevelItems(int curLevel, int maxLevel);
std::shared_ptr<const LevelModel> CreateLevelModel(int level);

// The new level on the track of levels with its rewards; levels given while it is open wait and show as it
// closes, and each close offers the player's first card pack.
class LevelupDialog final : public QueueGameDialog<std::shared_ptr<const LevelModel>> {
public:
    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> closeButtonText;
        Engine::Ref<DialogHeaderPanel> headerPanel;
        Engine::Ref<Engine::ScrollRect> levelsProgressScrollView;
        Engine::Ref<ScrollRectEnsureVisible> levelsProgressScrollViewEx;
        Engine::Ref<LevelItemViewPool> levelItemViewPool;
        Engine::Ref<Engine::Transform> playerItemViewContainer;
        Engine::Ref<Engine::Transform> levelsProgressFiller;
        Engine::Ref<Engine::Text> levelTitleText;
        Engine::Ref<Engine::Text> levelValueText;
        Engine::Ref<Engine::Text> rewardTitleText;
        Engine::Ref<RewardsContent> rewardsContent;
        float progressAnimDuration = 1.5f;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return false; }

    using QueueGameDialog::Display;
    void Display(int level);
    const LevelModel* ShownLevel() const;
    void CloseButton_Clicked();
    // The rows in use, top (highest level) first.
    std::vector<LevelItemView*> Rows() const;
    bool IsTrackRunning() const { return levelsProgressDisposable != nullptr; }

protected:
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    std::span<IAbstractView* const> NearestChilds() const override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    void RefreshLevelsProgress(const LevelModel& model);
    void StopTrack();
    LevelItemView* RowOf(int level) const;
    void SetFiller(float mark);
    static Engine::Task<> RunTrack(LevelupDialog* self, int level, Engine::CancellationToken token);

    Parts parts;
    std::unique_ptr<Engine::CancellationTokenSource> levelsProgressDisposable;
    std::vector<Engine::Subscription> wiring;
    std::vector<Engine::Subscription> rowClicks;
    mutable IAbstractView* children[1] = {nullptr};
};

class LevelupDialogSingleton final : public ComponentMonoSingleton<LevelupDialogSingleton, LevelupDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<LevelupDialogSingleton>();
    }
};

struct InfoLevelModel {
    int Level = 0;
    LevelupTypes::RewardsContent RewardsContent;
};

// What one level of the track gives, over the level-up dialog.
class LevelupInfoDialog final : public QueueGameDialog<std::shared_ptr<const InfoLevelModel>> {
public:
    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<RewardsContent> rewardsContent;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    using QueueGameDialog::Display;
    void Display(int level);
    const InfoLevelModel* ShownLevel() const;

protected:
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    std::span<IAbstractView* const> NearestChilds() const override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    std::vector<Engine::Subscription> wiring;
    mutable IAbstractView* children[1] = {nullptr};
};

class LevelupInfoDialogSingleton final : public ComponentMonoSingleton<LevelupInfoDialogSingleton, LevelupInfoDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<LevelupInfoDialogSingleton>();
    }
};

} // namespace Game::Dialogs::v1
