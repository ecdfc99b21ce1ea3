/*
 * Shows the player's daily tasks in pooled rows and counts down to their end time. A refresh
 * rebuilds the rows from the user's data and subscribes to the clock and to task changes. Row
 * clicks come back to the dialog, which either claims a reward or hides itself and opens the place
 * the task points to. A claim is a coroutine that can outlast a hide, so it carries the display
 * number it began with and stops once StopWork has moved that number on. While claims run, task
 * changes cause no refresh; the last claim to end refreshes instead.
 */
#include "Game/UI/Dialogs/Progression/DailyTasksDialog.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Engine/Reactive/CombineLatest.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Net/Requests/Shop/TakeDailyTaskRewardRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& TasksLogger()
{
    static const Logger& logger = Logger::Create("DailyTasksDialog");
    return logger;
}

void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key)
{
    if (auto* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, "");
}

// Removes every "(Clone)" marker, searching again from the start after each cut:
// "Gem(Clone)(Clone)" becomes "Gem". A name without the marker comes back unchanged.
std::string WithoutClone(std::string name)
{
    const std::string clone = "(Clone)";
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return name;
}

} // namespace

namespace DailyTasksDialogTypes {

// Compares the kind with the table by exact text. Kinds listed with Nothing are known and ignored
// silently, while a kind without a row falls through to Unknown, so a new kind needs a row here.
Jump JumpOf(const std::string& taskKind)
{
    struct Row {
        const char* kind;
        Jump jump;
    };
    static constexpr Row table[] = {
        {"dailyquest_pet_active_promotion", Jump::CollectionPets},
        {"dailyquest_pet_passive_promotion", Jump::CollectionPets},
        {"dailyquest_pet_any_promotion", Jump::CollectionPets},
        {"dailyquest_pet_star_promotion", Jump::CollectionPets},
        {"dailyquest_heal_pet", Jump::BattleTeamPets},
        {"dailyquest_onyra_cards_charge", Jump::BattleTeamSkills},
        {"dailyquest_police_orders", Jump::Quests},
        {"dailyquest_shop_deal", Jump::ShopSupplies},
        {"dailyquest_free_container", Jump::ShopSupplies},
        {"dailyquest_card_open", Jump::ShopContainers},
        {"dailyquest_arena_battle", Jump::Arena},
        {"dailyquest_onyra_cards_use", Jump::Nothing},
        {"dailyquest_finish_all_dailyquests", Jump::Nothing},
    };
    for (const auto& row : table)
        if (taskKind == row.kind) return row.jump;
    return Jump::Unknown;
}

std::vector<PDailyTask> SortedTasks(const std::vector<PDailyTask>& tasks)
{
    std::vector<PDailyTask> sorted = tasks;
    // Sorts by the numeric value of the state, highest first, so the order of the state enum's
    // values decides the order on screen. The sort works on a copy and leaves the caller's list as
    // it is.
    std::ranges::stable_sort(sorted, [](const PDailyTask& a, const PDailyTask& b) {
        return static_cast<int>(Widgets::DailyTask::CalcState(a)) > static_cast<int>(Widgets::DailyTask::CalcState(b));
    });
    return sorted;
}

} // namespace DailyTasksDialogTypes

std::vector<Widgets::DailyTask*> DailyTasksDialog::Rows() const
{
    std::vector<Widgets::DailyTask*> rows;
    DailyTaskPool* pool = parts.dailyTaskPool.Get();
    Engine::Transform* container = pool ? pool->ItemsContainer() : nullptr;
    if (!container) return rows;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::GameObject& child = container->GetChild(i)->GetGameObject();
        // The container can also hold inactive children, which are not rows in use and must not be
        // reported.
        if (!child.ActiveSelf()) continue;
        if (auto* row = child.GetComponent<Widgets::DailyTask>()) rows.push_back(row);
    }
    return rows;
}

void DailyTasksDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    SetTranslated(parts.titleText, "daily_tasks_dialog_title");
    SetTranslated(parts.endTimeLabelText, "daily_tasks_dialog_end_time_label");
    RefreshRows();
    // Ends the countdown of the previous refresh first. Without a user no new one starts, so an
    // old user's end time cannot go on writing to the label.
    endTimeValueTextDisposable.Dispose();
    if (Game::User* user = User()) {
        // Recomputed when either the clock or the end time changes: an end of 1090 at time 1000
        // gives 90 left, and at time 1100 gives -10, which RefreshEndTime shows as loading.
        endTimeValueTextDisposable =
            Engine::CombineLatest(ModelTime::Singleton().Now(), user->DailyTasksEndTimeRP(),
                                  [](const double& now, const double& end) { return end - now; })
                .Subscribe([this](const double& timeLeft) { RefreshEndTime(timeLeft); });
        currentDisplayDisposables.Add(user->Events().DailyTasksChanged().Subscribe([this](const Engine::Unit&) {
            // A refresh now would release the row whose reward animation is playing. TakeReward
            // refreshes once the last claim is done, so the change is still shown.
            if (IsTakeRewardRunning()) return;
            Refresh();
        }));
    }
}

void DailyTasksDialog::RefreshRows()
{
    DailyTaskPool* pool = parts.dailyTaskPool.Get();
    if (!pool) return;
    // The old handlers are dropped before the rows go back to the pool, and both happen before the
    // user check, so a dialog without a user shows no leftover rows.
    rowEvents.clear();
    pool->ReleaseAll();
    Game::User* user = User();
    if (!user) return;
    for (const PDailyTask& task :
         DailyTasksDialogTypes::SortedTasks({user->DailyTasks().begin(), user->DailyTasks().end()})) {
        Engine::Ref<Widgets::DailyTask> row = pool->Get();
        if (!row) continue;
        row->ClearEvents();
        // The handlers capture this, so their subscriptions are kept in rowEvents, which the next
        // refresh and the destruction of the dialog clear.
        rowEvents.push_back(row->TakeRewardClicked().Subscribe(
            [this](const Widgets::DailyTask::EventArgs& e) { DailyTask_TakeRewardClicked(*e.Sender); }));
        rowEvents.push_back(row->PanelClicked().Subscribe(
            [this](const Widgets::DailyTask::EventArgs& e) { DailyTask_PanelClicked(*e.Sender); }));
        row->Display(Widgets::DailyTask::Model{task});
    }
    // Only the first filled refresh of a display jumps to the top; later ones keep the player's
    // scroll position. StopWork resets the flag for the next display.
    if (!scrolledToTop) {
        scrolledToTop = true;
        if (auto* scroll = parts.dailyTaskScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

// Shows either the time or the loading bar. Exactly 0 still counts as time; below 0 the tasks have
// run out and the bar stands in until a new end time arrives.
void DailyTasksDialog::RefreshEndTime(double timeLeft)
{
    if (auto* text = parts.endTimeValueText.Get()) {
        text->GetGameObject().SetActive(timeLeft >= 0.0);
        if (timeLeft >= 0.0) text->SetTextFixed(GlobalUIConstants::GetFormattedTime1(timeLeft));
    }
    if (auto* bar = parts.endTimeValueLoadingBar.Get()) bar->SetActive(timeLeft < 0.0);
}

void DailyTasksDialog::PostDisplay(bool refresh)
{
    BaseGameDialog::PostDisplay(refresh);
    Game::User* user = User();
    // New tasks are asked for only when the user is there and has none; a list with even one task
    // sends no request.
    if (!user || !user->DailyTasks().empty()) return;
    // Not awaited: the new tasks come with their change event, and a failure leaves the dialog as it is.
    PetDialogsServices::SendRequest(std::make_shared<TryGetNewDailyEventsRequest>("requester: DailyTasksDialog"))
        .Forget();
}

void DailyTasksDialog::StopWork()
{
    endTimeValueTextDisposable.Dispose();
    // A take still under way belongs to the display that ends here.
    takesRunning = 0;
    // Makes the number held by each running claim out of date, so its continuation leaves without
    // touching the counter just reset. Hiding and then disabling may run this twice, which merely
    // skips a number.
    ++display;
    scrolledToTop = false;
}

void DailyTasksDialog::PostHide()
{
    BaseGameDialog::PostHide();
    StopWork();
}

void DailyTasksDialog::OnDisableInternal()
{
    BaseGameDialog::OnDisableInternal();
    StopWork();
}

void DailyTasksDialog::OnDestroyInternal()
{
    // Runs before the base class tears down, so the countdown, whose callback captures this, ends
    // first.
    StopWork();
    rowEvents.clear();
    BaseGameDialog::OnDestroyInternal();
}

// ---- Taking a reward ----

void DailyTasksDialog::DailyTask_TakeRewardClicked(Widgets::DailyTask& row)
{
    // The task and the display number are passed by value, fixed at the moment of the click,
    // because the row may show another task and the dialog another display when the reply comes.
    TakeReward(Engine::Ref<DailyTasksDialog>(this), Engine::Ref<Widgets::DailyTask>(&row),
               row.CurrentModel().ProtoDailyTask, display)
        .Forget();
}

// Static and working through Refs, since the dialog or the row can be destroyed while the
// coroutine waits; after each wait the dialog is looked up again before use.
Engine::Task<> DailyTasksDialog::TakeReward(Engine::Ref<DailyTasksDialog> self, Engine::Ref<Widgets::DailyTask> row,
                                            PDailyTask task, int display)
{
    // Counted before the request goes out, so that a task change arriving ahead of the reply
    // already finds a claim running.
    self->takesRunning += 1;
    std::string iconName;
    Engine::Vector2 iconSize;
    Engine::Ref<Engine::RectTransform> from;
    // The icon's sprite name, size and position source are read before the wait, while the row
    // still shows this task. Without an icon, from stays empty and no burst is played.
    if (Engine::Image* icon = row->RewardIcon_TakeReward()) {
        if (const auto& sprite = icon->ActiveSprite()) iconName = WithoutClone(sprite->FullName());
        if (auto* rect = icon->GetGameObject().GetComponent<Engine::RectTransform>()) {
            from = Engine::Ref<Engine::RectTransform>(rect);
            iconSize = rect->SizeDelta();
        }
    }
    bool taken = true;
    try {
        co_await PetDialogsServices::SendRequest(std::make_shared<TakeDailyTaskRewardRequest>(task.kind()));
    } catch (const std::exception& error) {
        // The server's refusal has shown its own window; the dialog only has to hear task changes again.
        TasksLogger().LogWarning(fmt::format("the reward of '{0}' was not taken: {1}", task.kind(), error.what()));
        taken = false;
    }
    DailyTasksDialog* alive = self.Get();
    // If the click came in display 4 and the dialog was hidden since, display is now 5 and the
    // claim ends here. It must not lower takesRunning, which may by then count claims of the new
    // display.
    if (!alive || alive->display != display) co_return;
    if (taken) {
        // The burst is started and not waited for, so it runs alongside the row's own animation.
        if (Engine::RectTransform* start = from.Get()) alive->PlayRewardBurst(*start, task, iconName, iconSize);
        if (Widgets::DailyTask* shown = row.Get()) {
            try {
                co_await shown->PlayTakeReward();
            } catch (const Engine::OperationCanceledException&) {
                // A refresh or hide of the row ends its animation; the dialog's refresh below redraws it.
            }
        }
        // The animation was a second wait, so the dialog may have gone or been hidden again; the
        // earlier pointer can't be relied on.
        alive = self.Get();
        if (!alive || alive->display != display) co_return;
    }
    alive->takesRunning = std::max(0, alive->takesRunning - 1);
    // With two claims running, the first to end lowers the counter from 2 to 1 and leaves the rows
    // alone; the second brings it to 0 and refreshes. A failed claim gets here too.
    if (alive->takesRunning == 0 && alive->IsVisibleState()) alive->Refresh();
}

void DailyTasksDialog::PlayRewardBurst(const Engine::RectTransform& from, const PDailyTask& task,
                                       const std::string& iconName, Engine::Vector2 iconSize)
{
    Elements::AnimationRewards* rewards = parts.animationRewards.Get();
    if (!rewards) return;
    const auto& infos = rewards->AnimInfoArr();
    // Must come before the clamp below, which needs an upper bound of at least 1.
    if (infos.empty()) {
        TasksLogger().LogWarning("stop because no reward animations: animInfoArr is empty");
        return;
    }
    // The reward count picks the burst, held to the bursts that exist: with three entries, a count
    // of 0 gives 1, 2 gives 2 and 50 gives 3.
    const int number = std::clamp(task.reward().count(), 1, static_cast<int>(infos.size()));
    const auto info = std::ranges::find_if(infos, [number](const auto& each) { return each.AnimNumber() == number; });
    if (info == infos.end() || info->AnimVariantsCount() < 1) {
        TasksLogger().LogWarning(fmt::format("stop because no reward animation of animNumber={0}", number));
        return;
    }
    // Variants are numbered from 1. The + 1 treats the upper bound as exclusive, so a single
    // variant gives Range(1, 2), which means 1.
    const int variant = Engine::Random::Range(1, info->AnimVariantsCount() + 1);
    rewards->Play(from, number, variant, iconName, iconSize);
}

// ---- Jumps ----

void DailyTasksDialog::DailyTask_PanelClicked(Widgets::DailyTask& row)
{
    const PDailyTask& task = row.CurrentModel().ProtoDailyTask;
    // Only unfinished tasks lead anywhere: at 2 of 3 the tap goes on, at 3 of 3 it does nothing.
    if (task.countcurrent() >= task.countrequired()) return;
    const Jump jump = DailyTasksDialogTypes::JumpOf(task.kind());
    if (jump == Jump::Unknown) {
        TasksLogger().LogError(fmt::format("DailyTask_PanelClicked: unexpected kind='{0}'", task.kind()));
        return;
    }
    if (jump == Jump::Nothing) return;
    // The dialog hides only once a real destination is known; unknown and ignored kinds have
    // returned above and leave it open.
    PlayHide();
    RunJump(jump);
}

void DailyTasksDialog::RunJump(Jump jump)
{
    IBoosterDialogsWorld& world = BoosterDialogsServices::World();
    switch (jump) {
    case Jump::CollectionPets:
        HUD::HudServices::Dialogs().DisplayCardsCollection();
        return;
    case Jump::BattleTeamPets:
        HUD::HudServices::Dialogs().DisplayBattleCards();
        return;
    case Jump::BattleTeamSkills:
        TasksLogger().LogWarning("the battle team opens on its pets tab: its opener takes no tab yet");
        HUD::HudServices::Dialogs().DisplayBattleCards();
        return;
    case Jump::Quests:
        HUD::HudServices::Dialogs().DisplayQuests();
        return;
    case Jump::ShopSupplies:
    // Both shop jumps share one path and differ only in the tab that is opened.
    case Jump::ShopContainers:
        MainUIServices::ShopDialog().Display(
            jump == Jump::ShopSupplies ? PShopTabType_Supplies : PShopTabType_Containers, false);
        // The shop opens in either case; the map point is selected as well only when the global
        // map is loaded.
        if (world.IsGlobalMapLoaded()) world.SelectMapPoint(MapPoint::BlackMarket, false);
        return;
    case Jump::Arena:
        world.SelectMapPoint(MapPoint::Arena, true);
        return;
    case Jump::Nothing:
    case Jump::Unknown:
        return;
    }
}

} // namespace Game::Dialogs
