/*
 * Declares two queued arena dialogs with their item models, the row and pool used by the rewards
 * dialog, and a singleton for each dialog. An item model owns everything its dialog shows,
 * together with the two tasks for before and after the hide, so a refresh needs no new lookup of
 * rewards. The scene objects sit apart in a Parts struct, which is reached through GetParts and
 * has to be filled before initialisation, because that is when the buttons get their listeners.
 */
#pragma once

#include <optional>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsShared.h"
#include "Game/UI/Dialogs/Arena/ArenaQueueDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardView.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/Layout/SetActiveHelper.h"

namespace Game::Dialogs {

// The earlier reward row: the kind as it stands, the count and the picture.
class ArenaRewardViewV1 final : public AbstractView<ArenaRewardViewTypes::Model> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> countText;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Kept as a member so that the request lives as long as the row; CopyTo leaves it out, and
    // each copy starts with its own.
    Elements::LatestSpriteRequest iconRequest;
};

// Gives the pool of these rows a type of its own, which the dialog's parts can refer to.
class ArenaRewardViewV1Pool final : public Subsystems::Pools::ComponentPool<ArenaRewardViewV1> {};

namespace ArenaRewardsDialogTypes {
// The rows of reaching a league.
class NewLeagueReward {
public:
    // Takes the list by value and moves it in, so a caller passing a temporary pays for no copy of
    // the rows.
    explicit NewLeagueReward(std::vector<ArenaRewardViewTypes::Model> items) : Items(std::move(items)) {}
    // May be empty: the league was reached but gave no readable award. The panel is then shown
    // without rows.
    std::vector<ArenaRewardViewTypes::Model> Items;
};
// The day's reward for a league and place and, with a new league, its rewards; in info mode only informs.
class ItemModel {
public:
    // Missing tasks are an ArgumentNullException naming them.
    ItemModel(bool infoMode, ArenaRewardViewTypes::Model dailyReward, std::optional<NewLeagueReward> newLeagueReward,
              ArenaDialogsShared::HideTask onOkClickedPreHideTask,
              ArenaDialogsShared::HideTask onOkClickedPostHideTask);

    // Chooses the title and which button is active: close when true, OK when false.
    bool InfoMode = false;
    // A default model, with empty texts and count 0, stands for a daily award that was not found.
    ArenaRewardViewTypes::Model DailyReward;
    // Its presence alone decides whether the league panel shows, whatever the number of rows
    // inside.
    std::optional<NewLeagueReward> NewLeagueRewardValue;
    // The constructor guarantees that both tasks are set. The fields are public and not checked
    // again here, so code that assigns them later must keep them set.
    ArenaDialogsShared::HideTask OnOkClickedPreHideTask;
    ArenaDialogsShared::HideTask OnOkClickedPostHideTask;
};
} // namespace ArenaRewardsDialogTypes

// The earlier queued reward dialog of the arena, opened by developers' tools only: the daily competition reward
// and, with a new league, that league's rewards; OK (or close in info mode) runs the item's tasks around the hide.
class ArenaRewardsDialog final : public ArenaQueueDialog<ArenaRewardsDialogTypes::ItemModel> {
public:
    using ItemModel = ArenaRewardsDialogTypes::ItemModel;

    // The refresh tests the buttons, the daily row, the pool, the scroll view and each helper
    // before use, so one that is unset or destroyed loses its own part of the dialog and the rest
    // is still filled.
    struct Parts {
        Engine::Ref<Engine::Button> okButton;
        Engine::Ref<Engine::Text> okButtonText;
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> dailyRewardTitleText;
        Engine::Ref<ArenaRewardViewV1> dailyRewardView;
        Engine::Ref<Engine::GameObject> newLeagueRewardPanel;
        Engine::Ref<Engine::Text> newLeagueRewardTitleText;
        Engine::Ref<Engine::ScrollRect> newLeagueRewardsScrollView;
        Engine::Ref<ArenaRewardViewV1Pool> newLeagueRewardViewPool;
        std::vector<Engine::Ref<SetActiveHelper>> setActiveHelpers;
    };
    // Hands out the parts for writing. A button assigned after OnInitialization has no listener
    // until that runs again.
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    using ArenaQueueDialog::Display;
    // This overload would hide the base's Display functions by C++ name lookup; the using
    // declaration above keeps them callable.
    void Display(bool infoMode, int position, std::optional<int> newLeague,
                 ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                 ArenaDialogsShared::HideTask onOkClickedPostHideTask);
    // Static, so an item can be built without a dialog. It throws InvalidOperationException when
    // there is no player and ArgumentNullException for an empty task.
    static ItemModel CreateItemModel(bool infoMode, int position, std::optional<int> newLeague,
                                     ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                                     ArenaDialogsShared::HideTask onOkClickedPostHideTask);

protected:
    const Logger& DialogLogger() const override;
    // The refresh draws from the item, which is fixed when it is built, so changes to pets or
    // skills would alter nothing shown.
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    // Cancelled when the dialog stops and again by its own destructor, so no waiting reset
    // outlives the dialog.
    NextFrameActions nextFrame;
    // Holds up to two subscriptions, one for each button present. They capture the dialog, so they
    // must not outlive it.
    std::vector<Engine::Subscription> listeners;
};

