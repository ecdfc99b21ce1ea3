/*
 * Builds a model from the current player and shows the arena opponents in pooled rows that follow
 * it. The way in is the display that takes a battle delegate: it stores the model and raises a
 * flag around the base display, while the other displays throw outside that window. Refreshing
 * subscribes the texts and the rows to the model's reactive properties. After display a request
 * for opponents goes out, and rows are filled again by the subscription on the users container. A
 * battle click is checked against the attack team and the remaining attempts before the delegate
 * gets the opponent's id.
 */
#include "Game/UI/Dialogs/Arena/ArenaOpponentSelectionDialog.h"

#include <fmt/format.h>

#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Arena/GetArenaOpponentsInfoRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamSelectionDialog.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dialogs {

using ArenaDialogsShared::SetTranslated;
using Widgets::ViewParts::SetText;

namespace {

// Hands back the reference it was given, so it can sit inside a member initializer; the argument
// must outlive that use, as the constructor's by-value parameters do. The test is the value's own
// bool conversion, which covers shared pointers and std::function alike.
template <class T>
const T& Require(const T& value, const char* name)
{
    if (!value) throw ArgumentNullException(name);
    return value;
}

// An empty reference is skipped, so a layout without the label is accepted.
void ShowText(const Engine::Ref<Engine::Text>& label, bool shown)
{
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(shown);
}

void ShowInfo(std::string title, std::string message)
{
    GameServer::Singleton().SimpleInfoWindow().Display(std::move(title), std::move(message), false);
}

} // namespace

// Every handle and callback is checked here once, so the dialog uses them later without a test.
// The checks run in member order and the first missing one throws; the price and the attempts
// total are taken as they come.
ArenaOpponentSelectionDialogTypes::Model::Model(DoubleRP nowTimeRP, IntRP userCrystalsRP,
                                                int updateOpponentsPriceCrystals, UIntRP passedAttemptsRP,
                                                std::function<int()> remainingAttemptsFunc, std::uint32_t totalAttempts,
                                                DoubleRP newAttemptsTimeRP, UsersRP usersContainerRP,
                                                ArenaBattleClicked onBattleClicked)
    : NowTimeRP(Require(nowTimeRP, "nowTimeRP")), UserCrystalsRP(Require(userCrystalsRP, "userCrystalsRP")),
      UpdateOpponentsPriceCrystals(updateOpponentsPriceCrystals),
      PassedAttemptsRP(Require(passedAttemptsRP, "passedAttemptsRP")),
      RemainingAttemptsFunc(Require(remainingAttemptsFunc, "remainingAttemptsFunc")), TotalAttempts(totalAttempts),
      NewAttemptsTimeRP(Require(newAttemptsTimeRP, "newAttemptsTimeRP")),
      UsersContainerRP(Require(usersContainerRP, "usersContainerRP")),
      OnBattleClicked(Require(onBattleClicked, "onBattleClicked"))
{
}

// Outside callers get the exception, because the flag is up only while the delegate overload below
// is inside the base display.
void ArenaOpponentSelectionDialog::Display(bool refresh)
{
    if (!showing) throw NotSupportedException("ArenaOpponentSelectionDialog opens with its battle delegate");
    Base::Display(refresh);
}

void ArenaOpponentSelectionDialog::Display(std::shared_ptr<const Model> model)
{
    (void)model;
    throw NotSupportedException("ArenaOpponentSelectionDialog opens with its battle delegate");
}

// The player is checked and the model is built before anything changes, so a missing player or a
// failed model leaves both the stored model and the flag as they were.
void ArenaOpponentSelectionDialog::Display(ArenaBattleClicked onBattleClicked)
{
    std::shared_ptr<Game::User> user = UserHolder::SharedUser();
    if (!user) throw InvalidOperationException("ArenaOpponentSelectionDialog: no player");
    modelContainer.emplace(CreateModel(user, std::move(onBattleClicked)));
    showing = true;
    // The flag must drop on both paths: left up after an exception, it would let a later plain
    // Display(bool) through.
    try {
        // The qualified call goes straight to the base and skips this class's own check; the flag
        // serves calls to Display(bool) that arrive while the base is at work.
        Base::Display(true);
    } catch (...) {
        showing = false;
        throw;
    }
    showing = false;
}

