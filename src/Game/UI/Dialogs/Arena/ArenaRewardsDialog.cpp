/*
 * Fills two queued arena dialogs, one for rewards and one for the end of a competition, and the
 * plain row used by the first. In both, Display builds an item model and passes it to ShowItem,
 * and InternalRefresh later reads it back through ShownItem and writes it to the parts, stopping
 * early when no item is shown. The buttons lead to the base's OkButton_Clicked. Their listeners
 * capture the dialog itself, so they are made in OnInitialization and must be dropped in
 * OnDestroyInternal.
 */
#include "Game/UI/Dialogs/Arena/ArenaRewardsDialog.h"

#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dialogs {

using ArenaDialogsShared::HideTask;
using Widgets::ViewParts::SetActive;
using Widgets::ViewParts::SetText;

// The kind is written untranslated. The default model, passed when there is no daily award, gives
// an empty name and "0", and its empty icon starts no load.
void ArenaRewardViewV1::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const ArenaRewardViewTypes::Model& model = CurrentModel();
    SetText(nameText, model.Kind);
    SetText(countText, std::to_string(model.Count));
    if (!model.Icon.empty()) iconRequest.Load(model.Icon, icon);
}

// The sprite request is not copied, as it belongs to the running row. The three references keep
// pointing at the source's objects until RemapReferences swaps them.
Engine::Component* ArenaRewardViewV1::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ArenaRewardViewV1>();
    copy->icon = icon;
    copy->nameText = nameText;
    copy->countText = countText;
    return copy;
}

void ArenaRewardViewV1::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
    nameText = map.Remap(nameText);
    countText = map.Remap(countText);
}

