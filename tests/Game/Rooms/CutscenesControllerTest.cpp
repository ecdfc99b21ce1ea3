/*
 * Runs the cutscene controller against a scene made of lambdas that write to one journal, so the
 * tests can compare the order of loading, refreshing, releasing, camera return and callback. Flags
 * in the fixture decide what the scene answers: a dialog or a battle defers a run, held loads wait
 * for the test, and a missing camera rig removes the wait at the end. A run loads its object,
 * starts playing on a later tick and refreshes the dialogs. At its end the object is released and
 * the camera returns before the caller is told.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Cutscenes/CutsceneFixture.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace {

using Game::Quests::CutscenesController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CutscenesControllerTest : public CutscenesTest::CutsceneFixture {
protected:
    void SetUp() override
    {
        CutsceneFixture::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        AddLifecycleClip(2.0);
        CutscenesController::Scene scene;
        scene.instantiate = [this](std::string address) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
            journal.push_back("make " + address);
            // The missing template still completes its load, but with an empty reference, so the
            // controller has to check the result and not just wait for it.
            if (address == "Cutscenes/missing") return Engine::Task<Engine::Ref<Engine::GameObject>>::FromResult({});
            if (holdLoads) {
                // Each held load gets its own source, in the order of the requests, so a test can
                // finish them in another order.
                loads.emplace_back();
                return loads.back().GetTask();
            }
            return Engine::Task<Engine::Ref<Engine::GameObject>>::FromResult(Made());
        };
        scene.release = [this](Engine::GameObject& instance) { journal.push_back("release " + Name(instance)); };
        scene.hasDisplayedDialogs = [this] { return dialogShown; };
        scene.isBattleRunning = [this] { return battle; };
        scene.fireDialogsRefreshed = [this] {
            // The entry is written before the event fires, because the event may start a deferred
            // run that writes its own "make" entry. The other way round, the journal would show
            // the effect before its cause.
            journal.push_back("refresh");
            Game::DialogsManager::Singleton().FireDialogsRefreshed();
        };
        scene.resetCamera = [this](const void*, std::function<void()> done) {
            // False means there is no camera to wait for, and the callback is dropped. Otherwise
            // it is stored, and the caller hears nothing until the test invokes it.
            if (!cameraRig) return false;
            journal.push_back("camera");
            cameraDone.push_back(std::move(done));
            return true;
        };
        Controller().SetScene(std::move(scene));
        Controller().Initialize();
    }
    void TearDown() override
    {
        // The controller's scene holds lambdas that point into this fixture, so the singletons are
        // cleared while the fixture still exists.
        Game::ObjectSingletonsContainer::ClearAll();
        CutsceneFixture::TearDown();
    }

    static CutscenesController& Controller() { return CutscenesController::Singleton(); }
    // A new cutscene object, named by the order it was made in.
    Engine::Ref<Engine::GameObject> Made()
    {
        // Building replaces the base fixture's object and cutscene, so both refer to the newest
        // one made. A test that needs an earlier one has to save it first.
        BuildObject();
        object->SetName("cutscene" + std::to_string(++made));
        return Engine::Ref<Engine::GameObject>(object);
    }
    static std::string Name(const Engine::GameObject& instance) { return std::string(instance.Name()); }
    CutscenesController::StoppedCallback Stopped(std::string tag)
    {
        // The tag is captured by value because the callback runs long after this function has
        // returned.
        return [this, tag](const Game::Cutscenes::StoppedEventArgs& e) {
            journal.push_back("stopped " + tag + (e.IsCompleted() ? " completed" : " interrupted"));
        };
    }
    // Reading the journal also empties it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::vector<Engine::TaskCompletionSource<Engine::Ref<Engine::GameObject>>> loads;
    std::vector<std::function<void()>> cameraDone;
    bool dialogShown = false, battle = false, holdLoads = false, cameraRig = true;
    int made = 0;
};

TEST_F(CutscenesControllerTest, ARunPlaysAndAfterItsEndTheCameraReturnsBeforeTheCallerHears)
{
    Engine::Task<void> run = Controller().Run("gate", Stopped("gate"));
    // The task covers the loading, not the playing. It is complete here although the cutscene
    // starts only with the next tick.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_THAT(TakeJournal(), ElementsAre("make Cutscenes/gate"));
    EXPECT_FALSE(Controller().HasRunningCutscene());
    Tick(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("refresh"));
    EXPECT_TRUE(Controller().HasRunningCutscene());
    EXPECT_EQ(Controller().RunningCutscene(), cutscene);
    Run(2.5f);
    EXPECT_FALSE(Controller().HasRunningCutscene());
    // The cutscene no longer counts as running and its object is released, yet no "stopped" entry
    // is there: the caller waits for the camera.
    EXPECT_THAT(TakeJournal(), ElementsAre("release cutscene1", "camera"));
    ASSERT_EQ(cameraDone.size(), 1u);
    // Stands for the camera's arrival. The dialogs are refreshed first and the caller hears after
    // that.
    cameraDone[0]();
    EXPECT_THAT(TakeJournal(), ElementsAre("refresh", "stopped gate completed"));
}

struct DeferCase {
    std::string name;
    bool dialog;
    bool battle;
    std::string warning;
};

class DeferredRuns : public CutscenesControllerTest, public ::testing::WithParamInterface<DeferCase> {};

TEST_P(DeferredRuns, WaitForARefreshWithoutADialogAndStartOneARefresh)
{
    dialogShown = GetParam().dialog;
    battle = GetParam().battle;
    TestSupport::LogCapture log;
    Controller().Run("a", Stopped("a")).Forget();
    Controller().Run("b", Stopped("b")).Forget();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, GetParam().warning));
    EXPECT_EQ(Controller().LateRunsCount(), 2u);
    // A deferred run does not even load its template.
    EXPECT_THAT(TakeJournal(), IsEmpty());
    dialogShown = false;
    battle = false;
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    // One refresh starts one run, in the order of the requests, so b is still waiting at this
    // point.
    EXPECT_THAT(TakeJournal(), ElementsAre("make Cutscenes/a"));
    // The first one's start refreshes the dialogs: that starts the second (whose start refreshes them again).
    Tick(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("refresh", "make Cutscenes/b", "refresh"));
    EXPECT_EQ(Controller().LateRunsCount(), 0u);
}

// Each case sets just one of the two conditions, which shows that either alone is enough to defer
// a run.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeferredRuns,
    ::testing::Values(DeferCase{"a dialog", true, false,
                                "add cutscene to lateRuns, name='a', DialogsManager.HasDisplayedDialogs()=true, "
                                "RoomsController.IsBattleRunning=false"},
                      DeferCase{"a battle", false, true,
                                "add cutscene to lateRuns, name='a', DialogsManager.HasDisplayedDialogs()=false, "
                                "RoomsController.IsBattleRunning=true"}),
    TestSupport::NamedCase{});

TEST_F(CutscenesControllerTest, ALateRunThatMeetsABattleIsPutOffAgain)
{
    battle = true;
    Controller().Run("a", Stopped("a")).Forget();
    // The refresh arrives while the battle still goes on. The run must return to the queue,
    // neither starting nor getting lost, so the count is 1 again.
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_EQ(Controller().LateRunsCount(), 1u);
    battle = false;
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_THAT(TakeJournal(), ElementsAre("make Cutscenes/a"));
}

TEST_F(CutscenesControllerTest, WhileTheTemplateLoadsNothingRunsAndTheEarliestStartedIsTheRunningOne)
{
    holdLoads = true;
    Controller().Run("a", Stopped("a")).Forget();
    Controller().Run("b", Stopped("b")).Forget();
    EXPECT_FALSE(Controller().HasRunningCutscene());
    // The second request finishes loading first and starts playing while the first still waits for
    // its template.
    loads[1].TrySetResult(Made());
    // Saved now, because the next Made() call points the fixture at another cutscene.
    Game::Cutscenes::ICutscene* second = cutscene;
    Tick(0.1f);
    loads[0].TrySetResult(Made());
    Tick(0.1f);
    // Being asked for first does not count: b started earlier, so it remains the running one after
    // a has started too.
    EXPECT_EQ(Controller().RunningCutscene(), second);
}

TEST_F(CutscenesControllerTest, AMissingNameOrTemplateFailsTheRunAndNothingElse)
{
    // The check covers both the call and the reading of its task, so it holds whichever of them
    // throws.
    EXPECT_THROW(Controller().Run("", Stopped("none")).GetResult(), Game::ArgumentNullException);
    Engine::Task<void> run = Controller().Run("missing", Stopped("missing"));
    ASSERT_TRUE(run.IsCompleted());
    try {
        run.GetResult();
        ADD_FAILURE() << "a missing template must fail the run";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "null cutscenePrefab, path='Cutscenes/missing'");
    }
    Run(3.0f);
    EXPECT_FALSE(Controller().HasRunningCutscene());
    // Even after three seconds, the attempt to load is all that was recorded. A run that never
    // started brings no refresh, camera move or callback.
    EXPECT_THAT(TakeJournal(), ElementsAre("make Cutscenes/missing"));
}

// A cutscene destroyed while it runs raises no stop of its own: it must not count as running for good.
TEST_F(CutscenesControllerTest, ACutsceneDestroyedWhileItRunsCountsAsInterrupted)
{
    cameraRig = false;
    Controller().Run("gate", Stopped("gate")).Forget();
    Tick(0.1f);
    ASSERT_TRUE(Controller().HasRunningCutscene());
    TakeJournal();
    TestSupport::LogCapture log;
    // Only the cutscene component is destroyed and its object stays, so the controller has to
    // notice the loss without a stop event.
    Engine::Object::Destroy(cutscene);
    Frame();
    Frame();
    EXPECT_FALSE(Controller().HasRunningCutscene());
    // Without a camera rig to wait for, the caller hears at once; nothing is left to release.
    EXPECT_THAT(TakeJournal(), ElementsAre("refresh", "stopped gate interrupted"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Cutscene gate was destroyed while it ran"));
    // With its object gone as well, the end is not told twice.
    Engine::GameObject::Destroy(object);
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// The player, the tutorial's characters, the givers, the enemies; whatever has no animations is left out.
TEST_F(CutscenesControllerTest, TheBindingsNameEachCharacterByItsObjectAndLeaveOutTheMissing)
{
    auto animations = [](const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<Game::Playables::ObjectAnimations>();
    };
    CutscenesController::Cast cast;
    cast.player = animations("ch_onyra");
    cast.tutorialCharacters = {animations("ch_comics_jess")};
    cast.hasRoomView = true;
    // The key and the object's name differ on purpose: the expected id is "ch_jess(Clone)", taken
    // from the object, while the warning about a missing giver uses the key "ch_police".
    cast.givers = {{"ch_jess", animations("ch_jess(Clone)")}, {"ch_police", nullptr}};
    cast.enemies = {{7, nullptr}, {8, animations("en_bandit_melee")}};
    TestSupport::LogCapture log;
    std::vector<std::string> ids;
    for (const auto& binding : CutscenesController::Bind(cast)) {
        ids.push_back(binding.Id);
        EXPECT_EQ(std::string(binding.ObjectAnimations->GetGameObject().Name()), binding.Id);
        EXPECT_FALSE(binding.IsSetParentOnCompleted);
    }
    EXPECT_THAT(ids, ElementsAre("ch_onyra", "ch_comics_jess", "ch_jess(Clone)", "en_bandit_melee"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The cutscene binds no quest giver ch_police"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The cutscene binds no enemy 7"));

    CutscenesController::Cast bare;
    bare.player = cast.player;
    // The givers are filled in, but hasRoomView is not set, so even the giver with animations is
    // left out. One warning covers the whole group, and only the player is bound.
    bare.givers = cast.givers;
    ids.clear();
    for (const auto& binding : CutscenesController::Bind(bare)) ids.push_back(binding.Id);
    EXPECT_THAT(ids, ElementsAre("ch_onyra"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The cutscene binds no giver and no enemy: no room is shown"));
}

} // namespace
