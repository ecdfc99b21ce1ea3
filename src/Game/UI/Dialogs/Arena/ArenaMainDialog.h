/*
 * Declares the arena screen with its scene references, its state and the small component types its
 * lists are built from. A battle delegate enters through Display and is kept in an immutable
 * shared model, while curTabType and curTeamType decide what a refresh paints. Scene references
 * are gathered in Parts and have to be filled before initialization, which wires the clicks to
 * them. The private subscriptions are split by lifetime, so that ending a display, disabling the
 * dialog and destroying it each release their own set.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/SerialDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsShared.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardView.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamSelectionDialog.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/UI/Widgets/Rows/ArenaRows.h"
#include "Game/UIBase/Layout/ScrollRectEnsureVisible.h"

namespace Game::Dialogs {

// Receives the id of the arena player whose attack the player confirmed.
using ArenaBattleClicked = std::function<void(const std::string& enemyUserId)>;

// The pools are given names of their own instead of being used as bare templates, so Parts can
// refer to each as a distinct component type.
class ArenaUserInfoPanelPool final : public Subsystems::Pools::ComponentPool<Widgets::ArenaUserInfoPanel> {};
class ArenaEnemyUserPetPool final : public Subsystems::Pools::ComponentPool<Widgets::ArenaEnemyUserPet> {};

// One league of the Info tab's list: its icon and name.
class ArenaInfoLeague final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;
    void Refresh(int league);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Each row owns its request, so loading an icon for one league does not involve the other
    // rows.
    ArenaDialogsShared::LeagueIconRequest iconRequest;
};
class ArenaInfoLeaguePool final : public Subsystems::Pools::ComponentPool<ArenaInfoLeague> {};

namespace ArenaMainDialogTypes {
// Has no default constructor, so a model can't exist without going through the delegate check. The
// dialog holds it as a pointer to const, and the delegate stays the same for the whole display.
class Model {
public:
    // A missing delegate is an ArgumentNullException of "onBattleClicked".
    explicit Model(ArenaBattleClicked onBattleClicked);
    ArenaBattleClicked OnBattleClicked;
};
} // namespace ArenaMainDialogTypes

// The arena's screen: a header with the league, the competition's time left and the player's points over four
// tabs. Attack lists the opponents and confirms one; Team edits the two arena teams; Rating lists the division;
// Info tells the rewards. While it is the top dialog it also shows the arena's alerts one at a time and opens the
// boosters the player receives. It never starts a fight: it hands the opponent's id to its delegate.
class ArenaMainDialog final : public BaseGameDialog<std::shared_ptr<const ArenaMainDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<const ArenaMainDialogTypes::Model>>;

public:
    using Model = ArenaMainDialogTypes::Model;
    // Unset has neither a label nor a content branch. Passing it to ChangeTab leaves all labels in
    // the default color, hides the four containers and logs "unexpected curTabType=0".
    enum class TabType : int { Unset = 0, Attack = 1, Team = 2, Rating = 3, Info = 4 };
    // Selects which of the two arena teams the Team tab works on. As with the tabs, Unset has no
    // label and can't be reached by a click.
    enum class TeamType : int { Unset = 0, Attack = 1, Defense = 2 };

    // References to scene objects, where an empty one is tolerated in many places: a missing tab
    // label, for instance, is neither wired nor colored. A new part should be read with the same
    // test for null.
    struct Parts {
        // Header and tab bar.
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Image> curLeagueIcon;
        // Stands in for the league icon: hidden whenever a load starts and shown with the league's
        // number only if that load fails.
        Engine::Ref<Engine::Text> stub_curLeagueValueText;
        Engine::Ref<Engine::Text> leagueLabelText;
        Engine::Ref<Engine::Text> competitionEndTimeText;
        // Shown while the end time lies in the past, when the time text is blank; the two are
        // never meant to be filled together.
        Engine::Ref<Engine::GameObject> competitionEndTimeLoadingBar;
        Engine::Ref<Engine::Button> arenaGlobalPointsButton;
        Engine::Ref<Engine::Text> arenaGlobalPointsText;
        // The place the points hint is anchored to, kept apart from the button that opens it.
        Engine::Ref<Engine::RectTransform> arenaGlobalPointsIconRT;
        // Follows the selected label horizontally only, so its height is set by the scene.
        Engine::Ref<Engine::RectTransform> currentTabSelector;
        Engine::Ref<Engine::Text> attackTabText;
        Engine::Ref<Engine::Text> teamTabText;
        Engine::Ref<Engine::Text> ratingTabText;
        Engine::Ref<Engine::Text> infoTabText;
        // Both colors start as white, so the selected tab stands out only once they have been
        // given different values.
        Engine::Color defaultTabTextColor = Engine::Color::White();
        Engine::Color selectedTabTextColor = Engine::Color::White();
        // The four debug parts are shown or hidden together by the debug setting. This toggle also
        // drives the debug panels of the player rows.
        Engine::Ref<Engine::Toggle> debugShowDebugToggle;
        Engine::Ref<Engine::Toggle> debugSkipAlertsToggle;
        Engine::Ref<Engine::Text> debugAttacksText;
        Engine::Ref<Engine::Text> debugDefensesText;
        float attack_PanelsMoveDuration = 0.3f;

        // Attack.
        Engine::Ref<Engine::GameObject> attack_TabContainer;
        Engine::Ref<Engine::RectTransform> attack1_Panel;
        Engine::Ref<Engine::Text> attack_remainingAttemptsText;
        Engine::Ref<Engine::Text> attack_totalAttemptsText;
        Engine::Ref<Engine::Text> attack_attemptsTimeLabelText;
        Engine::Ref<Engine::Text> attack_attemptsTimeValueText;
        Engine::Ref<Engine::GameObject> attack_attemptsTimeValueLoadingBar;
        Engine::Ref<Engine::Button> attack_updateOpponentsButton;
        Engine::Ref<Engine::Text> attack_updateOpponentsButtonText;
        Engine::Ref<Engine::Text> attack_updateOpponentsPriceCountText;
        Engine::Ref<Engine::ScrollRect> attack_usersScrollRect;
        // GetUserById and GetUserForTutorial look only here, among the rows currently in use.
        Engine::Ref<ArenaUserInfoPanelPool> attack_userInfoPanelPool;
        Engine::Ref<Engine::Text> attack_noUsersText;
        Engine::Ref<Engine::RectTransform> attack_ringFrame;
        Engine::Ref<Engine::RectTransform> attack2_Panel;
        Engine::Ref<Engine::Button> attack2_BackButton;
        Engine::Ref<Engine::Text> attack2_TitleText;
        Engine::Ref<Engine::Text> attack2_RemainingAttemptsText;
        Engine::Ref<Engine::Text> attack2_TotalAttemptsText;
        Engine::Ref<Engine::Image> attack2_UserAvatar;
        Engine::Ref<Engine::Text> attack2_UserStarsText;
        Engine::Ref<Engine::Text> attack2_UserNicknameText;
        Engine::Ref<Engine::Text> attack2_UserPointsText;
        Engine::Ref<Engine::Text> attack2_PetsLabelText;
        Engine::Ref<ArenaEnemyUserPetPool> attack2_UserPetPool;
        Engine::Ref<Engine::Button> attack2_ToBattleButton;

        // Team.
        Engine::Ref<Engine::GameObject> team_TabContainer;
        // The editor has its own back handling and its own save, and both get their turn before
        // the player leaves the Team tab.
        Engine::Ref<ArenaTeamSelectionDialog> team_SelectionDialog;
        Engine::Ref<Engine::RectTransform> team_currentTabSelector;
        Engine::Ref<Engine::Text> team_attackTabText;
        Engine::Ref<Engine::Text> team_defenseTabText;
        Engine::Ref<Engine::GameObject> team_AttackTypeIcon;
        Engine::Ref<Engine::GameObject> team_DefenseTypeIcon;

        // Rating.
        Engine::Ref<Engine::GameObject> rating_TabContainer;
        Engine::Ref<Engine::ScrollRect> rating_usersScrollRect;
        Engine::Ref<ScrollRectEnsureVisible> rating_usersScrollRectEnsureVisible;
        Engine::Ref<ArenaUserInfoPanelPool> rating_userInfoPanelPool;
        Engine::Ref<Engine::Text> rating_noUsersText;
        Engine::Ref<Engine::Text> rating_timerDescText;

        // Info.
        Engine::Ref<Engine::GameObject> info_TabContainer;
        Engine::Ref<Engine::Text> info_RewardsTitleText;
        Engine::Ref<Engine::GameObject> info_DailyRewardContainer;
        Engine::Ref<Engine::Button> info_DailyRewardIcon;
        Engine::Ref<Engine::Text> info_DailyRewardLabelText;
        Engine::Ref<Engine::Text> info_DailyRewardTimeLabelText;
        Engine::Ref<Engine::Text> info_DailyRewardTimeValueText;
        Engine::Ref<Engine::GameObject> info_DailyRewardTimeValueLoadingBar;
        Engine::Ref<Engine::GameObject> info_DailyRewardRankPanel;
        Engine::Ref<Engine::Text> info_DailyRewardRankValueText;
        Engine::Ref<Engine::GameObject> info_LeagueRewardContainer;
        Engine::Ref<Engine::Text> info_LeagueRewardLabelText;
        Engine::Ref<Engine::ScrollRect> info_LeagueRewardScrollView;
        // RewardLiga hands out the transform of the pool itself and not of a single reward row, so
        // it is available even when the pool has no rows.
        Engine::Ref<ArenaRewardViewPool> info_LeagueRewardPool;
        Engine::Ref<Engine::GameObject> info_CompetitionRewardContainer;
        Engine::Ref<Engine::Text> info_CompetitionRewardLabelText;
        Engine::Ref<Engine::ScrollRect> info_CompetitionRewardScrollView;
        Engine::Ref<ArenaRewardViewPool> info_CompetitionRewardPool;
        Engine::Ref<Engine::GameObject> info_LeaguesContainer;
        Engine::Ref<Engine::Text> info_LeaguesTitleText;
        Engine::Ref<ArenaInfoLeaguePool> info_LeagueItemPool;
        Engine::Ref<Engine::Text> info_DescriptionTitleText;
        Engine::Ref<Engine::Text> info_DescriptionValueText;
    };
    // Gives write access so that the parts can be filled from outside. The tab labels have to be
    // set before initialization: the label maps copy them on first use and do not look at Parts
    // again.
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return false; }
    bool IsDisableWorldRenderers() const override { return true; }

    using Base::Display;
    // Usable only as the inner step of opening with a delegate; at other times it throws
    // NotSupportedException.
    void Display(bool refresh) override;
    // Throws whatever it is given, so even a valid result of CreateModel can't be used to open the
    // dialog this way.
    void Display(std::shared_ptr<const Model> model) override;
    // The only way to open the arena: always on the Attack tab with the attack team.
    void Display(ArenaBattleClicked onBattleClicked);
    // Throws ArgumentNullException for an empty delegate, through the model's constructor.
    static std::shared_ptr<const Model> CreateModel(ArenaBattleClicked onBattleClicked);

    // Switches the tab without saving the team and without the whole refresh.
    void ChangeTab(TabType newTab);
    // During a tab click this still names the old tab until the save has finished and agreed.
    TabType CurTabType() const { return curTabType; }
    TeamType CurTeamType() const { return curTeamType; }
    // The tab and team-tab clicks as the labels' pointer clicks run them.
    Engine::Task<void> TabClicked(Engine::Text* clickedTab);
    // Finishes without a change when the save is refused or the dialog is gone. A label that is
    // null or not one of the team tabs is logged as an error and changes nothing either.
    Engine::Task<void> TeamTabClicked(Engine::Text* clickedTab);
    // False when the team save refuses or the dialog is destroyed while waiting; otherwise the
    // base class gives the answer.
    Engine::Task<bool> HandleClickOnCommonBackButton() override;
    // True means that the tab may be left, not that something was saved: on Attack, Rating and
    // Info it is true without any work.
    Engine::Task<bool> TrySaveTeam();

    // Read by the arena's lesson.
    Engine::Text* AttackTab() const { return parts.attackTabText.Get(); }
    Engine::Text* TeamTab() const { return parts.teamTabText.Get(); }
    Engine::Text* InfoTab() const { return parts.infoTabText.Get(); }
    // Null when the icon is missing, so the caller has to test it before pointing at it.
    Engine::Transform* IconDailyReward() const;
    Engine::Transform* RewardLiga() const;
    Engine::RectTransform* RingFrame() const { return parts.attack_ringFrame.Get(); }
    // Comes from the team editor, so it is null without one.
    Engine::Transform* TeamCandidates() const;
    // Returns an empty list when the editor or its model is missing, which a caller can't tell
    // from a team without members.
    std::vector<MemberCardView::Model> MembersTeam() const;
    // Null when no row in use has this id. The row belongs to the pool, so the caller must not
    // delete it.
    Widgets::ArenaUserInfoPanel* GetUserById(const std::string& id) const;
    Widgets::ArenaUserInfoPanel* GetUserForTutorial() const;
    Engine::Button* ToBattleBt() const { return parts.attack2_ToBattleButton.Get(); }
    // Raised when the to-battle check refuses (an empty team, no attempts left): the lesson waits on it.
    Engine::Observable<Engine::Unit> ToBattleRefused() const { return toBattleRefused.AsObservable(); }

    // Attack.
    void SetAttackPanelsActive(const std::optional<std::string>& enemyUserId, bool playMove);
    void ToBattle_Clicked(const std::string& enemyUserId);
    void TryRunBattle(const std::string& enemyUserId);
    // Returns a reference to the member, so a caller that needs the id later should copy it; the
    // text changes along with the member.
    const std::string& TryRunBattleEnemyUserId() const { return tryRunBattle_enemyUserId; }
    // False before the first move as well as after a finished one, and again once the end of a
    // display has dropped the move.
    bool IsPanelsSliding() const { return panelsMove && !panelsMove->IsDone(); }

    // Alerts and boosters.
    void TryShowBoosterDialog();
    void TryDisplayFirstArenaAlert();
    void TryDisplayArenaAlert(const PUserAlert& userAlert);

    void SetDebugPanelActiveForUsers(bool value);

    // The reward rows of the Info tab, also used by the reward dialogs.
    static std::vector<ArenaRewardViewTypes::Model> CreateArenaDailyAwardInfoModel(int league, int position);
    static std::vector<ArenaRewardViewTypes::Model> CreateArenaCompetitionAwardInfoModel(int league, int position);

protected:
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    // Fits the model's constructor, which needs a delegate: there is no sensible model to open
    // with by default.
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    const std::map<TabType, Engine::Ref<Engine::Text>>& TabsDict() const;
    const std::map<TeamType, Engine::Ref<Engine::Text>>& TeamTabsDict() const;
    void RefreshTabsMenu();
    void RefreshCurTabContent();
    void RefreshCurLeague(int league);
    void RefreshCompetitionEndTimeText();
    void RefreshArenaGlobalPoints();
    void RefreshDebug();
    bool RefreshDebugPanelActiveForUsers() const;

    void RefreshAttackTabContainer();
    void Refresh_attack_Users_ByArg(const PArenaUsersContainer* container,
                                    const std::optional<std::string>& overrideNoUsersStr);
    void GetArenaOpponents(bool isNeedOpponentsRegeneration);
    void RowBattle_Clicked(const std::string& userId);
    void RefreshAttack2Panel(const PArenaUser& user);
    void PlacePanels(float x);
    void UpdateOpponents_Clicked();
    void BoosterDialog_Hided(const std::weak_ptr<Game::Booster>& shown);

    void RefreshRatingTabContainer();
    void Refresh_rating_Users_ByArgDivision(const PArenaDivisionInfo* divisionInfo,
                                            const std::optional<std::string>& overrideNoUsersStr);
    void RefreshInfoTabContainer();

    void RefreshTeamTabContainer();

    bool IsTopDialog() const;
    // The team of a tapped row; a player the lists no longer hold shows nothing.
    static void ShowTeamInfo(const std::string& userId);
    ArenaDialogsShared::HideTask DeleteAlertTask(int alertId);

    Parts parts;
    // Opening sets these two again, so the tab chosen in an earlier display does not carry over.
    TabType curTabType = TabType::Attack;
    TeamType curTeamType = TeamType::Attack;
    std::string tryRunBattle_enemyUserId;
    // Mutable because the const accessors fill the maps on first use.
    mutable std::map<TabType, Engine::Ref<Engine::Text>> _tabsDict;
    mutable std::map<TeamType, Engine::Ref<Engine::Text>> _teamTabsDict;

    // Replaced on each refresh: the old subscription is disposed first, so that a refresh that
    // finds no user leaves none running.
    Engine::Subscription competitionEndTimeTextDisposable;
    Engine::Subscription arenaGlobalPointsTextDisposable;
    NextFrameActions scrollToMyUserDisposable;
    // Null when no move has been started in this display, which IsPanelsSliding relies on.
    std::unique_ptr<Widgets::GroupTween> panelsMove;
    Engine::Subscription attack_attemptsTimeTextDisposable;
    Engine::Subscription attack_attemptsCountTextDisposable;
    Engine::Subscription attack_UsersContainerDisposable;
    Engine::Subscription rating_DivisionInfoDisposable;
    Engine::Subscription info_DailyRewardTimeValueTextDisposable;
    // Lives from enabling to disabling, not per display, so a refresh of the dialog leaves it
    // alone.
    Engine::Subscription dialogsManager_DialogsRefreshed_Disposable;
    Engine::Subscription boosterAddedDisposable;
    // The end of a display and disabling leave this one and the next in place; they are released
    // at destruction at the latest.
    Engine::Subscription boosterHidedDisposable;
    Engine::Subscription boosterShownHidedDisposable;
    // Weak, so remembering the booster does not keep it alive; the reference expires once the
    // booster is gone.
    std::weak_ptr<Game::Booster> declinedBooster;
    Engine::Subscription globalPointsListener;
    Engine::Subscription dailyRewardIconListener;
    std::vector<Engine::Subscription> attackListeners;
    std::vector<Engine::Subscription> attackRows;
    std::vector<Engine::Subscription> ratingRows;
    NextFrameActions rewardsNextFrame;

    ArenaDialogsShared::LeagueIconRequest curLeagueRequest;
    Elements::LatestSpriteRequest attack2AvatarRequest;
    Elements::LatestSpriteRequest dailyRewardIconRequest;
    // Clicks on the tab and team-tab labels. Rebuilt by initialization and cleared at destruction,
    // so they last through disabling and through the end of a display.
    std::vector<Engine::Subscription> wiring;
    // Stays private so that only the dialog can raise it; others receive just the observable side.
    Engine::Subject<Engine::Unit> toBattleRefused;
    // Alerts whose window or dialog is open or whose delete runs: each opens once.
    std::set<int> alertsInProgress;
    // Alerts whose delete failed in this display: not offered again until the next display.
    std::set<int> alertsFailed;
    bool isCheckingDialogs = false;
    // True only for the length of the base call made by the opening overload, and put back even
    // when that call throws.
    bool showing = false;
};

class ArenaMainDialogSingleton final : public ComponentMonoSingleton<ArenaMainDialogSingleton, ArenaMainDialog> {
public:
    // Refuses to be created by adding the component, which suits a dialog that depends on
    // references filled in from a scene.
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        // The copy gets a new component with its members at their defaults, so no subscription or
        // open tab is shared with the source.
        return target.AddComponent<ArenaMainDialogSingleton>();
    }
};

} // namespace Game::Dialogs
