/*
 * Fills the arena's Rating and Info tabs and opens the team window for a clicked player, which the
 * attack list uses too. The rating list follows the user's division value: each emission rebuilds
 * the pooled rows and schedules a scroll to the player's own row. The Info tab is filled in one
 * pass from the user's position and league, and only its daily countdown keeps updating through a
 * subscription. Both refreshes drop their earlier subscription before making a new one, so they
 * can be repeated.
 */
#include <fmt/format.h>

#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Requests/Arena/GetArenaDivisionInfoRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardDialogs.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

namespace Game::Dialogs {

using ArenaDialogsShared::SetTranslated;
using Widgets::ViewParts::SetActive;
using Widgets::ViewParts::SetText;

namespace {

void ShowText(const Engine::Ref<Engine::Text>& label, bool shown)
{
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(shown);
}

// Puts the place into the translated text: with place 7, "__N__" in the phrase for the key becomes
// "7".
std::string WithPlace(std::string_view key, int place)
{
    return Translator::Singleton().Translate(key, {{"__N__", std::to_string(place)}});
}

} // namespace

// Row handlers call this with nothing but an id, so it needs no dialog instance. While the team
// window is not built, the click does nothing.
void ArenaMainDialog::ShowTeamInfo(const std::string& userId)
{
    if (ArenaDialogsShared::IsBuilt<ArenaTeamInfoDialogSingleton>())
        ArenaTeamInfoDialogSingleton::Component().Display(userId);
}

// ---- Rating ----

void ArenaMainDialog::RefreshRatingTabContainer()
{
    SetActive(parts.rating_TabContainer, true);
    SetTranslated(parts.rating_timerDescText, "arena_competition_timer_label");
    rating_DivisionInfoDisposable.Dispose();
    Game::User* user = User();
    if (!user) return;
    // Draws the division already held, then listens for later ones.
    Refresh_rating_Users_ByArgDivision(user->ArenaDivisionInfo().get(), std::nullopt);
    rating_DivisionInfoDisposable =
        user->ArenaDivisionInfoRP().Subscribe([this](const std::shared_ptr<const PArenaDivisionInfo>& division) {
            Refresh_rating_Users_ByArgDivision(division.get(), std::nullopt);
        });
    // Placed after the subscription: if subscribing emitted the held division at once, its rows
    // would otherwise replace the waiting text.
    Refresh_rating_Users_ByArgDivision(nullptr, std::string("waiting"));
    // The result is not read here; the rows come back when ArenaDivisionInfoRP emits.
    GameServer::Singleton().SendRequest(std::make_shared<GetArenaDivisionInfoRequest>()).Forget();
}

// Rebuilds the list and replaces any pending scroll. A null divisionInfo is valid and leaves only
// the text: the override, or "no_data" without one.
void ArenaMainDialog::Refresh_rating_Users_ByArgDivision(const PArenaDivisionInfo* divisionInfo,
                                                         const std::optional<std::string>& overrideNoUsersStr)
{
    ArenaUserInfoPanelPool* pool = parts.rating_userInfoPanelPool.Get();
    const Game::User* user = User();
    int rows = 0;
    // Goes before ReleaseAll, so that a row returning to the pool no longer reports clicks for its
    // former player.
    ratingRows.clear();
    if (pool) {
        pool->ReleaseAll();
        if (divisionInfo) {
            const bool debug = RefreshDebugPanelActiveForUsers();
            for (const PArenaUser& arenaUser : divisionInfo->users()) {
                Widgets::ArenaUserInfoPanel* row = pool->Get().Get();
                if (!row) continue;
                // Raised before Display because it doubles as the place shown: the first row gets
                // 1, the second 2. The places thus rely on the order of users in the division.
                ++rows;
                row->Display(
                    Widgets::ArenaUserInfoPanel::Model(&arenaUser, rows, false, user && arenaUser.id() == user->Id()));
                row->ClearEvents();
                // Copied for the handler, which may outlive this division's data.
                const std::string id = arenaUser.id();
                ratingRows.push_back(row->Clicked().Subscribe(
                    [id](const Widgets::ArenaUserInfoPanel::ClickedEventArgs&) { ShowTeamInfo(id); }));
                row->SetDebugPanelActive(debug);
            }
        }
    }
    ShowText(parts.rating_noUsersText, rows == 0);
    if (rows == 0)
        SetTranslated(parts.rating_noUsersText, overrideNoUsersStr ? *overrideNoUsersStr
                                                : divisionInfo     ? "empty"
                                                                   : "no_data");
    // Stands before the early return, so a scroll meant for the previous rows is dropped even when
    // the new list is empty.
    scrollToMyUserDisposable.CancelAll();
    if (rows == 0) return;
    Engine::Ref<ArenaUserInfoPanelPool> rowsPool = parts.rating_userInfoPanelPool;
    Engine::Ref<ScrollRectEnsureVisible> ensureVisible = parts.rating_usersScrollRectEnsureVisible;
    // The rows are laid out during the frame: the own row is centred once they have their places.
    scrollToMyUserDisposable.Schedule([rowsPool, ensureVisible] {
        ArenaUserInfoPanelPool* held = rowsPool.Get();
        ScrollRectEnsureVisible* scroll = ensureVisible.Get();
        if (!held || !scroll) return;
        for (const auto& row : held->InUse()) {
            Widgets::ArenaUserInfoPanel* panel = row.Get();
            if (!panel || !panel->CurrentModel().IsHighlighted) continue;
            if (auto* rt = panel->GetGameObject().GetComponent<Engine::RectTransform>())
                scroll->CenterOnItem(*rt, 0.5f, 0.5f, 0.5f, 0.5f);
            return;
        }
    });
}

// ---- Info ----

void ArenaMainDialog::RefreshInfoTabContainer()
{
    SetActive(parts.info_TabContainer, true);
    SetTranslated(parts.info_RewardsTitleText, "rewards");
    Game::User* user = User();
    if (!user) return;
    const int position = user->ArenaPosition();
    const int league = user->ArenaLeague();

    // The daily block.
    const ArenaDailyRewardDialog::ItemModel daily = ArenaDailyRewardDialog::CreateItemModel(
        position, user->ArenaNextLeague(), [] { return Engine::Task<void>::CompletedTask(); },
        [] { return Engine::Task<void>::CompletedTask(); });
    // The icon stands for the first reward alone. With no rewards an empty model is used, which
    // keeps the reads of Kind and Icon below valid.
    const ArenaRewardViewTypes::Model reward =
        daily.Items.empty() ? ArenaRewardViewTypes::Model{} : daily.Items.front();
    if (Engine::Button* icon = parts.info_DailyRewardIcon.Get()) {
        // The icon stays the same object across refreshes, so the handler with the previous kind
        // has to go first.
        icon->RemoveAllListeners();
        Engine::Ref<Engine::RectTransform> anchor(icon->GetGameObject().GetComponent<Engine::RectTransform>());
        const std::string kind = reward.Kind;
        dailyRewardIconListener = icon->AddListener(
            [anchor, kind] { MainUISingleton::TryShowItemHint(kind, anchor, 0.0f, 0.0f, false, false); });
        // An empty icon name starts no load, and the image is left as it is.
        if (!reward.Icon.empty())
            dailyRewardIconRequest.Load(
                reward.Icon, Engine::Ref<Engine::Image>(icon->GetGameObject().GetComponent<Engine::Image>()));
    }
    // Only kinds that begin with "cb_" are asked for a booster rank. Even then there may be none,
    // and the rank panel shows only when a value came back.
    const std::optional<int> rank =
        reward.Kind.starts_with("cb_") ? BoosterActivationDialog::BoosterRank(reward.Kind) : std::nullopt;
    SetActive(parts.info_DailyRewardRankPanel, rank.has_value());
    if (rank) SetText(parts.info_DailyRewardRankValueText, std::to_string(*rank));
    SetText(parts.info_DailyRewardLabelText, WithPlace("arena_reward_daily", position), true);
    SetTranslated(parts.info_DailyRewardTimeLabelText, "to_completion", ":");
    info_DailyRewardTimeValueTextDisposable.Dispose();
    // Same rule as in the attack tab: 0 or more shows the time, below 0 the loading bar stands in
    // until the day end moves on.
    const auto tick = [this] {
        const Game::User* held = User();
        if (!held) return;
        const double remaining = held->ArenaDayEndTimeRP().Value() - ModelTime::Singleton().Now().Value();
        SetText(parts.info_DailyRewardTimeValueText, GlobalUIConstants::GetFormattedTime2(remaining, true));
        ShowText(parts.info_DailyRewardTimeValueText, remaining >= 0);
        SetActive(parts.info_DailyRewardTimeValueLoadingBar, remaining < 0);
    };
    // The values are dropped because Merge needs one common type; tick reads what it needs from
    // the user.
    const auto unit = [](const auto&) { return Engine::Unit{}; };
    info_DailyRewardTimeValueTextDisposable = Engine::Merge(Engine::Select(ModelTime::Singleton().Now(), unit),
                                                            Engine::Select(user->ArenaDayEndTimeRP(), unit),
                                                            Engine::Select(user->ArenaDivisionInfoRP(), unit))
                                                  .Subscribe([tick](const Engine::Unit&) { tick(); });
    // First fill, independent of whether the streams emit on subscription.
    tick();
    const double competitionLeft = user->ArenaCompetitionEndTimeRP().Value() - ModelTime::Singleton().Now().Value();
    // Judged once per refresh, not on each tick: 86400 or more left shows the daily block, 86399
    // hides it. The block can therefore stay visible past the limit until the tab is refreshed.
    SetActive(parts.info_DailyRewardContainer, competitionLeft >= 86400);

    // The league block: filled, never shown.
    if (Engine::ScrollRect* scroll = parts.info_LeagueRewardScrollView.Get()) scroll->SetHorizontal(false);
    SetTranslated(parts.info_LeagueRewardLabelText, "reward_for_increase_league");
    // Passes no reward list, unlike the alert window, which hands over the rewards that came with
    // the alert.
    const ArenaCompetitionFinishedDialog::ItemModel nextLeague = ArenaCompetitionFinishedDialog::CreateItemModel(
        nullptr, false, position, league, user->ArenaNextLeague(), [] { return Engine::Task<void>::CompletedTask(); },
        [] { return Engine::Task<void>::CompletedTask(); });
    ArenaRewardItems::RefreshRewardItems(parts.info_LeagueRewardScrollView.Get(), parts.info_LeagueRewardPool.Get(),
                                         nextLeague.Items, rewardsNextFrame);
    SetActive(parts.info_LeagueRewardContainer, false);

    // The competition block.
    if (Engine::ScrollRect* scroll = parts.info_CompetitionRewardScrollView.Get()) scroll->SetHorizontal(false);
    SetText(parts.info_CompetitionRewardLabelText, WithPlace("arena_reward_competition", position), true);
    // Built from league and position directly, without a dialog model in between.
    ArenaRewardItems::RefreshRewardItems(parts.info_CompetitionRewardScrollView.Get(),
                                         parts.info_CompetitionRewardPool.Get(),
                                         CreateArenaCompetitionAwardInfoModel(league, position), rewardsNextFrame);

    // The leagues block: filled, never shown.
    SetTranslated(parts.info_LeaguesTitleText, "leagues");
    if (ArenaInfoLeaguePool* pool = parts.info_LeagueItemPool.Get()) {
        pool->ReleaseAll();
        // Leagues count from 1 and the last one is included: a count of 3 would give items 1, 2
        // and 3.
        for (int i = 1; i <= Game::User::ArenaLeaguesCount; ++i)
            if (ArenaInfoLeague* item = pool->Get().Get()) item->Refresh(i);
    }
    SetActive(parts.info_LeaguesContainer, false);

    SetTranslated(parts.info_DescriptionTitleText, "description");
    SetTranslated(parts.info_DescriptionValueText, "arena_info_desc");
}

} // namespace Game::Dialogs
