/*
 * Declares the dialog that reports a finished battle, together with its model, two view pools and
 * its singleton holder. The facts of one battle are gathered in a Model, and the base dialog is
 * instantiated with a shared pointer to it as its model type. The views come separately, as one
 * Parts value given to Bind, so the same dialog code works with whatever scene objects are bound.
 * Cloning is spread over pairs of CopyTo and RemapReferences: the first adds a component to the
 * target, the second redirects references to the cloned objects.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Net/Controllers/IBattleResultDialog.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Elements/Rewards/RewardView.h"
#include "Game/UI/Elements/Stats/StatItem.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"

namespace Engine {
// In this header these types appear only as arguments of Ref, so names are enough; code that calls
// into them needs their full headers.
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Game::Dialogs {

// A pool of one view type whose copies keep its prototype and container.
template <class TView, class TSelf>
class ViewPoolOf : public Subsystems::Pools::ComponentPool<TView> {
protected:
    // TSelf is the concrete pool class, so the clone receives that type and not this template. The
    // copied references still point at the source's prototype and container until RemapReferences
    // runs on the copy.
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        auto* copy = target.AddComponent<TSelf>();
        copy->prototype = this->prototype;
        copy->itemsContainer = this->itemsContainer;
        return copy;
    }
    // Must cover the same fields that CopyTo copies: one left out here would keep the clone tied
    // to the source's objects.
    void RemapReferences(const Engine::CloneMap& map) override
    {
        this->prototype = map.Remap(this->prototype);
        this->itemsContainer = map.Remap(this->itemsContainer);
    }
};

// Each pool passes itself as TSelf; naming another class there would make its clones components of
// that other type.
class RewardViewPool final : public ViewPoolOf<Elements::RewardView, RewardViewPool> {};
class StatItemPool final : public ViewPoolOf<Elements::StatItem, StatItemPool> {};

namespace BattleResultDialogTypes {

// One battle's outcome, gathered so that the dialog can be refreshed from a single object.
class Model {
public:
    // A missing rewards list is an ArgumentNullException of "rewards".
    Model(PBattleType battleType, bool isWin, std::shared_ptr<const std::vector<Reward::Model>> rewards,
          std::vector<Game::CardView::Model> pets, std::optional<PBattleStats> stats, float battleDuration,
          std::optional<IBattleResultDialog::ArenaData> arenaData);

    PBattleType BattleType;
    bool IsWin;
    // Shared and const: several holders may read the same list, and none can change it through
    // this pointer.
    std::shared_ptr<const std::vector<Reward::Model>> Rewards;
    std::vector<Game::CardView::Model> Pets;
    // Empty when the battle brought no statistics, so readers must test it before use.
    std::optional<PBattleStats> Stats;
    float BattleDuration;
    // Set only for a battle with arena results; an empty value is different from zero points won.
    std::optional<IBattleResultDialog::ArenaData> ArenaData;
    // View state rather than battle data: the constructor takes no value for it, so every new
    // Model starts with it false. It lives here so that a refresh from the same model can keep the
    // choice.
    bool IsStatsDescActive = false;
};

} // namespace BattleResultDialogTypes

// After a battle: won or lost, how long it took, the team's pets, each pet's statistics with the best of each
// column highlighted (or, by the info button, what the columns mean), the rewards with a hint each, and after an
// arena fight the points won and the place before and after.
class BattleResultDialog final : public BaseGameDialog<std::shared_ptr<BattleResultDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<BattleResultDialogTypes::Model>>;

public:
    using Model = BattleResultDialogTypes::Model;
    using ArenaData = IBattleResultDialog::ArenaData;

    // The views the dialog works on, kept in one struct so that they are bound and read as a
    // whole. They are Refs, not owned objects, and a default Parts holds none of them.
    struct Parts {
        Engine::Ref<CardViewPool> petsPool;
        Engine::Ref<StatItemPool> statItemPool;
        Engine::Ref<RewardViewPool> rewardsPool;
        Engine::Ref<Engine::Text> rewardsTitleText;
        Engine::Ref<Engine::Button> okButton;
        Engine::Ref<Engine::Text> okButtonText;
        Engine::Ref<Engine::Text> battleDurationText;
        Engine::Ref<Engine::Text> winText;
        Engine::Ref<Engine::Text> loseText;
        Engine::Ref<Engine::Transform> winHead;
        Engine::Ref<Engine::Transform> loseHead;
        Engine::Ref<Engine::Transform> loseSpacer;
        Engine::Ref<Engine::Text> loseDescText;
        Engine::Ref<Engine::Transform> arenaRewardContainer;
        Engine::Ref<Engine::Text> arenaPointsText;
        Engine::Ref<Engine::Text> arenaOldPlaceText;
        Engine::Ref<Engine::Text> arenaNewPlaceText;
        Engine::Ref<Engine::Button> statsInfoButton;
        Engine::Ref<Engine::Image> statsInfoButton_Info;
        Engine::Ref<Engine::Image> statsInfoButton_Back;
        Engine::Ref<Engine::Transform> statsDescPanel;
        Engine::Ref<Engine::Text> stat1DescText;
        Engine::Ref<Engine::Text> stat2DescText;
        Engine::Ref<Engine::Text> stat3DescText;
        Engine::Ref<Engine::Text> stat4DescText;
    };
    // Replaces the whole set, so a field left out of the new value becomes an empty Ref rather
    // than keeping its former view.
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    using Base::Display;
    // Takes its lists by value, so a caller may move them in. The using declaration above keeps
    // the base overloads callable, which the overloads declared here would otherwise hide.
    void Display(PBattleType battleType, bool isWin, std::vector<Reward::Model> rewards, float battleDuration,
                 std::vector<Game::CardView::Model> pets, std::optional<PBattleStats> stats,
                 std::optional<ArenaData> arenaData);
    // Refused: the result opens only with its battle.
    void Display(bool refresh = true) override;

    void StatsInfoButton_Clicked();
    void OkButton_Clicked();

    bool IsOverlayable() const override { return false; }

protected:
    // Goes with the refused Display(bool): there is no meaningful result to build without a
    // battle.
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshPets();
    void RefreshStats();
    void RefreshStatsExtra(bool isZeroDuration);
    void RefreshRewards();
    void Reward_Clicked(Elements::RewardView& view);

    Parts parts;
    Engine::Subscription okClick;
    Engine::Subscription infoClick;
    Engine::Subscription descPanelScale;
    // A list, since the number of rewards differs from battle to battle, while the buttons above
    // need one subscription each.
    std::vector<Engine::Subscription> rewardClicks;
};

// The class passes itself and the dialog type to the base, which ties this holder to
// BattleResultDialog alone.
class BattleResultDialogSingleton final
    : public ComponentMonoSingleton<BattleResultDialogSingleton, BattleResultDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    // Only the component is added; this class has no fields of its own to carry over.
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<BattleResultDialogSingleton>();
    }
};

} // namespace Game::Dialogs
