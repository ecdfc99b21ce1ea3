/*
 * Opens the arena screen, switches its tabs and keeps its header up to date. Opening goes through
 * the overload that takes the battle delegate, which resets the tab state and stores the model
 * before the base display runs. InternalRefresh then paints the header and the content of the tab
 * that curTabType names. A click on a tab label first awaits TrySaveTeam and changes the tab only
 * if that agrees, so an edited team is dealt with before its tab goes away. Subscriptions sit in
 * members and are cut at the end of the period they serve: one display, the enabled time or the
 * dialog's life.
 */
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

using ArenaDialogsShared::SetTranslated;
using Widgets::ViewParts::SetActive;
using Widgets::ViewParts::SetText;

namespace {

// The logger is looked up on the first call and the reference is kept in a function-local static,
// so later calls reuse it and nothing depends on the order of static initialization.
const Logger& MainLogger()
{
    static const Logger& logger = Logger::Create("ArenaMainDialog");
    return logger;
}

// Turns an enum into its integer for log messages, since fmt does not format a scoped enum by
// itself. TabType::Info, for example, is logged as 4.
template <class E>
int Number(E value)
{
    return static_cast<int>(value);
}

// Switches the label's whole game object on or off and skips a label that is missing or already
// destroyed.
void ShowText(const Engine::Ref<Engine::Text>& label, bool shown)
{
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(shown);
}

} // namespace

// ---- The league row of the Info tab ----

void ArenaInfoLeague::Refresh(int league)
{
    // No failure callback is passed, so a row whose icon fails to load still has its name. League
    // 3 takes its name from the key "arena_league_3_info".
    iconRequest.Load(league, icon, {});
    if (Engine::Text* text = nameText.Get())
        TextLabelExtension::SetTextFixedTranslated(*text, fmt::format("arena_league_{0}_info", league));
}

// Copies only the references, which at this point still lead to the source row's image and text;
// RemapReferences then moves them to the clone's own. The icon request is left out, so the copy
// starts with a fresh one and shares no pending load.
Engine::Component* ArenaInfoLeague::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ArenaInfoLeague>();
    copy->icon = icon;
    copy->nameText = nameText;
    return copy;
}

void ArenaInfoLeague::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
    nameText = map.Remap(nameText);
}

// ---- Model and opening ----

ArenaMainDialogTypes::Model::Model(ArenaBattleClicked onBattleClicked) : OnBattleClicked(std::move(onBattleClicked))
{
    // Tests the member and not the parameter, because the parameter has already been moved from
    // and its state says nothing about what the caller passed.
    if (!OnBattleClicked) throw ArgumentNullException("onBattleClicked");
}

void ArenaMainDialog::Display(bool refresh)
{
    // The flag is set only while the delegate overload runs its base call. A plain Display(true)
    // from elsewhere therefore throws before the base class does any work, and the arena can't
    // appear without a battle delegate.
    if (!showing) throw NotSupportedException("ArenaMainDialog opens with its battle delegate: use Display(onBattle)");
    Base::Display(refresh);
}

void ArenaMainDialog::Display(std::shared_ptr<const Model> model)
{
    (void)model;
    throw NotSupportedException("ArenaMainDialog opens with its battle delegate: use Display(onBattle)");
}

void ArenaMainDialog::Display(ArenaBattleClicked onBattleClicked)
{
    // Built first on purpose: an empty delegate throws here, before the tabs, the failed alerts or
    // the stored model have been touched.
    std::shared_ptr<const Model> model = CreateModel(std::move(onBattleClicked));
    curTabType = TabType::Attack;
    curTeamType = TeamType::Attack;
    alertsFailed.clear();
    // The model has to be in place before Base::Display runs, as that call passes only the refresh
    // flag and no model.
    modelContainer.emplace(std::move(model));
    showing = true;
    try {
        Base::Display(true);
    } catch (...) {
        // Without this reset a failed opening would leave the flag set, and a later Display(bool)
        // would pass the check above. The exception still reaches the caller.
        showing = false;
        throw;
    }
    showing = false;
}

