/*
 * Builds and draws the items of two queued reward dialogs, one for the end of a competition and
 * one for the daily reward. Each Display packs its arguments and two hide tasks into an item and
 * gives it to the queue base, which decides whether it is shown now or waits. InternalRefresh then
 * draws whichever item is current, so it has to reset what the item before it left on the widgets.
 * The OK button leads into the base's sequence, which runs the item's tasks around the hide.
 * Reward lists come from ArenaRewardItems in both dialogs.
 */
#include "Game/UI/Dialogs/Arena/ArenaRewardDialogs.h"

#include <string>

#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dialogs {

using ArenaDialogsShared::HideTask;
using ArenaDialogsShared::SetTranslated;
using Widgets::ViewParts::SetText;

namespace {

// The OK sequence calls both tasks without testing them, so an empty one is refused when the item
// is built. If both are missing, the pre-hide task is the one named.
void RequireTasks(const HideTask& pre, const HideTask& post)
{
    if (!pre) throw ArgumentNullException("onOkClickedPreHideTask");
    if (!post) throw ArgumentNullException("onOkClickedPostHideTask");
}

// Does nothing when the label's reference is empty; the overload below does the same for images.
void SetShown(const Engine::Ref<Engine::Text>& label, bool shown)
{
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Image>& image, bool shown)
{
    if (Engine::Image* alive = image.Get()) alive->GetGameObject().SetActive(shown);
}

} // namespace

// ---- The end of a competition ----

ArenaCompetitionFinishedDialogTypes::ItemModel::ItemModel(int position, int oldLeague, std::optional<int> newLeague,
                                                          std::vector<ArenaRewardViewTypes::Model> items,
                                                          HideTask onOkClickedPreHideTask,
                                                          HideTask onOkClickedPostHideTask)
    : Position(position), OldLeague(oldLeague), NewLeague(newLeague), Items(std::move(items)),
      OnOkClickedPreHideTask(std::move(onOkClickedPreHideTask)),
      OnOkClickedPostHideTask(std::move(onOkClickedPostHideTask))
{
    // The members are checked and not the parameters, which have been moved from by now.
    RequireTasks(OnOkClickedPreHideTask, OnOkClickedPostHideTask);
}

// The static gives the logger a life longer than any dialog. The OK sequence needs that: it keeps
// the reference across its awaits and may log after the dialog is gone.
const Logger& ArenaCompetitionFinishedDialog::DialogLogger() const
{
    static const Logger& logger = Logger::Create("ArenaCompetitionFinishedDialog");
    return logger;
}

