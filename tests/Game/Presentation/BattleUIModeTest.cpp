/*
 * Drives the battle overlay through its mode controller and checks what the cards row, mana bar,
 * boss panel and pause state show during a battle, before one and after the mode has ended. SetUp
 * installs the controller and prepares a battle and a performer, but starts nothing. StartAndShow
 * starts the battle, which activates the installed mode, and steps frames until the overlay
 * reports Battle. The pre-battle tests skip that and call prebattle_refreshCards with a prepared
 * user. User, game mode, rooms controller and mode hook are shared global state, so they are put
 * back or cleared after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Engine/UI/Text.h"
#include "Game/Global/GameConfig.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BattleUIModeController.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/ViewFixtures.h"
#include "Game/Model/Support/ModelFixture.h"
#include "OverlayTestSupport.h"
#include "Support/Battle/BattleFixtures.h"

namespace {

using Game::Presentation::BattlePerformer;
using Game::Presentation::BattleUI;
using Game::Presentation::BattleUIModeController;
using State = BattleUI::StateType;

// The world flow in a patrol.
class PatrolRooms final : public Game::IRoomsController {
public:
    // The setters drop what they are given: QuestIsFinish stays false even after
    // SetQuestIsFinish(true).
    void SetRoom(const std::string&, const std::string&) override {}
    bool QuestIsFinish() const override { return false; }
    void SetQuestIsFinish(bool) override {}
    void TouchQuestGiver(const PQuestGiver&) override {}
    bool IsPatrol() override { return true; }
};

// The shipped overlay, the battle mode installed, and a battle of one pet against one bandit with the deck of
// every card, shown by a performer.
class BattleUIModeTest : public TestSupport::OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
        ui = &Make<BattleUI>("BattleUI");
        TestSupport::OnScreen(*ui);
        // Install puts the controller where the performer will find it; the test keeps its own
        // handle to compare with and to call directly.
        mode = BattleUIModeController::Install();
        const TestSupport::BattleFixtures fixtures;
        battle = std::make_unique<Game::BattleLogic::Battle>(
            fixtures.Config({fixtures.Fighter("melee", 1, {1, 2})}, {fixtures.Fighter("bandit_melee", 11, {5, 2})}, 7,
                            false, fixtures.Deck("every_card")));
        container = std::make_unique<Game::Presentation::Views::CharacterViewsContainer>(nullptr, nullptr);
        performer = std::make_unique<BattlePerformer>(*container, PBattleType_Quest);
        // Stage 610 is above the 605 from which the battle row is enabled, so tests that don't set
        // a stage get a usable row.
        Player(610);
    }
    // The order matters. The mode ends while the performer and the battle it shows still exist,
    // and the performer goes before the battle it was given by reference. The shared user and the
    // singletons are cleared only after that.
    void TearDown() override
    {
        Game::GlobalUIModeController::Singleton().DeactivateCurrent();
        // The hook outlives the fixture, so without this the controller would stay installed for
        // the next test.
        Game::UIModeHooks::SetBattleMode(nullptr);
        performer.reset();
        battle->Dispose();
        battle.reset();
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
        OverlayTest::TearDown();
    }
    // Swaps in a whole new User built from the fixture record, so a pointer to the earlier one no
    // longer points at the current user.
    static void Player(int stage)
    {
        PUser record = TestSupport::FixtureUserRecord();
        record.set_stage(static_cast<PStage>(stage));
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    }
    // The performer starts the battle, which brings up the installed mode; the overlay then plays to battle
    // mode.
    void StartAndShow()
    {
        performer->StartBattle(*battle, false);
        // Waits up to 200 frames of 0.05 s, 10 simulated seconds, for the overlay's opening to
        // finish. ASSERT_EQ needs a function returning void, and on failure it ends this helper.
        for (int i = 0; i < 200 && ui->StateOnPause() != State::Battle; ++i) Frame(0.05f);
        ASSERT_EQ(ui->StateOnPause(), State::Battle);
    }
    // Needs a row that has a model, since CurModel is dereferenced directly: call it after
    // StartAndShow or prebattle_refreshCards.
    const Game::Presentation::SkillCardsPanel::Model& Row() const { return *ui->SkillCardsPanel()->CurModel(); }
    Game::BattleLogic::Onyra& Deck() const { return *battle->GetOnyra(); }
    static bool Paused(int group) { return Game::TickableManagerSingleton::Component().GetGroupPaused(group); }

    BattleUI* ui = nullptr;
    std::shared_ptr<BattleUIModeController> mode;
    std::unique_ptr<Game::BattleLogic::Battle> battle;
    // Declared before the performer, which was built on a reference to it. Members are destroyed
    // in reverse order, so the container outlives the performer even when TearDown has not reset
    // it.
    std::unique_ptr<Game::Presentation::Views::CharacterViewsContainer> container;
    std::unique_ptr<BattlePerformer> performer;
    TestSupport::Journal journal;
};

TEST_F(BattleUIModeTest, ThePerformerReachesTheInstalledModeWhichShowsTheDecksManaAndCardsInDeckOrder)
{
    StartAndShow();
    // The test never hands the controller to the performer, so the match shows that it came
    // through the installed hook.
    EXPECT_EQ(performer->UIController(), mode.get());
    ASSERT_TRUE(ui->SkillCardsPanel()->CurModel());
    std::vector<std::string> keys;
    for (const auto& card : Row().Cards) keys.push_back(card->ObjectKey);
    // The sizes must agree before the loop uses an index from one list in the other.
    ASSERT_EQ(keys.size(), Deck().Cards().size());
    // The key is made from position and kind together, so a right card in the wrong place also
    // fails.
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], Game::BattleLogic::Onyra::CreateObjectKey(static_cast<int>(i), Deck().Cards()[i]->Kind()));
    EXPECT_FALSE(Row().Disabled);
    EXPECT_FALSE(Row().IsPrebattle);
    EXPECT_TRUE(ui->ManaProgressbar()->GetGameObject().ActiveInHierarchy());
}

TEST_F(BattleUIModeTest, BelowStage605TheBattleRowIsDisabled)
{
    // One stage below the limit and the limit itself: 600 < 605 gives a disabled row, 605 < 605 is
    // false and gives an enabled one.
    for (int stage : {600, 605}) {
        SCOPED_TRACE(stage);
        // The user is replaced before the start, so the row is built for this stage.
        Player(stage);
        StartAndShow();
        EXPECT_EQ(Row().Disabled, stage < 605);
        // Ends the mode and hides the overlay, so the next round opens them again for the other
        // user.
        Game::GlobalUIModeController::Singleton().DeactivateCurrent();
        ui->Hide();
    }
}

TEST_F(BattleUIModeTest, OutsideTheDefaultGameModeARefreshOfTheRowStartsItAfresh)
{
    for (const Game::GameMode gameMode : {Game::GameMode::Default, Game::GameMode::StandaloneBattle}) {
        SCOPED_TRACE(static_cast<int>(gameMode));
        Game::GameConfig::SetGameMode(gameMode);
        StartAndShow();
        Game::Presentation::SkillCardsPanel& row = *ui->SkillCardsPanel();
        // The flag serves as a marker: whether it survives the refresh tells a kept row from a
        // reopened one, which the card count alone could not.
        row.SetIsIgnoreBattlePaused(true); // a tutorial's, within this showing
        ui->Call_RefreshBattleMode_Cards();
        ASSERT_TRUE(row.CurModel());
        EXPECT_EQ(row.CurModel()->Cards.size(), Deck().Cards().size());
        // The default game keeps the row and what was done to it; any other closes it and shows it anew.
        EXPECT_EQ(row.IsIgnoreBattlePaused(), gameMode == Game::GameMode::Default);
        Game::GlobalUIModeController::Singleton().DeactivateCurrent();
        ui->Hide();
        // The game mode is global, and the last round leaves it at StandaloneBattle unless it is
        // put back.
        Game::GameConfig::SetGameMode(Game::GameMode::Default);
    }
}

TEST_F(BattleUIModeTest, TheViewsFollowTheDecksManaOnlyWhileTheModeLasts)
{
    StartAndShow();
    // The card and the mana model are held here so that they can still be read after the mode has
    // ended.
    const auto card = Row().Cards.front();
    const auto mana = ui->ManaProgressbar()->CurrentModel();
    Deck().SetMana(5.0f);
    EXPECT_FLOAT_EQ(card->UserManaCur->Value(), 5.0f);
    EXPECT_FLOAT_EQ(mana->Cur->Value(), 5.0f);
    Game::GlobalUIModeController::Singleton().ActivateDefault(true);
    // The battle and its deck are still alive, so the deck really changes to 7; the held models
    // staying at 5 shows that they were disconnected.
    Deck().SetMana(7.0f);
    EXPECT_FLOAT_EQ(card->UserManaCur->Value(), 5.0f) << "no view reaches into the deck after the mode";
    EXPECT_FLOAT_EQ(mana->Cur->Value(), 5.0f);
    // A refresh step the overlay still holds finds no battle any more.
    ui->Call_RefreshBattleMode_Cards();
    // The very same card object means the late refresh did not rebuild the row.
    EXPECT_EQ(Row().Cards.front(), card);
}

TEST_F(BattleUIModeTest, TheRowsCallsOutliveThePerformerWithoutReachingIt)
{
    StartAndShow();
    // Keeps the row's model alive past the performer, as a view that closes late might do.
    const auto row = ui->SkillCardsPanel()->CurModel();
    Engine::GameObject* object = Engine::GameObject::Create("Effect");
    auto* effect = object->AddComponent<Game::Playables::OnyraCardEffect>();
    Game::GlobalUIModeController::Singleton().DeactivateCurrent();
    // TearDown resets the pointer again, which does nothing on an empty one.
    performer.reset();
    // With the performer gone, the calls fall back to neutral answers: no result, and a click that
    // is refused.
    EXPECT_EQ(row->CalcBattleResult(), Game::BattleLogic::BattleResult::None);
    EXPECT_FALSE(row->OnClickAction(*effect));
}

TEST_F(BattleUIModeTest, ADialogPausesTheWorldAndTheWorldRunsAgainWhenItClosesOrTheModeEnds)
{
    // Two independent switches: whether the pause button was used before the dialog opens, and
    // whether the mode ends while the dialog is still up.
    struct Case {
        const char* name;
        bool pausedByButton;
        bool leaveModeWithDialogUp;
    };
    for (const Case& c :
         {Case{"closed", false, false}, Case{"after the button", true, false}, Case{"mode left", false, true}}) {
        SCOPED_TRACE(c.name);
        StartAndShow();
        if (c.pausedByButton) ui->SetBattlePaused(true);
        auto* object = Engine::GameObject::Create("Dialog");
        object->SetActive(false);
        auto& dialog = *object->AddComponent<TestSupport::TestDialog>(journal, "D");
        dialog.Display();
        // The dialog must stop both tick groups, 1 and 2, and both must run again afterwards.
        EXPECT_TRUE(Paused(1));
        EXPECT_TRUE(Paused(2));
        EXPECT_TRUE(mode->IsWorldPausedByDialogs());
        if (c.leaveModeWithDialogUp) {
            Game::GlobalUIModeController::Singleton().ActivateDefault(false);
        } else {
            dialog.Hide();
        }
        // This holds in the "after the button" round too: the world was already paused when the
        // dialog came, yet closing the dialog sets it running, while the button's icon keeps its
        // paused look.
        EXPECT_FALSE(Paused(1));
        EXPECT_FALSE(Paused(2));
        if (c.pausedByButton) {
            EXPECT_TRUE(ui->pauseButtonResumeIcon->GetGameObject().ActiveSelf()) << "icons stay";
        }
        // In the "mode left" round the dialog closes only now, when the world is already running.
        if (c.leaveModeWithDialogUp) dialog.Hide();
        EXPECT_FALSE(Paused(1)) << "a dialog closed after the mode leaves the world alone";
        Engine::Object::DestroyImmediate(object);
        Game::GlobalUIModeController::Singleton().DeactivateCurrent();
        ui->Hide();
        // Undoes the button's pause from the second round, so the third starts without it.
        ui->SetBattlePaused(false);
    }
}

TEST_F(BattleUIModeTest, ASecondActivationKeepsTheOverlayAndLeavingTheModeHidesItThroughItsAnimation)
{
    StartAndShow();
    // The same performer is given again while the mode is already up, which must not close the
    // overlay.
    mode->Activate({performer.get()});
    EXPECT_TRUE(ui->IsActiveSelf());
    Game::GlobalUIModeController::Singleton().ActivateDefault(true);
    EXPECT_TRUE(ui->IsActiveSelf()) << "it plays on to its end";
    // Allows 50 frames of 0.05 s, 2.5 simulated seconds, for the closing animation.
    for (int i = 0; i < 50 && ui->IsActiveSelf(); ++i) Frame(0.05f);
    EXPECT_FALSE(ui->IsActiveSelf());
    // A performer is required: null is refused with an exception.
    EXPECT_THROW(mode->Activate({nullptr}), Game::ArgumentNullException);
}

TEST_F(BattleUIModeTest, TheBossPanelFollowsTheBossUntilItIsCleared)
{
    StartAndShow();
    // The test owns the two properties and the panel follows them, so a later SetValue stands for
    // a change in the boss.
    Engine::ReactiveProperty<int> health(80);
    Engine::ReactiveProperty<int> endurance(5);
    Game::Presentation::BossPanel* panel = mode->InitAndDisplayBossPanel("bs_toxic_boss", 3, health, 100, endurance, 9);
    ASSERT_EQ(panel, ui->BossPanel());
    // Copied because the panel has no model after the clearing. The copy still sees the live
    // progress: it was taken at 80 and reads 60 once health is set to 60.
    const auto model = *panel->CurrentModel();
    health.SetValue(60);
    EXPECT_EQ(model.HealthProgressbar.Progress.Cur(), 60);
    EXPECT_EQ(model.EnduranceProgressbar.Progress.Max(), 9);
    mode->ClearAndHideBossPanel();
    EXPECT_FALSE(panel->HasModel());
    // After the clearing nothing listens to health any more, so the copy keeps 60 and does not go
    // to 10.
    health.SetValue(10);
    EXPECT_EQ(model.HealthProgressbar.Progress.Cur(), 60);
}

TEST_F(BattleUIModeTest, ThePreBattleRowShowsTheReadyCardsForFreeAndATapNeverCasts)
{
    PUser record = TestSupport::FixtureUserRecord();
    record.set_stage(PStage(610));
    auto user = std::make_shared<Game::User>(record);
    for (const char* kind : {"oc_fire", "oc_ice"}) {
        PBaseCard skill = TestSupport::FixtureSkillRecord(kind, 1, 0, 100);
        skill.mutable_energy()->set_valuemode(PRegenerableValueMode_Default);
        user->AddSkill(std::make_shared<Game::Skill>(skill));
    }
    // The reverse of the order in which the skills were added, so the row is seen to follow the
    // chosen battle list and not the user's collection.
    user->SetBattleSkills({"oc_ice", "oc_fire"});
    Game::UserHolder::ReplaceUser(user);
    // The quest round comes first and shows the row; the arena round must then hide it, and has no
    // cards to look at.
    for (PBattleType type : {PBattleType_Quest, PBattleType_ArenaPVP}) {
        SCOPED_TRACE(static_cast<int>(type));
        ui->GetGameObject().SetActive(true);
        BattleUIModeController::prebattle_refreshCards(BattleUI::PreBattleArgs(type, false, 1, 1, false));
        if (type == PBattleType_ArenaPVP) {
            EXPECT_FALSE(ui->SkillCardsPanel()->GetGameObject().ActiveSelf());
            continue;
        }
        const auto& row = Row();
        ASSERT_EQ(row.Cards.size(), 2u);
        EXPECT_EQ(row.Cards[0]->ObjectKey, "i=0_kind=oc_ice");
        EXPECT_EQ(row.Cards[1]->ObjectKey, "i=1_kind=oc_fire");
        for (const auto& card : row.Cards) {
            // Price and maximum mana are both 0, so a card asks for nothing here, while its own
            // energy still shows the full 100 from the record.
            EXPECT_EQ(card->UsagePrice, 0);
            EXPECT_EQ(card->UserManaMax->Value(), 0);
            EXPECT_TRUE(card->IsInfoModeRP->Value());
            EXPECT_FALSE(card->IsBattleMode);
            EXPECT_EQ(card->EnergyProgress.Progress.Cur(), 100);
        }
        EXPECT_TRUE(row.IsPrebattle);
        // No battle exists at this point, so the row's calls must answer without one.
        EXPECT_EQ(row.CalcBattleResult(), Game::BattleLogic::BattleResult::None);
        EXPECT_FALSE(row.IsBattlePaused());
    }
}

TEST_F(BattleUIModeTest, APatrolShowsItsOwnEnergyOnACopyOfThePlayersCard)
{
    PUser record = TestSupport::FixtureUserRecord();
    record.set_stage(PStage(610));
    auto user = std::make_shared<Game::User>(record);
    PBaseCard skill = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 100);
    skill.mutable_energy()->set_valuemode(PRegenerableValueMode_Default);
    user->AddSkill(std::make_shared<Game::Skill>(skill));
    user->SetPatrolSkills({"oc_fire"});
    PPatrol patrol;
    auto* spell = patrol.add_spells();
    spell->set_kind("oc_fire");
    // The patrol's 40 differs from the 100 on the user's own card, so the value shown tells which
    // of the two was used.
    spell->set_energy(40);
    user->SetCurrentPatrol(patrol);
    Game::UserHolder::ReplaceUser(user);
    // SetRooms hands back the controller it replaces. It is restored before the assertions, so a
    // failing one cannot leave the patrol flow installed.
    const auto before = Game::GameControllers::SetRooms(std::make_shared<PatrolRooms>());
    ui->GetGameObject().SetActive(true);
    BattleUIModeController::prebattle_refreshCards(BattleUI::PreBattleArgs(PBattleType_Patrol, false, 1, 1, true));
    Game::GameControllers::SetRooms(before);
    ASSERT_EQ(Row().Cards.size(), 1u);
    EXPECT_EQ(Row().Cards[0]->EnergyProgress.Progress.Cur(), 40);
    // The user's card still holds 100, so the 40 was put on a copy.
    EXPECT_EQ(user->GetSkill("oc_fire")->Energy(), 100);
}

TEST_F(BattleUIModeTest, AllCardsDischargedShowsTheBattleTextAtOnce)
{
    StartAndShow();
    // The panel has to start hidden, or seeing it active later would prove nothing.
    ASSERT_FALSE(ui->battle_dischargedSkillsTextPanel->GetGameObject().ActiveSelf());
    // Raised by hand, without discharging real cards. No frame runs before the checks, so the
    // handler itself must show the panel.
    ui->SkillCardsPanel()->AllCardsDischarged().Raise(*ui->SkillCardsPanel());
    EXPECT_TRUE(ui->battle_dischargedSkillsTextPanel->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui->battle_dischargedSkillsText->GetText(), "All cards discharged");
}

} // namespace