std::shared_ptr<const ArenaMainDialog::Model> ArenaMainDialog::CreateModel(ArenaBattleClicked onBattleClicked)
{
    return std::make_shared<const Model>(std::move(onBattleClicked));
}

// ---- Tabs ----

const std::map<ArenaMainDialog::TabType, Engine::Ref<Engine::Text>>& ArenaMainDialog::TabsDict() const
{
    // Filled once, on the first call, and reused from then on. The tab order in the map follows
    // the enum's numbers, and TabType::Unset has no entry, so a lookup for it finds nothing.
    if (_tabsDict.empty())
        _tabsDict = {{TabType::Attack, parts.attackTabText},
                     {TabType::Team, parts.teamTabText},
                     {TabType::Rating, parts.ratingTabText},
                     {TabType::Info, parts.infoTabText}};
    return _tabsDict;
}

const std::map<ArenaMainDialog::TeamType, Engine::Ref<Engine::Text>>& ArenaMainDialog::TeamTabsDict() const
{
    if (_teamTabsDict.empty())
        _teamTabsDict = {{TeamType::Attack, parts.team_attackTabText}, {TeamType::Defense, parts.team_defenseTabText}};
    return _teamTabsDict;
}

void ArenaMainDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    // Drops the click subscriptions of an earlier initialization, so that running this again does
    // not make one click switch tabs twice.
    wiring.clear();
    // Clears the toggle without telling its listeners, so the reset is not taken for a tap by the
    // user.
    if (Engine::Toggle* skip = parts.debugSkipAlertsToggle.Get()) skip->SetIsOnWithoutNotify(false);
    if (Engine::Toggle* debug = parts.debugShowDebugToggle.Get())
        debug->OnValueChanged().AddListener([this](bool value) { SetDebugPanelActiveForUsers(value); });
    Engine::Ref<ArenaMainDialog> self(this);
    // Reuses a click trigger that is already on the label and adds one only where there is none,
    // so repeated initialization does not pile up components.
    const auto clicks = [](Engine::Text& label) {
        return label.GetGameObject()
            .GetOrAddComponent<Engine::ObservablePointerClickTrigger>()
            ->OnPointerClickAsObservable();
    };
    for (const auto& [type, label] : TabsDict()) {
        Engine::Text* text = label.Get();
        if (!text) continue;
        Engine::Ref<Engine::Text> clicked(text);
        // The handler holds weak-style references instead of raw pointers: if the dialog is gone
        // the click does nothing, and if the label is gone TabClicked receives null. Forget lets
        // the task run on, since a click handler has nothing to await it with.
        wiring.push_back(clicks(*text).Subscribe([self, clicked](const Engine::PointerEventData&) {
            if (ArenaMainDialog* alive = self.Get()) alive->TabClicked(clicked.Get()).Forget();
        }));
    }
    for (const auto& [type, label] : TeamTabsDict()) {
        Engine::Text* text = label.Get();
        if (!text) continue;
        Engine::Ref<Engine::Text> clicked(text);
        wiring.push_back(clicks(*text).Subscribe([self, clicked](const Engine::PointerEventData&) {
            if (ArenaMainDialog* alive = self.Get()) alive->TeamTabClicked(clicked.Get()).Forget();
        }));
    }
}

void ArenaMainDialog::OnEnableInternal()
{
    Base::OnEnableInternal();
    dialogsManager_DialogsRefreshed_Disposable =
        DialogsManager::Singleton().DialogsRefreshed().Subscribe([this](const Engine::Unit&) {
            TryShowBoosterDialog();
            TryDisplayFirstArenaAlert();
        });
    // Disposed before the user is looked up, so that with no user at hand the subscription to the
    // previous player's events does not stay behind.
    boosterAddedDisposable.Dispose();
    if (Game::User* user = User())
        boosterAddedDisposable = user->Events().SubscribeBoosterAdded(
            [this](const UserEvents&, const BoosterEventArgs&) { TryShowBoosterDialog(); });
}