// The two `true` arguments ask for the daily award to be included and for the item to be queued.
void ArenaCompetitionFinishedDialog::Display(const google::protobuf::RepeatedPtrField<PResource>* customRewards,
                                             int position, int oldLeague, std::optional<int> newLeague,
                                             HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
{
    ShowItem(CreateItemModel(customRewards, true, position, oldLeague, newLeague, std::move(onOkClickedPreHideTask),
                             std::move(onOkClickedPostHideTask)),
             true);
}

// Given rewards replace the computed ones entirely, even when the given list is empty. With a null
// pointer the new league's reward comes first and the old league's daily award follows: position
// 3, old league 2 and new league 3 give the reward for league 3, then the daily award for league 2
// at place 3.
ArenaCompetitionFinishedDialog::ItemModel ArenaCompetitionFinishedDialog::CreateItemModel(
    const google::protobuf::RepeatedPtrField<PResource>* customRewards, bool includeDaily, int position, int oldLeague,
    std::optional<int> newLeague, HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
{
    std::vector<ArenaRewardViewTypes::Model> items;
    if (customRewards) {
        items = ArenaRewardItems::CreateItems(*customRewards);
    } else {
        // Without a new league the list starts empty and may stay so when the daily award is left
        // out as well.
        if (newLeague) items = CreateNewLeagueReward(*newLeague);
        if (includeDaily)
            for (auto& item : ArenaRewardItems::CreateArenaDailyAwardInfoModel(oldLeague, position))
                items.push_back(std::move(item));
    }
    return ItemModel(position, oldLeague, newLeague, std::move(items), std::move(onOkClickedPreHideTask),
                     std::move(onOkClickedPostHideTask));
}

std::vector<ArenaRewardViewTypes::Model> ArenaCompetitionFinishedDialog::CreateNewLeagueReward(int newLeague)
{
    return ArenaRewardItems::CreateNewLeagueReward(newLeague);
}

// The listener captures `this`, so its subscription is kept in okListener and ended in
// OnDestroyInternal.
void ArenaCompetitionFinishedDialog::OnInitialization(bool fromCreation)
{
    ArenaQueueDialog::OnInitialization(fromCreation);
    if (Engine::Button* ok = parts.okButton.Get()) okListener = ok->AddListener([this] { OkButton_Clicked(); });
}

void ArenaCompetitionFinishedDialog::InternalRefresh()
{
    ArenaQueueDialog::InternalRefresh();
    const ItemModel* item = ShownItem();
    // A refresh can come while no item is current; the widgets are then left as they are.
    if (!item) return;
    SetTranslated(parts.okButtonText, "pick_up");
    SetTranslated(parts.titleText, "arena_competition_finished", "!");
    SetTranslated(parts.rewardLabelText, "reward");
    SetTranslated(parts.positionLabelText, "you_took_place", ":");
    SetText(parts.positionValueText, std::to_string(item->Position));

    // An earlier item may have left these number labels visible. They are hidden before the loads
    // start, so that a fallback running as early as inside Load is not undone.
    SetShown(parts.stub_oldLeagueValueText, false);
    SetShown(parts.stub_newLeagueValueText, false);
    // Makes the callback for a failed icon. It captures the league and the label by value, because
    // it may run after this method has returned. If the icon of old league 7 fails, the log gets
    // "league=7, isOldLeague=True" and the label shows "7" in place of the icon.
    const auto fallback = [this](Engine::Ref<Engine::Text> stub, int league, bool isOldLeague) {
        return [this, stub, league, isOldLeague] {
            DialogLogger().LogWarning(fmt::format("league_onSpriteLoadedWithError, league={0}, {1}={2}", league,
                                                  "isOldLeague", isOldLeague ? "True" : "False"));
            SetText(stub, std::to_string(league));
            SetShown(stub, true);
        };
    };
    oldLeagueRequest.Load(item->OldLeague, parts.oldLeagueIcon,
                          fallback(parts.stub_oldLeagueValueText, item->OldLeague, true));
    // The icon is switched both ways, since the item before this one may have had the opposite
    // case.
    SetShown(parts.newLeagueIcon, item->NewLeague.has_value());
    if (item->NewLeague)
        newLeagueRequest.Load(*item->NewLeague, parts.newLeagueIcon,
                              fallback(parts.stub_newLeagueValueText, *item->NewLeague, false));

    // Takes nextFrame for work put off to a later frame, which StopExecutableInternal cancels.
    ArenaRewardItems::RefreshRewardItems(parts.itemsScrollView.Get(), parts.itemViewPool.Get(), item->Items, nextFrame);

    SetTranslated(parts.oldLeagueLabelText, "you_stay_in_current_league");
    SetShown(parts.oldLeagueLabelText, false);
    SetTranslated(parts.newLeagueLabelText, "you_move_to_next_league");
    SetShown(parts.newLeagueLabelText, item->NewLeague.has_value());
    // The helpers refresh after the visibility changes above, so they work from the states set for
    // this item.
    for (const auto& helper : parts.setActiveHelpers)
        if (SetActiveHelper* alive = helper.Get()) alive->Refresh();
}

// Work still waiting in nextFrame is cancelled, so it does not run against a dialog that has
// stopped.
void ArenaCompetitionFinishedDialog::StopExecutableInternal()
{
    ArenaQueueDialog::StopExecutableInternal();
    nextFrame.CancelAll();
}

// The button's callback is cut before the base teardown, so a tap cannot reach a dialog being
// destroyed.
void ArenaCompetitionFinishedDialog::OnDestroyInternal()
{
    okListener.Dispose();
    ArenaQueueDialog::OnDestroyInternal();
}

// ---- The daily reward ----

ArenaDailyRewardDialogTypes::ItemModel::ItemModel(int userPosition, std::vector<ArenaRewardViewTypes::Model> items,
                                                  HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
    : UserPosition(userPosition), Items(std::move(items)), OnOkClickedPreHideTask(std::move(onOkClickedPreHideTask)),
      OnOkClickedPostHideTask(std::move(onOkClickedPostHideTask))
{
    // As with the competition item, the check reads the members because the parameters are already
    // empty.
    RequireTasks(OnOkClickedPreHideTask, OnOkClickedPostHideTask);
}

// Static for the same reason as in the competition dialog: the OK sequence may outlast the dialog
// that asked for the logger.
const Logger& ArenaDailyRewardDialog::DialogLogger() const
{
    static const Logger& logger = Logger::Create("ArenaDailyRewardDialog");
    return logger;
}

// The rewards are turned into view models before this returns, and the item is always offered to
// the queue.
void ArenaDailyRewardDialog::Display(int userPosition, const google::protobuf::RepeatedPtrField<PResource>& rewards,
                                     HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
{
    ShowItem(
        CreateItemModel(userPosition, rewards, std::move(onOkClickedPreHideTask), std::move(onOkClickedPostHideTask)),
        true);
}

ArenaDailyRewardDialog::ItemModel
ArenaDailyRewardDialog::CreateItemModel(int userPosition, const google::protobuf::RepeatedPtrField<PResource>& rewards,
                                        HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
{
    return ItemModel(userPosition, CreateItems(rewards), std::move(onOkClickedPreHideTask),
                     std::move(onOkClickedPostHideTask));
}

// Here the rewards are not given but worked out from the player's league and the place, so a
// player must be loaded; without one it throws before any item exists. It only builds the item and
// shows nothing.
ArenaDailyRewardDialog::ItemModel ArenaDailyRewardDialog::CreateItemModel(int position, std::optional<int> newLeague,
                                                                          HideTask onOkClickedPreHideTask,
                                                                          HideTask onOkClickedPostHideTask)
{
    const Game::User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("ArenaDailyRewardDialog: no player");
    // CalcCurrentLeague turns the optional new league into the league whose award is looked up;
    // the place is then used both for the lookup and as the item's position.
    return ItemModel(position,
                     ArenaRewardItems::CreateArenaDailyAwardInfoModel(user->CalcCurrentLeague(newLeague), position),
                     std::move(onOkClickedPreHideTask), std::move(onOkClickedPostHideTask));
}

std::vector<ArenaRewardViewTypes::Model>
ArenaDailyRewardDialog::CreateItems(const google::protobuf::RepeatedPtrField<PResource>& rewards)
{
    return ArenaRewardItems::CreateItems(rewards);
}

void ArenaDailyRewardDialog::OnInitialization(bool fromCreation)
{
    ArenaQueueDialog::OnInitialization(fromCreation);
    if (Engine::Button* ok = parts.okButton.Get()) okListener = ok->AddListener([this] { OkButton_Clicked(); });
}

// Draws everything from the current item, so moving on to the next queued reward only needs
// another refresh.
void ArenaDailyRewardDialog::InternalRefresh()
{
    ArenaQueueDialog::InternalRefresh();
    const ItemModel* item = ShownItem();
    if (!item) return;
    SetTranslated(parts.okButtonText, "pick_up");
    SetTranslated(parts.titleText, "reward");
    // The place is filled in while translating: for place 12 the "__N__" in the phrase becomes
    // "12". The result is finished text and not a key.
    SetText(parts.subtitleText,
            Translator::Singleton().Translate("arena_reward_daily", {{"__N__", std::to_string(item->UserPosition)}}),
            true);
    ArenaRewardItems::RefreshRewardItems(parts.itemsScrollView.Get(), parts.itemViewPool.Get(), item->Items, nextFrame);
}

// Cancels the deferred work that RefreshRewardItems may have left in nextFrame.
void ArenaDailyRewardDialog::StopExecutableInternal()
{
    ArenaQueueDialog::StopExecutableInternal();
    nextFrame.CancelAll();
}

// Ends the OK listener first, while the dialog its callback points to is still whole.
void ArenaDailyRewardDialog::OnDestroyInternal()
{
    okListener.Dispose();
    ArenaQueueDialog::OnDestroyInternal();
}

} // namespace Game::Dialogs
