/*
 * Runs the client's start-up against a stepped runtime and checks what it leaves behind: log
 * records, stage changes sent to the server, screen calls, dialogs and singletons. The fixture
 * gives the entry object a recording server link and recording screens before any scene is loaded.
 * A test typically sets fields on those fakes, loads the scene "Main" and steps frames until a
 * condition on the entry object, the log or a fake holds. Remake swaps the runtime in the middle
 * of a test, but the fakes and whatever they have recorded live on, so tests that loop over cases
 * clear or replace what they compare. The duration text test at the end needs no runtime.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Platform/PlatformServices.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/UI/Text.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Global/DebugConfig.h"
#include "Engine/Rendering/Screen.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"
#include "Game/Main/CutsceneBattleTestMode.h"
#include "Game/Main/GameModeScreens.h"
#include "Game/Main/GameRestarter.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/Main/Main.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterStatsInfoDialog.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/Main/GameTypes.h"
#include "Game/Main/MobileAuth.h"
#include "Game/Main/MobilePush.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/QuietQuestsController.h"
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Presentation/Messages/FlyingMessagesHook.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Preview/Simple3DView.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/MyAssert.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "Game/Model/Support/ModelFixture.h"

using namespace Game;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A singleton that the game code cannot know of, so nothing in a start-up creates it again. The
// soft restart test makes one and expects it gone, which shows that the container was really
// emptied and not just refilled.
struct Marker : ObjectSingleton<Marker> {};

// A new player whose timed fields all end far ahead, so the game events' timer sends nothing while a test runs.
PUser QuietPlayer()
{
    PUser record = TestSupport::FixtureUserRecord();
    constexpr double farAhead = 4.0e12;
    record.set_dailychestendtime(farAhead);
    record.set_shoppricesendtime(farAhead);
    record.set_shopsuppliesendtime(farAhead);
    record.set_arenadayendtime(farAhead);
    record.set_arenacompetitionendtime(farAhead);
    record.set_dailytasksendtime(farAhead);
    return record;
}

// The game server as the entry object reaches it, in place of a real one: the start-up records the errors the
// test gives (or succeeds) and makes the player the test gives, and every stage change is answered at once and
// kept. An abort of a battle is refused when the test says so.
struct FakeServer {
    // While this holds anything, initialize reports the errors, leaves the server short of
    // Initialized and makes no player. It is read at each call, so clearing it between two tries
    // lets the second one succeed.
    std::vector<GameServer::FormattedErrorText> startUpErrors;
    // Stage values in the order the requests came. Remake does not clear them, so a test comparing
    // the whole list must run a single start-up or clear it itself.
    std::vector<int> stages;
    // Counts calls to initialize, failed ones included, so one failure and one successful retry
    // give 2.
    int startUps = 0;
    // The record each successful initialize builds its User from. Left empty, initialize still
    // succeeds but sets no player, which is how the "no player model" case is made.
    std::optional<PUser> player = QuietPlayer();
    bool refuseAbort = false;
    int aborts = 0;

    // The functions capture this object by pointer, so it must outlive the link. TearDown puts the
    // earlier link back while the fixture's members still exist.
    Main::ServerLink Link()
    {
        Main::ServerLink link;
        link.initialize = [this](bool) {
            ++startUps;
            GameServer& server = GameServer::Singleton();
            // The server is emptied before the errors are added, since initialize runs again on a
            // retry and after a soft restart.
            server.Clear();
            for (const auto& error : startUpErrors) server.AddError(error);
            if (startUpErrors.empty()) server.SetCurState(GameServer::State::Initialized);
            // Needs both no errors and a player. A new User is built on every such call, so a
            // second start-up begins with a User of its own.
            if (startUpErrors.empty() && player) UserHolder::ReplaceUser(std::make_shared<User>(*player));
            server.SetProgress(1.0f, "done");
            // The task is complete when returned, so the server phase has nothing to wait for.
            // Tests that need a wait there wrap this function in their own.
            return Engine::Task<>::CompletedTask();
        };
        link.sendRequest = [this](std::shared_ptr<IRequest> request) {
            // The cast gives null for other request types, so just stage changes are kept. They
            // still fall through to the empty successful answer below.
            if (const auto* stage = dynamic_cast<const SetStageRequest*>(request.get()))
                stages.push_back(stage->ProtoData().stage());
            if (dynamic_cast<const AbortBattleRequest*>(request.get())) {
                ++aborts;
                if (refuseAbort) return Refused();
            }
            return Engine::Task<PResponse>::FromResult(PResponse{});
        };
        return link;
    }
    // The co_return after the throw is not reached, but it makes the function a coroutine. The
    // exception therefore goes into the returned task and meets the caller when it awaits the
    // answer, as a server's refusal would, and not inside the call to sendRequest.
    static Engine::Task<PResponse> Refused()
    {
        throw InvalidOperationException("the server refuses the abort");
        co_return PResponse{};
    }
};

// The game mode's screens as the entry object reaches them: every call written down in order. Scenes load as the
// runtime has them, but for those the test names missing; the room map and the global map open nothing, the map
// fails when told, and the global map waits for the test when it holds it.
struct RecordingScreens final : GameModeScreens {
    // Exact texts in call order, compared whole by the tests. One object serves the old and the
    // new entry object across a restart, so both write into the same list.
    std::vector<std::string> calls;
    std::set<std::string> missingScenes;
    bool mapFails = false;
    // When set, the next global map load takes the source out and waits on it, and later loads
    // complete at once. The test has to keep a copy of the source to end that wait.
    std::optional<Engine::TaskCompletionSource<void>> heldGlobalMap;

    Engine::Task<bool> LoadAdditiveScene(std::string name, Engine::CancellationToken token) override
    {
        calls.push_back("scene " + name);
        // The call is written down before this check, so a scene named missing still shows in the
        // list as an attempt. The runtime is not asked for it.
        if (missingScenes.contains(name)) return Engine::Task<bool>::FromResult(false);
        return GameModeScreens::LoadAdditiveScene(std::move(name), token);
    }
    Engine::Task<> DisplayCurtain(bool withAnim) override
    {
        return Note(withAnim ? "curtain shown, animated" : "curtain shown");
    }
    Engine::Task<> HideCurtain(bool withAnim) override
    {
        return Note(withAnim ? "curtain hidden, animated" : "curtain hidden");
    }
    void TryLockScreen() override { calls.push_back("lock"); }
    Engine::Task<> LoadMap(std::string map, std::string room) override
    {
        // The quotes keep empty names visible: a map opened with two empty names reads as map ''
        // ''.
        calls.push_back("map '" + map + "' '" + room + "'");
        if (mapFails) return Failing();
        return Engine::Task<>::CompletedTask();
    }
    Engine::Task<> LoadGlobalMap() override
    {
        calls.push_back("global map");
        // The exchange empties the optional as the task is handed out. That makes the hold good
        // for one call and also tells the test, through has_value(), that the mode has reached its
        // wait.
        if (heldGlobalMap) return std::exchange(heldGlobalMap, std::nullopt)->GetTask();
        return Engine::Task<>::CompletedTask();
    }

private:
    Engine::Task<> Note(std::string call)
    {
        calls.push_back(std::move(call));
        return Engine::Task<>::CompletedTask();
    }
    // A coroutine for the same reason as the server's refusal: the failure arrives on awaiting the
    // map load, not on calling it.
    static Engine::Task<> Failing()
    {
        throw InvalidOperationException("the level cannot be read");
        co_return;
    }
};

// The quests as far as the first screen asks them: whether the player may enter the location.
struct LocationQuests final : QuietQuestsController {
    // One answer for every location name. It has to be set before the mode asks, so tests install
    // the object before they load the scene.
    bool available = true;
    bool IsAwailableLocation(const std::string&) override { return available; }
};

// A stage change the server answers only after an hour on the default group's clock, as the local server's
// simulated delays do on a shorter scale: still waiting when the application quits. Tells when its frame goes.
Engine::Task<PResponse> AnswerAfterAnHour(bool& gone)
{
    // Its destructor runs when the coroutine's frame is destroyed, whether the body ended or was
    // dropped while suspended. A true flag is therefore proof that the waiting frame was released.
    // The flag is held by reference and must outlive the frame.
    struct GoneMark {
        bool& gone;
        ~GoneMark() { gone = true; }
    } mark{gone};
    auto& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::Default);
    (void)co_await group.ScheduleAsync(1h);
    co_return PResponse{};
}

// The client's start-up on the shipped content, frames stepped by hand on a virtual clock.
class MainTest : public TestSupport::RuntimeTest {
protected:
    // The base makes the runtime first. The fakes go in before any scene is loaded, and the link
    // and screens they replace are kept for TearDown.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        previousLink = Main::SetServerLink(fakeServer.Link());
        previousScreens = Main::SetScreens(screens);
        Prepare();
    }
    // The order matters: the fakes are taken out first so nothing below can reach them, the mono
    // singletons are destroyed while the runtime still exists, and the object singletons are
    // cleared once it is gone. What follows resets state that belongs to the process and would
    // otherwise carry over into the next test.
    void TearDown() override
    {
        Main::SetServerLink(previousLink);
        Main::SetScreens(previousScreens);
        MonoSingletonsContainer::DestroyAll();
        runtime.reset();
        ObjectSingletonsContainer::ClearAll();
        Logger::ResetConfiguration();
        Engine::UnobservedTaskExceptions::SetHandler(nullptr);
        // The zero phase settles whether assertions are on (its log record names
        // IsMyAssertEnabled), so the flag is put back to its usual value here.
        MyAssert::IsEnabled = true;
        // What the local-data phases set for the process.
        BattleLogic::BattleSettings::Init(nullptr);
        GameDataCsvParser::ResetQuests();
        RuntimeTest::TearDown();
    }
    void Prepare()
    {
        GameTypes::Register(*runtime);
        // Each runtime starts at the same instant of the steady clock, so measured times do not
        // depend on earlier tests or cases.
        runtime->Steady().Set(Engine::SteadyClock::TimePoint{});
    }
    // Gives a test a fresh runtime, either for the next case of a loop or for other settings. The
    // singletons of the previous run are dropped before the new runtime is made. The server link
    // and the screens stay installed, and so do the fakes' recorded calls, counters and switches,
    // which callers reset as needed.
    void Remake(Engine::RuntimeSettings settings)
    {
        MonoSingletonsContainer::DestroyAll();
        ObjectSingletonsContainer::ClearAll();
        MakeRuntime(std::move(settings));
        Prepare();
    }

    // Null until the scene is loaded and possibly again during a soft restart, hence the
    // FindMain() in front of many conditions. It searches afresh on every call because a restart
    // replaces the object, so a pointer kept from before must not be used afterwards.
    Main* FindMain() const
    {
        auto found = ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Main>();
        return found.empty() ? nullptr : found.front();
    }
    // Needs a live entry object with its loading screen. A condition that may be asked earlier
    // checks FindMain() first.
    LoadingScreen& Screen() const { return *FindMain()->loadingScreen; }

    // The condition is asked before each frame, so one that already holds costs no frame, and once
    // more after the loop, so it must have no side effects. The default limit of 300 frames at
    // 1/60 s is five seconds of game time, and 600 is ten. A failed assertion here returns from
    // this function only; the calling test goes on.
    template <class Done>
    void RunUntil(Done done, int limit = 300)
    {
        for (int i = 0; i < limit && !done(); ++i) Frame(1.0f / 60.0f);
        ASSERT_TRUE(done());
    }
    // Stops when the loading is done, at which point the game mode may still be running. Tests
    // that look at the first screen wait for IsModeDone as well.
    void StartUp()
    {
        runtime->Scenes().LoadScene("Main");
        RunUntil([this] { return FindMain() && FindMain()->IsStartUpDone(); });
    }
    // No frame is stepped between the two notifications, so the pause measured by the entry object
    // is exactly the given length. The tests of the ten second limit rely on that.
    void PauseFor(Engine::SteadyClock::Duration length)
    {
        runtime->NotifyPause(true);
        runtime->Steady().Advance(length);
        runtime->NotifyPause(false);
    }
    // Counts records holding the text, whatever their level, and a record counts once however
    // often the text occurs in it. The match is a plain substring: "curPhaseIndex=1" would also
    // count a record with "curPhaseIndex=12".
    static std::size_t Count(const TestSupport::LogCapture& log, const std::string& part)
    {
        std::size_t count = 0;
        for (const auto& record : log.records)
            if (record.message.find(part) != std::string::npos) ++count;
        return count;
    }

    // Runs the start-up and the game mode to its end.
    void StartUpAndMode()
    {
        runtime->Scenes().LoadScene("Main");
        RunUntil([this] { return FindMain() && FindMain()->IsModeDone(); }, 600);
    }
    // Unlike Count, keeps to one log level and returns the records in log order, so a test can
    // check their wording and sequence as well as their number.
    std::vector<std::string> Lines(const TestSupport::LogCapture& log, Engine::LogType type, const std::string& part)
    {
        std::vector<std::string> lines;
        for (const auto& record : log.Messages(type))
            if (record.find(part) != std::string::npos) lines.push_back(record);
        return lines;
    }

    // Declared ahead of the other members here, so the shipped content is in place before they are
    // built and stays until they are gone.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    FakeServer fakeServer;
    Main::ServerLink previousLink;
    // Shared with the entry object's code through SetScreens; the fixture keeps its own pointer to
    // read the calls and set the switches.
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    std::shared_ptr<GameModeScreens> previousScreens;
};

} // namespace

// The shell's records are compared as one complete sequence, so an added, missing or reordered
// record at the Log level fails the test, not just a wrong text.
TEST_F(MainTest, TheStartUpRunsItsPhasesOnTheLoadingScreenAndFinishes)
{
    TestSupport::LogCapture log;
    StartUp();
    RunUntil([this] { return FindMain()->IsModeDone(); });
    std::vector<std::string> shell;
    // Searching backwards from position 0 can match at the start alone, so this keeps records that
    // begin with one of the two prefixes.
    for (const auto& record : log.Messages(Engine::LogType::Log))
        if (record.rfind("[Main]", 0) == 0 || record.rfind("[LoadingScreen]", 0) == 0) shell.push_back(record);
    const Translator& translator = Translator::Singleton();
    // Takes the expected phase text from the translator, so the test ties each index to its
    // translation key and not to a wording. phase(3, "loading_screen_phase_local_data") looks for
    // curPhaseIndex=3 followed by that key's text in quotes.
    const auto phase = [&](int index, std::string_view key) {
        return HasSubstr(
            fmt::format("curPhaseIndex={}, phase=[LoadingScreen.Phase: Text='{}']", index, translator.Translate(key)));
    };
    // The zero phase reads the logging configuration: the records of the shell start with it.
    std::vector<::testing::Matcher<std::string>> expected{
        HasSubstr("ZeroPhase: done, IsMyAssertEnabled=True, ServerMode=Local"),
        phase(1, "loading_screen_phase_check_internet"),
        phase(2, "for_local_mode"),
        phase(3, "loading_screen_phase_local_data"),
        phase(4, "loading_screen_phase_google_service_init"),
        HasSubstr("Main -> Google Service Initializing..."),
        HasSubstr("Main -> Google Service IsInitializedOrError"),
        phase(5, "loading_screen_phase_server"),
        HasSubstr("GameServer await end, IsLocalMode=True"),
        phase(6, "loading_screen_phase_mobile_notification"),
        HasSubstr("Main -> Mobile Notifications Initializing..."),
        HasSubstr("Main -> Mobile Notifications IsInitializedOrError")};
    // The downloads: the common groups, the intro's and the first city's.
    for (int index = 7; index <= 15; ++index)
        expected.push_back(HasSubstr(fmt::format("curPhaseIndex={}, phase=[LoadingScreen.Phase: Text=", index)));
    // The two last phases come first, then the records of leaving the loading screen, choosing the
    // mode and opening the first screen. All of them are substring matchers of one type, which
    // lets the list stand in the loop as it is.
    for (const auto& rest :
         {phase(16, "loading_screen_phase_onyra_skills"), phase(17, "loading_screen_phase_finish_staff"),
          HasSubstr("Main -> FloorTouchController Initialized"), HasSubstr("DisplayAndRun isAllCompleted"),
          HasSubstr("Main -> RunMode, mode:Default"), HasSubstr("Stage - FirstBattle; user.MapLevel = "),
          HasSubstr("main: <= FinishGlobalMap")})
        expected.push_back(rest);
    EXPECT_THAT(shell, ::testing::ElementsAreArray(expected));
    // The exact list also shows that no stage was sent twice and that no others were sent on the
    // way.
    EXPECT_THAT(fakeServer.stages, ElementsAre(PStage_FirstGameEnterApp, PStage_StartMobileNotificationsPhase,
                                               PStage_StartLoadResourcesForIntro, PStage_StartFinishStaffPhase));
    // The local data: the fighters' start positions, and in local mode the local quest definitions.
    ASSERT_TRUE(BattleLogic::BattleSettings::FightersPositions());
    EXPECT_FALSE(BattleLogic::BattleSettings::FightersPositions()->Player.empty());
    EXPECT_TRUE(GameDataCsvParser::LoadedQuests());
    EXPECT_TRUE(Patrol::PatrolGenerate::IsInit());
    // And the description files of the card dialogs.
    EXPECT_TRUE(UIDescriptionsManager::Singleton().IsInitialized());
    EXPECT_GT(UIDescriptionsManager::Singleton().PetAbilityUIDescriptionBank().Count(), 0);
    EXPECT_EQ(FindMain()->localDataPhase_NormalizedProgressRP->Value(), 1.0f);
    EXPECT_TRUE(MobilePush::Singleton().Backend());
    EXPECT_FALSE(MobileAuth::Singleton().MarketUser()); // the stand-in's default: nobody signed in
    // A finished loading screen is switched off, not destroyed, which is why Screen() can still
    // reach it here.
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
    EXPECT_EQ(Screen().earlyAccessText->GetText(), "Ранний доступ, версия 1.0");
    EXPECT_TRUE(FindMain()->canvas);
    // The asset loaders reach the server's blocker and window.
    EXPECT_EQ(&AssetLoaderUi::Singleton().InfoWindow(), &GameServer::Singleton().SimpleInfoWindow());
    EXPECT_EQ(&AssetLoaderUi::Singleton().GlobalBlockingUI(), &GameServer::Singleton().GlobalBlockingUI());
    // Warnings are left out of this check on purpose of scope: a normal start-up has to be free of
    // errors and exceptions, and nothing is said here about warnings.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

// The UI modes' texts fly from views made ahead, the preview's scene waits hidden beside the main one, and the
// cutscenes' test start has its battle.
TEST_F(MainTest, TheStartUpReadiesTheFloatingTextsThePreviewAndTheCutscenesTestBattle)
{
    StartUp();
    RunUntil([this] { return FindMain()->IsModeDone(); });
    // The cast looks at the concrete type, so it fails if some other hook were still in place when
    // the start-up ends.
    EXPECT_NE(dynamic_cast<Presentation::Messages::FlyingMessagesHook*>(&UIModeHooks::FlyingMessages()), nullptr);
    ASSERT_TRUE(Presentation::Messages::FlyingMessagesManager::HasSingleton());
    // Equality checks two things at once: the views were made ahead, and none of them is in use at
    // the end of the start-up.
    EXPECT_EQ(Presentation::Messages::FlyingMessagesManager::Singleton().FreeCount(), Main::FlyingMessagesPrewarmCount);
    // The search has to include disabled objects, because the preview is expected to be inactive.
    const auto previews = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Presentation::Preview::Simple3DView>();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(previews.front()->GetGameObject().ActiveSelf());
    // The cutscenes' conversations go to the quest conversations, their test battle to the battle performer.
    auto* services = dynamic_cast<Quests::QuestCutsceneServices*>(
        &Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Services());
    ASSERT_NE(services, nullptr);
    // The services form a chain: the outer object is the one for quest conversations, and what it
    // passes on is found behind Rest().
    EXPECT_NE(dynamic_cast<CutsceneBattleTestMode*>(&services->Rest()), nullptr);
}

TEST_F(MainTest, TheMainUIShowsTheItemHintOfAResourceAboveTheDialogs)
{
    StartUp();
    auto* container = MainUISingleton::GetItemHintsContainer();
    ASSERT_NE(container, nullptr);
    Simple1ItemHint* hint = container->GetSimple1ItemHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    auto& ui = MainUISingleton::Component();
    // The hint needs some rectangle on the screen to be placed against. The dialogs' layer serves
    // as one and is not itself under test.
    const Engine::Ref<Engine::RectTransform> item(
        ui.GetParts().dialogs->GetGameObject().GetComponent<Engine::RectTransform>());
    ASSERT_TRUE(MainUISingleton::TryShowItemHint("rs_gold", item, 0, 0, false, false));
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->CurElements()->TitleText()->GetText(), "Монеты");
    // Among siblings a later one is drawn over an earlier one, so the greater index is what puts
    // the hint above the overlay dialogs.
    EXPECT_GT(container->GetTransform().GetSiblingIndex(), ui.GetParts().overlayDialogs->GetSiblingIndex());
}

// The card dialogs wait hidden in the main UI for their holders, beside the special card's item hint.
TEST_F(MainTest, TheMainUIHoldsTheCardDialogsAndTheSpecialCardHint)
{
    StartUp();
    // The dialogs must be reachable through their singletons although their objects are inactive;
    // otherwise a holder could not open them.
    EXPECT_FALSE(Dialogs::SkillDialogScriptSingleton::Component().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Dialogs::AbilityInfoDialogSingleton::Component().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Dialogs::CharacterStatsInfoDialogSingleton::Component().GetGameObject().ActiveSelf());
    // The hint's texts need the player, which the fake server's start-up leaves out.
    auto* container = MainUISingleton::GetItemHintsContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->GetOnyraSkillHint(), nullptr);
}

// The main scene's message box is the game server's window from the zero phase on: the start-up's checks show in it.
TEST_F(MainTest, OnAWideScreenTheStartUpShowsTheOrientationErrorInTheScenesBox)
{
    // The resolution belongs to the process, so the destructor restores it even when a fatal
    // assertion leaves the test early. It must be set before StartUp, since the orientation is
    // checked on the way; 1920 by 1080 is wider than high and so counts as wrong.
    struct WideScreen {
        WideScreen() { Engine::Screen::SetResolution(1920, 1080); }
        ~WideScreen() { Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight); }
    } wide;
    // That this returns with its condition met shows that the orientation error is reported
    // without stopping the start-up.
    StartUp();
    ASSERT_TRUE(SimpleInfoWindowSingleton::HasComponent());
    SceneSimpleInfoWindow& box = SimpleInfoWindowSingleton::Component();
    // The window is asked through the server while the text is read from the scene's box. Both
    // agreeing shows that they are one and the same window.
    EXPECT_TRUE(GameServer::Singleton().SimpleInfoWindow().IsShown());
    ASSERT_NE(box.CurrentModel(), nullptr);
    EXPECT_EQ(box.CurrentModel()->Title, "<color=red>Error</color>");
    EXPECT_EQ(box.CurrentCommonElements()->MessageText()->GetText(),
              "<color=red>Wrong screen aspect ratio. Need portrait orientation.</color>");
    EXPECT_EQ(box.CurrentCommonElements()
                  ->GetButtons(CommonElements::ButtonType::No, CommonElements::ButtonSubType::Default)
                  .cur.ButtonText->GetText(),
              "Закрыть");
}

// The client's scripted session ends the run beside the loading screen's last phase, which may still be waiting
// for an answer then: its coroutines, and the entry object and loading screen they hold, must go with the run.
TEST_F(MainTest, QuittingWhileAPhaseAwaitsAnAnswerLeavesNothingOfTheStartUpBehind)
{
    bool answerAsked = false;
    bool answerGone = false;
    Main::ServerLink link = fakeServer.Link();
    // The original function is captured by value under another name, so the remaining requests are
    // still answered and recorded by the fake. The held stage is not recorded, because it does not
    // reach the fake.
    link.sendRequest = [answerAtOnce = link.sendRequest, &answerAsked, &answerGone](std::shared_ptr<IRequest> request) {
        const auto* stage = dynamic_cast<const SetStageRequest*>(request.get());
        if (stage && stage->ProtoData().stage() == PStage_StartLoadResourcesForIntro) {
            answerAsked = true;
            return AnswerAfterAnHour(answerGone);
        }
        return answerAtOnce(std::move(request));
    };
    Main::SetServerLink(link);
    runtime->Scenes().LoadScene("Main");
    RunUntil([&] { return answerAsked; });
    // One more frame after the request was sent, so the phase is well inside its wait before the
    // checks.
    Frame(1.0f / 60.0f);
    ASSERT_FALSE(answerGone);
    ASSERT_FALSE(FindMain()->IsInitializedFinish());
    // Weak pointers keep nothing alive. Either one still valid after the shutdown would mean that
    // something, such as a suspended coroutine, holds on to the object.
    const std::weak_ptr<Engine::Object> main = FindMain()->shared_from_this();
    const std::weak_ptr<Engine::Object> screen = Screen().shared_from_this();

    // The clock has not come near the hour, so the answer cannot have arrived: the frame can go
    // only by being destroyed while suspended.
    Engine::Application::Quit();
    runtime->Shutdown();
    EXPECT_TRUE(answerGone);
    EXPECT_TRUE(main.expired());
    EXPECT_TRUE(screen.expired());
}

TEST_F(MainTest, WithoutNetworkTheCheckFailsWithTheNetworkMessageAndTryAgainGoesOn)
{
    // Set before the scene is loaded, since the network is checked in the first phase after the
    // zero phase.
    runtime->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    TestSupport::LogCapture log;
    runtime->Scenes().LoadScene("Main");
    RunUntil([this] { return FindMain()->loadingScreen->tryAgainButton->GetGameObject().ActiveSelf(); });
    Frame();
    LoadingScreen& screen = Screen();
    EXPECT_EQ(screen.progressPhaseErrorText->GetText(),
              "Нет подключения к сети\nПроверьте подключение к интернету и попробуйте ещё раз.");
    EXPECT_EQ(screen.tryAgainButtonText->GetText(), "Повторить");
    EXPECT_TRUE(screen.noInternetErrorIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.progressbarText->GetText(), "0%");
    // Idle frames with the network still away: the screen has to stay on the error and not go on
    // by itself.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(FindMain()->IsInitializedFinish());

    // The network must be back before the click, because the click runs the check again at once or
    // soon after. A mobile data connection is enough.
    runtime->SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    screen.tryAgainButton->Click();
    RunUntil([this] { return FindMain()->IsInitializedFinish(); });
    // The two counts together show how a retry works: the zero phase ran once in the whole test,
    // and the second pass over the phases skipped it as completed.
    EXPECT_EQ(Count(log, "ZeroPhase: done"), 1u);
    EXPECT_EQ(Count(log, "skip phase action, because already in completed, curPhaseIndex=0"), 1u);
}

TEST_F(MainTest, AServerErrorShowsEveryErrorsTextAndTryAgainRunsTheServerPhaseAgain)
{
    // Each error carries two texts, so two errors become four lines on the screen, joined by line
    // breaks in the order they were added.
    fakeServer.startUpErrors = {{PErrorType_Other, PErrorActionType_None, "Сервер недоступен", "Попробуйте позже"},
                                {PErrorType_Other, PErrorActionType_None, "second", "error"}};
    TestSupport::LogCapture log;
    runtime->Scenes().LoadScene("Main");
    RunUntil([this] { return FindMain() && Screen().tryAgainButton->GetGameObject().ActiveSelf(); });
    Frame();
    EXPECT_EQ(Screen().progressPhaseErrorText->GetText(), "Сервер недоступен\nПопробуйте позже\nsecond\nerror");
    EXPECT_EQ(Screen().tryAgainButtonText->GetText(), "Повторить");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "server has errors:\nСервер недоступен\nПопробуйте позже\nsecond"));
    // The first stage change belongs after a successful server start-up, so a failed one must not
    // have sent any.
    EXPECT_TRUE(fakeServer.stages.empty());

    // Cleared before the click, because the retry reads the list when it calls initialize.
    fakeServer.startUpErrors.clear();
    Screen().tryAgainButton->Click();
    RunUntil([this] { return FindMain()->IsInitializedFinish(); });
    // Two calls are the failure and the retry. The four stages below are those of one complete
    // start-up, so the failed try added none.
    EXPECT_EQ(fakeServer.startUps, 2);
    EXPECT_EQ(fakeServer.stages.size(), 4u);
}

TEST_F(MainTest, ABadProtocolVersionOffersTheStorePageInPlaceOfTryAgain)
{
    // The version error is mixed with an ordinary one to show that a single version error is
    // enough to change the button.
    fakeServer.startUpErrors = {{PErrorType_BadProtoVersion, PErrorActionType_None, "old", "version"},
                                {PErrorType_Other, PErrorActionType_None, "other", "error"}};
    std::vector<std::string> opened;
    // Catches the address in place of opening it. The handler refers to a local vector, so the
    // previous handler is put back before the test ends.
    auto previousHandler = Engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    runtime->Scenes().LoadScene("Main");
    RunUntil([this] { return FindMain() && Screen().tryAgainButton->GetGameObject().ActiveSelf(); });
    Frame();
    EXPECT_EQ(Screen().tryAgainButtonText->GetText(), "Обновить игру");
    Screen().tryAgainButton->Click();
    for (int i = 0; i < 10; ++i) Frame();
    // One opened page and still one server start-up: this button leaves for the store and does not
    // retry. The ten frames before give a wrong retry time to show.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(fakeServer.startUps, 1);
    Engine::Application::SetUrlHandler(previousHandler);
}

TEST_F(MainTest, AResumeRestartsOnlyAfterMoreThanTenSecondsAndOnlyOnceTheStartUpHasFinished)
{
    StartUp();
    // The counter is not reset between restarts or tests, so everything below is compared with its
    // value here.
    const int calls = GameRestarter::RestartCalls();
    {
        TestSupport::LogCapture log;
        // Exactly ten seconds is not yet enough. With the pause of 10.001 s further down this
        // fixes the limit as strictly more than ten seconds.
        PauseFor(10s);
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "main: OnApplicationPause, pauseStatus=True"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "main: deltaTime=00:00:10"));
        EXPECT_EQ(GameRestarter::RestartCalls(), calls);
        // The remembered pause is dropped on resuming, so a later resume cannot be measured from
        // it.
        EXPECT_FALSE(FindMain()->IsPauseRemembered());
    }
    {
        // A resume with no pause before it does nothing.
        TestSupport::LogCapture log;
        // An hour would be far over the limit if the earlier pause were still remembered, so the
        // absence of a time record shows that nothing was measured.
        runtime->Steady().Advance(1h);
        runtime->NotifyPause(false);
        EXPECT_FALSE(log.Contains(Engine::LogType::Log, "deltaTime"));
        EXPECT_EQ(GameRestarter::RestartCalls(), calls);
    }
    {
        TestSupport::LogCapture log;
        PauseFor(10s + 1ms);
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "main: deltaTime=00:00:10.0010000"));
        EXPECT_EQ(GameRestarter::RestartCalls(), calls + 1);
        EXPECT_TRUE(GameRestarter::IsRestarting());
    }
    // Lets the restart finish before the test ends, so TearDown does not take the runtime apart in
    // the middle of one.
    RunUntil([] { return !GameRestarter::IsRestarting(); });
}

TEST_F(MainTest, APauseDuringTheLoadingPhasesDoesNotRestart)
{
    runtime->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    runtime->Scenes().LoadScene("Main");
    // Without a network the start-up stays at its check, so it is certain to be unfinished when
    // the pause comes.
    for (int i = 0; i < 20; ++i) Frame();
    const int calls = GameRestarter::RestartCalls();
    TestSupport::LogCapture log;
    PauseFor(1h);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "main: not RestartGame because not finish Main.initialization"));
    EXPECT_EQ(GameRestarter::RestartCalls(), calls);
}

TEST_F(MainTest, ASoftRestartRunsTheStartUpAgainWithFreshSingletonsAndOneLoadingRun)
{
    StartUp();
    // Unlike a plain pointer, this reference can be tested after its object is destroyed; it then
    // reads as false.
    Engine::Ref<Main> firstMain(FindMain());
    Marker::Singleton();
    ASSERT_NE(Translator::TryGetSinglton(), nullptr);
    ASSERT_NE(DebugConfig::TryGetSinglton(), nullptr);

    // The capture begins after the first start-up, so the counts below belong to the restart
    // alone.
    TestSupport::LogCapture log;
    PauseFor(11s);
    // The order of the conditions matters: until the restart is over, the entry object found may
    // be the old one, whose start-up is already done.
    RunUntil([&] { return !GameRestarter::IsRestarting() && FindMain() && FindMain()->IsStartUpDone(); });

    EXPECT_FALSE(firstMain);
    EXPECT_EQ(Marker::TryGetSinglton(), nullptr);
    EXPECT_NE(Translator::TryGetSinglton(), nullptr);
    EXPECT_EQ(Translator::Singleton().Lang(), "RU");
    EXPECT_NE(DebugConfig::TryGetSinglton(), nullptr);
    EXPECT_EQ(ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Main>().size(), 1u);
    EXPECT_EQ(ApplicationExtension::FindObjectsOfTypeIncludingDisabled<LoadingScreen>().size(), 1u);
    EXPECT_EQ(Count(log, "DisplayAndRun begin, isTryAgain=False"), 1u);
    EXPECT_EQ(Count(log, "DisplayAndRun isAllCompleted"), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "RestartGame: end"));
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "created while the game restarts"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{});
}

// A soft restart while the start-up waits at one of its awaits, the wait ending only after the restart: what the
// wait resumes must touch nothing the restart freed (the sanitizer build aborts on a read of freed memory), and
// the new start-up finishes once beside it.
TEST_F(MainTest, ASoftRestartAtAnyAwaitOfTheStartUpResumesNothingIntoFreedObjects)
{
    // Names the wait the test itself keeps open. None means that the start-up waits there on its
    // own and the test just strikes at that moment.
    enum class Hold { None, SignIn, ServerStartUp, Stage };
    struct Case {
        const char* name;
        // The start-up waits there once this record is written.
        std::string waiting;
        Hold hold;
        PStage stage = PStage_Init;
    };
    // Each row restarts the game at another wait. In "server start-up", the record of phase 5
    // tells that the phase has begun; its call to initialize is then held until the new start-up
    // has been running for a while.
    const std::vector<Case> cases{
        {"sign-in", "Main -> Google Service Initializing...", Hold::SignIn},
        {"visual delay after a phase", "Main -> Google Service IsInitializedOrError", Hold::None},
        {"server start-up", "curPhaseIndex=5", Hold::ServerStartUp},
        {"first stage answer", "GameServer await end", Hold::Stage, PStage_FirstGameEnterApp},
        {"notification stage answer", "Main -> Mobile Notifications Initializing...", Hold::Stage,
         PStage_StartMobileNotificationsPhase},
        {"notification permission", "RequestPermission", Hold::None},
        {"last stage answer", "RequestPermission", Hold::Stage, PStage_StartLoadResourcesForIntro},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remake({});
        Engine::TaskCompletionSource<void> held;
        // True until the first matching call takes it. The first start-up is therefore held, and
        // the one after the restart is answered normally.
        bool holding = c.hold != Hold::None;
        Main::ServerLink link = fakeServer.Link();
        if (c.hold == Hold::ServerStartUp) {
            link.initialize = [initialize = link.initialize, &held, &holding](bool local) -> Engine::Task<> {
                if (!std::exchange(holding, false)) return initialize(local);
                // The inner coroutine receives what it needs as parameters, not as captures.
                // Captures live in the lambda object, a temporary that is gone once this statement
                // ends, while parameters are moved into the coroutine's frame and last through its
                // waits.
                return
                    [](Engine::Task<> wait, std::function<Engine::Task<>(bool)> then, bool isLocal) -> Engine::Task<> {
                        co_await wait;
                        co_await then(isLocal);
                    }(held.GetTask(), initialize, local);
            };
        }
        if (c.hold == Hold::Stage) {
            link.sendRequest = [send = link.sendRequest, &held, &holding,
                                stage = c.stage](std::shared_ptr<IRequest> request) -> Engine::Task<PResponse> {
                const auto* change = dynamic_cast<const SetStageRequest*>(request.get());
                // The exchange stands last so that it runs for the awaited stage alone. Placed
                // earlier, the first unrelated request would use up the hold and nothing would
                // wait.
                if (!change || change->ProtoData().stage() != stage || !std::exchange(holding, false))
                    return send(std::move(request));
                // Again the wait is passed as a parameter, for the same lifetime reason. The
                // answer is made here, so this request does not appear among the fake's stages.
                return [](Engine::Task<> wait) -> Engine::Task<PResponse> {
                    co_await wait;
                    co_return PResponse{};
                }(held.GetTask());
            };
        }
        Main::SetServerLink(link);
        if (c.hold == Hold::SignIn) runtime->Platform().gameService.SetAnswers(false);

        TestSupport::LogCapture log;
        runtime->Scenes().LoadScene("Main");
        // Steps until the record of this case's wait appears. The check after it makes sure that
        // the restart really falls inside the start-up.
        RunUntil([&] { return log.Contains(Engine::LogType::Log, c.waiting); });
        ASSERT_FALSE(FindMain()->IsInitializedFinish());
        const std::weak_ptr<Engine::Object> firstMain = FindMain()->shared_from_this();

        // The task is let go, not awaited; the frames stepped below carry the restart forward.
        GameRestarter::RestartGame(false).Forget();
        // The new start-up goes its way; a wait held for the first one holds only that one.
        for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
        // The held source plays no part in sign-in, so ending it would not help here. The clock is
        // moved on by 31 seconds instead, to get past a sign-in that gives no answer.
        if (c.hold == Hold::SignIn) runtime->Steady().Advance(std::chrono::seconds(31));
        // Ends the first start-up's wait only now, well after the restart has begun. In the
        // sign-in and None cases nobody awaits this source, and completing it changes nothing.
        held.TrySetResult();
        RunUntil([&] { return !GameRestarter::IsRestarting() && FindMain() && FindMain()->IsStartUpDone(); });
        // Gives whatever was resumed time to do something wrong before the checks.
        for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);

        EXPECT_TRUE(firstMain.expired());
        EXPECT_EQ(ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Main>().size(), 1u);
        // The capture covers both start-ups, so a single record means that the interrupted one did
        // not get as far as running the mode.
        EXPECT_EQ(Count(log, "Main -> RunMode, mode:Default"), 1u);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
        EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{});
        runtime->Platform().gameService.SetAnswers(true);
    }
}

TEST_F(MainTest, TheVersionLineNamesTheVersionWithDebugInformationOnDebugDevices)
{
    TestSupport::LogCapture log;
    // No scene has been loaded, so there is no translator yet: the text falls back to a fixed line
    // and the lack is logged as an error.
    EXPECT_EQ(Main::GetEarlyAccessText(), "(Err) EarlyAccess v.1.0");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null translator"));

    Translator::Singleton().Init("RU");
    EXPECT_EQ(Main::GetEarlyAccessText(), "Ранний доступ, версия 1.0");

    Engine::RuntimeSettings development;
    development.isDevelopmentBuild = true;
    // The build kind is a runtime setting, so it takes a new runtime. Remake clears the object
    // singletons too, which is why the translator is set up again below.
    Remake(development);
    Translator::Singleton().Init("RU");
    EXPECT_EQ(Main::GetEarlyAccessText(),
              "Ранний доступ, версия 1.0 (" + GameConfig::Singleton().debugVersionInfo + ")");
}

// The finishing phase readies the services in its order and marks the start-up finished before the quests start.
TEST_F(MainTest, TheFinishingPhaseSetsItsProgressInOrderAndMarksTheStartUpFinished)
{
    PUser record = QuietPlayer();
    record.set_stage(PStage_Init);
    fakeServer.player = record;
    std::vector<float> progress;
    TestSupport::LogCapture log;
    runtime->Scenes().LoadScene("Main");
    // Subscribed straight after loading and before any frame, so none of the phase's values is
    // missed. The subscription is kept in a variable for as long as the values are wanted.
    const Engine::Subscription watch =
        FindMain()->finishStaffPhase_NormalizedProgressRP->Subscribe([&](float value) { progress.push_back(value); });
    RunUntil([this] { return FindMain()->IsModeDone(); }, 600);
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.3f, 0.6f, 1.0f));
    EXPECT_THAT(fakeServer.stages, ElementsAre(PStage_FirstGameEnterApp, PStage_StartMobileNotificationsPhase,
                                               PStage_StartLoadResourcesForIntro, PStage_StartFinishStaffPhase));
    EXPECT_TRUE(FindMain()->IsInitializedFinish());
    EXPECT_EQ(Count(log, "Main -> FloorTouchController Initialized"), 1u);
    // The tutorial is installed and took over the stage; the entry object's canvas is hidden.
    EXPECT_EQ(&GameControllers::Tutorial(), &Tutorial::TutorialController::Singleton());
    // This stage was set by the tutorial and is not among the recorded requests above, whose last
    // entry is the start of the same phase.
    EXPECT_EQ(Tutorial::TutorialController::Singleton().CurrentStage(), PStage_EndFinishStaffPhase);
    EXPECT_FALSE(FindMain()->canvas->GetGameObject().ActiveSelf());
    // The waiting view's text says the local mode.
    const auto* waiting =
        FindMain()->mainUI->GetLoadingView()->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    ASSERT_NE(waiting, nullptr);
    EXPECT_THAT(waiting->GetText(), ::testing::EndsWith(" (LOCAL)"));
}

// A player's special cards are loaded once each and given back; one the catalogue lacks is said and skipped.
TEST_F(MainTest, ThePreloadLoadsEachSpecialCardOnceAndSkipsOneWithoutAnEffect)
{
    // progress lists the values the phase sets, in order. With n cards it rises by 1/n per card,
    // so three cards give 0, 1/3, 2/3, 1; no cards go straight from 0 to 1. A card without an
    // effect still counts as a step, and missing is the number of such cards.
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
        std::vector<float> progress;
        std::size_t missing;
    };
    const std::vector<Case> cases{
        {"none", {}, {0.0f, 1.0f}, 0},
        {"one", {"oc_rage"}, {0.0f, 1.0f}, 0},
        {"three", {"oc_rage", "oc_healing", "oc_first_aid"}, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}, 0},
        {"one without an effect", {"oc_rage", "oc_unshipped", "oc_healing"}, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remake({});
        // The design data with one more card, one the catalogue has no effect for.
        PGameDictionary design = GameDataCsvParser::Parse().dictionary;
        // A copy of an existing card's configuration with just the kind changed, so the card is
        // valid in the design data and differs from the others only in having no effect in the
        // catalogue.
        POnyraSkillConfig unshipped = design.onyraskillconfigs(0);
        unshipped.set_kind("oc_unshipped");
        *design.add_onyraskillconfigs() = unshipped;
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(std::move(design)));
        PUser record = QuietPlayer();
        for (const std::string& kind : c.kinds) {
            PBaseCard* card = record.add_skills();
            card->set_type(PBaseCardType_OnyraCard);
            card->set_kind(kind);
            card->set_level(1);
            card->mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
        }
        // The phase is called directly with no scene loaded, so the test supplies the player and
        // the translator that a start-up would have provided.
        UserHolder::ReplaceUser(std::make_shared<User>(record));
        Translator::Singleton().Init("RU");
        // Starts at 0.5, a value none of the cases expects, so the phase's first 0 is a real
        // change. The list is cleared after subscribing, so nothing delivered by the subscription
        // itself is counted.
        auto progress = std::make_shared<Engine::ReactiveProperty<float>>(0.5f);
        std::vector<float> shown;
        const Engine::Subscription watch = progress->Subscribe([&](float value) { shown.push_back(value); });
        shown.clear();
        TestSupport::LogCapture log;
        auto task = Main::PreloadOnyraSkillsPhase(progress);
        RunUntil([&] { return task.IsCompleted(); }, 600);
        // Takes the result of the finished task, so an exception from the phase fails the test
        // here and does not go unnoticed.
        task.GetResult();
        // Fatal on purpose, since the loop below uses one index for both lists. The values are
        // compared with float tolerance because thirds are not exact.
        ASSERT_EQ(shown.size(), c.progress.size());
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_FLOAT_EQ(shown[i], c.progress[i]);
        const auto errors = Lines(log, Engine::LogType::Error, "PreloadOnyraSkillsPhase");
        ASSERT_EQ(errors.size(), c.missing);
        if (c.missing) {
            EXPECT_THAT(errors.front(), HasSubstr("'oc_unshipped'"));
        }
        // Every effect loaded is free again, one per kind.
        const auto& pool = Playables::OnyraCardEffectPoolSingleton::Component();
        EXPECT_TRUE(pool.InUseEffects().empty());
        // In the last case three kinds less one missing leave two free effects.
        EXPECT_EQ(pool.FreeEffects().size(), c.kinds.size() - c.missing);
        UserHolder::ResetUser();
    }
}

// With the mode chosen by hand nothing runs until a mode button is pressed; a second press runs nothing more.
TEST_F(MainTest, AModeChosenByHandRunsOnceOnTheFirstTap)
{
    // Set before the start-up, which reads it when it would otherwise run the mode by itself.
    GameConfig::Singleton().manualSelectGameMode = true;
    TestSupport::LogCapture log;
    StartUp();
    RunUntil([this] { return FindMain()->IsStartUpDone(); });
    for (int i = 0; i < 30; ++i) Frame();
    Main& main = *FindMain();
    EXPECT_EQ(Count(log, "Main -> waiting for the game mode"), 1u);
    EXPECT_TRUE(main.canvas->GetGameObject().ActiveSelf());
    EXPECT_FALSE(main.IsModeStarted());
    EXPECT_EQ(Count(log, "Main -> RunMode"), 0u);

    // Two clicks with no frame between them: the second comes while the first mode is still under
    // way. It has to be refused with a warning, not queued for later.
    main.standaloneBattleModeButton->Click();
    main.defaultModeButton->Click();
    RunUntil([&] { return main.IsModeDone(); });
    EXPECT_THAT(Lines(log, Engine::LogType::Log, "Main -> RunMode, mode:"),
                ElementsAre(HasSubstr("Main -> RunMode, mode:StandaloneBattle")));
    EXPECT_THAT(Lines(log, Engine::LogType::Warning, "Main -> RunMode"),
                ElementsAre(HasSubstr("mode:Default refused: a game mode already runs")));
    EXPECT_FALSE(main.canvas->GetGameObject().ActiveSelf());
    EXPECT_EQ(std::count(screens->calls.begin(), screens->calls.end(), "scene StandaloneBattle"), 1);
    GameConfig::Singleton().manualSelectGameMode = false;
}

// The start shows the curtain behind the loading screen, locks the screen once the loading is done, then runs
// the mode: the standalone modes load the battle scene (said by name when it is missing), a mode outside the four
// fails with its number.
TEST_F(MainTest, TheStandaloneModesLoadTheBattleSceneAndAnUnknownModeFails)
{
    struct Case {
        const char* name;
        // A plain number so that a row can hold 7, which none of the named modes has; it is cast
        // to the enum below.
        int mode;
        const char* logged;
        bool sceneMissing;
    };
    const std::vector<Case> cases{
        {"standalone battle", 1, "Main -> RunMode, mode:StandaloneBattle", false},
        {"dump", 2, "Main -> RunMode, mode:StandaloneBattleDump", false},
        {"endless", 3, "Main -> RunMode, mode:EndlessRandomBattle", false},
        {"standalone battle without its scene", 1, "Main -> RunMode, mode:StandaloneBattle", true},
        {"unknown", 7, "Main -> RunMode, mode:7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remake({});
        screens->calls.clear();
        screens->missingScenes.clear();
        if (c.sceneMissing) screens->missingScenes.insert("StandaloneBattle");
        // Set after Remake and before the scene is loaded, since the mode is picked up during the
        // start-up.
        GameConfig::SetGameMode(static_cast<GameMode>(c.mode));
        TestSupport::LogCapture log;
        StartUpAndMode();
        EXPECT_EQ(Count(log, c.logged), 1u);
        EXPECT_EQ(Count(log, "Stage - "), 0u);
        if (c.mode == 7) {
            // An unknown mode stops before it touches a scene: the curtain is not taken down, and
            // the failure shows as a logged exception.
            EXPECT_THAT(screens->calls, ElementsAre("curtain shown", "lock"));
            EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre(HasSubstr("Unexpected mode:7")));
            continue;
        }
        // The same list holds for the row with the missing scene, because the recorder writes the
        // call before it refuses it. That row differs in the logged error.
        EXPECT_THAT(screens->calls, ElementsAre("curtain shown", "lock", "curtain hidden", "scene StandaloneBattle"));
        EXPECT_FALSE(Rooms::GlobalParams::Singleton().NeedCheckMap());
        // (The start-up's checks add theirs: a release build wants the normal game.)
        if (c.sceneMissing)
            EXPECT_THAT(Lines(log, Engine::LogType::Error, "[Main]"),
                        ElementsAre(HasSubstr("Main -> RunMode: the scene 'StandaloneBattle' cannot be loaded")));
        else
            EXPECT_THAT(Lines(log, Engine::LogType::Error, "[Main]"), IsEmpty());
    }
    // The chosen mode is static and not part of the runtime, so the test sets it back for those
    // that follow.
    GameConfig::SetGameMode(GameMode::Default);
}

// The first screen by the player's stage, quests and dungeon, in the table's order.
TEST_F(MainTest, TheFirstScreenFollowsTheStageTheDungeonAndTheLocation)
{
    // The input is the stage, map level, last dungeon and the quests' answer. The outcome is the
    // log record of the branch taken, the map level afterwards and the screen calls that follow
    // the three common ones.
    struct Case {
        const char* name;
        PStage stage;
        std::string mapLevel;
        std::string lastDungeon;
        bool available;
        const char* logged;
        std::string mapLevelAfter;
        std::vector<std::string> screen;
    };
    const std::vector<std::string> map{"map '' ''"};
    const std::vector<std::string> global{"global map"};
    const std::vector<std::string> globalThenCurtain{"global map", "curtain hidden, animated"};
    // Neighbouring rows mark the borders. Stage 89 still counts as the intro and sets the level
    // back to intro_location, while PStage_IntroFinish keeps city1_loc1. Stage 161 with a last
    // dungeon opens the global map, and without one it goes by the location.
    const std::vector<Case> cases{
        {"new player", PStage_Init, "", "", true, "main: <= FinishGlobalMap", "intro_location", map},
        {"last of the intro", static_cast<PStage>(89), "city1_loc1", "", true, "main: <= FinishGlobalMap",
         "intro_location", map},
        {"intro finished", PStage_IntroFinish, "city1_loc1", "", true, "main: <= FinishGlobalMap", "city1_loc1", map},
        {"global map finished", PStage_FinishGlobalMap, "city1_loc2", "", true, "main: <= FinishGlobalMap",
         "city1_loc2", map},
        {"arena", PStage_StartArena, "city1_loc2", "", true, "main: StartArena", "city1_loc2", globalThenCurtain},
        {"in a dungeon", static_cast<PStage>(161), "city1_loc2", "dungeon1", true, "main: LastDungeon", "city1_loc2",
         globalThenCurtain},
        {"an open location", static_cast<PStage>(161), "city1_loc2", "", true, "main: IsAwailableLocation",
         "city1_loc2", map},
        {"a location the quests close", static_cast<PStage>(620), "nowhere", "", false, "main: not IsAwailableLocation",
         "nowhere", global},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remake({});
        screens->calls.clear();
        PUser record = QuietPlayer();
        record.set_stage(c.stage);
        record.set_maplevel(c.mapLevel);
        record.set_lastdungeon(c.lastDungeon);
        fakeServer.player = record;
        auto quests = std::make_shared<LocationQuests>();
        quests->available = c.available;
        // Installed after Remake, which clears singletons, and before the start-up whose mode will
        // ask it.
        GameControllers::SetQuests(quests);
        TestSupport::LogCapture log;
        StartUpAndMode();
        // The mode may count as done before its last screen call is written. An arena row waits
        // for 3 + 2 = 5 calls, so the animated hiding of the curtain is included.
        RunUntil([&] { return screens->calls.size() >= 3 + c.screen.size(); });
        EXPECT_EQ(Count(log, "Main -> RunMode, mode:Default"), 1u);
        // One such record for each run means that exactly one branch was taken.
        EXPECT_EQ(Count(log, "Stage - "), 1u);
        EXPECT_EQ(Count(log, c.logged), 1u);
        EXPECT_EQ(UserHolder::User()->MapLevel(), c.mapLevelAfter);
        std::vector<std::string> expected{"curtain shown", "lock", "scene Simple3DView"};
        expected.insert(expected.end(), c.screen.begin(), c.screen.end());
        EXPECT_EQ(screens->calls, expected);
        // Every row but the last clears the global map's check of the map.
        EXPECT_EQ(Rooms::GlobalParams::Singleton().NeedCheckMap(), !c.available);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    }
}

// What goes wrong on the way to the first screen is said, and the player is not left under the curtain.
TEST_F(MainTest, AFailureOnTheWayToTheFirstScreenIsSaidAndTakesTheCurtainDown)
{
    {
        SCOPED_TRACE("no preview scene: the first screen still comes");
        screens->missingScenes = {"Simple3DView"};
        TestSupport::LogCapture log;
        StartUpAndMode();
        EXPECT_THAT(log.Messages(Engine::LogType::Error),
                    ElementsAre(HasSubstr("the scene 'Simple3DView' cannot be loaded")));
        // The missing preview is still listed because it was asked for. The map after it shows
        // that the way to the first screen went on.
        EXPECT_THAT(screens->calls, ElementsAre("curtain shown", "lock", "scene Simple3DView", "map '' ''"));
        screens->missingScenes.clear();
    }
    {
        SCOPED_TRACE("a refused abort of a held battle: the first screen still comes");
        Remake({});
        screens->calls.clear();
        PUser record = QuietPlayer();
        // In protobuf, asking for a mutable submessage creates it. The record thus says that a
        // battle is held although its data is empty, and that is enough to trigger the abort.
        record.mutable_currentbattledata();
        fakeServer.player = record;
        fakeServer.refuseAbort = true;
        TestSupport::LogCapture log;
        StartUpAndMode();
        // One refusal is accepted and the abort is not tried again.
        EXPECT_EQ(fakeServer.aborts, 1);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "user in battle, run fix..."));
        EXPECT_THAT(log.Messages(Engine::LogType::Error),
                    ElementsAre(HasSubstr("the held battle was not aborted: the server refuses the abort")));
        EXPECT_EQ(screens->calls.back(), "map '' ''");
        fakeServer.refuseAbort = false;
    }
    {
        SCOPED_TRACE("a map that cannot be opened");
        Remake({});
        screens->calls.clear();
        fakeServer.player = QuietPlayer();
        screens->mapFails = true;
        TestSupport::LogCapture log;
        StartUpAndMode();
        // Waits for the curtain to come down, since that may happen after the mode is reported
        // done. It goes without animation here, unlike after a global map.
        RunUntil([&] { return screens->calls.back() == "curtain hidden"; });
        EXPECT_THAT(log.Messages(Engine::LogType::Error),
                    ElementsAre(HasSubstr("the first screen cannot be shown: the level cannot be read")));
        screens->mapFails = false;
    }
    {
        SCOPED_TRACE("no player model");
        Remake({});
        screens->calls.clear();
        // The server start-up still succeeds, but no player is set, so the mode finds none.
        fakeServer.player.reset();
        TestSupport::LogCapture log;
        StartUpAndMode();
        EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre(HasSubstr("no player model")));
        EXPECT_THAT(screens->calls, ElementsAre("curtain shown", "lock", "scene Simple3DView", "curtain hidden"));
        EXPECT_EQ(Count(log, "Stage - "), 0u);
    }
}

// A soft restart while the mode waits for the global map: the old mode resumes into nothing, the new one shows
// its own first screen once.
TEST_F(MainTest, ASoftRestartWhileTheModeLoadsTheGlobalMapResumesNothingOfTheOldMode)
{
    PUser record = QuietPlayer();
    record.set_stage(PStage_StartArena);
    fakeServer.player = record;
    // The source is copied before the scene is loaded, because the global map load empties the
    // optional. The copy refers to the same task, so it can end the wait later.
    screens->heldGlobalMap.emplace();
    Engine::TaskCompletionSource<void> held = *screens->heldGlobalMap;
    runtime->Scenes().LoadScene("Main");
    // An emptied optional is the sign that the first mode has called for the global map and is now
    // waiting on it.
    RunUntil([&] { return !screens->heldGlobalMap.has_value(); }, 600);
    const std::weak_ptr<Engine::Object> firstMain = FindMain()->shared_from_this();
    TestSupport::LogCapture log;
    GameRestarter::RestartGame(false).Forget();
    RunUntil([&] { return !GameRestarter::IsRestarting() && FindMain() && FindMain()->IsModeDone(); }, 600);
    // Ended only after the new mode is done, so the old wait resumes when its entry object should
    // be long gone.
    held.TrySetResult();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(firstMain.expired());
    // One global map for each of the two modes, but a single animated curtain: the old mode would
    // have hidden it as its next step, and did not get there.
    EXPECT_EQ(std::count(screens->calls.begin(), screens->calls.end(), "global map"), 2);
    EXPECT_EQ(std::count(screens->calls.begin(), screens->calls.end(), "curtain hidden, animated"), 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{});
}

// The fraction has seven digits, in units of 100 ns, and is left out when it is zero: 1 ms is
// 10,000 units and reads .0010000. Days stand before a point, so 49 hours become 2 days and 1
// hour. A negative duration gets one sign in front of the whole text.
TEST(MainDurationText, WritesHoursMinutesSecondsAndTicks)
{
    EXPECT_EQ(Main::DurationText(10s), "00:00:10");
    EXPECT_EQ(Main::DurationText(10s + 1ms), "00:00:10.0010000");
    EXPECT_EQ(Main::DurationText(3h + 4min + 5s), "03:04:05");
    EXPECT_EQ(Main::DurationText(std::chrono::hours(49)), "2.01:00:00");
    EXPECT_EQ(Main::DurationText(-1500ms), "-00:00:01.5000000");
}