void ArenaMainDialog::OnDisableInternal()
{
    dialogsManager_DialogsRefreshed_Disposable.Dispose();
    // Detached from the player model it was attached to, whichever player is held now.
    boosterAddedDisposable.Dispose();
    Base::OnDisableInternal();
}

// Repaints only the tab bar and the tab's content. The header, the league and the subscriptions of
// the current display stay as they are, which makes this lighter than the Refresh that a click
// runs.
void ArenaMainDialog::ChangeTab(TabType newTab)
{
    curTabType = newTab;
    RefreshTabsMenu();
    RefreshCurTabContent();
}

Engine::Task<void> ArenaMainDialog::TabClicked(Engine::Text* clickedTab)
{
    // Both references are taken before the await, because the dialog or the label may be destroyed
    // while the save is running. After it, the code works through alive and not through this.
    Engine::Ref<ArenaMainDialog> self(this);
    Engine::Ref<Engine::Text> clicked(clickedTab);
    const bool saved = co_await TrySaveTeam();
    ArenaMainDialog* alive = self.Get();
    // A refused save leaves curTabType untouched, so the player stays on the Team tab with the
    // edited team.
    if (!saved || !alive) co_return;
    for (const auto& [type, label] : alive->TabsDict()) {
        // The label is tested for null as well as for equality. Otherwise a missing label in the
        // map would match a clicked label that has been destroyed, as both would be null.
        if (label.Get() && label.Get() == clicked.Get()) {
            alive->curTabType = type;
            alive->Refresh();
            co_return;
        }
    }
    MainLogger().LogError(fmt::format("unexpected {0}={1}", "clickedTab", clicked ? clicked->Name() : "null"));
}

// Works like TabClicked, but for the attack and defense teams. The save comes before curTeamType
// changes, so that it still runs under the team the player was editing.
Engine::Task<void> ArenaMainDialog::TeamTabClicked(Engine::Text* clickedTab)
{
    Engine::Ref<ArenaMainDialog> self(this);
    Engine::Ref<Engine::Text> clicked(clickedTab);
    const bool saved = co_await TrySaveTeam();
    ArenaMainDialog* alive = self.Get();
    if (!saved || !alive) co_return;
    for (const auto& [type, label] : alive->TeamTabsDict()) {
        if (label.Get() && label.Get() == clicked.Get()) {
            alive->curTeamType = type;
            alive->Refresh();
            co_return;
        }
    }
    MainLogger().LogError(fmt::format("unexpected {0}={1}", "clickedTab", clicked ? clicked->Name() : "null"));
}

Engine::Task<bool> ArenaMainDialog::HandleClickOnCommonBackButton()
{
    Engine::Ref<ArenaMainDialog> self(this);
    const bool saved = co_await TrySaveTeam();
    // False is returned without asking the base class, so a refused save also stops the back step.
    if (!saved) co_return false;
    ArenaMainDialog* alive = self.Get();
    if (!alive) co_return false;
    co_return co_await alive->Base::HandleClickOnCommonBackButton();
}

// Answers whether the player may leave the current tab. Off the Team tab, or with no team editor,
// there is nothing to save and the answer is true at once. Otherwise the editor's own back
// handling decides: false keeps the player there, and true leads on to the save.
Engine::Task<bool> ArenaMainDialog::TrySaveTeam()
{
    if (curTabType != TabType::Team) co_return true;
    Engine::Ref<ArenaTeamSelectionDialog> team = parts.team_SelectionDialog;
    if (!team) co_return true;
    const bool left = co_await team->HandleClickOnCommonBackButton();
    if (!left) co_return false;
    // The editor is looked up again because it may have been destroyed during the first await.
    // From here on the answer is true, whatever the save does.
    if (ArenaTeamSelectionDialog* alive = team.Get()) co_await alive->TrySaveTeam();
    co_return true;
}

// ---- Refresh ----

