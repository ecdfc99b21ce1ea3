/*
 * Fills the arena's Team tab and decides when the arena may open booster and alert windows over
 * itself. Both kinds of window require the arena to be the top dialog, and isCheckingDialogs keeps
 * a nested refresh from opening another while a booster pass runs. Alerts are taken in list order;
 * alertsInProgress holds those shown or being deleted, alertsFailed those to pass over. An alert
 * leaves the first set when its delete request ends, and a failed delete moves it to the second.
 */
#include <exception>

#include <fmt/format.h>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Requests/Profile/DeleteUserAlertRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardDialogs.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Widgets/Common/ViewParts.h"

namespace Game::Dialogs {

using ArenaDialogsShared::SetTranslated;
using Widgets::ViewParts::SetActive;

namespace {

const Logger& AlertsLogger()
{
    static const Logger& logger = Logger::Create("ArenaMainDialog");
    return logger;
}

// Flags a guarded pass for as long as it runs.
class PassGuard {
public:
    explicit PassGuard(bool& flag) : flag(flag) { flag = true; }
    ~PassGuard() { flag = false; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    bool& flag;
};

} // namespace

// ---- The Team tab ----

void ArenaMainDialog::RefreshTeamTabContainer()
{
    SetActive(parts.team_TabContainer, true);
    SetTranslated(parts.team_attackTabText, "attack_team");
    SetTranslated(parts.team_defenseTabText, "defense_team");
    for (const auto& [type, label] : TeamTabsDict())
        if (Engine::Text* text = label.Get())
            text->SetColor(type == curTeamType ? parts.selectedTabTextColor : parts.defaultTabTextColor);
    if (Engine::RectTransform* selector = parts.team_currentTabSelector.Get()) {
        // The selector sits half its own width to either side of the centre: a width of 200 gives
        // x = -100 for attack and 100 for defense. Its y is kept.
        const float half = selector->SizeDelta().x / 2.0f;
        float x = 0.0f;
        if (curTeamType == TeamType::Attack)
            x = -half;
        else if (curTeamType == TeamType::Defense)
            x = half;
        else
            AlertsLogger().LogError(fmt::format("unexpected {0}={1}", "curTeamType", static_cast<int>(curTeamType)));
        selector->SetAnchoredPosition({x, selector->AnchoredPosition().y});
    }
    // Repeated outside the selector block so that a bad type is stopped even when there is no
    // selector, before it is cast for the team model.
    if (curTeamType != TeamType::Attack && curTeamType != TeamType::Defense)
        throw ArgumentException(fmt::format("unexpected {0}={1}", "curTeamType", static_cast<int>(curTeamType)));
    // Refreshed in place, never displayed: the arena stays the top dialog, so its alerts and boosters still open.
    if (ArenaTeamSelectionDialog* team = parts.team_SelectionDialog.Get())
        team->Refresh(ArenaTeamSelectionDialog::CreateModel(static_cast<PArenaTeamType>(curTeamType)));
    SetActive(parts.team_AttackTypeIcon, curTeamType == TeamType::Attack);
    SetActive(parts.team_DefenseTypeIcon, curTeamType == TeamType::Defense);
}

// ---- Boosters ----

bool ArenaMainDialog::IsTopDialog() const
{
    // The cast yields the address of the IAbstractDialog base, so that both sides of the
    // comparison are pointers to the same type.
    return DialogsManager::Singleton().TopDisplayedDialog() == static_cast<const IAbstractDialog*>(this);
}

// Offers the user's first booster, if there is one, while the arena is on top. The flag is held
// for this call only, not for as long as the booster window stays open.
void ArenaMainDialog::TryShowBoosterDialog()
{
    // The booster dialog this opens raises the dialogs' refresh again: that call must not open another.
    if (isCheckingDialogs) return;
    PassGuard guard(isCheckingDialogs);
    const Game::User* user = User();
    std::shared_ptr<Game::Booster> booster = user ? user->GetFirstBoosterOrDefault(false) : nullptr;
    if (!booster || !IsTopDialog() || !ArenaDialogsShared::IsBuilt<BoosterActivationDialogSingleton>()) return;
    // A booster the player closed unopened here would come back at every refresh: it waits for another screen.
    if (booster == declinedBooster.lock()) return;
    BoosterActivationDialog& dialog = BoosterActivationDialogSingleton::Component();
    // Subscribed before Display, so the hide cannot be missed. Unlike the battle path, this
    // handler only notes a refusal: a booster still owned after the hide was left unopened.
    boosterShownHidedDisposable =
        dialog.Hided().Subscribe([this, held = std::weak_ptr<Game::Booster>(booster)](IAbstractView&) {
            boosterShownHidedDisposable.Dispose();
            const Game::User* player = User();
            std::shared_ptr<Game::Booster> shown = held.lock();
            if (shown && player && player->ContainsBooster(shown.get(), false)) declinedBooster = shown;
        });
    dialog.Display(std::move(booster));
}

// ---- Alerts ----

void ArenaMainDialog::TryDisplayFirstArenaAlert()
{
    // Shares the flag with the booster pass, so no alert opens while that pass is putting up its
    // window.
    if (isCheckingDialogs) return;
    const Game::User* user = User();
    if (!user) return;
    for (const auto& [alert, arena] : user->GetArenaAlerts()) {
        // One that is on screen, being deleted or failed its delete holds no later one back.
        if (alertsInProgress.contains(alert.id())) return;
        if (alertsFailed.contains(alert.id())) continue;
        // A shown alert leaves its id in the set, so the size grows from 0 to 1 and the loop ends.
        // One whose display threw was inserted and erased again: the size is back at 0 and the
        // next alert gets its turn.
        const int before = static_cast<int>(alertsInProgress.size());
        TryDisplayArenaAlert(alert);
        if (static_cast<int>(alertsInProgress.size()) != before) return;
        // Shown nothing: for a reason that holds every alert (the stage, another dialog on top, the skip toggle),
        // or because this one cannot be shown, which is logged and lets the next one through.
        if (!IsTopDialog() || user->IsArenaTutorial()) return;
        if (const Engine::Toggle* skip = parts.debugSkipAlertsToggle.Get(); skip && skip->IsOn()) return;
    }
}

// Sends nothing by itself: it returns a task maker that the alert's window runs later. The dialog
// may be gone by then, so the two sets are touched only if it is still alive.
ArenaDialogsShared::HideTask ArenaMainDialog::DeleteAlertTask(int alertId)
{
    Engine::Ref<ArenaMainDialog> self(this);
    return [self, alertId]() -> Engine::Task<void> {
        try {
            co_await GameServer::Singleton().SendRequest(std::make_shared<DeleteUserAlertRequest>(alertId));
        } catch (...) {
            if (ArenaMainDialog* alive = self.Get()) {
                // A failed delete ends the progress state but bars the alert from being shown
                // again by this dialog; the rethrow lets the caller see the failure.
                alive->alertsInProgress.erase(alertId);
                alive->alertsFailed.insert(alertId);
            }
            throw;
        }
        if (ArenaMainDialog* alive = self.Get()) alive->alertsInProgress.erase(alertId);
    };
}

// Shows one alert, or returns without marking it when the moment is wrong, which leaves it open
// for a later pass. An id enters alertsInProgress just before its Display call.
void ArenaMainDialog::TryDisplayArenaAlert(const PUserAlert& userAlert)
{
    if (const Engine::Toggle* skip = parts.debugSkipAlertsToggle.Get(); skip && skip->IsOn()) {
        AlertsLogger().LogWarning(
            fmt::format("stop, because debugSkipAlerts={0}, userAlert={1}", "True", userAlert.ShortDebugString()));
        return;
    }
    const Game::User* user = User();
    if (!user || user->Stage() == PStage_StartArena || !userAlert.has_arenaalert() || !IsTopDialog()) return;
    const PArenaAlert& arena = userAlert.arenaalert();
    const int id = userAlert.id();
    if (alertsInProgress.contains(id)) {
        AlertsLogger().LogWarning(fmt::format("do not show Window because already shown for same Object ('{0}')", id));
        return;
    }
    const auto done = [] { return Engine::Task<void>::CompletedTask(); };
    try {
        switch (arena.Data_case()) {
        case PArenaAlert::kDefense: {
            const PArenaAlertDefense& defense = arena.defense();
            const Translator& translator = Translator::Singleton();
            // The total is the sum of the three outcomes: 3 wins, 1 loss and 1 draw give 5 for
            // "__DEFENSES__".
            const std::string message = translator.Translate(
                "alert_arena_passed_defenses_message",
                {{"__DEFENSES__",
                  std::to_string(defense.passedmywins() + defense.passedmylosses() + defense.passedmydraw())},
                 {"__POINTS__", std::to_string(defense.earnedpoints())},
                 {"__WINS__", std::to_string(defense.passedmywins())},
                 {"__LOSSES__", std::to_string(defense.passedmylosses())},
                 {"__DRAW__", std::to_string(defense.passedmydraw())}});
            // Marked before Display, so that a refresh raised by the window finds the id in
            // progress and does not show the alert twice.
            alertsInProgress.insert(id);
            ArenaDialogsShared::HideTask remove = DeleteAlertTask(id);
            // The window takes a plain callback, so the delete is started there and not awaited;
            // the reward dialogs below are handed the task maker itself.
            GameServer::Singleton().SimpleInfoWindow().Display(
                translator.Translate("alert_arena_passed_defenses_title"), message, false, {}, {}, {}, {},
                [remove] { remove().Forget(); }, nullptr, CommonElements::ButtonSubType::Default,
                CommonElements::ButtonSubType::Default, true, id, false);
            return;
        }
        case PArenaAlert::kDailyReward: {
            if (!ArenaDialogsShared::IsBuilt<ArenaDailyRewardDialogSingleton>()) return;
            ArenaDailyRewardDialog& dialog = ArenaDailyRewardDialogSingleton::Component();
            // The reward dialog is a single shared object: while it is active, this alert is left
            // unmarked rather than replacing what is on screen.
            if (dialog.IsActiveInHierarchy()) return;
            alertsInProgress.insert(id);
            dialog.Display(arena.dailyreward().userposition(), arena.dailyreward().rewards(), DeleteAlertTask(id),
                           done);
            return;
        }
        case PArenaAlert::kCompetitionFinished: {
            const PArenaAlertCompetitionFinished& finished = arena.competitionfinished();
            // The new league is optional in the message; without it nullopt goes both to the old
            // league's calculation and to the dialog.
            const std::optional<int> newLeague =
                finished.has_newleague() ? std::optional<int>(finished.newleague().value()) : std::nullopt;
            const int oldLeague = user->CalcCurrentLeague(newLeague);
            if (!ArenaDialogsShared::IsBuilt<ArenaCompetitionFinishedDialogSingleton>()) return;
            ArenaCompetitionFinishedDialog& dialog = ArenaCompetitionFinishedDialogSingleton::Component();
            if (dialog.IsActiveInHierarchy()) return;
            alertsInProgress.insert(id);
            dialog.Display(&finished.rewards(), finished.position(), oldLeague, newLeague, DeleteAlertTask(id), done);
            return;
        }
        default:
            AlertsLogger().LogError(fmt::format("unexpected arenaAlert.DataCase={0}, userAlert={1}",
                                                static_cast<int>(arena.Data_case()), userAlert.ShortDebugString()));
            // An unknown kind, or an alert with no data set, would fail the same way each time, so
            // it is passed over from now on.
            alertsFailed.insert(id);
            return;
        }
    } catch (const std::exception& e) {
        // An alert that cannot be shown must not hold back the ones after it.
        AlertsLogger().LogError(fmt::format("cannot show arena alert {0}: {1}", id, e.what()));
        // The id may already have been inserted when Display threw. Left there, it would count as
        // shown and end the loop in TryDisplayFirstArenaAlert.
        alertsInProgress.erase(id);
        alertsFailed.insert(id);
    }
}

} // namespace Game::Dialogs
