/*
 * Tests the arena main dialog through its public calls, its parts and the requests it sends. The
 * cases cover the tabs, the opponents and timers, the start of a battle, the team editor and the
 * queue of stored alerts. Opening the dialog sends the opponents request, whose answer fills the
 * attack rows, and a battle that is let through ends in the callback given to Display, which
 * records the opponent in battles. Player state is set on user, so after UsePets installs another
 * player Prepare has to run again. The window and dialog fields come from the fixtures and record
 * or show what the arena opens over itself.
 */
#include <gmock/gmock.h>

#include "ArenaDialogsFixture.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"

namespace TestSupport {
namespace {

using Game::Dialogs::ArenaMainDialog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The arena over three opponents (one named "<b>Rex</b>"), 2 of 5 attacks passed, the competition a week from its
// end and the day an hour from its end.
class ArenaMainDialogTest : public ArenaDialogsTest {
protected:
    // The points 120, 90 and 150 are in no sorted order, so a dialog that sorted the opponents
    // would fail the row check. The division puts "me" second, behind u3.
    void SetUp() override
    {
        ArenaDialogsTest::SetUp();
        *performer->opponents.add_users() = ArenaUser("u1", "Ann", 120, {"un_cat"});
        *performer->opponents.add_users() = ArenaUser("u2", "<b>Rex</b>", 90, {"un_cat", "un_dog"});
        *performer->opponents.add_users() = ArenaUser("u3", "Zed", 150);
        performer->division.set_league(1);
        *performer->division.add_users() = ArenaUser("u3", "Zed", 150);
        *performer->division.add_users() = ArenaUser("me", "Me", 100);
        Prepare(*user);
    }
    // Kept apart from SetUp because it must be repeated for each new player. With 5 attacks a day,
    // 2 passed leave 3; 7 * 86400 seconds are seven days, and 3600 seconds read as "01:00:00".
    void Prepare(Game::User& player)
    {
        player.SetArenaPassedAttacks(2);
        player.SetTimeableObjectTime(PTimeableObjectType_ArenaCompetition, Now() + 7 * 86400);
        player.SetTimeableObjectTime(PTimeableObjectType_ArenaDay, Now() + 3600);
    }
    // The callback only records the opponent's id, so an entry in battles means that the arena let
    // the start through.
    void Open()
    {
        arena->Display([this](const std::string& id) { battles.push_back(id); });
    }
    // Ids of the rows in use, in the pool's order, which is what the tests compare with the
    // answer's order.
    std::vector<std::string> AttackRows() const
    {
        std::vector<std::string> ids;
        for (const auto& row : arena->GetParts().attack_userInfoPanelPool->InUse())
            ids.push_back(row->CurrentModel().Id());
        return ids;
    }
    const ArenaMainDialog::Parts& P() const { return arena->GetParts(); }
    // Calling mutable_arenaalert creates the arena part even when fill does nothing. Such an alert
    // is present but has no kind, which a later test uses as its unknown alert.
    PUserAlert Alert(int id, std::function<void(PArenaAlert&)> fill)
    {
        PUserAlert alert;
        alert.set_id(id);
        fill(*alert.mutable_arenaalert());
        return alert;
    }