void ArenaMainDialog::InternalRefresh()
{
    Base::InternalRefresh();
    SetTranslated(parts.titleText, "arena");
    SetTranslated(parts.attackTabText, "attack");
    SetTranslated(parts.teamTabText, "team");
    SetTranslated(parts.ratingTabText, "rating");
    SetTranslated(parts.infoTabText, "info");
    RefreshTabsMenu();
    RefreshCurTabContent();
    RefreshCompetitionEndTimeText();
    RefreshArenaGlobalPoints();
    if (Game::User* user = User()) {
        // Paints the league at once, without relying on the subscription to report the current
        // value; the subscription then covers later changes.
        RefreshCurLeague(user->ArenaLeagueRP().Value());
        currentDisplayDisposables.Add(
            user->ArenaLeagueRP().Subscribe([this](const int& league) { RefreshCurLeague(league); }));
        currentDisplayDisposables.Add(
            user->Events().AlertAdded().Subscribe([this](const PUserAlert&) { TryDisplayFirstArenaAlert(); }));
    }
    RefreshDebug();
}

void ArenaMainDialog::RefreshTabsMenu()
{
    // All labels go back to the default color first, so the previously selected tab needs no
    // tracking. Only then is the current one highlighted.
    for (const auto& [type, label] : TabsDict())
        if (Engine::Text* text = label.Get()) text->SetColor(parts.defaultTabTextColor);
    const auto current = TabsDict().find(curTabType);
    if (current == TabsDict().end() || !current->second) return;
    current->second->SetColor(parts.selectedTabTextColor);
    Engine::RectTransform* selector = parts.currentTabSelector.Get();
    auto* label = current->second->GetGameObject().GetComponent<Engine::RectTransform>();
    // Takes x from the label and keeps the selector's own y. With the label at (120, 5) and the
    // selector at (40, -30), the selector moves to (120, -30).
    if (selector && label) selector->SetAnchoredPosition({label->AnchoredPosition().x, selector->AnchoredPosition().y});
}

void ArenaMainDialog::RefreshCurTabContent()
{
    // Hides all four containers before the switch, so content of the tab just left can't remain
    // visible, even when curTabType is a value that the switch does not know.
    SetActive(parts.attack_TabContainer, false);
    SetActive(parts.team_TabContainer, false);
    SetActive(parts.rating_TabContainer, false);
    SetActive(parts.info_TabContainer, false);
    if (Values1Panel* resources = GetUserResourcesPanel())
        resources->GetGameObject().SetActive(curTabType == TabType::Attack);
    switch (curTabType) {
    case TabType::Attack:
        RefreshAttackTabContainer();
        return;
    case TabType::Team:
        RefreshTeamTabContainer();
        return;
    case TabType::Rating:
        RefreshRatingTabContainer();
        return;
    case TabType::Info:
        RefreshInfoTabContainer();
        return;
    default:
        MainLogger().LogError(fmt::format("unexpected {0}={1}", "curTabType", Number(curTabType)));
        return;
    }
}

// ---- Header ----

void ArenaMainDialog::RefreshCurLeague(int league)
{
    // The number is hidden before the load starts, so a failure reported during Load can still
    // show it. If the icon of league 7 can't be loaded, the text "7" appears in its place.
    ShowText(parts.stub_curLeagueValueText, false);
    Engine::Ref<Engine::Text> stub = parts.stub_curLeagueValueText;
    curLeagueRequest.Load(league, parts.curLeagueIcon, [stub, league] {
        MainLogger().LogWarning(fmt::format("league_onSpriteLoadedWithError, league={0}", league));
        SetText(stub, std::to_string(league));
        ShowText(stub, true);
    });
    SetTranslated(parts.leagueLabelText, "league");
}

