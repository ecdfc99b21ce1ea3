/*
 * Declares two dialogs that show rewards one item at a time, each with its item type, its widget
 * references and its hosting singleton. An item carries all that a showing needs, including the
 * tasks to run before and after the hide, so waiting items do not depend on the caller. The shared
 * queue base does the showing, waiting and OK handling; the classes here add how an item is built
 * and drawn. Each dialog also owns its deferred work and its button listener, which it ends when
 * stopped and destroyed.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsShared.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardView.h"
#include "Game/UI/Dialogs/Arena/ArenaQueueDialog.h"
#include "Game/UIBase/Layout/SetActiveHelper.h"

namespace Game::Dialogs {

namespace ArenaCompetitionFinishedDialogTypes {
// The end of a competition: the place taken, the league left, the league reached (when moving up) and the rewards.
class ItemModel {
public:
    // Missing tasks are an ArgumentNullException naming them.
    ItemModel(int position, int oldLeague, std::optional<int> newLeague, std::vector<ArenaRewardViewTypes::Model> items,
              ArenaDialogsShared::HideTask onOkClickedPreHideTask,
              ArenaDialogsShared::HideTask onOkClickedPostHideTask);

    // Printed as it is given and also used to look up the daily award, so both must count places
    // the same way.
    int Position = 0;
    int OldLeague = 0;
    // Empty when the league does not change; the new league's icon and label are then hidden.
    std::optional<int> NewLeague;
    // May be empty. The list is settled when the item is built, so a queued item keeps its rewards
    // even if the player's state changes while it waits.
    std::vector<ArenaRewardViewTypes::Model> Items;
    // Awaited while the item is still on screen. If it throws, the item stays, the post-hide task
    // is skipped and OK can be pressed again.
    ArenaDialogsShared::HideTask OnOkClickedPreHideTask;
    // Awaited after the item was hidden or replaced by the next one. It is called on the OK
    // sequence's own copy of the item, an exception is only logged, and it does not run if the
    // dialog was destroyed during the pre-hide task.
    ArenaDialogsShared::HideTask OnOkClickedPostHideTask;
};
} // namespace ArenaCompetitionFinishedDialogTypes

// Tells the player how a competition ended and hands out its rewards; ends shown while it is open wait their turn.
class ArenaCompetitionFinishedDialog final : public ArenaQueueDialog<ArenaCompetitionFinishedDialogTypes::ItemModel> {
public:
    using ItemModel = ArenaCompetitionFinishedDialogTypes::ItemModel;

    // Widget references filled through GetParts; the OK button has to be set before
    // OnInitialization attaches its listener. The two stub labels stand in for a league icon that
    // fails to load.
    struct Parts {
        Engine::Ref<Engine::Button> okButton;
        Engine::Ref<Engine::Text> okButtonText;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> positionLabelText;
        Engine::Ref<Engine::Text> positionValueText;
        Engine::Ref<Engine::Text> oldLeagueLabelText;
        Engine::Ref<Engine::Text> newLeagueLabelText;
        Engine::Ref<Engine::Image> oldLeagueIcon;
        Engine::Ref<Engine::Image> newLeagueIcon;
        Engine::Ref<Engine::Text> stub_oldLeagueValueText;
        Engine::Ref<Engine::Text> stub_newLeagueValueText;
        Engine::Ref<Engine::Text> rewardLabelText;
        Engine::Ref<Engine::ScrollRect> itemsScrollView;
        Engine::Ref<ArenaRewardViewPool> itemViewPool;
        // Refreshed at the end of each InternalRefresh that has an item; empty references are
        // skipped.
        std::vector<Engine::Ref<SetActiveHelper>> setActiveHelpers;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    using ArenaQueueDialog::Display;
    // Shows the end now, or queues it while the dialog is open; the daily award of the old league is included
    // when no rewards are given.
    void Display(const google::protobuf::RepeatedPtrField<PResource>* customRewards, int position, int oldLeague,
                 std::optional<int> newLeague, ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                 ArenaDialogsShared::HideTask onOkClickedPostHideTask);

    // Builds an item without showing it. Null `customRewards` means the rewards are computed, and
    // only then does `includeDaily` have an effect.
    static ItemModel CreateItemModel(const google::protobuf::RepeatedPtrField<PResource>* customRewards,
                                     bool includeDaily, int position, int oldLeague, std::optional<int> newLeague,
                                     ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                                     ArenaDialogsShared::HideTask onOkClickedPostHideTask);
    static std::vector<ArenaRewardViewTypes::Model> CreateNewLeagueReward(int newLeague);

protected:
    // Returns a logger that outlives the dialog, as the base's OK sequence relies on.
    const Logger& DialogLogger() const override;
    // The drawn content comes from the item alone, so changes to pets or skills give no reason to
    // redraw.
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    // One request for each icon, so that the old and the new league's loads can be under way in
    // the same refresh.
    ArenaDialogsShared::LeagueIconRequest oldLeagueRequest;
    ArenaDialogsShared::LeagueIconRequest newLeagueRequest;
    // Deferred work from filling the reward list; cancelled when the dialog stops.
    NextFrameActions nextFrame;
    // Holds the OK button's callback, which points back at this dialog.
    Engine::Subscription okListener;
};

// The shared instance through which the competition dialog is reached.
class ArenaCompetitionFinishedDialogSingleton final
    : public ComponentMonoSingleton<ArenaCompetitionFinishedDialogSingleton, ArenaCompetitionFinishedDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    // Adds the singleton type itself, so the copied component keeps its role on the target.
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaCompetitionFinishedDialogSingleton>();
    }
};

namespace ArenaDailyRewardDialogTypes {
// The day's reward for the place taken.
class ItemModel {
public:
    // Missing tasks are an ArgumentNullException naming them.
    ItemModel(int userPosition, std::vector<ArenaRewardViewTypes::Model> items,
              ArenaDialogsShared::HideTask onOkClickedPreHideTask,
              ArenaDialogsShared::HideTask onOkClickedPostHideTask);

    // Goes into the subtitle as a number; the rewards are already settled separately in Items.
    int UserPosition = 0;
    std::vector<ArenaRewardViewTypes::Model> Items;
    // Both tasks follow the same rules as in the competition item: this one runs before the hide
    // and can keep the item shown by failing, the other runs after it.
    ArenaDialogsShared::HideTask OnOkClickedPreHideTask;
    ArenaDialogsShared::HideTask OnOkClickedPostHideTask;
};
} // namespace ArenaDailyRewardDialogTypes

// The arena's daily reward for a place; rewards shown while it is open wait their turn.
class ArenaDailyRewardDialog final : public ArenaQueueDialog<ArenaDailyRewardDialogTypes::ItemModel> {
public:
    using ItemModel = ArenaDailyRewardDialogTypes::ItemModel;

    // Filled through GetParts before initialization, like the competition dialog's parts, but with
    // no league widgets.
    struct Parts {
        Engine::Ref<Engine::Button> okButton;
        Engine::Ref<Engine::Text> okButtonText;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> subtitleText;
        Engine::Ref<Engine::ScrollRect> itemsScrollView;
        Engine::Ref<ArenaRewardViewPool> itemViewPool;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    using ArenaQueueDialog::Display;
    // Shows the given rewards as they are; the place only serves the subtitle and does not change
    // the list.
    void Display(int userPosition, const google::protobuf::RepeatedPtrField<PResource>& rewards,
                 ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                 ArenaDialogsShared::HideTask onOkClickedPostHideTask);

    // The overload for rewards already known, for example from a server answer; it needs no loaded
    // player, unlike the one below.
    static ItemModel CreateItemModel(int userPosition, const google::protobuf::RepeatedPtrField<PResource>& rewards,
                                     ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                                     ArenaDialogsShared::HideTask onOkClickedPostHideTask);
    // The daily award the design data gives at the place in the league below `newLeague` (the player's league
    // without one).
    static ItemModel CreateItemModel(int position, std::optional<int> newLeague,
                                     ArenaDialogsShared::HideTask onOkClickedPreHideTask,
                                     ArenaDialogsShared::HideTask onOkClickedPostHideTask);
    static std::vector<ArenaRewardViewTypes::Model>
    CreateItems(const google::protobuf::RepeatedPtrField<PResource>& rewards);

protected:
    const Logger& DialogLogger() const override;
    // The item holds all that is drawn, so these two changes need no refresh.
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    // Passed to the reward list on each refresh and emptied by StopExecutableInternal.
    NextFrameActions nextFrame;
    Engine::Subscription okListener;
};

// The daily dialog has its own instance and so its own queue, separate from the competition
// dialog's.
class ArenaDailyRewardDialogSingleton final
    : public ComponentMonoSingleton<ArenaDailyRewardDialogSingleton, ArenaDailyRewardDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaDailyRewardDialogSingleton>();
    }
};

} // namespace Game::Dialogs
