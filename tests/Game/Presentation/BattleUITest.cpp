/*
 * Drives the battle overlay by hand, one frame at a time, and checks what it shows, what it emits
 * and where its animation comes to rest. The first fixture makes the overlay over fixture design
 * data, and its helpers install a player, build the display arguments and run frames until a
 * wanted state is reached. The second fixture loads the overlay from its template and sets it over
 * a board of character views to check the enemy preview. The current player, the design dictionary
 * and the game mode are global state, so they have to be set before the overlay is displayed and
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BattleTeamHealthProgressbar.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/ToBattleButton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Model/Support/ModelFixture.h"
#include "CharacterViewFixture.h"
#include "OverlayTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Game::Presentation::BattleUI;
using State = BattleUI::StateType;

// The shipped overlay over a player of the fixture design data.
class BattleUITest : public TestSupport::OverlayTest {
protected:
    // One skill card the player owns. The kind is what the deck list refers to, and the energy
    // decides whether a deck card is ready: in the cases below 60 is enough for oc_fire and 5
    // leaves it discharged.
    struct Card {
        const char* kind;
        int energy;
    };

    void SetUp() override
    {
        // The base fixture comes first, then the dictionary, then the overlay, so whatever the
        // overlay looks up in the design data while it is made or shown finds the fixture's
        // records.
        OverlayTest::SetUp();
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
        ui = &Make<BattleUI>("BattleUI");
        TestSupport::OnScreen(*ui);
    }
    void TearDown() override
    {
        // The user holder is global and would carry this test's player into the next one, where
        // the case without a player relies on an empty holder.
        Game::UserHolder::ResetUser();
        OverlayTest::TearDown();
    }

    // A player at the stage who owns the cards, with the deck of the listed kinds.
    static std::shared_ptr<Game::User> Player(int stage, const std::vector<Card>& owned = {},
                                              std::vector<std::string> deck = {})
    {
        PUser record = TestSupport::FixtureUserRecord();
        // Stages are passed as plain numbers and cast, so that tests can stand right at a boundary
        // such as 604 against 605.
        record.set_stage(static_cast<PStage>(stage));
        auto user = std::make_shared<Game::User>(record);
        for (const Card& card : owned) {
            PBaseCard skill = TestSupport::FixtureSkillRecord(card.kind, 1, 0, card.energy);
            skill.mutable_energy()->set_valuemode(PRegenerableValueMode_Default);
            user->AddSkill(std::make_shared<Game::Skill>(skill));
        }
        // The deck lists kinds, not card objects. Leaving it empty while cards are owned gives a
        // player who has skills but has selected none.
        user->SetBattleSkills(std::move(deck));
        // Replacing the holder's user makes this the current player. The returned pointer may be
        // dropped by the caller, since the holder keeps a share of its own.
        Game::UserHolder::ReplaceUser(user);
        return user;
    }
    // Arguments for a quest of a single wave unless told otherwise; the last false means the
    // battle is not a patrol. They take hold of the player current at this moment, so Player() has
    // to be called first.
    static BattleUI::PreBattleArgs Args(int currentWave = 1, int countWave = 1, PBattleType type = PBattleType_Quest)
    {
        return BattleUI::PreBattleArgs(type, false, currentWave, countWave, false);
    }
    // Frames of `step` seconds until the overlay stands at `state` (or is hidden, for Unset); false when it
    // never does within 200 frames.
    bool RunTo(State state, float step = 0.02f)
    {
        // At the default step 200 frames make 4 s, well beyond the 1.6 s clip. A frame runs before
        // the first check, so at least one passes even if the state is already reached. For Unset
        // the sign is the overlay going inactive, not its state value.
        for (int i = 0; i < 200; ++i) {
            Frame(step);
            if (state == State::Unset ? !ui->IsActiveSelf() : ui->StateOnPause() == state) return true;
        }
        return false;
    }
    // The position in the first layer's clip as a fraction of its length, so 0.5 s into a clip of
    // 1.6 s reads 0.3125.
    float NormalizedTime() const { return ui->animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // A null part counts as inactive, so a check that something is shown fails with a message
    // instead of crashing the run.
    static bool Active(const Engine::Transform* part) { return part && part->GetGameObject().ActiveSelf(); }
    // Asks the scheduler itself rather than the overlay, which proves that the pause reached the
    // ticking group and not just the icons.
    static bool Paused(int group) { return Game::TickableManagerSingleton::Component().GetGroupPaused(group); }

    // Set in SetUp and not owned by the test.
    BattleUI* ui = nullptr;
};

// Runs the whole flow from pre-battle through battle to hidden with fine and coarse frames. Two
// frames of 0.33 s add up to 0.66 s, past the pause event at 0.5 s, so the overlay has to be set
// back onto the event's own time instead of stopping where the frame ended.
TEST_F(BattleUITest, TheFlowStandsExactlyOnItsPauseEventsWhateverTheFrameStep)
{
    // The clip length in seconds, needed to turn event times into normalized ones: 0.5 s gives
    // 0.3125 and 1.0 s gives 0.625.
    constexpr float length = 1.6f;
    for (float step : {0.016f, 0.07f, 0.33f, 0.45f}) {
        SCOPED_TRACE(step);
        Player(610);
        int hidden = 0;
        ui->DisplayPreBattleMode(Args());
        ASSERT_TRUE(RunTo(State::PreBattle, step));
        // Standing on an event means that the animator's speed is zero; the clip itself stays
        // loaded at that position.
        EXPECT_FLOAT_EQ(ui->animator->Speed(), 0.0f);
        EXPECT_NEAR(NormalizedTime(), 0.5f / length, 1e-5f);
        EXPECT_FLOAT_EQ(ui->canvasGroup->Alpha(), 1.0f);

        int notCards = 0;
        int cards = 0;
        // The two callbacks are counted apart, because both have to come exactly once on the way
        // from the pre-battle stop to the battle stop.
        ui->DisplayBattleMode(
            PBattleType_Quest, [&] { ++notCards; }, [&] { ++cards; });
        ASSERT_TRUE(RunTo(State::Battle, step));
        EXPECT_NEAR(NormalizedTime(), 1.0f / length, 1e-5f);
        // Five more frames would carry a running clip past its end even at the middle steps (5 ×
        // 0.33 s is 1.65 s), so an unchanged state shows that the overlay is held there.
        for (int i = 0; i < 5; ++i) Frame(step);
        EXPECT_EQ(ui->StateOnPause(), State::Battle) << "it waits for the battle's end";
        EXPECT_EQ(notCards, 1);
        EXPECT_EQ(cards, 1);

        // From the Battle state the rest of the clip plays before the overlay goes inactive. The
        // callback has to come once, and the pre-battle arguments must be gone so that the next
        // round of the loop starts without them.
        ui->TryHideWithAnim([&] { ++hidden; });
        ASSERT_TRUE(RunTo(State::Unset, step));
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(ui->CurrentPreBattleArgs().has_value());
    }
}

// The pause handler looks up its event in the clip by value to learn where to stand. With no such
// event, or with two, that place is not defined, so it has to log an error and let the clip run.
TEST_F(BattleUITest, AClipWithoutExactlyOnePauseEventOfTheValueLogsAndGoesOn)
{
    for (int events : {0, 2}) {
        SCOPED_TRACE(events);
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetLength(1.0f);
        // Two events land at 0.2 s and 0.3 s with the same value 10; for zero the loop adds none
        // and the clip stays without events.
        for (int i = 0; i < events; ++i)
            clip->AddEvent({0.2f + 0.1f * static_cast<float>(i), "Call_PauseAnimator", Engine::CallValue(10.0)});
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->AddState(controller->AddLayer("Base"), "default", clip, false);
        ui->animator->SetController(controller);
        ui->DisplayPreBattleMode(Args());
        // One frame lets the animator enter the new controller's state before its clip is asked
        // about.
        Frame();
        TestSupport::LogCapture log;
        // Called directly, because a clip without events would not reach the handler by itself.
        // The log capture starts just before, so the error found comes from this call.
        ui->Call_PauseAnimator(10);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "exactly one pause event of 10"));
        // A speed still at 1 shows that the failed lookup did not freeze the overlay, which would
        // otherwise stand there for good.
        EXPECT_FLOAT_EQ(ui->animator->Speed(), 1.0f);
        ui->Hide();
    }
}

// A count of 0 has to be treated like a single wave: both hide the panel, and the text is filled
// in from 2 waves up, as in "wave 2 of 3".
TEST_F(BattleUITest, TheWavesShowOnlyForMoreThanOneWave)
{
    struct Case {
        int current;
        int count;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{1, 1, false, ""}, Case{1, 0, false, ""}, Case{2, 3, true, "wave 2 of 3"}}) {
        SCOPED_TRACE(c.count);
        Player(610);
        ui->DisplayPreBattleMode(Args(c.current, c.count));
        ASSERT_TRUE(RunTo(State::PreBattle));
        ASSERT_TRUE(ui->wavesInfoPanelAnimator);
        EXPECT_EQ(ui->wavesInfoPanelAnimator->GetGameObject().ActiveSelf(), c.shown);
        // The text is compared just for a shown panel; what a hidden one holds is left open.
        if (c.shown) {
            EXPECT_EQ(ui->wavesInfoText->GetText(), c.text);
        }
        EXPECT_EQ(ui->runawayButtonText->GetText(), "Run away");
        EXPECT_EQ(ui->toTeamButtonText->GetText(), "Team");
        ui->Hide();
    }
}

// Each row changes one condition against its neighbours. The hint about missing skills needs a
// player, stage 605 or later, a battle outside the arena and an empty deck; owning cards then
// changes its wording. A filled deck removes the hint, and too little energy in it brings up the
// discharged panel instead.
TEST_F(BattleUITest, TheNoSkillsAndDischargedTextsFollowTheStageTheCardsAndTheDeck)
{
    struct Case {
        const char* name;
        bool hasUser;
        int stage;
        std::vector<Card> owned;
        std::vector<std::string> deck;
        PBattleType type;
        const char* noSkills; // null: the panel is inactive
        bool discharged;
        Game::GameMode mode;
    };
    constexpr auto D = Game::GameMode::Default;
    const std::vector<Case> cases{
        {"no player", false, 0, {}, {}, PBattleType_Quest, nullptr, false, D},
        {"owns none", true, 610, {}, {}, PBattleType_Quest, "You have no skills yet", false, D},
        {"owns one, empty deck", true, 610, {{"oc_fire", 60}}, {}, PBattleType_Quest, "Select your skills", false, D},
        {"a ready deck", true, 610, {{"oc_fire", 60}}, {"oc_fire"}, PBattleType_Quest, nullptr, false, D},
        {"a discharged deck", true, 610, {{"oc_fire", 5}}, {"oc_fire"}, PBattleType_Quest, nullptr, true, D},
        {"stage 604", true, 604, {}, {}, PBattleType_Quest, nullptr, false, D},
        {"stage 605", true, 605, {}, {}, PBattleType_Quest, "You have no skills yet", false, D},
        {"the arena", true, 610, {}, {}, PBattleType_ArenaPVP, nullptr, false, D},
        {"owns none, a standalone battle",
         true,
         610,
         {},
         {},
         PBattleType_Quest,
         "Select your skills",
         false,
         Game::GameMode::StandaloneBattle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is global and has to be in place before the overlay is displayed, since the
        // hint's wording depends on it. The end of the loop body puts it back to Default for the
        // next case.
        Game::GameConfig::SetGameMode(c.mode);
        if (c.hasUser)
            Player(c.stage, c.owned, c.deck);
        else
            Game::UserHolder::ResetUser();
        TestSupport::LogCapture log;
        ui->DisplayPreBattleMode(Args(1, 1, c.type));
        ASSERT_TRUE(RunTo(State::PreBattle));
        EXPECT_EQ(Active(ui->prebattle_noSkillsTextPanel.Get()), c.noSkills != nullptr);
        if (c.noSkills) {
            EXPECT_EQ(ui->prebattle_noSkillsText->GetText(), c.noSkills);
        }
        EXPECT_EQ(Active(ui->prebattle_dischargedSkillsTextPanel.Get()), c.discharged);
        if (c.discharged) {
            EXPECT_EQ(ui->prebattle_dischargedSkillsText->GetText(), "All cards discharged");
        }
        // A missing player is tolerated: the overlay still reaches PreBattle, and the fallback to
        // empty values leaves a warning.
        if (!c.hasUser) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "null user, empty value will be used..."));
        }
        // The arena makes this group fully transparent rather than inactive, so its alpha is
        // checked and not its active flag.
        EXPECT_FLOAT_EQ(ui->common0->Alpha(), c.type == PBattleType_ArenaPVP ? 0.0f : 1.0f);
        ui->Hide();
        Game::GameConfig::SetGameMode(Game::GameMode::Default);
    }
}

// The whole overlay moves down by 250 below stage 605, and the boss panel and the pause button
// move up by as much inside it, so they stay put on screen. Stage 600 comes twice to show that the
// shift is taken back at 605 and does not add up over repeated displays.
TEST_F(BattleUITest, BelowStage605TheOverlaySitsLowerWhileTheBossPanelAndThePauseButtonStay)
{
    auto y = [](const Engine::Component& part) {
        return part.GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    };
    // Both heights are read before the first display, while nothing has been shifted yet.
    const float bossY = y(*ui->bossPanel);
    const float pauseY = y(*ui->pauseButton);
    for (int stage : {600, 605, 600}) {
        SCOPED_TRACE(stage);
        Player(stage);
        ui->DisplayPreBattleMode(Args());
        ASSERT_TRUE(RunTo(State::PreBattle));
        const float shift = stage < 605 ? -250.0f : 0.0f;
        EXPECT_FLOAT_EQ(y(*ui), shift);
        // At stage 600 the panel's own y has to be bossY + 250; adding the overlay's -250 gives
        // bossY again. At 605 both shifts are 0.
        EXPECT_FLOAT_EQ(y(*ui->bossPanel) + shift, bossY);
        EXPECT_FLOAT_EQ(y(*ui->pauseButton) + shift, pauseY);
        ui->SetBattlePaused(true);
        // The description of the skills in the pause view follows the same stage 605 boundary as
        // the shift.
        EXPECT_EQ(ui->pauseSkillsDescText->GetGameObject().ActiveSelf(), stage >= 605);
        ui->SetBattlePaused(false);
        ui->Hide();
    }
}

// One button both pauses and resumes, so two clicks have to bring everything back. Scheduler
// group, reactive value, icons and text panel are checked together because they must not drift
// apart.
TEST_F(BattleUITest, ThePauseButtonTogglesTheWorldAndItsIconsAndAnApplicationPausePauses)
{
    Player(610);
    ui->DisplayPreBattleMode(Args());
    ASSERT_TRUE(RunTo(State::PreBattle));
    // Taken before the first click, so it also shows that an existing holder of the value sees
    // later changes.
    auto rp = ui->IsBattlePausedRP();
    ui->pauseButton->Click();
    EXPECT_TRUE(Paused(1));
    EXPECT_TRUE(rp->Value());
    EXPECT_TRUE(Active(ui->pauseButtonResumeIcon.Get()));
    EXPECT_FALSE(Active(ui->pauseButtonPauseIcon.Get()));
    EXPECT_TRUE(Active(ui->pauseTextPanel.Get()));
    EXPECT_EQ(ui->pauseText->GetText(), "Paused");
    ui->pauseButton->Click();
    EXPECT_FALSE(Paused(1));
    EXPECT_FALSE(rp->Value());
    EXPECT_FALSE(Active(ui->pauseTextPanel.Get()));

    // The application's pause turns the battle's pause on, but its return does not turn it off;
    // the player has to resume.
    runtime->NotifyPause(true);
    runtime->NotifyPause(false);
    EXPECT_TRUE(Paused(1)) << "coming back leaves the battle paused";
    ui->SetBattlePaused(false);
}

// Displaying the battle straight away still goes through the pre-battle state, with stub arguments
// and the content invisible. On passing it the overlay asks for the battle itself, as nobody
// presses the button.
TEST_F(BattleUITest, ABattleWithoutPreBattlePassesThroughAStubThatAsksForTheBattleOnce)
{
    Player(610);
    std::vector<std::optional<PBattleResult>> requests;
    Engine::Subscription s = ui->OnBattleClick().Subscribe([&](const auto& r) { requests.push_back(r); });
    int cards = 0;
    // The first callback is null on purpose: a caller may leave it out, and the flow still has to
    // reach Battle.
    ui->DisplayBattleMode(PBattleType_Quest, nullptr, [&] { ++cards; });
    ASSERT_TRUE(ui->CurrentPreBattleArgs().has_value());
    EXPECT_TRUE(ui->CurrentPreBattleArgs()->IsStub);
    EXPECT_FLOAT_EQ(ui->internal_prebattleModeContent->Alpha(), 0.0f);
    ASSERT_TRUE(RunTo(State::Battle));
    ASSERT_EQ(requests.size(), 1u);
    // A request without a result asks for a battle to be fought; one with a result, as the debug
    // buttons give, names the outcome.
    EXPECT_FALSE(requests[0].has_value());
    EXPECT_EQ(cards, 1);
}

// The closing animation belongs to the Battle state. Asked for in PreBattle, it is skipped with a
// warning and the overlay hides within the call, so no frame is run before the checks.
TEST_F(BattleUITest, HidingWithTheAnimationOutsideBattleModeWarnsAndHidesAtOnce)
{
    Player(610);
    ui->DisplayPreBattleMode(Args());
    ASSERT_TRUE(RunTo(State::PreBattle));
    std::vector<std::string> order;
    ui->bossPanel->InitAndDisplay(Game::Presentation::BossPanel::Model("bs_toxic_boss", 3, {}, {}));
    TestSupport::LogCapture log;
    // The callback notes what it sees while it runs. Hiding and clearing the boss panel must both
    // be finished by then, so that a callback may display the overlay anew without losing what it
    // sets.
    ui->TryHideWithAnim([&] {
        order.push_back(ui->IsActiveSelf() ? "callback while shown" : "callback after hiding");
        order.push_back(ui->bossPanel->HasModel() ? "boss kept" : "boss cleared");
    });
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "bad stateOnPause=PreBattle, use Hide..."));
    EXPECT_EQ(order, (std::vector<std::string>{"callback after hiding", "boss cleared"}));
    EXPECT_EQ(ui->StateOnPause(), State::Unset);
}

TEST_F(BattleUITest, ToBattleEmitsEveryPressAndTheDebugButtonsGiveTheirResults)
{
    Player(610);
    std::vector<std::optional<PBattleResult>> requests;
    int runaways = 0;
    Engine::Subscription a = ui->OnBattleClick().Subscribe([&](const auto& r) { requests.push_back(r); });
    Engine::Subscription b = ui->OnRunaway().Subscribe([&](const Engine::Unit&) { ++runaways; });
    ui->DisplayPreBattleMode(Args());
    ASSERT_TRUE(RunTo(State::PreBattle));
    // The button's event is raised directly, twice in a row: the overlay passes on both presses
    // and does not filter repeats.
    ui->toBattleButton->Clicked().Raise(*ui->toBattleButton, {});
    ui->toBattleButton->Clicked().Raise(*ui->toBattleButton, {});
    ui->debugWinBattleButton->Click();
    ui->debugLooseBattleButton->Click();
    ui->runawayButton->Click();
    // The order matters here: two plain requests from the presses, then the forced win, then the
    // forced defeat. Running away goes through its own event and adds nothing to this list.
    EXPECT_EQ(requests, (std::vector<std::optional<PBattleResult>>{std::nullopt, std::nullopt, PBattleResult_Win,
                                                                   PBattleResult_Lose}));
    EXPECT_EQ(runaways, 1);
    EXPECT_EQ(ui->StateOnPause(), State::PreBattle) << "the room map decides what a request does";
}

TEST_F(BattleUITest, TheTeamIsThatOfThePlayerOfTheArgumentsEvenOnceAnotherReplacesIt)
{
    // The returned pointer is a temporary and dies here, so from now on just the holder and, after
    // the next line, the arguments keep the player alive.
    std::weak_ptr<Game::User> first = Player(610);
    const BattleUI::PreBattleArgs args = Args();
    Player(610);
    // Neither the holder nor the second player can answer for the first any more. The team query
    // must still work and gives that player's team, which is empty.
    Game::UserHolder::ResetUser();
    EXPECT_FALSE(first.expired()) << "the arguments hold their player";
    EXPECT_TRUE(args.MyBattleTeam().empty());
}

// Checks both ways the scroll ends: cut short by hiding, and by itself after its run time. The
// second start also shows that an earlier hide does not block a new scroll.
TEST_F(BattleUITest, HidingStopsTheCardsAutoScroll)
{
    Player(610);
    ui->DisplayPreBattleMode(Args());
    ASSERT_TRUE(RunTo(State::PreBattle));
    ui->OnBeforeStartBattle();
    EXPECT_TRUE(ui->IsCardsAutoScrolling());
    ui->Hide();
    EXPECT_FALSE(ui->IsCardsAutoScrolling());
    ui->DisplayPreBattleMode(Args());
    ui->OnBeforeStartBattle();
    // 50 frames of 0.02 s make 1 s, which is safely more than the 5/6 s (about 0.83 s) of the
    // scroll.
    for (int i = 0; i < 50; ++i) Frame(0.02f);
    EXPECT_FALSE(ui->IsCardsAutoScrolling()) << "it ends after 5/6 s";
}

// Both pets have 30 of 100 in their own records, while the patrol has a record for the cat alone.
// This tells the three sources of health apart: the patrol's record, the full maximum and the
// pet's own value.
TEST_F(BattleUITest, ThePatrolsTeamHealthIsThePatrolsRecordAndAPetWithoutOneCountsInFull)
{
    PUser record = TestSupport::FixtureUserRecord();
    record.set_stage(static_cast<PStage>(610));
    for (const char* kind : {"un_cat", "un_dog"}) {
        PPet& pet = *record.add_pets() = TestSupport::FixturePetRecord(kind);
        pet.set_maxhealth(100);
        pet.mutable_health()->set_value(30);
        pet.mutable_health()->set_valuemode(PRegenerableValueMode_Default);
        // Owning a pet is not enough; it also has to be listed in the battle team to count towards
        // the bar.
        record.add_battlepets(kind);
    }
    PPatrolPetHealth& cat = *record.mutable_currentpatrol()->add_pets();
    cat.set_kind("un_cat");
    cat.set_health(45);
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    struct Case {
        bool patrol;
        int current;
    };
    // In a patrol the cat has its patrol's 45 and the dog, without a record, its full 100; elsewhere both their 30.
    for (const Case& c : {Case{true, 145}, Case{false, 60}}) {
        SCOPED_TRACE(c.patrol);
        // The arguments are built after the user was replaced, and the battle type stays Patrol in
        // both cases, so the last flag alone decides which health is summed.
        ui->DisplayPreBattleMode(BattleUI::PreBattleArgs(PBattleType_Patrol, false, 1, 1, c.patrol));
        ASSERT_TRUE(RunTo(State::PreBattle));
        const Game::CurMaxProgress& health = ui->teamHealthProgressbar->CurrentModel().Progress;
        EXPECT_EQ(health.Cur(), c.current);
        // The maximum is 2 × 100 in both cases; the patrol's record changes the current health and
        // not the limit.
        EXPECT_EQ(health.Max(), 200);
        ui->Hide();
    }
}

// The ready cards have to appear in a quest without anyone handing over a row. In the arena there
// is no row, so starting the battle there gives the null model warning once, and a quest must give
// none.
TEST_F(BattleUITest, AScreenOpenedWithoutARowOfItsOwnShowsTheReadyCardsAndTheStartPlacesThemWithoutComplaint)
{
    struct Case {
        const char* name;
        PBattleType type;
        std::size_t cards; // the pre-battle row's cards; none for a row that is hidden
        int nullModelWarnings;
    };
    for (const Case& c : {Case{"quest", PBattleType_Quest, 1, 0}, Case{"arena", PBattleType_ArenaPVP, 0, 1}}) {
        SCOPED_TRACE(c.name);
        Player(610, {{"oc_fire", 60}}, {"oc_fire"});
        // The capture spans display, start and the frames after it, so a warning from any of these
        // steps is counted.
        TestSupport::LogCapture log;
        ui->DisplayPreBattleMode(Args(1, 1, c.type));
        ASSERT_TRUE(RunTo(State::PreBattle));
        const auto& row = ui->SkillCardsPanel()->CurModel();
        if (c.cards > 0) {
            ASSERT_TRUE(row);
            EXPECT_TRUE(row->IsPrebattle);
            ASSERT_EQ(row->Cards.size(), c.cards);
            EXPECT_EQ(row->Cards.front()->Kind, "oc_fire");
        } else {
            EXPECT_FALSE(row) << "the arena shows no row";
        }
        ui->OnBeforeStartBattle();
        // One second of frames lets the automatic scroll run out, so that complaints from its
        // later steps are caught as well.
        for (int i = 0; i < 50; ++i) Frame(0.02f);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop, null model"), c.nullModelWarnings);
        ui->Hide();
    }
}

} // namespace

namespace {

using Game::Presentation::Views::CharacterView;

// The overlay over a board of enemy views: a wolf, a mini boss, a boss and a wolf that has no view.
class BattleUIPreviewTest : public PresentationTest::CharacterViewFixture {
protected:
    void SetUp() override
    {
        // Types are registered before the template is loaded and instantiated, and the dictionary
        // is complete before monsters are created from its kinds. The overlay is displayed last,
        // once its preview source is set.
        CharacterViewFixture::SetUp();
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        Game::Presentation::OverlayTypes::Register(runtime->Types());
        PGameDictionary design = TestSupport::FixtureDesignData();
        auto* row = design.add_fightersstatuspanelinfoitems();
        row->set_level(1);
        row->set_divcapacity(50);
        // A copy of the first monster under a new kind. The added tag is what sends it to the boss
        // panel, so en_boss without an added tag keeps an ordinary panel of its own.
        PCharacterData boss = design.monsters(0);
        boss.set_kind("en_big_boss");
        boss.add_tags("boss");
        *design.add_monsters() = boss;
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(design));
        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
        Game::Translator::Singleton().Init("EN");
        prefab = Engine::ObjectTemplate::Load("UI/Battle/BattleUI");
        ui = prefab->Instantiate().GetComponent<BattleUI>();
        TestSupport::OnScreen(*ui);
        // Enemies and views are filled in step, so views[i] shows enemies[i] for the first three.
        for (const char* kind : {"en_wolf", "en_boss", "en_big_boss"}) {
            enemies.push_back(Game::Monster::Create(kind, 1));
            views.push_back(View(kind, enemies.back()->ID()));
        }
        // This fourth enemy gets no view, which is what the preview has to report and leave out.
        enemies.push_back(Game::Monster::Create("en_wolf", 2));
        // The source is a function, so the enemies are read when the preview is asked for. It
        // captures the fixture, and the container is lent as a plain pointer.
        ui->SetEnemyPreviewSource([this] { return BattleUI::EnemyPreviewSource{enemies, container.get()}; });
        ui->DisplayPreBattleMode(BattleUI::PreBattleArgs(PBattleType_Quest, false, 1, 1, false));
    }
    void TearDown() override
    {
        // The test's shares in the views are given up before the base fixture takes down the scene
        // they belong to.
        views.clear();
        Game::Translator::Singleton().ClearAll();
        Game::ObjectSingletonsContainer::ClearAll();
        CharacterViewFixture::TearDown();
    }

    // Being a member, it is in place before SetUp runs, which loads the overlay's template through
    // it.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    std::shared_ptr<const Engine::ObjectTemplate> prefab;
    BattleUI* ui = nullptr;
    std::vector<std::shared_ptr<Game::Character>> enemies;
    std::vector<std::shared_ptr<CharacterView>> views;
};

// Four enemies give three views and one error. The wolf and the mini boss go into fight mode,
// while the boss is counted among the views but shown on the boss panel.
TEST_F(BattleUIPreviewTest, EnemiesShowTheirPanelsTheBossTheBossPanelAndOneWithoutAViewIsLeftOutWithItsError)
{
    TestSupport::LogCapture log;
    ui->Call_ShowEnemyPreview();
    EXPECT_EQ(log.Count(Engine::LogType::Error, "not found"), 1);
    ASSERT_EQ(ui->EnemyPreviewViews().size(), 3u);
    ASSERT_TRUE(views[0]->FightMode());
    ASSERT_TRUE(views[1]->FightMode());
    EXPECT_FALSE(views[2]->FightMode()) << "the boss shows on the boss panel instead";
    ASSERT_TRUE(ui->bossPanel->HasModel());
    EXPECT_EQ(ui->bossPanel->CurrentModel()->Kind, "en_big_boss");
}

// A view may be destroyed between the preview and the start of the battle. Dropping the preview
// must pass over it and still reset the views that remain.
TEST_F(BattleUIPreviewTest, TheStartOfTheBattleDropsThePreviewOfViewsStillThereAndKeepsTheBossPanel)
{
    ui->Call_ShowEnemyPreview();
    std::shared_ptr<CharacterView> removed;
    // The container hands over its share through the second argument. Destroying the view,
    // resetting that share and erasing the test's own leaves no owner here, so the overlay meets a
    // view that is truly gone.
    ASSERT_TRUE(container->RemoveCharacterView(enemies[0]->ID(), removed));
    removed->Destroy();
    removed.reset();
    views.erase(views.begin());
    ui->OnBeforeStartBattle();
    EXPECT_TRUE(ui->EnemyPreviewViews().empty());
    // After the erase this is the mini boss, whose panel was shown by the preview and has to be
    // off again.
    EXPECT_FALSE(views[0]->FightMode());
    EXPECT_TRUE(ui->bossPanel->HasModel());
}

} // namespace