void ArenaMainDialog::RefreshCompetitionEndTimeText()
{
    competitionEndTimeTextDisposable.Dispose();
    Game::User* user = User();
    if (!user) return;
    // Computes the time left from the end time and the model clock. With an end of 1000 and a
    // clock of 940 it formats 60; at 1001 the result is -1, so the text is blanked and the loading
    // bar shows until a new end time arrives. Exactly 0 still counts as time left.
    const auto tick = [this] {
        const Game::User* held = User();
        if (!held) return;
        const double remaining = held->ArenaCompetitionEndTimeRP().Value() - ModelTime::Singleton().Now().Value();
        const bool waiting = remaining < 0;
        SetText(parts.competitionEndTimeText, waiting ? "" : GlobalUIConstants::GetFormattedTime2(remaining, true));
        SetActive(parts.competitionEndTimeLoadingBar, waiting);
    };
    // The three sources carry different value types, so each is reduced to Unit before merging.
    // The tick reads the current values itself and needs only the signal that something changed.
    const auto unit = [](const auto&) { return Engine::Unit{}; };
    competitionEndTimeTextDisposable = Engine::Merge(Engine::Select(ModelTime::Singleton().Now(), unit),
                                                     Engine::Select(user->ArenaCompetitionEndTimeRP(), unit),
                                                     Engine::Select(user->ArenaDivisionInfoRP(), unit))
                                           .Subscribe([tick](const Engine::Unit&) { tick(); });
    // Paints straight away, so the text does not have to wait for the next change of the clock.
    tick();
}

void ArenaMainDialog::RefreshArenaGlobalPoints()
{
    arenaGlobalPointsTextDisposable.Dispose();
    if (Engine::Button* button = parts.arenaGlobalPointsButton.Get()) {
        // Every refresh comes through here, so the old listeners go first; otherwise one tap would
        // open the hint several times.
        button->RemoveAllListeners();
        Engine::Ref<Engine::RectTransform> anchor = parts.arenaGlobalPointsIconRT;
        globalPointsListener = button->AddListener([anchor] {
            MainUISingleton::TryShowItemHint(
                "", anchor, 0.0f, 0.5f, false, true,
                Simple1ItemHint::CustomArgs(Simple1ItemHint::ElementsMode::_1,
                                            GlobalUIConstants::Translate("arena_global_points"),
                                            GlobalUIConstants::Translate("arena_global_points_desc")));
        });
    }
    Game::User* user = User();
    if (!user) return;
    SetText(parts.arenaGlobalPointsText, std::to_string(user->ArenaGlobalPointsRP().Value()));
    arenaGlobalPointsTextDisposable = user->ArenaGlobalPointsRP().Subscribe(
        [this](const int& points) { SetText(parts.arenaGlobalPointsText, std::to_string(points)); });
}

// ---- Debug ----

void ArenaMainDialog::RefreshDebug()
{
    const bool shown = DebugConfig::Singleton().IsShowDebugInDialogs();
    // Generic because toggles and texts are different types; missing parts are skipped.
    const auto show = [shown](auto& ref) {
        if (auto* part = ref.Get()) part->GetGameObject().SetActive(shown);
    };
    show(parts.debugShowDebugToggle);
    show(parts.debugSkipAlertsToggle);
    show(parts.debugAttacksText);
    show(parts.debugDefensesText);
    Game::User* user = User();
    // The parts have already been shown or hidden above. The counters are followed only when debug
    // is on and there is a user to read them from.
    if (!shown || !user) return;
    currentDisplayDisposables.Add(user->ArenaPassedAttacksRP().Subscribe(
        [this](const std::uint32_t& value) { SetText(parts.debugAttacksText, fmt::format("Attacks: {0}", value)); }));
    currentDisplayDisposables.Add(user->ArenaPassedDefensesRP().Subscribe(
        [this](const std::uint32_t& value) { SetText(parts.debugDefensesText, fmt::format("Defenses: {0}", value)); }));
}

// True only when the debug setting is on and the toggle exists, is active and is switched on. A
// toggle left on under a hidden object therefore does not count.
bool ArenaMainDialog::RefreshDebugPanelActiveForUsers() const
{
    const Engine::Toggle* toggle = parts.debugShowDebugToggle.Get();
    return DebugConfig::Singleton().IsShowDebugInDialogs() && toggle && toggle->IsActiveAndEnabled() && toggle->IsOn();
}

