/*
 * Drives the arena's attack tab: a list of opponents on panel 1, the chosen opponent on panel 2,
 * and the start of a battle. RefreshAttackTabContainer ties the countdown, attempt counts and list
 * to the user's reactive values, then requests opponents; rows are redrawn when the user's list
 * value emits. A row's battle click slides panel 2 in, and its button goes through the team and
 * attempts checks to TryRunBattle. TryRunBattle and BoosterDialog_Hided then alternate, with the
 * enemy id kept in tryRunBattle_enemyUserId, until no booster is offered and the model's
 * OnBattleClicked runs.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Requests/Arena/GetArenaOpponentsInfoRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"

namespace Game::Dialogs {

using ArenaDialogsShared::SetTranslated;
using Widgets::ViewParts::SetActive;
using Widgets::ViewParts::SetText;

namespace {

const Logger& AttackLogger()
{
    static const Logger& logger = Logger::Create("ArenaMainDialog");
    return logger;
}

void ShowText(const Engine::Ref<Engine::Text>& label, bool shown)
{
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(shown);
}

// Negative counts (more attacks passed than the day gives) read as none left.
std::string RemainingText(const Game::User& user)
{
    return std::to_string(std::max<std::int64_t>(0, user.ArenaRemainingAttacks()));
}

void ShowInfo(std::string title, std::string message)
{
    GameServer::Singleton().SimpleInfoWindow().Display(std::move(title), std::move(message), false);
}

} // namespace

// Can run repeatedly on one dialog: the button's listeners and the three subscriptions are dropped
// before new ones are made, so no click or tick is handled twice.
void ArenaMainDialog::RefreshAttackTabContainer()
{
    SetActive(parts.attack_TabContainer, true);
    // No enemy id means panel 1, and without a move it is centred at once.
    SetAttackPanelsActive(std::nullopt, false);
    if (Engine::Button* update = parts.attack_updateOpponentsButton.Get()) {
        update->RemoveAllListeners();
        // The list also holds the panel 2 handles that RefreshAttack2Panel adds, so those go here
        // too.
        attackListeners.clear();
        attackListeners.push_back(update->AddListener([this] { UpdateOpponents_Clicked(); }));
        // The click is wired, but this refresh leaves the button hidden.
        update->GetGameObject().SetActive(false);
    }
    SetTranslated(parts.attack_updateOpponentsButtonText, "update_1");
    Game::User* user = User();
    if (!user) return;
    SetText(parts.attack_updateOpponentsPriceCountText, std::to_string(user->ArenaUpdateOpponentsPrice().count()));

    attack_attemptsTimeTextDisposable.Dispose();
    // Time left is day end minus model time: end 1000 at now 940 shows 60, while at now 1005 the
    // result is -5, so the text gives way to the loading bar until a new day end arrives. Exactly
    // 0 still shows the text.
    const auto tick = [this] {
        const Game::User* held = User();
        if (!held) return;
        const double remaining = held->ArenaDayEndTimeRP().Value() - ModelTime::Singleton().Now().Value();
        SetText(parts.attack_attemptsTimeValueText, GlobalUIConstants::GetFormattedTime1(remaining));
        ShowText(parts.attack_attemptsTimeValueText, remaining >= 0);
        SetActive(parts.attack_attemptsTimeValueLoadingBar, remaining < 0);
    };
    // Merge needs streams of one element type, so each value is reduced to a Unit; tick reads the
    // current values itself.
    const auto unit = [](const auto&) { return Engine::Unit{}; };
    attack_attemptsTimeTextDisposable = Engine::Merge(Engine::Select(ModelTime::Singleton().Now(), unit),
                                                      Engine::Select(user->ArenaDayEndTimeRP(), unit),
                                                      Engine::Select(user->ArenaDivisionInfoRP(), unit))
                                            .Subscribe([tick](const Engine::Unit&) { tick(); });
    // Fills the labels now, whether or not the streams emit on subscription.
    tick();

    attack_attemptsCountTextDisposable.Dispose();
    // The emitted number is ignored: both labels are read from the user, so the call with 0 below
    // is just a first fill.
    const auto counts = [this](const std::uint32_t&) {
        const Game::User* held = User();
        if (!held) return;
        SetText(parts.attack_remainingAttemptsText, RemainingText(*held));
        SetText(parts.attack_totalAttemptsText, fmt::format("/{0}", held->ArenaTotalAttacks()));
    };
    counts(0);
    attack_attemptsCountTextDisposable = user->ArenaPassedAttacksRP().Subscribe(counts);

    attack_UsersContainerDisposable.Dispose();
    // Draws from the list the user already holds; the subscription below takes over for later
    // lists.
    Refresh_attack_Users_ByArg(user->ArenaOpponentsContainer().get(), std::nullopt);
    attack_UsersContainerDisposable = user->ArenaOpponentsContainerRP().Subscribe(
        [this](const std::shared_ptr<const PArenaUsersContainer>& container) {
            Refresh_attack_Users_ByArg(container.get(), std::nullopt);
        });
    // Comes after the subscription, so a new list finds its handler in place. It also swaps the
    // rows just drawn for the waiting text.
    GetArenaOpponents(false);
}

// Sends the request without using its result here. The rows return through the
// ArenaOpponentsContainerRP subscription, so that must exist for the waiting text to go away.
void ArenaMainDialog::GetArenaOpponents(bool isNeedOpponentsRegeneration)
{
    Refresh_attack_Users_ByArg(nullptr, std::string("waiting"));
    GameServer::Singleton()
        .SendRequest(std::make_shared<GetArenaOpponentsInfoRequest>(isNeedOpponentsRegeneration))
        .Forget();
}

// Rebuilds the whole list from pooled rows. A null container is valid and gives no rows;
// overrideNoUsersStr matters only when no row was made.
void ArenaMainDialog::Refresh_attack_Users_ByArg(const PArenaUsersContainer* container,
                                                 const std::optional<std::string>& overrideNoUsersStr)
{
    ArenaUserInfoPanelPool* pool = parts.attack_userInfoPanelPool.Get();
    const Game::User* user = User();
    int rows = 0;
    // The old rows' subscriptions are let go before the pool takes the rows back, since a reused
    // row will stand for another player.
    attackRows.clear();
    if (pool) {
        pool->ReleaseAll();
        if (container) {
            const bool debug = RefreshDebugPanelActiveForUsers();
            for (const PArenaUser& arenaUser : container->users()) {
                Widgets::ArenaUserInfoPanel* row = pool->Get().Get();
                if (!row) continue;
                ++rows;
                // No place number is passed here, unlike in the rating list; the last argument
                // marks the player's own row.
                row->Display(Widgets::ArenaUserInfoPanel::Model(&arenaUser, std::nullopt, true,
                                                                user && arenaUser.id() == user->Id()));
                row->ClearEvents();
                // The handlers keep a copy of the id, so they do not depend on the container,
                // which may be replaced while the rows are still on screen.
                const std::string id = arenaUser.id();
                Engine::Ref<ArenaMainDialog> self(this);
                attackRows.push_back(row->Clicked().Subscribe(
                    [id](const Widgets::ArenaUserInfoPanel::ClickedEventArgs&) { ShowTeamInfo(id); }));
                attackRows.push_back(
                    row->BattleClicked().Subscribe([self, id](const Widgets::ArenaUserInfoPanel::ClickedEventArgs&) {
                        if (ArenaMainDialog* alive = self.Get()) alive->RowBattle_Clicked(id);
                    }));
                row->SetDebugPanelActive(debug);
            }
        }
    }
    ShowText(parts.attack_noUsersText, rows == 0);
    // The key is chosen in order: the override if given, "empty" for a container that produced no
    // rows, "no_data" for none at all. A null container with "waiting" therefore shows "waiting".
    if (rows == 0)
        SetTranslated(parts.attack_noUsersText, overrideNoUsersStr ? *overrideNoUsersStr
                                                : container        ? "empty"
                                                                   : "no_data");
}

// Gets only an id from the row; SetAttackPanelsActive looks the player up again in the current
// list.
void ArenaMainDialog::RowBattle_Clicked(const std::string& userId)
{
    const Game::User* user = User();
    if (user && userId == user->Id()) {
        AttackLogger().LogError("arena: battle against yourself");
        GameServer::Singleton().SimpleInfoWindow().Display("Error - Bad logic",
                                                           "Вы идете в бой против самого себя (equal user id's)", true);
    }
    SetAttackPanelsActive(userId, true);
}

// Switches between the list (no id) and the opponent panel (an id from the current list). The end
// state is set first, and playMove then replaces it with the start of the slide.
void ArenaMainDialog::SetAttackPanelsActive(const std::optional<std::string>& enemyUserId, bool playMove)
{
    // An earlier slide must not go on placing the panels while this call sets them.
    panelsMove.reset();
    const PArenaUser* opponent = nullptr;
    if (enemyUserId) {
        const Game::User* user = User();
        // The pointer found below leads into the user's own list, so it serves this call only and
        // is not stored. If an id occurred twice, the last match would win.
        const auto& container = user ? user->ArenaOpponentsContainer() : nullptr;
        if (container)
            for (const PArenaUser& candidate : container->users())
                if (candidate.id() == *enemyUserId) opponent = &candidate;
        // The list was replaced since the row was built: the row's player is gone, and panel 1 stays.
        if (!opponent) {
            AttackLogger().LogError(fmt::format("no opponent '{0}' in the current opponents", *enemyUserId));
            return;
        }
    }
    Engine::RectTransform* first = parts.attack1_Panel.Get();
    Engine::RectTransform* second = parts.attack2_Panel.Get();
    if (first) first->GetGameObject().SetActive(!opponent);
    if (second) second->GetGameObject().SetActive(opponent != nullptr);
    Engine::RectTransform* target = opponent ? second : first;
    if (target) RectTransformExtension::SetViewportPosition2(*target, {0.5f, 0.5f});
    // Filled before the slide starts, so the panel comes into view with the new opponent's data.
    if (opponent) RefreshAttack2Panel(*opponent);
    if (!playMove) return;
    // Both panels have to be active while they slide. Nothing here switches one off afterwards: it
    // stays active, one full width out of view.
    if (first) first->GetGameObject().SetActive(true);
    if (second) second->GetGameObject().SetActive(true);
    // Opening an opponent runs x from 1 to 0, going back runs it from 0 to 1.
    const float from = opponent ? 1.0f : 0.0f;
    const float to = opponent ? 0.0f : 1.0f;
    PlacePanels(from);
    const float duration = parts.attack_PanelsMoveDuration;
    // The tween takes the inverse of the duration: 0.25 becomes 4. A zero or negative duration
    // passes 0, which avoids the division.
    panelsMove = Widgets::GroupTween::Start(GlobalTickableGroupIds::UI, from, to, duration > 0 ? 1.0f / duration : 0.0f,
                                            [this](float x) { PlacePanels(x); });
}

// Keeps the panels exactly one viewport width apart. At x = 1 the first is centred at 0.5 and the
// second waits at 1.5; at x = 0 they stand at -0.5 and 0.5.
void ArenaMainDialog::PlacePanels(float x)
{
    if (Engine::RectTransform* first = parts.attack1_Panel.Get())
        RectTransformExtension::SetViewportPosition2(*first, {x - 0.5f, 0.5f});
    if (Engine::RectTransform* second = parts.attack2_Panel.Get())
        RectTransformExtension::SetViewportPosition2(*second, {x + 0.5f, 0.5f});
}

void ArenaMainDialog::RefreshAttack2Panel(const PArenaUser& opponent)
{
    const std::string id = opponent.id();
    if (Engine::Button* back = parts.attack2_BackButton.Get()) {
        back->RemoveAllListeners();
        attackListeners.push_back(back->AddListener([this] { SetAttackPanelsActive(std::nullopt, true); }));
    }
    if (Engine::Button* toBattle = parts.attack2_ToBattleButton.Get()) {
        // The panel is refilled for every opponent: a listener left from the last one would start
        // a battle against that id as well.
        toBattle->RemoveAllListeners();
        attackListeners.push_back(toBattle->AddListener([this, id] { ToBattle_Clicked(id); }));
        toBattle->SetInteractable(true);
    }
    SetTranslated(parts.attack2_TitleText, "challenge_to_arena");
    if (const Game::User* user = User()) {
        // Read once per fill; the counts subscription updates the labels of panel 1 only.
        SetText(parts.attack2_RemainingAttemptsText, RemainingText(*user));
        SetText(parts.attack2_TotalAttemptsText, fmt::format("/{0}", user->ArenaTotalAttacks()));
    }
    attack2AvatarRequest.Load(GlobalUIConstants::GetUserAvatarTotalStr(opponent.avatar(), true),
                              parts.attack2_UserAvatar);
    SetText(parts.attack2_UserStarsText, std::to_string(opponent.level()));
    SetText(parts.attack2_UserNicknameText, opponent.nickname(), false);
    SetText(parts.attack2_UserPointsText, std::to_string(opponent.points()));
    SetTranslated(parts.attack2_PetsLabelText, "defense_1");
    if (ArenaEnemyUserPetPool* pool = parts.attack2_UserPetPool.Get()) {
        pool->ReleaseAll();
        for (const PArenaUserPet& pet : opponent.defensepets())
            if (Widgets::ArenaEnemyUserPet* view = pool->Get().Get())
                view->Display(Widgets::ArenaEnemyUserPet::Model(pet.kind().c_str(), pet.level(), pet.stars()));
    }
}

// The team is checked before the attempts, so a player lacking both sees only the team message.
// Each of these refusals also raises toBattleRefused.
void ArenaMainDialog::ToBattle_Clicked(const std::string& enemyUserId)
{
    const Game::User* user = User();
    if (!user) return;
    if (user->ArenaAttackPets().empty()) {
        AttackLogger().LogError("bad case (empty ArenaAttackPets)");
        ShowInfo("Нельзя", "В боевой команде должен быть хотя бы один страж");
        toBattleRefused.OnNext({});
        return;
    }
    if (user->ArenaRemainingAttacks() > 0) {
        TryRunBattle(enemyUserId);
        return;
    }
    ShowInfo(GlobalUIConstants::Translate("alert_no_arena_attempts_title"),
             GlobalUIConstants::Translate("alert_no_arena_attempts_message"));
    toBattleRefused.OnNext({});
}

// One pass of a loop that runs through dialog events: it either offers the first booster and
// returns, or starts the battle. On later passes enemyUserId refers to tryRunBattle_enemyUserId
// itself, so the assignment changes nothing.
void ArenaMainDialog::TryRunBattle(const std::string& enemyUserId)
{
    tryRunBattle_enemyUserId = enemyUserId;
    // Later passes find the arena already hidden.
    if (IsVisibleState()) Hide();
    boosterHidedDisposable.Dispose();
    const Game::User* user = User();
    std::shared_ptr<Game::Booster> booster = user ? user->GetFirstBoosterOrDefault(false) : nullptr;
    if (booster && ArenaDialogsShared::IsBuilt<BoosterActivationDialogSingleton>()) {
        BoosterActivationDialog& dialog = BoosterActivationDialogSingleton::Component();
        // After the hide has ended: a display from inside it would be undone by the rest of the hide.
        boosterHidedDisposable =
            dialog.Hided().Subscribe([this, held = std::weak_ptr<Game::Booster>(booster)](IAbstractView&) {
                boosterHidedDisposable.Dispose();
                BoosterDialog_Hided(held);
            });
        dialog.Display(std::move(booster));
        return;
    }
    // Taken out of the member before the callback runs, so no pending id remains. From here
    // enemyUserId may be empty, and id is the one to use.
    const std::string id = std::exchange(tryRunBattle_enemyUserId, {});
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (model) model->OnBattleClicked(id);
}

// Decides by ownership: a booster the user still has was not opened and stops the battle, while
// one that is gone lets the next pass look for another.
void ArenaMainDialog::BoosterDialog_Hided(const std::weak_ptr<Game::Booster>& shown)
{
    const Game::User* user = User();
    std::shared_ptr<Game::Booster> booster = shown.lock();
    // The player left the booster unopened (the back key, its way to the shop): opening it again would never end.
    if (booster && user && user->ContainsBooster(booster.get(), false)) {
        AttackLogger().LogWarning(fmt::format(
            "stop the battle start because the booster was not opened, enemyUserId={0}", tryRunBattle_enemyUserId));
        tryRunBattle_enemyUserId.clear();
        // Set before Display, so TryShowBoosterDialog already knows this booster when the arena is
        // back on screen.
        declinedBooster = booster;
        if (const std::shared_ptr<const Model> model = CurrentModel()) {
            // Copied out first, because Display sets the dialog up anew with this callback.
            ArenaBattleClicked onBattle = model->OnBattleClicked;
            Display(std::move(onBattle));
        }
        return;
    }
    TryRunBattle(tryRunBattle_enemyUserId);
}

// Checks that the price can be paid, then leaves the go-ahead to the alert helper; the request
// with regeneration is sent from its callback.
void ArenaMainDialog::UpdateOpponents_Clicked()
{
    const Game::User* user = User();
    if (!user) return;
    const PResource price = user->ArenaUpdateOpponentsPrice();
    std::vector<PResource> prices{price};
    if (!user->HasResources(&prices)) {
        MainUISingleton::ShowVisual_NotEnoughResources(price);
        return;
    }
    // The callback may come after the dialog is gone, hence the reference that is checked when it
    // runs.
    Engine::Ref<ArenaMainDialog> self(this);
    MainUISingleton::TryShowAlertAboutSpendingDonatedCurrency(price, [self] {
        if (ArenaMainDialog* alive = self.Get()) alive->GetArenaOpponents(true);
    });
}

} // namespace Game::Dialogs