std::shared_ptr<const ArenaOpponentSelectionDialog::Model>
ArenaOpponentSelectionDialog::CreateModel(const std::shared_ptr<Game::User>& user, ArenaBattleClicked onBattleClicked)
{
    // CreateModel is public and static, so it checks the player itself and does not lean on the
    // check in Display.
    if (!user) throw ArgumentNullException("user");
    // The handle built from this has an empty owner but a non-null pointer. A shared_ptr's bool
    // test looks at the pointer, so it still passes Require.
    const Engine::IReadOnlyReactiveProperty<double>& now = ModelTime::Singleton().Now();
    // The clock is a singleton that outlives the dialogs: the handle does not own it.
    Model::DoubleRP nowTime(std::shared_ptr<void>(), &now);
    // The lambda adds no ownership of its own. A copy of it that outlives the player yields 0,
    // which RowBattle_Clicked treats as no attempts left.
    std::weak_ptr<Game::User> held = user;
    // The handles made from `user` point at one of its properties but share ownership of the whole
    // player, so the model keeps the player alive while it holds them.
    return std::make_shared<const Model>(
        nowTime, Model::IntRP(user, &user->CrystalsRP()), user->ArenaUpdateOpponentsPrice().count(),
        Model::UIntRP(user, &user->ArenaPassedAttacksRP()),
        [held] {
            const std::shared_ptr<Game::User> player = held.lock();
            return player ? static_cast<int>(player->ArenaRemainingAttacks()) : 0;
        },
        user->ArenaTotalAttacks(), std::make_shared<Engine::ReactiveProperty<double>>(0.0),
        Model::UsersRP(user, &user->ArenaOpponentsContainerRP()), std::move(onBattleClicked));
}

void ArenaOpponentSelectionDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    // Dropping the old listeners first keeps a repeated initialization from wiring a button twice.
    wiring.clear();
    if (Engine::Button* close = parts.closeButton.Get()) wiring.push_back(close->AddListener([this] { Hide(); }));
    if (Engine::Button* update = parts.updateOpponentsButton.Get())
        wiring.push_back(update->AddListener([this] { GetArenaOpponents(true); }));
    if (Engine::Button* team = parts.teamSetupButton.Get())
        wiring.push_back(team->AddListener([] {
            // The team dialog is asked for only once it is built; until then a tap does nothing.
            if (ArenaDialogsShared::IsBuilt<ArenaTeamSelectionDialogSingleton>())
                ArenaTeamSelectionDialogSingleton::Component().Display(PArenaTeamType_Attack);
        }));
    if (Engine::Toggle* debug = parts.debugShowDebugToggle.Get())
        debug->OnValueChanged().AddListener([this](bool value) { SetRowsDebugPanels(value); });
}

void ArenaOpponentSelectionDialog::InternalRefresh()
{
    Base::InternalRefresh();
    // This is a reference to the stored handle, but the lambdas below capture `model` by value, so
    // each subscription holds its own share of the model it was made for.
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (!model) return;
    SetTranslated(parts.titleText, "Вызов");
    SetTranslated(parts.teamSetupButtonText, "Настройка команды");
    SetTranslated(parts.updateOpponentsButtonText, "Обновить");
    // The published number is only a trigger: the text is worked out from the remaining attempts.
    // With 3 remaining of 5 in total it reads "3/5".
    currentDisplayDisposables.Add(model->PassedAttemptsRP->Subscribe([this, model](const std::uint32_t&) {
        SetText(parts.attemptsCountText, fmt::format("{0}/{1}", model->RemainingAttemptsFunc(), model->TotalAttempts));
    }));
    currentDisplayDisposables.Add(model->UserCrystalsRP->Subscribe(
        [this](const int& crystals) { SetText(parts.userResourceCountText, std::to_string(crystals)); }));
    SetText(parts.updateOpponentsPriceCountText, std::to_string(model->UpdateOpponentsPriceCrystals));
    // Ended before it is replaced, so that a second refresh does not leave two subscriptions
    // writing the same text. It has its own handle because StopExecutableInternal also ends it.
    attemptsTimeTextDisposable.Dispose();
    // Both sources are reduced to a unit so that Merge gets streams of one type; the callback then
    // reads the two current values itself, whichever of them changed.
    const auto unit = [](const double&) { return Engine::Unit{}; };
    attemptsTimeTextDisposable =
        Engine::Merge(Engine::Select(*model->NowTimeRP, unit), Engine::Select(*model->NewAttemptsTimeRP, unit))
            .Subscribe([this, model](const Engine::Unit&) {
                const double remaining = model->NewAttemptsTimeRP->Value() - model->NowTimeRP->Value();
                SetText(parts.attemptsTimeText, GlobalUIConstants::Translate("Восстановятся через") + ": <size=150%>" +
                                                    GlobalUIConstants::GetFormattedTime1(remaining) + "</size>");
            });
    // A null container is passed on as a null pointer, which RefreshUsers shows as "no_data" and
    // not as an empty list.
    currentDisplayDisposables.Add(
        model->UsersContainerRP->Subscribe([this](const std::shared_ptr<const PArenaUsersContainer>& container) {
            RefreshUsers(container.get(), std::nullopt);
        }));
    const bool cheats = GameServer::CheatsEnabled();
    if (Engine::Toggle* debug = parts.debugShowDebugToggle.Get()) debug->GetGameObject().SetActive(cheats);
}

// The request on opening passes false for regeneration; the update button's listener passes true.
void ArenaOpponentSelectionDialog::PostDisplay(bool refresh)
{
    Base::PostDisplay(refresh);
    GetArenaOpponents(false);
}