void ArenaMainDialog::SetDebugPanelActiveForUsers(bool value)
{
    // Covers the rows in use of both the Attack and the Rating pools, so the two lists agree
    // whichever tab is open.
    for (const auto& pool : {parts.attack_userInfoPanelPool, parts.rating_userInfoPanelPool})
        if (ArenaUserInfoPanelPool* alive = pool.Get())
            for (const auto& row : alive->InUse())
                if (Widgets::ArenaUserInfoPanel* panel = row.Get()) panel->SetDebugPanelActive(value);
}

// ---- End of a display ----

void ArenaMainDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    competitionEndTimeTextDisposable.Dispose();
    arenaGlobalPointsTextDisposable.Dispose();
    scrollToMyUserDisposable.CancelAll();
    panelsMove.reset();
    attack_attemptsTimeTextDisposable.Dispose();
    attack_attemptsCountTextDisposable.Dispose();
    attack_UsersContainerDisposable.Dispose();
    rating_DivisionInfoDisposable.Dispose();
    info_DailyRewardTimeValueTextDisposable.Dispose();
    rewardsNextFrame.CancelAll();
}

// Releases what outlives a single display, before the base class tears down its own part.
void ArenaMainDialog::OnDestroyInternal()
{
    wiring.clear();
    dialogsManager_DialogsRefreshed_Disposable.Dispose();
    boosterAddedDisposable.Dispose();
    boosterHidedDisposable.Dispose();
    boosterShownHidedDisposable.Dispose();
    Base::OnDestroyInternal();
}

// ---- Read by the lesson ----

Engine::Transform* ArenaMainDialog::IconDailyReward() const
{
    Engine::Button* icon = parts.info_DailyRewardIcon.Get();
    return icon ? &icon->GetTransform() : nullptr;
}

Engine::Transform* ArenaMainDialog::RewardLiga() const
{
    ArenaRewardViewPool* pool = parts.info_LeagueRewardPool.Get();
    return pool ? &pool->GetTransform() : nullptr;
}

Engine::Transform* ArenaMainDialog::TeamCandidates() const
{
    ArenaTeamSelectionDialog* team = parts.team_SelectionDialog.Get();
    return team ? team->ScrollCandidates() : nullptr;
}

std::vector<MemberCardView::Model> ArenaMainDialog::MembersTeam() const
{
    ArenaTeamSelectionDialog* team = parts.team_SelectionDialog.Get();
    if (!team || !team->CurrentModel()) return {};
    return team->CurrentModel()->CurrentItems().Members();
}

// Searches only the Attack tab's rows that are in use, so a player who appears just in the rating
// is not found.
Widgets::ArenaUserInfoPanel* ArenaMainDialog::GetUserById(const std::string& id) const
{
    ArenaUserInfoPanelPool* pool = parts.attack_userInfoPanelPool.Get();
    if (!pool) return nullptr;
    for (const auto& row : pool->InUse())
        if (Widgets::ArenaUserInfoPanel* panel = row.Get(); panel && panel->CurrentModel().Id() == id) return panel;
    return nullptr;
}

Widgets::ArenaUserInfoPanel* ArenaMainDialog::GetUserForTutorial() const
{
    ArenaUserInfoPanelPool* pool = parts.attack_userInfoPanelPool.Get();
    if (!pool) return nullptr;
    // Takes the first row whose id contains "test" anywhere. The match is case-sensitive: "test_1"
    // and "mytest" qualify, "Test_1" does not.
    for (const auto& row : pool->InUse())
        if (Widgets::ArenaUserInfoPanel* panel = row.Get();
            panel && panel->CurrentModel().Id().find("test") != std::string::npos)
            return panel;
    return nullptr;
}

std::vector<ArenaRewardViewTypes::Model> ArenaMainDialog::CreateArenaDailyAwardInfoModel(int league, int position)
{
    return ArenaRewardItems::CreateArenaDailyAwardInfoModel(league, position);
}

std::vector<ArenaRewardViewTypes::Model> ArenaMainDialog::CreateArenaCompetitionAwardInfoModel(int league, int position)
{
    return ArenaRewardItems::CreateArenaCompetitionAwardInfoModel(league, position);
}

} // namespace Game::Dialogs
