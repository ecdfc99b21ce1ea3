/*
 * Builds the surroundings in which the tutorial controller is tested: a headless runtime, a user
 * at a chosen stage, a scripted world and scripted lessons. The world and the lessons write to one
 * shared journal, so a test can check the order of events across both. Time moves only when a test
 * steps the backend, in frames of 20 ms.
 */
#include "Game/Tutorial/TutorialFixture.h"

namespace TutorialTest {

using Game::Tutorial::TutorialLessons;

void TutorialControllerTest::SetUp()
{
    ModelTest::SetUp();
    Engine::RuntimeSettings settings;
    settings.dataPath = folder.Path() / "data";
    runtime = std::make_unique<Engine::Runtime>(std::move(settings));
    // The user and the world are both in place before Init runs, so the controller never starts
    // without them. A test that needs another stage calls SetPlayerStage again.
    SetPlayerStage(PStage_EndFinishStaffPhase);
    world = std::make_shared<FakeWorld>(journal);
    Controller().SetWorld(world);
    Controller().Init();
    TutorialLessons& lessons = Controller().Lessons();
    // Named as the controller names them, so the journal reads as the table.
    const std::pair<std::unique_ptr<Game::Tutorial::ITutorial> TutorialLessons::*, const char*> names[] = {
        {&TutorialLessons::tutorialIntro, "intro"},
        {&TutorialLessons::firstTutorial, "goToRoom"},
        {&TutorialLessons::firstBattle, "firstBattle"},
        {&TutorialLessons::firstGlobalMap, "globalMap"},
        {&TutorialLessons::firstHeal, "heal"},
        {&TutorialLessons::firstUpgrade, "upgrade"},
        {&TutorialLessons::tutorialShop, "shop"},
        {&TutorialLessons::tutorialBattleDeck, "battleDeck"},
        {&TutorialLessons::tutorialPoliceOrders, "policeOrders"},
        {&TutorialLessons::tutorialOnyraCard, "onyraCard"},
        {&TutorialLessons::tutorialGoToLocation, "goToLocation"},
        {&TutorialLessons::tutorialArena, "arena"},
        {&TutorialLessons::tutorialPatrolStart, "patrolStart"},
        {&TutorialLessons::tutorialPatrolFirstSupply, "patrolSupply"},
        {&TutorialLessons::tutorialPatrolBoss, "patrolBoss"}};
    // The real lessons are replaced only after Init. A lesson field missing from this table keeps
    // whatever Init left there, and Lesson() must not be used on it.
    for (const auto& [field, name] : names) lessons.*field = std::make_unique<FakeLesson>(name, journal);
    // Entries that SetWorld and Init caused are dropped, so each test starts from an empty
    // journal.
    journal.clear();
}

void TutorialControllerTest::TearDown()
{
    // Roughly the reverse of SetUp: singletons are cleared while the world, the runtime and the
    // base fixture still exist.
    Game::ObjectSingletonsContainer::ClearAll();
    world.reset();
    runtime.reset();
    ModelTest::TearDown();
}

void TutorialControllerTest::SetPlayerStage(PStage stage)
{
    // A new player: the model only ever raises its stage.
    PUser record = TestSupport::FixtureUserRecord();
    record.set_stage(stage);
    // The whole user is replaced, which also allows a stage lower than the current one.
    Game::UserHolder::ReplaceUser(MakeUser(record));
}

void TutorialControllerTest::RunFor(double seconds)
{
    // The small tolerance absorbs rounding in the sum, so no extra frame slips in. RunFor(0.04)
    // makes 2 steps; RunFor(0.05) makes 3, since a started frame is run in full.
    for (double passed = 0.0; passed < seconds - 1e-9; passed += 0.02)
        static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(0.02f);
}

void TutorialControllerTest::Frames(int count)
{
    for (int i = 0; i < count; ++i) static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(0.02f);
}

FakeLesson& TutorialControllerTest::Lesson(std::unique_ptr<Game::Tutorial::ITutorial> TutorialLessons::*field)
{
    // The unchecked cast holds only for fields that SetUp filled with a FakeLesson; the field must
    // not be empty.
    return static_cast<FakeLesson&>(*(Controller().Lessons().*field));
}

} // namespace TutorialTest