// Clears the rows and shows the waiting text before sending, so no old opponent can be tapped
// meanwhile. The request's task is not awaited here: new rows appear when UsersContainerRP
// notifies its subscriber.
void ArenaOpponentSelectionDialog::GetArenaOpponents(bool isNeedOpponentsRegeneration)
{
    std::string waiting = GlobalUIConstants::Translate("waiting");
    // With cheats on, a second smaller line shows the flag, for example "[Debug, regen=1]" after a
    // tap on the update button.
    if (GameServer::CheatsEnabled())
        waiting += fmt::format("\n<size=80%>[Debug, regen={0}]</size>", isNeedOpponentsRegeneration ? 1 : 0);
    RefreshUsers(nullptr, waiting);
    GameServer::Singleton()
        .SendRequest(std::make_shared<GetArenaOpponentsInfoRequest>(isNeedOpponentsRegeneration))
        .Forget();
}

// Rebuilds the list from nothing on each call. A null container means there is no data, a
// container without users means an empty list, and the override text, when given, wins over both
// messages.
void ArenaOpponentSelectionDialog::RefreshUsers(const PArenaUsersContainer* usersContainer,
                                                const std::optional<std::string>& overrideNoUsersStr)
{
    ArenaUserInfoPanelPool* pool = parts.userInfoPanelPool.Get();
    const Game::User* user = User();
    const Engine::Toggle* debug = parts.debugShowDebugToggle.Get();
    const bool debugShown = GameServer::CheatsEnabled() && debug && debug->IsOn();
    int count = 0;
    // The old click subscriptions go before their panels return to the pool, so a panel reused
    // below does not still answer for its former opponent.
    rows.clear();
    if (pool) {
        pool->ReleaseAll();
        if (usersContainer) {
            for (const PArenaUser& arenaUser : usersContainer->users()) {
                Widgets::ArenaUserInfoPanel* row = pool->Get().Get();
                // A panel the pool cannot supply is not counted, so if none can be had the "no
                // users" text still appears.
                if (!row) continue;
                ++count;
                // The last argument marks the player's own entry, found by comparing ids; without
                // a player no row is marked.
                row->Display(Widgets::ArenaUserInfoPanel::Model(&arenaUser, std::nullopt, true,
                                                                user && arenaUser.id() == user->Id()));
                // Has to stay ahead of the two subscriptions below, since the panel may come back
                // from an earlier use with events attached.
                row->ClearEvents();
                // The handlers capture this copy of the id and not the entry, so they do not
                // depend on the container staying alive.
                const std::string id = arenaUser.id();
                rows.push_back(row->Clicked().Subscribe([id](const Widgets::ArenaUserInfoPanel::ClickedEventArgs&) {
                    if (ArenaDialogsShared::IsBuilt<ArenaTeamInfoDialogSingleton>())
                        ArenaTeamInfoDialogSingleton::Component().Display(id);
                }));
                rows.push_back(row->BattleClicked().Subscribe(
                    [this, id](const Widgets::ArenaUserInfoPanel::ClickedEventArgs&) { RowBattle_Clicked(id); }));
                row->SetDebugPanelActive(debugShown);
            }
        }
    }
    // Hidden again as soon as one row is shown; without a pool the count stays 0 and the text is
    // the only content.
    ShowText(parts.noUsersText, count == 0);
    // The waiting text comes translated already, with its debug line after the translation.
    if (count == 0)
        SetText(parts.noUsersText,
                overrideNoUsersStr ? *overrideNoUsersStr
                                   : GlobalUIConstants::Translate(usersContainer ? "empty" : "no_data"),
                true);
}

// The team is checked before the attempts, so a player with neither is told about the team. The
// delegate is called without a test because the model's constructor refuses an empty one.
void ArenaOpponentSelectionDialog::RowBattle_Clicked(const std::string& userId)
{
    const Game::User* user = User();
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (!user || !model) return;
    if (user->ArenaAttackPets().empty()) {
        ShowInfo("Нельзя", "В боевой команде должен быть хотя бы один страж");
        return;
    }
    if (model->RemainingAttemptsFunc() > 0) {
        model->OnBattleClicked(userId);
        return;
    }
    ShowInfo("Нельзя", "Попытки кончились");
}

// Touches only the rows in use now; rows built later read the toggle themselves in RefreshUsers.
void ArenaOpponentSelectionDialog::SetRowsDebugPanels(bool value)
{
    if (ArenaUserInfoPanelPool* pool = parts.userInfoPanelPool.Get())
        for (const auto& row : pool->InUse())
            if (Widgets::ArenaUserInfoPanel* panel = row.Get()) panel->SetDebugPanelActive(value);
}

// The time text follows the clock, so its subscription is ended here and not left until the next
// refresh.
void ArenaOpponentSelectionDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    attemptsTimeTextDisposable.Dispose();
}

// The listeners and row subscriptions capture `this`, so they are dropped before the base tears
// the dialog down.
void ArenaOpponentSelectionDialog::OnDestroyInternal()
{
    wiring.clear();
    rows.clear();
    Base::OnDestroyInternal();
}

} // namespace Game::Dialogs