class ArenaRewardsDialogSingleton final
    : public ComponentMonoSingleton<ArenaRewardsDialogSingleton, ArenaRewardsDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    // Adds a new singleton component to the target; this class declares no fields of its own to
    // carry over.
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaRewardsDialogSingleton>();
    }
};

} // namespace Game::Dialogs

namespace Game::Dialogs {

namespace ArenaCompetitionFinishedDialogV1Types {
// Both numbers are displayed as given, with no check that To lies above From.
struct LeagueTransition {
    int From = 0;
    int To = 0;
};
// The place taken and, when moving up, the leagues left and reached.
class ItemModel {
public:
    // Missing tasks are an ArgumentNullException naming them.
    ItemModel(int position, std::optional<LeagueTransition> leagueTransition,
              ArenaDialogsShared::HideTask onOkClickedPreHideTask,
              ArenaDialogsShared::HideTask onOkClickedPostHideTask);

    // Printed unchanged, so it must already be the place as the player should read it.
    int Position = 0;
    // When empty, the spacer takes the place of the league panel and the league texts are not
    // written.
    std::optional<LeagueTransition> Transition;
    ArenaDialogsShared::HideTask OnOkClickedPreHideTask;
    ArenaDialogsShared::HideTask OnOkClickedPostHideTask;
};
} // namespace ArenaCompetitionFinishedDialogV1Types

// The earlier end of a competition, which nothing opens any more: the place and the move between leagues.
class ArenaCompetitionFinishedDialogV1 final
    : public ArenaQueueDialog<ArenaCompetitionFinishedDialogV1Types::ItemModel> {
public:
    using ItemModel = ArenaCompetitionFinishedDialogV1Types::ItemModel;

    // noNewLeagueSpacer and newLeaguePanel are alternatives: a refresh activates one and
    // deactivates the other.
    struct Parts {
        Engine::Ref<Engine::Button> okButton;
        Engine::Ref<Engine::Text> okButtonText;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> positionText;
        Engine::Ref<Engine::GameObject> noNewLeagueSpacer;
        Engine::Ref<Engine::GameObject> newLeaguePanel;
        Engine::Ref<Engine::Text> newLeagueTitleText;
        Engine::Ref<Engine::Text> oldLeagueText;
        Engine::Ref<Engine::Text> newLeagueText;
    };
    // The OK button has to be set through this before OnInitialization, which reads it once to
    // attach the listener.
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    using ArenaQueueDialog::Display;
    // Throws ArgumentNullException for an empty task before the item reaches ShowItem. The using
    // declaration above keeps the base's overloads visible beside this one.
    void Display(int position, std::optional<ArenaCompetitionFinishedDialogV1Types::LeagueTransition> leagueTransition,
                 ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                 ArenaDialogsShared::HideTask onOkClickedPostHideTask);

protected:
    const Logger& DialogLogger() const override;
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    // One subscription is enough, as this dialog has no close button; it is disposed before the
    // base teardown.
    Engine::Subscription okListener;
};

class ArenaCompetitionFinishedDialogV1Singleton final
    : public ComponentMonoSingleton<ArenaCompetitionFinishedDialogV1Singleton, ArenaCompetitionFinishedDialogV1> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    // As with the rewards singleton, the class adds no fields, so a new component is all there is
    // to make at this level.
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaCompetitionFinishedDialogV1Singleton>();
    }
};

} // namespace Game::Dialogs
