/*
 * Drives the tutorial controller through a fake world and fake lessons, which append short entries
 * such as "run heal" or "send 300" to a shared journal. Each test puts the player at a stage, sets
 * flags on the world, starts a pass or raises an event, then compares the entries gathered since
 * the last Take(). Time moves just when a test calls Frames or RunFor, so a wait is checked from
 * both sides. The controller is a singleton that caches its stage, so loops that try several
 * players clear the singletons before each one. The order of entries is part of what is checked,
 * because most comparisons cover the whole list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Debug/Debug.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Tutorial/TutorialFixture.h"
#include "Support/LogCapture.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialController;
using Game::Tutorial::TutorialLessons;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lessons = TutorialLessons;

// ---- stages ----

TEST_F(TutorialControllerTest, SetStageRaisesTheCacheAndSendsOnlyWhenThePlayerIsBelow)
{
    // The player's stored stage and the controller's cached stage are checked apart, since the two
    // can differ after one call. sent stands for any journal entry at all, not for a particular
    // number.
    struct Case {
        PStage player;
        PStage set;
        PStage cache;
        PStage playerAfter;
        bool sent;
    };
    // The cache ends at the higher of what the player's stage reads as and the stage being set. In
    // the third row IntroStart is set on a player already at IntroCutsceneEnd, so both values stay
    // and nothing is sent.
    const Case cases[] = {
        {PStage_EndFinishStaffPhase, PStage_IntroStart, PStage_IntroStart, PStage_IntroStart, true},
        {PStage_IntroStart, PStage_IntroStart, PStage_IntroStart, PStage_IntroStart, false},
        {PStage_IntroCutsceneEnd, PStage_IntroStart, PStage_IntroCutsceneEnd, PStage_IntroCutsceneEnd, false},
        // A player at 120 reads as 90: 100 raises the cache and leaves the player and the server alone.
        {PStage_BanditCutsceneEnd, PStage_FirstBattle, PStage_FirstBattle, PStage_BanditCutsceneEnd, false},
    };
    for (const Case& c : cases) {
        // Without a new controller the cache raised by one case would carry into the next and hide
        // a wrong first read. The clearing comes before the controller is fetched, so that the
        // reference below belongs to this case.
        Game::ObjectSingletonsContainer::ClearAll();
        SetPlayerStage(c.player);
        TutorialController& controller = Controller();
        controller.SetWorld(world);
        // Empties the journal after the setup, so that an entry found below can come from SetStage
        // alone.
        journal.clear();
        controller.SetStage(c.set);
        EXPECT_EQ(controller.CurrentStage(), c.cache) << c.player << " " << c.set;
        EXPECT_EQ(PlayerStage(), c.playerAfter) << c.player << " " << c.set;
        EXPECT_EQ(!journal.empty(), c.sent) << c.player << " " << c.set;
    }
}

TEST_F(TutorialControllerTest, SetStageWithoutAPlayerThrowsNamingTheStage)
{
    // With no user the stage has nowhere to go, and the error text must carry the stage's name
    // rather than its number.
    Game::UserHolder::ResetUser();
    try {
        Controller().SetStage(PStage_IntroStart);
        FAIL() << "no throw";
    } catch (const Game::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Can't set stage IntroStart user is null");
    }
    // The throw comes before anything is sent, so a failed call leaves no trace in the journal.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TutorialControllerTest, TheFirstReadMapsTheFirstLocationsStagesToItsStart)
{
    // Both ends of the first location read as themselves, while a stage inside it falls back to
    // IntroFinish. A player stored at MapTutorialMissionsListClick thus starts the location again
    // from its first lesson.
    const std::pair<PStage, PStage> cases[] = {{PStage_IntroCutsceneEnd, PStage_IntroCutsceneEnd},
                                               {PStage_IntroFinish, PStage_IntroFinish},
                                               {PStage_MapTutorialMissionsListClick, PStage_IntroFinish},
                                               {PStage_FinishGlobalMap, PStage_FinishGlobalMap}};
    for (const auto& [player, read] : cases) {
        Game::ObjectSingletonsContainer::ClearAll();
        SetPlayerStage(player);
        EXPECT_EQ(Controller().CurrentStage(), read) << player;
    }
}

TEST_F(TutorialControllerTest, IsFinishedAtTheLessonEndsUnlessAPatrolLessonIsAsked)
{
    for (PStage stage :
         {PStage_FinishGlobalMap, PStage_FinishHeal, PStage_FinishUpgrade, PStage_BattleDeckFinish,
          PStage_PoliceOrdersFinish, PStage_FinishShopTutorial, PStage_FinishOnyraCardTutorial, PStage_FinishArena}) {
        Game::ObjectSingletonsContainer::ClearAll();
        SetPlayerStage(stage);
        EXPECT_TRUE(Controller().IsFinished()) << stage;
    }
    Game::ObjectSingletonsContainer::ClearAll();
    // The loop leaves a player at FinishArena; a new user lets the counterexample start without
    // that progress.
    Game::UserHolder::ReplaceUser(MakeUser());
    SetPlayerStage(PStage_FirstHeal);
    EXPECT_FALSE(Controller().IsFinished());
}

// ---- the dispatcher ----

struct Row {
    // Becomes the test's suffix through the generator passed to INSTANTIATE_TEST_SUITE_P, so it
    // must be unique and hold only letters, digits and underscores.
    const char* name;
    PStage player;
    // Prepares the world or raises the stage after the player's stage is set and before the pass.
    // It may be null when the row needs no preparation.
    std::function<void(FakeWorld&, TutorialController&)> screens;
    // The complete journal in order, including what screens itself caused, such as a "send" from
    // SetStage or the pass of a starter.
    Journal expected;
};

class DispatcherTest : public TutorialControllerTest, public ::testing::WithParamInterface<Row> {};

TEST_P(DispatcherTest, ThePassRunsTheRowsLessonAndItsCompletion)
{
    const Row& row = GetParam();
    SetPlayerStage(row.player);
    // Calling an empty std::function throws std::bad_function_call, so rows with nullptr skip the
    // call.
    if (row.screens) row.screens(*world, Controller());
    Controller().Run().Forget();
    // Run() was started without being awaited; these frames let the lesson and the steps after it
    // finish before the journal is read.
    Frames(2);
    EXPECT_THAT(Take(), ::testing::ElementsAreArray(row.expected));
    EXPECT_FALSE(Controller().IsRun());
}

// A lesson that runs and completes a stage shows as "run", "send" with the new stage, "hud" and
// "booster". A list of "booster" alone means that no lesson ran, yet the pass still reached its
// common end. Many rows come in pairs that differ by one flag, so a changed guard shows up in just
// one of them.
const Row Rows[] = {
    {"GoToRoom", PStage_IntroFinish, nullptr, {"run goToRoom", "hud", "booster"}},
    {"GoToRoomWaitsForTheConversation",
     PStage_IntroFinish,
     [](FakeWorld& w, TutorialController&) { w.questsDialog = true; },
     {"booster"}},
    // The first location's later stages come from the lessons before it (a player's own read as 90).
    {"FirstBattle",
     PStage_IntroFinish,
     [](FakeWorld&, TutorialController& c) { c.SetStage(PStage_TutorialMoveEnd); },
     {"send 110", "run firstBattle", "send 130", "hud", "booster"}},
    {"GlobalMapOutsideTheScene",
     PStage_IntroFinish,
     [](FakeWorld&, TutorialController& c) { c.SetStage(PStage_FirstGlobalMap); },
     {"send 130", "booster"}},
    {"GlobalMap",
     PStage_IntroFinish,
     [](FakeWorld& w, TutorialController& c) {
         // The player stands at 90, so raising the cache to 130 also sends it, before the pass
         // begins. The row before sets the same stage without the globalMap flag and gets no
         // lesson; here the lesson runs and its completion sends 160.
         c.SetStage(PStage_FirstGlobalMap);
         w.globalMap = true;
     },
     {"send 130", "run globalMap", "send 160", "hud", "booster"}},
    {"GoToLocationBlockedByABooster",
     PStage_StartGoToLocationFromQuest,
     [](FakeWorld& w, TutorialController&) { w.booster = true; },
     {"booster"}},
    {"GoToLocation", PStage_FirstQuestListOpen, nullptr, {"run goToLocation", "send 230", "hud", "booster"}},
    {"HealDuringACutscene",
     PStage_FirstHeal,
     [](FakeWorld& w, TutorialController&) { w.cutscene = true; },
     {"booster"}},
    {"HealIgnoresABooster",
     PStage_FirstHeal,
     [](FakeWorld& w, TutorialController&) { w.booster = true; },
     {"run heal", "send 300", "hud", "booster"}},
    {"Upgrade", PStage_FirstUpgrade, nullptr, {"run upgrade", "send 440", "hud", "booster"}},
    {"ShopRefreshesTheHudFirst", PStage_ShopTutorial, nullptr, {"hud", "run shop", "send 580", "hud", "booster"}},
    {"BattleDeckLetsTheLevelUpShowFirst",
     PStage_BattleDeckStart,
     [](FakeWorld& w, TutorialController&) { w.mainMap = true; },
     {"levelup", "hud", "run battleDeck", "send 490", "hud", "booster"}},
    {"BattleDeckBehindTheLevelUp",
     PStage_BattleDeckStart,
     [](FakeWorld& w, TutorialController&) {
         // The room map alone would let the lesson run, as in the row before. The level-up still
         // on screen holds it back, so the pass asks for the level-up and goes straight to its
         // end.
         w.mainMap = true;
         w.levelupActive = true;
     },
     {"levelup", "booster"}},
    {"PoliceOrders", PStage_PoliceOrdersStart, nullptr, {"hud", "run policeOrders", "send 550", "hud", "booster"}},
    {"OnyraCardOutsideABattle",
     PStage_OpenQuestOnyraCards,
     [](FakeWorld& w, TutorialController&) { w.activeQuests = {"QCity1_Q5onyracards"}; },
     {"booster"}},
    {"ArenaWaitsForALevelUp",
     PStage_StartArena,
     [](FakeWorld& w, TutorialController&) { w.levelToShow = true; },
     {"booster"}},
    {"Arena",
     PStage_StartArena,
     [](FakeWorld& w, TutorialController&) { w.globalMap = true; },
     {"hud", "run arena", "send 670", "hud", "booster"}},
    // The quests start the arena and the patrol lessons while the game still loads: both travel, so they wait for
    // the first screen's pass.
    {"ArenaWaitsForTheFirstScreen", PStage_StartArena, nullptr, {"booster"}},
    {"PatrolStartWaitsForTheFirstScreen",
     PStage_FinishArena,
     [](FakeWorld&, TutorialController& c) { c.TryStartTutorial(PTutorialKind_Patrol); },
     {"hud", "booster", "booster"}},
    {"AStageNoRowNames", PStage_DocCutsceneEnd, nullptr, {"booster"}},
    {"PatrolBossComesFirst",
     PStage_FirstHeal,
     [](FakeWorld& w, TutorialController& c) {
         // The flag is set before the starter because the starter runs a pass of its own, which
         // needs a screen to be showing. Without one the lesson would wait, as in
         // PatrolStartWaitsForTheFirstScreen.
         w.mainMap = true;
         c.TryStartTutorial(PTutorialKind_Patrol);
     },
     // The patrol starter's own pass, then this test's pass, which finds the lesson done and the stage due.
     {"hud", "run patrolStart", "booster", "run heal", "send 300", "hud", "booster"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DispatcherTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A quest starts the patrol lesson while the game still loads; the room map made for the first screen keeps it
// due, and the pass after the map shows runs it.
TEST_F(TutorialControllerTest, APatrolLessonStartedWhileLoadingRunsOnceTheFirstScreenShows)
{
    SetPlayerStage(PStage_FinishArena);
    Controller().TryStartTutorial(PTutorialKind_Patrol);
    Frames(1);
    // The starter refreshes the HUD and its pass closes without the lesson, which stays due.
    EXPECT_THAT(Take(), ElementsAre("hud", "booster"));
    // FinishArena counts as a finished stage, and a pass at a finished stage normally drops the
    // subscriptions. The pending patrol request is what keeps the controller listening here.
    Controller().ListenToNewRoomMap();
    EXPECT_TRUE(Controller().IsSubscribed());
    world->mainMap = true;
    Controller().Run().Forget();
    Frames(2);
    // The lesson runs exactly once and sends no stage, since a patrol lesson is tracked by its
    // request and not by the player's stage.
    EXPECT_THAT(Take(), ElementsAre("run patrolStart", "booster"));
}

TEST_F(TutorialControllerTest, AFinishedStageEndsThePassWithoutTheCommonEnd)
{
    SetPlayerStage(PStage_FinishHeal);
    EXPECT_TRUE(Controller().IsSubscribed());
    Controller().Run().Forget();
    // Even "booster", which closes the other passes, is missing: a finished stage leaves before
    // the common end and drops the subscriptions on the way.
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(Controller().IsSubscribed());
}

TEST_F(TutorialControllerTest, AnotherGameModeOrARunningPassEndsAtOnce)
{
    SetPlayerStage(PStage_IntroFinish);
    // Keeps the first pass busy for five frames, so that the second Run() meets a pass still under
    // way. That second call must add nothing, hence a single "run goToRoom" below.
    Lesson(&Lessons::firstTutorial).frames = 5;
    Controller().Run().Forget();
    Controller().Run().Forget();
    Frames(6);
    EXPECT_THAT(Take(), ElementsAre("run goToRoom", "hud", "booster"));
    // No pass is running any more, so the empty journal that follows is due to the game mode
    // alone.
    world->defaultMode = false;
    Controller().Run().Forget();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TutorialControllerTest, TheIntroRunsBelow90OnTheRoomMapAndHandsOverToTheFirstLocation)
{
    // The player keeps the fixture's own stage, which lies below 90, and the room map is what
    // allows the intro to start.
    world->mainMap = true;
    Controller().Run().Forget();
    Frames(1);
    EXPECT_THAT(Take(),
                ElementsAre("send 60", "run intro", "send 90", "hud", "map level city1_loc1", "curtain", "unload"));
    // The pass still counts as running during the wait before the map loads, which keeps another
    // pass from starting in between.
    EXPECT_TRUE(Controller().IsRun());
    // Brackets a wait of about one second: nothing after 0.98 s, and the map is loaded by 1.04 s
    // in total.
    RunFor(0.98);
    EXPECT_THAT(Take(), IsEmpty());
    RunFor(0.06);
    EXPECT_THAT(Take(), ElementsAre("load map", "booster"));
    EXPECT_FALSE(Controller().IsRun());
    EXPECT_EQ(PlayerStage(), PStage_IntroFinish);
}

TEST_F(TutorialControllerTest, EventsStartPassesWhileSubscribed)
{
    SetPlayerStage(PStage_IntroFinish);
    // Each event starts a whole pass by itself, and with a lesson that needs no frames the pass is
    // over before OnNext returns. That is why the list below holds two full runs without any
    // Frames call.
    world->dialogsRefreshed.OnNext({});
    world->loadMap.OnNext({});
    EXPECT_THAT(Take(), ElementsAre("run goToRoom", "hud", "booster", "run goToRoom", "hud", "booster"));
    SetPlayerStage(PStage_FinishGlobalMap);
    // This pass finds a finished stage and unsubscribes, so the loadMap event after it reaches
    // nobody.
    Controller().Run().Forget();
    world->loadMap.OnNext({});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TutorialControllerTest, TheStartRaisesTheStageTo50AndSendsANewPlayerToTheIntro)
{
    SetPlayerStage(PStage_StartFinishStaffPhase);
    Controller().StartGame();
    EXPECT_THAT(Take(), ElementsAre("send 50", "map level intro_location", "serve global map", "bind characters"));
    // Stops the test here if no callback was handed over, because the next line calls it.
    ASSERT_TRUE(world->boundCharacters);
    EXPECT_THAT(world->boundCharacters(), IsEmpty());

    // The second start differs from the first just in the player's stage: nothing is sent and no
    // map level is chosen, but the global map and the characters are still set up.
    SetPlayerStage(PStage_FinishHeal);
    Controller().StartGame();
    EXPECT_THAT(Take(), ElementsAre("serve global map", "bind characters")) << "a player past the intro keeps its map";
}

// The global map's start runs a pass (the map lesson waits for it) and its visit raises the stage.
TEST_F(TutorialControllerTest, TheGlobalMapsStartRunsAPassAndItsStageRises)
{
    SetPlayerStage(PStage_IntroFinish);
    Controller().StartGame();
    Controller().Lessons().firstGlobalMap = std::make_unique<FakeLesson>("globalMap", journal);
    Controller().SetStage(PStage_FirstGlobalMap);
    world->globalMap = true;
    // Throws away the entries of the start and of SetStage, so that the check below sees only what
    // the callback causes.
    Take();
    // StartGame left two callbacks with the world: one runs a pass, the other raises the stage.
    // Both are checked before either is called.
    ASSERT_TRUE(world->globalMapPass && world->globalMapStage);
    world->globalMapPass();
    Frames(2);
    EXPECT_THAT(Take(), Contains("run globalMap"));
    world->globalMapStage(PStage_FinishHeal);
    EXPECT_EQ(Controller().CurrentStage(), PStage_FinishHeal);
}

// ---- the mends ----

TEST_F(TutorialControllerTest, AThrowingLessonIsLoggedDestroyedAndReleasedAndThePassEnds)
{
    TestSupport::LogCapture log;
    world->patrol = true;
    world->patrolBoss = true;
    // Makes the fake throw instead of ending, to show that an exception stays inside the pass and
    // still leads to the clean-up.
    Lesson(&Lessons::tutorialPatrolBoss).end = FakeLesson::End::Throw;
    Controller().TryRunPatrolBossTutorial().Forget();
    // "release" gives back what the lesson may have held, and "booster" shows that the pass
    // reached its end. No "send" appears, so a failed lesson completes no stage.
    EXPECT_THAT(Take(), ElementsAre("hud", "run patrolBoss", "release", "booster"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "tutorialPatrolBoss"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no target for patrolBoss"));
    // Exactly one destruction: the failed lesson is torn down, and not a second time by the end of
    // the pass.
    EXPECT_EQ(Lesson(&Lessons::tutorialPatrolBoss).destroyed, 1);
    EXPECT_FALSE(Controller().IsRun());
    // The request is gone although the world's patrol flags are still set, so the failing lesson
    // does not stay due.
    EXPECT_FALSE(Controller().IsPatrolBoss());
}

TEST_F(TutorialControllerTest, ASupplyLessonThatEndsFalseDropsItsRequestSoStageLessonsGoOn)
{
    world->patrol = true;
    world->patrolChests = true;
    SetPlayerStage(PStage_FirstUpgrade);
    // The player moved on to a room without chests before the lesson's turn came.
    Lesson(&Lessons::tutorialPatrolFirstSupply).end = FakeLesson::End::Refuse;
    Controller().TryRunPatrolSupplyTutorial().Forget();
    EXPECT_THAT(Take(), ElementsAre("hud", "run patrolSupply", "booster"));
    // Patrol lessons come before stage lessons, so a request left standing would keep the upgrade
    // lesson below from its turn.
    EXPECT_FALSE(Controller().IsPatrolSupplyTutorial());
    Controller().Run().Forget();
    EXPECT_THAT(Take(), ElementsAre("run upgrade", "send 440", "hud", "booster"));
}

TEST_F(TutorialControllerTest, ClearingTheControllerEndsARunningLessonQuietly)
{
    SetPlayerStage(PStage_IntroFinish);
    FakeLesson& lesson = Lesson(&Lessons::firstTutorial);
    // Long enough that the lesson is still running when the controller is cleared.
    lesson.frames = 50;
    // Makes the fake note its destruction; left unset, Destroy writes no entry, as the test of the
    // throwing lesson shows.
    lesson.journalDestroy = true;
    Controller().Run().Forget();
    EXPECT_THAT(Take(), ElementsAre("run goToRoom"));
    Controller().ClearSingleton();
    // Runs past the lesson's 50 frames, so a lesson that had survived the clearing would finish
    // here and leave entries.
    Frames(60);
    // No stage, no HUD, no booster: a cleared controller reaches nothing of the game.
    EXPECT_THAT(Take(), ElementsAre("destroy goToRoom"));
}

TEST_F(TutorialControllerTest, ASecondInitDestroysTheRunningLessonsFirst)
{
    SetPlayerStage(PStage_IntroFinish);
    FakeLesson& lesson = Lesson(&Lessons::firstTutorial);
    lesson.frames = 50;
    lesson.journalDestroy = true;
    Controller().Run().Forget();
    Controller().Init();
    // Unlike after ClearSingleton, the interrupted pass still reaches "booster" before the lesson
    // is destroyed. The "hud" of a completed lesson is missing.
    EXPECT_THAT(Take(), ElementsAre("run goToRoom", "booster", "destroy goToRoom"));
    EXPECT_FALSE(Controller().IsRun());
}

TEST_F(TutorialControllerTest, TheGoToLocationStarterNeverLowersAFinishedLesson)
{
    world->questStates = {{"QCity1_Q1_2", 2}};
    // Pairs of the player's stage and the cache expected after the starter. The first two lie
    // before the lesson and rise to its start; the last two are at its finish or past it and stay
    // as they are.
    const std::pair<PStage, PStage> cases[] = {{PStage_FinishGlobalMap, PStage_StartGoToLocationFromQuest},
                                               {PStage_MapEastYardClick, PStage_StartGoToLocationFromQuest},
                                               {PStage_FinishGoToLocationFromQuest, PStage_FinishGoToLocationFromQuest},
                                               {PStage_FinishHeal, PStage_FinishHeal}};
    for (const auto& [player, cache] : cases) {
        Game::ObjectSingletonsContainer::ClearAll();
        SetPlayerStage(player);
        // ClearAll also dropped the earlier controller's world and lessons, so the new one gets
        // both before its lesson is replaced.
        Controller().SetWorld(world);
        Controller().Init();
        // The starter is the question here, not the lesson the pass runs after it: one that completes nothing.
        auto refusing = std::make_unique<FakeLesson>("goToLocation", journal);
        // A lesson that completed would raise the stage again, as the GoToLocation row does with
        // 230, and hide the value set by the starter.
        refusing->end = FakeLesson::End::Refuse;
        Controller().Lessons().tutorialGoToLocation = std::move(refusing);
        Controller().RunGoToLocationFormQuest().Forget();
        EXPECT_EQ(Controller().CurrentStage(), cache) << player;
        EXPECT_EQ(PlayerStage(), player) << "the starter sends nothing";
    }
}

// ---- the starters ----

TEST_F(TutorialControllerTest, StartersCheckTheirGuards)
{
    SetPlayerStage(PStage_FinishUpgrade);
    // The starter shows the level-up and sends 450, then its pass shows the level-up again and
    // ends without "run battleDeck", because mainMap is not set.
    Controller().RunBattleDeckTutorial().Forget();
    EXPECT_THAT(Take(), ElementsAre("levelup", "send 450", "hud", "levelup", "booster"))
        << "the room map is not active, so the lesson waits";
    // Past the shop the shop's starter sets nothing and its guard holds it back.
    SetPlayerStage(PStage_Level6Get);
    // Drops the cached 450, so that the next controller reads its stage from the player now at
    // Level6Get. The world and the lessons have to be set again after it.
    Controller().ClearSingleton();
    Controller().SetWorld(world);
    Controller().Init();
    Controller().RunShopTutorial().Forget();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Controller().CurrentStage(), PStage_Level6Get);
}

TEST_F(TutorialControllerTest, TryStartTutorialWarnsOfKindsWithoutAStarter)
{
    TestSupport::LogCapture log;
    // One kind has a name but no starter, the other is no enumerator at all. The warning prints
    // the name for the first and the bare number for the second, and neither starts a pass.
    Controller().TryStartTutorial(PTutorialKind_Shop);
    Controller().TryStartTutorial(static_cast<PTutorialKind>(99));
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ElementsAre(::testing::HasSubstr("Try start Unknown tutorial Shop "),
                            ::testing::HasSubstr("Try start Unknown tutorial 99 ")));
    EXPECT_THAT(Take(), IsEmpty());
}

// ---- the barks ----

class BarksTest : public TutorialControllerTest {
protected:
    // Places the player after the go-to-location lesson, on the map whose rooms have barks. The
    // journal is cleared last, so that the entries of Finish() do not show up in the tests.
    void SetUp() override
    {
        TutorialControllerTest::SetUp();
        SetPlayerStage(PStage_FinishGoToLocationFromQuest);
        Controller().Finish();
        world->map = "city1_loc3_1";
        journal.clear();
    }
};

TEST_F(BarksTest, ARoomSpeaksAfterASecondAndAgainEverySevenSeconds)
{
    // The bark's key is built from this name: "loc3_1room1" gives "loc3_1room1_bark_tutorial". It
    // is set before the event, so the room is known when the bark is due.
    world->room = "loc3_1room1";
    world->enterInRoom.OnNext(true);
    // Brackets the first wait: silent at 0.96 s, spoken by 1.02 s. The repeat is bracketed the
    // same way, silent after another 6.9 s and spoken by 7.1 s.
    RunFor(0.96);
    EXPECT_THAT(Take(), IsEmpty());
    RunFor(0.06);
    EXPECT_THAT(Take(), ElementsAre("bark [loc3_1room1_bark_tutorial] 2 4"));
    RunFor(6.9);
    EXPECT_THAT(Take(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Take(), ElementsAre("bark [loc3_1room1_bark_tutorial] 2 4"));
    world->startMoveToRoom.OnNext(false);
    // Longer than the seven-second period, so a repeat that had outlived the move would speak
    // here.
    RunFor(10.0);
    EXPECT_THAT(Take(), ElementsAre("hide pointer", "hide speeches", "hide pointer"));
}

TEST_F(BarksTest, TheLastRoomPointsAtTheMinimapUnlessTheBarksStopMeanwhile)
{
    world->room = "loc3_1room4";
    world->enterInRoom.OnNext(true);
    RunFor(1.02);
    // The pointer follows the bark about two seconds later, and in this room the bark is not the
    // last entry.
    RunFor(2.1);
    EXPECT_THAT(Take(), ElementsAre("bark [loc3_1room4_bark_tutorial] 2 4", "minimap pointer"));

    world->enterInRoom.OnNext(false);
    RunFor(1.02);
    Take();
    world->dialog = true;
    world->dialogsRefreshed.OnNext({});
    // The dialog is closed again before the pointer's two seconds are over. Its absence therefore
    // proves that the refresh cancelled the wait, and not merely that an open dialog blocked the
    // pointer.
    world->dialog = false;
    RunFor(2.1);
    EXPECT_THAT(Take(), ElementsAre("hide pointer", "hide speeches"));
}

TEST_F(BarksTest, ALostBattleSilencesTheBarksUntilAWonOne)
{
    world->room = "loc3_1room2";
    world->finishBattle.OnNext({Game::BattleLogic::BattleResult::Loose, PBattleType_Quest, "loc3_1room2"});
    // Entering a room would normally bring a bark after one second; the lost battle suppresses it.
    world->enterInRoom.OnNext(false);
    RunFor(1.1);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(Controller().IsLoseBattle());
    world->finishBattle.OnNext({Game::BattleLogic::BattleResult::Win, PBattleType_Quest, "loc3_1room2"});
    // No new enterInRoom is raised: the won battle itself starts the one-second wait.
    RunFor(1.1);
    EXPECT_THAT(Take(), ElementsAre("bark [loc3_1room2_bark_tutorial] 2 4"));
    EXPECT_FALSE(Controller().IsLoseBattle());
    EXPECT_EQ(Controller().CurrentBarkRoom, "loc3_1room2");
}

TEST_F(BarksTest, NoRoomViewNoBarkAndTheBarkRoomOnlyMovesForward)
{
    // No room is set on the world, so the event has nothing to build a bark from.
    world->enterInRoom.OnNext(true);
    RunFor(1.1);
    EXPECT_THAT(Take(), IsEmpty());
    Controller().SetCurrentBarkRoom("loc3_1room3");
    // A room before the current one is ignored, and so is a name that is not among the rooms;
    // loc3_1room3 stays in both cases.
    Controller().SetCurrentBarkRoom("loc3_1room1");
    Controller().SetCurrentBarkRoom("elsewhere");
    EXPECT_EQ(Controller().CurrentBarkRoom, "loc3_1room3");
}

} // namespace
} // namespace TutorialTest