    std::vector<std::string> battles;
};

TEST_F(ArenaMainDialogTest, EveryOpeningStartsOnAttackAndRefusesThePlainDisplays)
{
    // An empty callback and the plain display are both refused with an exception, and the dialog
    // can still be opened normally right after.
    EXPECT_THROW(arena->Display(Game::Dialogs::ArenaBattleClicked{}), Game::ArgumentNullException);
    EXPECT_THROW(arena->Display(true), Game::NotSupportedException);
    Open();
    // Leaves the dialog on another tab before hiding it, so the second opening shows that the last
    // tab is not remembered.
    arena->ChangeTab(ArenaMainDialog::TabType::Info);
    EXPECT_TRUE(P().info_TabContainer->ActiveSelf());
    EXPECT_FALSE(P().attack_TabContainer->ActiveSelf());
    arena->Hide();
    Open();
    EXPECT_EQ(arena->CurTabType(), ArenaMainDialog::TabType::Attack);
    EXPECT_TRUE(P().attack_TabContainer->ActiveSelf());
    EXPECT_FALSE(P().info_TabContainer->ActiveSelf());
    EXPECT_EQ(P().attackTabText->GetColor(), P().selectedTabTextColor);
    EXPECT_EQ(P().infoTabText->GetColor(), P().defaultTabTextColor);
}

TEST_F(ArenaMainDialogTest, TheOpponentsShowWaitingUntilTheAnswerThenAsReceived)
{
    // Must be set before Open, since the opponents request goes out during the opening and would
    // otherwise be answered at once.
    performer->holdAnswers = true;
    Open();
    EXPECT_THAT(AttackRows(), IsEmpty());
    EXPECT_TRUE(Shown(P().attack_noUsersText));
    EXPECT_EQ(P().attack_noUsersText->GetText(), "Waiting");
    EXPECT_THAT(performer->names, ElementsAre("GetArenaOpponentsInfoRequest"));
    performer->ReleaseHeld();
    EXPECT_THAT(AttackRows(), ElementsAre("u1", "u2", "u3")) << "rows as received, not sorted";
    EXPECT_FALSE(Shown(P().attack_noUsersText));
    EXPECT_EQ(P().attack_remainingAttemptsText->GetText(), "3");
    EXPECT_EQ(P().attack_totalAttemptsText->GetText(), "/5");
    // 5 - 7 would be -2, and the counter stops at zero. The text changes without a new opening, so
    // it follows the player's value.
    user->SetArenaPassedAttacks(7);
    EXPECT_EQ(P().attack_remainingAttemptsText->GetText(), "0") << "more passed than the day gives reads as none";
    // An empty answer says so.
    performer->opponents.clear_users();
    // Choosing the tab that is already open asks for the opponents again. The list is cleared
    // first because the performer builds the answer when the request comes, and holdAnswers is
    // still on, so a release is needed.
    arena->ChangeTab(ArenaMainDialog::TabType::Attack);
    performer->ReleaseHeld();
    EXPECT_EQ(P().attack_noUsersText->GetText(), "Empty");
}

TEST_F(ArenaMainDialogTest, TheTimersFollowModelTimeAndShowTheBarOnceTheEndHasPassed)
{
    Open();
    EXPECT_EQ(P().attack_attemptsTimeValueText->GetText(), "01:00:00");
    EXPECT_FALSE(P().attack_attemptsTimeValueLoadingBar->ActiveSelf());
    EXPECT_FALSE(P().competitionEndTimeText->GetText().empty());
    EXPECT_FALSE(P().competitionEndTimeLoadingBar->ActiveSelf());
    // One second in the past is enough to count as ended. The competition's text becomes empty,
    // while the attempts' text is hidden, so the two are checked differently.
    user->SetTimeableObjectTime(PTimeableObjectType_ArenaCompetition, Now() - 1);
    user->SetTimeableObjectTime(PTimeableObjectType_ArenaDay, Now() - 1);
    EXPECT_EQ(P().competitionEndTimeText->GetText(), "");
    EXPECT_TRUE(P().competitionEndTimeLoadingBar->ActiveSelf());
    EXPECT_TRUE(P().attack_attemptsTimeValueLoadingBar->ActiveSelf());
    EXPECT_FALSE(Shown(P().attack_attemptsTimeValueText));
    // 61 seconds minus the one advanced leaves 60, shown as "01:00": below an hour the hours part
    // is left out. Only the day gets a new end here.
    user->SetTimeableObjectTime(PTimeableObjectType_ArenaDay, Now() + 61);
    Advance(1);
    EXPECT_EQ(P().attack_attemptsTimeValueText->GetText(), "01:00");
    EXPECT_TRUE(Shown(P().attack_attemptsTimeValueText));
}

TEST_F(ArenaMainDialogTest, TheBattleStartWaitsForEveryBoosterAndRefusesWithoutATeamOrAttempts)
{
    // One row per way a start can go: the titles expected from a refusal and the number of
    // boosters shown before the battle. A row expects windows or a battle, not both.
    struct Case {
        const char* name;
        std::vector<std::string> attack;
        int passed;
        int boosters;
        std::vector<std::string> windows;
        int boosterDisplays;
    };
    const std::vector<Case> cases{
        {"no attack team", {}, 0, 0, {"Нельзя"}, 0}, {"no attempts left", {"un_cat"}, 5, 0, {"no attempts"}, 0},
        {"no booster", {"un_cat"}, 0, 0, {}, 0},     {"one booster", {"un_cat"}, 0, 1, {}, 1},
        {"two boosters", {"un_cat"}, 0, 2, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own player, so no boosters or attempts carry over. Prepare sets 2
        // passed attacks, which is why the case's own number is written after it.
        UsePets({"un_cat", "un_dog"}, c.attack);
        Prepare(*user);
        user->SetArenaPassedAttacks(static_cast<std::uint32_t>(c.passed));
        battles.clear();
        // The recorded windows belong to the fixture and would otherwise add up over the cases.
        window->models.clear();
        Open();
        // False places panel 2 without the slide, so its parts can be checked at once. The
        // nickname keeps its tags as plain characters, and u2 brings two defense pets.
        arena->SetAttackPanelsActive("u2", false);
        ASSERT_TRUE(P().attack2_Panel->GetGameObject().ActiveSelf());
        EXPECT_EQ(P().attack2_UserNicknameText->GetText(), "<b>Rex</b>");
        EXPECT_EQ(P().attack2_UserPetPool->InUseCount(), 2);
        // The boosters come while another dialog covers the arena: they wait for the attack.
        teamInfo->Display("u1");
        std::vector<std::shared_ptr<Game::Booster>> boosters;
        for (int i = 0; i < c.boosters; ++i) boosters.push_back(AddBooster());
        int refusals = 0;
        // Counts the refusal signal, which must fire once for each refusal window and stay silent
        // when the start is let through.
        auto refused = arena->ToBattleRefused().Subscribe([&](const Engine::Unit&) { ++refusals; });
        EXPECT_TRUE(P().attack2_ToBattleButton->IsInteractable()) << "enabled, whatever the attempts";
        P().attack2_ToBattleButton->Click();
        EXPECT_EQ(TitlesShown(), c.windows);
        EXPECT_EQ(refusals, static_cast<int>(c.windows.size()));
        int displays = 0;
        // With two boosters the pass runs twice: the dialog shows the first, battles is still
        // empty, the booster is taken and the dialog hidden, then the second follows. Only after
        // the last hide does "u2" reach battles. Removing the booster before Hide matters, because
        // hiding with the booster still held counts as declining it and drops the start.
        for (std::size_t i = 0; i < boosters.size(); ++i) {
            ASSERT_TRUE(dialog->IsVisibleState());
            EXPECT_THAT(battles, IsEmpty());
            ++displays;
            // Opened and taken: the player no longer holds it.
            user->RemoveBooster(dialog->CurrentModel()->Booster);
            dialog->Hide();
        }
        EXPECT_EQ(displays, c.boosterDisplays);
        EXPECT_EQ(battles, c.windows.empty() ? std::vector<std::string>{"u2"} : std::vector<std::string>{});
        // The team info opened above is still displayed and has to be closed before the arena is
        // hidden for the next case.
        teamInfo->CloseButton_Clicked();
        arena->Hide();
    }
}

TEST_F(ArenaMainDialogTest, ABoosterLeftUnopenedDropsTheStartAndReopensTheArena)
{
    Open();
    arena->SetAttackPanelsActive("u1", false);
    teamInfo->Display("u1");
    // The booster is added while the team info covers the arena, so it is still waiting when the
    // battle is asked for.
    AddBooster();
    arena->ToBattle_Clicked("u1");
    ASSERT_TRUE(dialog->IsVisibleState());
    EXPECT_FALSE(arena->IsVisibleState());
    // Hidden without removing the booster from the player, unlike in the test above. This is what
    // tells the arena that it was declined, and the remembered opponent is cleared with it.
    dialog->Hide();
    EXPECT_THAT(battles, IsEmpty());
    EXPECT_EQ(arena->TryRunBattleEnemyUserId(), "");
    EXPECT_TRUE(arena->IsVisibleState()) << "back to the arena, not the booster again";
    EXPECT_FALSE(dialog->IsVisibleState()) << "the declined booster does not come back at once";
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "the booster was not opened"));
}

TEST_F(ArenaMainDialogTest, PanelTwoForAnOpponentNoLongerListedIsAnErrorAndPanelOneStays)
{
    Open();
    // The id is not among the three opponents. Even with the slide asked for, the switch is given
    // up before panel 2 becomes active, and the id is named in the log.
    arena->SetAttackPanelsActive("gone", true);
    EXPECT_TRUE(P().attack1_Panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(P().attack2_Panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "gone"));
    // The slide replaces a running one and ends with panel 2 centred.
    arena->SetAttackPanelsActive("u1", true);
    EXPECT_TRUE(arena->IsPanelsSliding());
    // Asked for while the slide to u1 is still running. Half a second covers the new slide, and
    // panel 2 must then show u3, not the opponent of the replaced slide.
    arena->SetAttackPanelsActive("u3", true);
    Seconds(0.5f);
    EXPECT_FALSE(arena->IsPanelsSliding());
    EXPECT_EQ(P().attack2_UserNicknameText->GetText(), "Zed");
}

TEST_F(ArenaMainDialogTest, LeavingTheTeamTabSavesAChangedTeamAndAnEmptyOneHoldsTheTab)
{
    Open();
    // The answers come at once here, so the dropped task has finished its work before the next
    // line checks the tab.
    arena->TabClicked(P().teamTabText.Get()).Forget();
    ASSERT_EQ(arena->CurTabType(), ArenaMainDialog::TabType::Team);
    EXPECT_TRUE(P().team_TabContainer->ActiveSelf());
    // The team always has five slots in this check, although the player has one attack pet, so the
    // remaining ones are empty cards.
    EXPECT_EQ(arena->MembersTeam().size(), 5u);
    auto& team = P().team_SelectionDialog->CurrentModel()->Pets();
    // The embedded editor is refreshed, never displayed: the arena stays the top dialog.
    EXPECT_EQ(Game::DialogsManager::Singleton().TopDisplayedDialog(), static_cast<Game::IAbstractDialog*>(arena));
    // Moves un_cat out of the team in two steps: an empty card takes its slot, then the pet
    // returns to the candidates. Without the second step it would be in neither list.
    team.ReplaceMember("un_cat", Game::MemberCardView::Model());
    team.AddCandidate(team.GetCandidateMapper()("un_cat"));
    arena->TabClicked(P().ratingTabText.Get()).Forget();
    EXPECT_EQ(arena->CurTabType(), ArenaMainDialog::TabType::Team) << "an empty attack team holds the tab";
    EXPECT_EQ(TitlesShown(), std::vector<std::string>{"empty attack team"});
    // The common back button goes through the same check, so the arena cannot be left with an
    // empty attack team that way either.
    EXPECT_FALSE(arena->HandleClickOnCommonBackButton().GetResult());
    team.RemoveCandidate("un_dog");
    // No member is named for replacement, so un_dog goes into a free slot, and all five are free
    // at this point.
    team.ReplaceMember(std::nullopt, team.GetMemberMapper()("un_dog"));
    arena->TabClicked(P().ratingTabText.Get()).Forget();
    EXPECT_EQ(arena->CurTabType(), ArenaMainDialog::TabType::Rating);
    // A single item was sent over the whole test: the refused attempts saved nothing, and the
    // unchanged defense team was not sent. The player's own team then changes through the event in
    // the answer.
    ASSERT_EQ(performer->saved.size(), 1u);
    EXPECT_THAT(performer->saved[0].values(), ElementsAre("un_dog"));
    EXPECT_THAT(user->ArenaAttackPets(), ElementsAre("un_dog"));
    // The Rating tab lists the division as received, with places, the own row highlighted.
    std::vector<std::string> rows;
    for (const auto& row : P().rating_userInfoPanelPool->InUse())
        rows.push_back(std::to_string(*row->CurrentModel().Position) + row->CurrentModel().Id() +
                       (row->CurrentModel().IsHighlighted ? "*" : ""));
    EXPECT_THAT(rows, ElementsAre("1u3", "2me*"));
}

TEST_F(ArenaMainDialogTest, StoredAlertsShowOneAtATimeOnlyWhileTheArenaIsOnTop)
{
    // Won and lost defenses are added up for the message: 2 + 1 gives "3 defenses".
    user->AddAlert(Alert(1, [](PArenaAlert& a) {
        a.mutable_defense()->set_passedmywins(2);
        a.mutable_defense()->set_passedmylosses(1);
        a.mutable_defense()->set_earnedpoints(25);
    }));
    user->AddAlert(Alert(2, [](PArenaAlert& a) {
        a.mutable_dailyreward()->set_userposition(2);
        auto* gold = a.mutable_dailyreward()->add_rewards();
        gold->set_kind("rs_gold");
        gold->set_count(100);
    }));
    user->AddAlert(Alert(3, [](PArenaAlert& a) { a.mutable_competitionfinished()->set_position(1); }));
    Open();
    ASSERT_EQ(window->models.size(), 1u) << "the defense window first, once";
    EXPECT_EQ(window->models[0]->Message, "3 defenses, 25 points");
    // The first alert is still stored at this point, because its deletion waits for the window to
    // close. A refresh must therefore recognise it as already shown.
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_EQ(window->models.size(), 1u) << "the same alert opens no second window";
    EXPECT_FALSE(daily->IsVisibleState()) << "later alerts wait for the first";
    // The window is only recorded, so the test calls the callback that closing it would run. This
    // sends the deletion of alert 1, and the refresh below then brings the next alert.
    window->models[0]->PreHideCallback();
    EXPECT_THAT(performer->deleted, ElementsAre(1));
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    ASSERT_TRUE(daily->IsVisibleState());
    EXPECT_FALSE(competition->IsVisibleState());
    // OK deletes alert 2 and hides the dialog. That hide leads to the third alert without a
    // refresh from the test.
    daily->OkButton_Clicked();
    EXPECT_THAT(performer->deleted, ElementsAre(1, 2));
    ASSERT_TRUE(competition->IsVisibleState()) << "the daily dialog's hide brings the next";
    // The alert carries a position but no leagues, so the old league is taken from the player's
    // record, which UsePets sets to 1.
    EXPECT_EQ(competition->ShownItem()->OldLeague, 1) << "no new league: the current one";
    competition->OkButton_Clicked();
    EXPECT_THAT(performer->deleted, ElementsAre(1, 2, 3));
    EXPECT_TRUE(user->GetArenaAlerts().empty());
}

TEST_F(ArenaMainDialogTest, NoAlertShowsDuringTheArenaLessonOrUnderAnotherDialog)
{
    // The same pets as usual but at the StartArena stage. The new player needs its timers again
    // before the arena opens.
    UsePets({"un_cat"}, {"un_cat"}, {}, PStage_StartArena);
    Prepare(*user);
    user->AddAlert(Alert(5, [](PArenaAlert& a) { a.mutable_defense()->set_passedmywins(1); }));
    Open();
    EXPECT_THAT(window->models, IsEmpty());
    user->SetStage(PStage_FinishArena);
    teamInfo->Display("u1");
    // Asks for the alert directly, so the result depends on the covering dialog and not on a
    // refresh that failed to come.
    arena->TryDisplayFirstArenaAlert();
    EXPECT_THAT(window->models, IsEmpty()) << "the team info covers the arena";
    // Closing the team info is enough to bring the stored alert, with no further call from the
    // test.
    teamInfo->CloseButton_Clicked();
    EXPECT_EQ(window->models.size(), 1u) << "the arena on top again: the alert shows";
}

TEST_F(ArenaMainDialogTest, AnAlertThatCannotShowOrFailsItsDeleteHoldsNoLaterOne)
{
    performer->failDeletes = true;
    // The empty filler leaves the alert without a kind, which reads as data case 0. It is logged
    // and skipped, and no deletion is sent for it: deleted later holds just 8.
    user->AddAlert(Alert(7, [](PArenaAlert&) {}));
    user->AddAlert(Alert(8, [](PArenaAlert& a) { a.mutable_dailyreward()->set_userposition(1); }));
    user->AddAlert(Alert(9, [](PArenaAlert& a) { a.mutable_defense()->set_passedmydraw(1); }));
    Open();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "unexpected arenaAlert.DataCase=0"));
    ASSERT_TRUE(daily->IsVisibleState()) << "the unknown one is passed over";
    // The performer records id 8 and refuses, so the alert stays with the player and the dialog
    // stays open.
    daily->OkButton_Clicked();
    EXPECT_TRUE(daily->IsVisibleState()) << "a refused delete keeps the reward";
    EXPECT_THAT(performer->deleted, ElementsAre(8));
    // Hidden directly, without another OK, so no second deletion is tried for alert 8.
    daily->Hide();
    // The server's refusal has its own window; then the next alert, the failed one not offered again.
    ASSERT_EQ(window->models.size(), 2u);
    // The first recorded window is the refusal's, the second the defense alert's, which carries
    // its alert id as Object. The size is asserted above so that index 1 exists.
    EXPECT_EQ(std::any_cast<int>(window->models[1]->Object), 9);
}

} // namespace
} // namespace TestSupport