ArenaRewardsDialogTypes::ItemModel::ItemModel(bool infoMode, ArenaRewardViewTypes::Model dailyReward,
                                              std::optional<NewLeagueReward> newLeagueReward,
                                              HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
    : InfoMode(infoMode), DailyReward(std::move(dailyReward)), NewLeagueRewardValue(std::move(newLeagueReward)),
      OnOkClickedPreHideTask(std::move(onOkClickedPreHideTask)),
      OnOkClickedPostHideTask(std::move(onOkClickedPostHideTask))
{
    // The members are tested, not the parameters: the parameters were moved from in the
    // initialiser list and no longer tell whether a task was given.
    if (!OnOkClickedPreHideTask) throw ArgumentNullException("onOkClickedPreHideTask");
    if (!OnOkClickedPostHideTask) throw ArgumentNullException("onOkClickedPostHideTask");
}

const Logger& ArenaRewardsDialog::DialogLogger() const
{
    static const Logger& logger = Logger::Create("ArenaRewardsDialog");
    return logger;
}

// The model is built before ShowItem is called, so a missing player or an empty task throws
// without the dialog receiving an item.
void ArenaRewardsDialog::Display(bool infoMode, int position, std::optional<int> newLeague,
                                 HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
{
    ShowItem(CreateItemModel(infoMode, position, newLeague, std::move(onOkClickedPreHideTask),
                             std::move(onOkClickedPostHideTask)),
             true);
}

// The new league does two jobs: it goes into the calculation of the league whose daily award is
// looked up, and its presence adds the second group of rewards.
ArenaRewardsDialog::ItemModel ArenaRewardsDialog::CreateItemModel(bool infoMode, int position,
                                                                  std::optional<int> newLeague,
                                                                  HideTask onOkClickedPreHideTask,
                                                                  HideTask onOkClickedPostHideTask)
{
    const Game::User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("ArenaRewardsDialog: no player");
    // No daily award for the league and place: the empty reward, as the Info tab shows it.
    const auto daily = ArenaRewardItems::CreateArenaDailyAwardInfoModel(user->CalcCurrentLeague(newLeague), position);
    // No new league and a new league without awards stay distinct: the first leaves the optional
    // empty and hides the panel, the second holds an empty list and shows the panel without rows.
    std::optional<ArenaRewardsDialogTypes::NewLeagueReward> reached;
    if (newLeague) reached.emplace(ArenaRewardItems::CreateNewLeagueReward(*newLeague));
    // front() on an empty vector is undefined, so the empty case is replaced by a default model
    // first.
    return ItemModel(infoMode, daily.empty() ? ArenaRewardViewTypes::Model{} : daily.front(), std::move(reached),
                     std::move(onOkClickedPreHideTask), std::move(onOkClickedPostHideTask));
}

void ArenaRewardsDialog::OnInitialization(bool fromCreation)
{
    ArenaQueueDialog::OnInitialization(fromCreation);
    // Clearing first keeps a repeated initialisation from leaving two listeners on a button, which
    // would handle one click twice.
    listeners.clear();
    for (const auto& button : {parts.okButton, parts.closeButton})
        if (Engine::Button* pressed = button.Get())
            listeners.push_back(pressed->AddListener([this] { OkButton_Clicked(); }));
}

void ArenaRewardsDialog::InternalRefresh()
{
    ArenaQueueDialog::InternalRefresh();
    const ItemModel* item = ShownItem();
    if (!item) return;
    // Info mode shows close and hides OK, the normal mode the reverse, so one of the two is there
    // to leave the dialog. Both run the same handler.
    if (Engine::Button* close = parts.closeButton.Get()) close->GetGameObject().SetActive(item->InfoMode);
    if (Engine::Button* ok = parts.okButton.Get()) ok->GetGameObject().SetActive(!item->InfoMode);
    ArenaDialogsShared::SetTranslated(parts.okButtonText, "ok");
    SetText(parts.titleText, item->InfoMode ? "Награды" : "Ваша награда", true);
    SetText(parts.dailyRewardTitleText, "Ежедневная награда за состязание", true);
    if (ArenaRewardViewV1* daily = parts.dailyRewardView.Get()) daily->Display(item->DailyReward);
    SetActive(parts.newLeagueRewardPanel, item->NewLeagueRewardValue.has_value());
    if (item->NewLeagueRewardValue) {
        SetText(parts.newLeagueRewardTitleText, "Награда за повышение лиги", true);
        if (ArenaRewardViewV1Pool* pool = parts.newLeagueRewardViewPool.Get()) {
            // Rows of an earlier item or refresh are released first, so a second refresh of the
            // same item does not double them.
            pool->ReleaseAll();
            for (const auto& reward : item->NewLeagueRewardValue->Items)
                if (ArenaRewardViewV1* view = pool->Get().Get()) view->Display(reward);
        }
        if (Engine::ScrollRect* scroll = parts.newLeagueRewardsScrollView.Get()) {
            scroll->SetHorizontalNormalizedPosition(0.0f);
            Engine::Ref<Engine::ScrollRect> held(scroll);
            // Repeats the reset on the next frame, as RefreshRewardItems does for its rows. The
            // Ref covers a scroll view destroyed in between.
            nextFrame.Schedule([held] {
                if (Engine::ScrollRect* alive = held.Get()) alive->SetHorizontalNormalizedPosition(0.0f);
            });
        }
    }
    // The helpers are refreshed last, once the buttons and the league panel have their final
    // active state.
    for (const auto& helper : parts.setActiveHelpers)
        if (SetActiveHelper* alive = helper.Get()) alive->Refresh();
}

void ArenaRewardsDialog::StopExecutableInternal()
{
    ArenaQueueDialog::StopExecutableInternal();
    // A scroll reset still waiting for the next frame is dropped, so it cannot act on the dialog
    // after it has stopped.
    nextFrame.CancelAll();
}

void ArenaRewardsDialog::OnDestroyInternal()
{
    // Destroying the subscriptions before the base teardown keeps a click from reaching a
    // half-destroyed dialog through the captured pointer.
    listeners.clear();
    ArenaQueueDialog::OnDestroyInternal();
}

} // namespace Game::Dialogs

namespace Game::Dialogs {

// The transition may be absent, the tasks may not. The checks read the members because the
// parameters have already been moved from.
ArenaCompetitionFinishedDialogV1Types::ItemModel::ItemModel(int position,
                                                            std::optional<LeagueTransition> leagueTransition,
                                                            HideTask onOkClickedPreHideTask,
                                                            HideTask onOkClickedPostHideTask)
    : Position(position), Transition(leagueTransition), OnOkClickedPreHideTask(std::move(onOkClickedPreHideTask)),
      OnOkClickedPostHideTask(std::move(onOkClickedPostHideTask))
{
    if (!OnOkClickedPreHideTask) throw ArgumentNullException("onOkClickedPreHideTask");
    if (!OnOkClickedPostHideTask) throw ArgumentNullException("onOkClickedPostHideTask");
}

const Logger& ArenaCompetitionFinishedDialogV1::DialogLogger() const
{
    static const Logger& logger = Logger::Create("ArenaCompetitionFinishedDialogV1");
    return logger;
}

// Nothing is looked up here: the place and the leagues are shown as the caller gives them.
void ArenaCompetitionFinishedDialogV1::Display(
    int position, std::optional<ArenaCompetitionFinishedDialogV1Types::LeagueTransition> leagueTransition,
    HideTask onOkClickedPreHideTask, HideTask onOkClickedPostHideTask)
{
    ShowItem(
        ItemModel(position, leagueTransition, std::move(onOkClickedPreHideTask), std::move(onOkClickedPostHideTask)),
        true);
}

void ArenaCompetitionFinishedDialogV1::OnInitialization(bool fromCreation)
{
    ArenaQueueDialog::OnInitialization(fromCreation);
    if (Engine::Button* ok = parts.okButton.Get()) okListener = ok->AddListener([this] { OkButton_Clicked(); });
}

void ArenaCompetitionFinishedDialogV1::InternalRefresh()
{
    ArenaQueueDialog::InternalRefresh();
    const ItemModel* item = ShownItem();
    if (!item) return;
    ArenaDialogsShared::SetTranslated(parts.okButtonText, "ok");
    ArenaDialogsShared::SetTranslated(parts.titleText, "arena_competition_finished", "!");
    // The place follows the translated text as a suffix: position 3 adds ": 3".
    ArenaDialogsShared::SetTranslated(parts.positionText, "arena_your_place_in_competition",
                                      ": " + std::to_string(item->Position));
    // The spacer and the league panel take turns, so exactly one of them is asked to be active.
    SetActive(parts.noNewLeagueSpacer, !item->Transition.has_value());
    SetActive(parts.newLeaguePanel, item->Transition.has_value());
    // Without a transition the league texts keep their earlier content, which stays out of sight
    // in the panel just hidden. Going on would read an empty optional.
    if (!item->Transition) return;
    ArenaDialogsShared::SetTranslated(parts.newLeagueTitleText, "arena_you_move_to_next_league", ":");
    const Translator& translator = Translator::Singleton();
    // Both lines use one translation with its "__N__" filled in: a move from 4 to 5 puts 4 in the
    // old text and 5 in the new.
    SetText(parts.oldLeagueText, translator.Translate("league_n", {{"__N__", std::to_string(item->Transition->From)}}),
            true);
    SetText(parts.newLeagueText, translator.Translate("league_n", {{"__N__", std::to_string(item->Transition->To)}}),
            true);
}

void ArenaCompetitionFinishedDialogV1::OnDestroyInternal()
{
    // The listener captures the dialog itself and so must go before the base is torn down.
    okListener.Dispose();
    ArenaQueueDialog::OnDestroyInternal();
}

} // namespace Game::Dialogs
