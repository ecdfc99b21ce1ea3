/*
 * Checks how the game restarts: clean-up steps run, singletons are cleared, an empty scene
 * replaces the old ones, and the main scene is then loaded. The steps, the scene builders and
 * PlainService write to one journal through Note, so a test reads the order of events as a list of
 * strings. RestartGame does its first part inside the call and needs frames for the scene loads,
 * so tests look at the state in between before calling RunUntilDone. The last test covers closing
 * the application and the hard restart that ends in a close.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Main/AppCloser.h"
#include "Game/Main/AppRestarter.h"
#include "Game/Main/GameRestarter.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Points at the running fixture's journal, since the singleton below has no access to the fixture.
// It is null between tests, and Note then does nothing.
TestSupport::Journal* restartJournal = nullptr;

void Note(const std::string& entry)
{
    if (restartJournal) restartJournal->push_back(entry);
}

struct SceneService : MonoSingleton<SceneService> {};

// Turns the clearing order into a journal entry: at the moment it is cleared it looks whether any
// scene singleton is left. The base call is still needed, because it does the actual clearing.
struct PlainService : ObjectSingleton<PlainService> {
    void ClearSingleton() override
    {
        Note(MonoSingletonsContainer::monoSingletons().empty() ? "plain cleared after the scene singletons"
                                                               : "plain cleared before the scene singletons");
        ObjectSingleton<PlainService>::ClearSingleton();
    }
};

class GameRestarterTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        restartJournal = &journal;
        // The restart tests match these loggers' records word for word, so they are enabled here
        // and reset in TearDown.
        Logger::EnableLoggers({"GameRestarter", "AppCloser", "AppRestarter"});
        runtime->Scenes().RegisterBuilder("Main", [](Engine::Scene& scene) {
            Note("main built");
            scene.CreateGameObject("MainRoot");
        });
        runtime->Scenes().RegisterBuilder("EmptyForRestartApp", [](Engine::Scene&) { Note("empty built"); });
        runtime->Scenes().RegisterBuilder("Old", [](Engine::Scene& scene) { scene.CreateGameObject("OldRoot"); });
        // Every test starts with this scene loaded. Its builder writes no entry, so the journal
        // holds only what the restart did, and a scene list of "Old" means that nothing was
        // replaced.
        runtime->Scenes().LoadScene("Old");
    }
    void TearDown() override
    {
        // The steps are static and would leak into later tests. Going up to StepCount also covers
        // steps that no test here fills.
        for (std::size_t i = 0; i < GameRestarter::StepCount; ++i)
            GameRestarter::SetStep(static_cast<GameRestarter::Step>(i), nullptr);
        // Singletons go before the journal pointer is dropped and before the runtime ends, because
        // PlainService still writes a note when it is cleared.
        MonoSingletonsContainer::DestroyAll();
        ObjectSingletonsContainer::ClearAll();
        Logger::ResetConfiguration();
        restartJournal = nullptr;
        RuntimeTest::TearDown();
    }

    void RunUntilDone(const Engine::Task<>& task)
    {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        // Rethrows whatever the task ended with. A restart that fails part way logs its error and
        // completes normally, so the failure tests can use this helper too.
        task.GetResult();
    }
    std::vector<std::string> SceneNames() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < runtime->Scenes().SceneCount(); ++i)
            names.push_back(runtime->Scenes().GetSceneAt(i)->Name());
        return names;
    }
};

} // namespace

TEST_F(GameRestarterTest, TearsDownInOrderAndLoadsTheEmptySceneThenTheMainScene)
{
    SceneService::Singleton();
    PlainService::Singleton();
    GameRestarter::SetStep(GameRestarter::Step::StopRoomsBattle, [] { Note("battle stopped"); });
    GameRestarter::SetStep(GameRestarter::Step::HideAllSpeeches, [] { Note("speeches hidden"); });
    // Filled only to show that it does not run: RestartGame(false) leaves the asset cache alone,
    // so its entry is missing from the expected journal.
    GameRestarter::SetStep(GameRestarter::Step::ClearAssetLoaderCache, [] { Note("asset cache cleared"); });
    // The counter is static and keeps the restarts of earlier tests, so only the difference is
    // checked.
    const int callsBefore = GameRestarter::RestartCalls();

    TestSupport::LogCapture log;
    auto restart = GameRestarter::RestartGame(false);
    // The flag is already up when the call returns, before a single frame has run.
    EXPECT_TRUE(GameRestarter::IsRestarting());
    EXPECT_EQ(GameRestarter::RestartCalls(), callsBefore + 1);
    RunUntilDone(restart);

    EXPECT_FALSE(GameRestarter::IsRestarting());
    EXPECT_THAT(TakeJournal(), ElementsAre("battle stopped", "speeches hidden",
                                           "plain cleared after the scene singletons", "empty built", "main built"));
    // Both the old scene and the empty one in between must be gone.
    EXPECT_THAT(SceneNames(), ElementsAre("Main"));
    EXPECT_FALSE(SceneService::HasSingleton());
    EXPECT_EQ(PlainService::TryGetSinglton(), nullptr);

    // Other loggers write during a restart as well, so the exact sequence is checked on this
    // logger's records alone. The first record gives the count from before it was raised.
    std::vector<std::string> restarterRecords;
    for (const auto& record : log.records)
        if (record.message.find("[GameRestarter]") != std::string::npos) restarterRecords.push_back(record.message);
    EXPECT_THAT(restarterRecords,
                ElementsAre(HasSubstr("RestartGame: begin, was RestartCalls=" + std::to_string(callsBefore)),
                            HasSubstr("RestartGame: loading empty"), HasSubstr("RestartGame: loaded empty"),
                            HasSubstr("RestartGame: loading main"), HasSubstr("RestartGame: loaded main"),
                            HasSubstr("RestartGame: end")));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "RestartGame: end"));
}

TEST_F(GameRestarterTest, ASecondRestartWhileOneRunsIsRefusedAndNotCounted)
{
    GameRestarter::SetStep(GameRestarter::Step::ClearAssetLoaderCache, [] { Note("asset cache cleared"); });
    const int callsBefore = GameRestarter::RestartCalls();
    auto first = GameRestarter::RestartGame(false);

    TestSupport::LogCapture log;
    // Passing true asks for the debug step, which the first call did not. The refused call
    // completes at once, without a frame.
    auto second = GameRestarter::RestartGame(true);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(GameRestarter::RestartCalls(), callsBefore + 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "RestartGame: stop because isRestarting=True (restartCalls=" +
                                                           std::to_string(callsBefore + 1) + ")"));
    // The debug step comes before the refusal; the battle and speech steps, not filled, create nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("asset cache cleared"));

    RunUntilDone(first);
    EXPECT_THAT(TakeJournal(), ElementsAre("empty built", "main built"));
}

TEST_F(GameRestarterTest, ARestartThatFailsPartWayIsLoggedAndDoesNotBlockTheNext)
{
    // A step that throws: nothing is torn down.
    SceneService::Singleton();
    // The throw comes before singletons and scenes are touched, so SceneService and the "Old"
    // scene must both survive.
    GameRestarter::SetStep(GameRestarter::Step::StopRoomsBattle, [] { throw std::runtime_error("battle stuck"); });
    {
        TestSupport::LogCapture log;
        auto restart = GameRestarter::RestartGame(false);
        RunUntilDone(restart);
        EXPECT_FALSE(GameRestarter::IsRestarting());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "RestartGame: failed"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "battle stuck"));
        EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "RestartGame: end"));
        EXPECT_TRUE(SceneService::HasSingleton());
        EXPECT_THAT(SceneNames(), ElementsAre("Old"));
    }
    // Takes the throwing step out, so that the next restart gets as far as loading scenes.
    GameRestarter::SetStep(GameRestarter::Step::StopRoomsBattle, nullptr);

    // A main scene that does not load.
    runtime->Scenes().RegisterResource("Main", "Scenes/NoSuchScene");
    {
        TestSupport::LogCapture log;
        auto restart = GameRestarter::RestartGame(false);
        RunUntilDone(restart);
        // The flag must drop on this path too; if it stayed up, the restart below would be
        // refused.
        EXPECT_FALSE(GameRestarter::IsRestarting());
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "RestartGame: the scene 'Main' did not load"));
    }

    // The next restart goes through.
    runtime->Scenes().RegisterBuilder("Main", [](Engine::Scene&) { Note("main built"); });
    // The failed attempt had already built the empty scene, so its entry is thrown away before the
    // restart that counts.
    TakeJournal();
    TestSupport::LogCapture log;
    auto restart = GameRestarter::RestartGame(false);
    RunUntilDone(restart);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "RestartGame: end"));
    EXPECT_THAT(TakeJournal(), ElementsAre("empty built", "main built"));
}

TEST_F(GameRestarterTest, ARestartCutShortByShutdownEndsAndClearsItsFlag)
{
    TestSupport::LogCapture log;
    auto restart = GameRestarter::RestartGame(false);
    // Shutdown comes while the empty scene is still loading. No frame runs after it, so the
    // shutdown itself has to complete the restart's task.
    runtime->Shutdown();
    ASSERT_TRUE(restart.IsCompleted());
    EXPECT_FALSE(GameRestarter::IsRestarting());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "RestartGame: the scene 'EmptyForRestartApp' did not load"));
}

TEST_F(GameRestarterTest, ASingletonMadeWhileTheGameRestartsIsReported)
{
    auto restart = GameRestarter::RestartGame(false);
    {
        TestSupport::LogCapture log;
        // The first call creates the singleton, and the warning is tied to creation during a
        // restart.
        PlainService::Singleton();
        SceneService::Singleton();
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                                 "Singleton PlainService created while the game restarts: the scenes loaded next "
                                 "will share it"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Singleton SceneService created while the game restarts"));
    }
    RunUntilDone(restart);

    // Without this the singleton made above would simply be returned, and the check for no warning
    // would prove nothing.
    ObjectSingletonsContainer::ClearAll();
    TestSupport::LogCapture log;
    PlainService::Singleton();
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
}

TEST_F(GameRestarterTest, CloseQuitsOutsideTheEditorAndTheHardRestartCloses)
{
    // One row holds the runtime settings, the text expected in the log and whether the runtime
    // should be asked to quit. In the editor a close is only logged.
    struct Case {
        bool isEditor;
        Engine::RuntimePlatform platform;
        const char* record;
        bool quits;
    };
    const Case cases[] = {
        {true, Engine::RuntimePlatform::LinuxPlayer, "Close (for editor)", false},
        {false, Engine::RuntimePlatform::LinuxPlayer, "Close (for LinuxPlayer)", true},
        {false, Engine::RuntimePlatform::Android, "Close (for Android)", true},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.record);
        Engine::RuntimeSettings settings;
        settings.isEditor = c.isEditor;
        settings.platform = c.platform;
        MakeRuntime(settings);

        TestSupport::LogCapture log;
        AppCloser::Singleton().Close();
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, std::string("[AppCloser] ") + c.record));
        EXPECT_EQ(runtime->QuitRequested(), c.quits);

        // A fresh runtime starts without a quit request, so the check below cannot pass on the one
        // left by Close above.
        MakeRuntime(settings);
        TestSupport::LogCapture restartLog;
        AppRestarter::Singleton().Restart();
        // The restart logs its own start and then the same record as Close, which shows that it
        // goes through the closer.
        EXPECT_THAT(restartLog.Messages(Engine::LogType::Log),
                    ElementsAre(HasSubstr("[AppRestarter] AppRestarter -> Restart begin"), HasSubstr(c.record)));
        EXPECT_EQ(runtime->QuitRequested(), c.quits);
    }
}
