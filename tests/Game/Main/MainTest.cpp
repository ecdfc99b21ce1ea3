#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Platform/PlatformServices.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Global/DebugConfig.h"
#include "Engine/Rendering/Screen.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"
#include "Game/Main/CutsceneBattleTestMode.h"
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
#include "Game/Net/Requests/Profile/SetStageRequest.h"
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

using namespace Game;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Marker : ObjectSingleton<Marker> {};

// The game server as the entry object reaches it, in place of a real one: the start-up records the errors the
// test gives (or succeeds), and every stage change is answered at once and kept.
struct FakeServer {
    std::vector<GameServer::FormattedErrorText> startUpErrors;
    std::vector<int> stages;
    int startUps = 0;

    Main::ServerLink Link()
    {
        Main::ServerLink link;
        link.initialize = [this](bool) {
            ++startUps;
            GameServer& server = GameServer::Singleton();
            server.Clear();
            for (const auto& error : startUpErrors) server.AddError(error);
            if (startUpErrors.empty()) server.SetCurState(GameServer::State::Initialized);
            server.SetProgress(1.0f, "done");
            return Engine::Task<>::CompletedTask();
        };
        link.sendRequest = [this](std::shared_ptr<IRequest> request) {
            if (const auto* stage = dynamic_cast<const SetStageRequest*>(request.get()))
                stages.push_back(stage->ProtoData().stage());
            return Engine::Task<PResponse>::FromResult(PResponse{});
        };
        return link;
    }
};

// A stage change the server answers only after an hour on the default group's clock, as the local server's
// simulated delays do on a shorter scale: still waiting when the application quits. Tells when its frame goes.
Engine::Task<PResponse> AnswerAfterAnHour(bool& gone)
{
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
    void SetUp() override
    {
        RuntimeTest::SetUp();
        previousLink = Main::SetServerLink(fakeServer.Link());
        Prepare();
    }
    void TearDown() override
    {
        Main::SetServerLink(previousLink);
        MonoSingletonsContainer::DestroyAll();
        runtime.reset();
        ObjectSingletonsContainer::ClearAll();
        Logger::ResetConfiguration();
        Engine::UnobservedTaskExceptions::SetHandler(nullptr);
        MyAssert::IsEnabled = true;
        // What the local-data phases set for the process.
        BattleLogic::BattleSettings::Init(nullptr);
        GameDataCsvParser::ResetQuests();
        RuntimeTest::TearDown();
    }
    void Prepare()
    {
        GameTypes::Register(*runtime);
        runtime->Steady().Set(Engine::SteadyClock::TimePoint{});
    }
    void Remake(Engine::RuntimeSettings settings)
    {
        MonoSingletonsContainer::DestroyAll();
        ObjectSingletonsContainer::ClearAll();
        MakeRuntime(std::move(settings));
        Prepare();
    }

    Main* FindMain() const
    {
        auto found = ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Main>();
        return found.empty() ? nullptr : found.front();
    }
    LoadingScreen& Screen() const { return *FindMain()->loadingScreen; }

    template <class Done>
    void RunUntil(Done done, int limit = 300)
    {
        for (int i = 0; i < limit && !done(); ++i) Frame(1.0f / 60.0f);
        ASSERT_TRUE(done());
    }
    void StartUp()
    {
        runtime->Scenes().LoadScene("Main");
        RunUntil([this] { return FindMain() && FindMain()->IsInitializedFinish(); });
        Frame(); // the start routine's last frame
    }
    void PauseFor(Engine::SteadyClock::Duration length)
    {
        runtime->NotifyPause(true);
        runtime->Steady().Advance(length);
        runtime->NotifyPause(false);
    }
    static std::size_t Count(const TestSupport::LogCapture& log, const std::string& part)
    {
        std::size_t count = 0;
        for (const auto& record : log.records)
            if (record.message.find(part) != std::string::npos) ++count;
        return count;
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    FakeServer fakeServer;
    Main::ServerLink previousLink;
};

} // namespace

TEST_F(MainTest, TheStartUpRunsItsPhasesOnTheLoadingScreenAndFinishes)
{
    TestSupport::LogCapture log;
    StartUp();
    std::vector<std::string> shell;
    for (const auto& record : log.Messages(Engine::LogType::Log))
        if (record.rfind("[Main]", 0) == 0 || record.rfind("[LoadingScreen]", 0) == 0) shell.push_back(record);
    // The zero phase reads the logging configuration: the records of the shell start with it.
    EXPECT_THAT(
        shell,
        ElementsAre(HasSubstr("ZeroPhase: done, IsMyAssertEnabled=True, ServerMode=Local"),
                    HasSubstr("curPhaseIndex=1, phase=[LoadingScreen.Phase: Text='Проверка подключения к сети']"),
                    HasSubstr("curPhaseIndex=2, phase=[LoadingScreen.Phase: Text='Подготовка локального режима']"),
                    HasSubstr("curPhaseIndex=3, phase=[LoadingScreen.Phase: Text='Загрузка локальных данных']"),
                    HasSubstr("curPhaseIndex=4, phase=[LoadingScreen.Phase: Text='Вход в игровой сервис']"),
                    HasSubstr("Main -> Google Service Initializing..."),
                    HasSubstr("Main -> Google Service IsInitializedOrError"),
                    HasSubstr("curPhaseIndex=5, phase=[LoadingScreen.Phase: Text='Подключение к серверу']"),
                    HasSubstr("GameServer await end, IsLocalMode=True"),
                    HasSubstr("curPhaseIndex=6, phase=[LoadingScreen.Phase: Text='" +
                              Translator::Singleton().Translate("loading_screen_phase_mobile_notification") + "']"),
                    HasSubstr("Main -> Mobile Notifications Initializing..."),
                    HasSubstr("Main -> Mobile Notifications IsInitializedOrError"),
                    HasSubstr("DisplayAndRun isAllCompleted"),
                    HasSubstr("Main -> start-up finished; no game mode runs yet, mode:Default")));
    EXPECT_THAT(fakeServer.stages, ElementsAre(PStage_FirstGameEnterApp, PStage_StartMobileNotificationsPhase,
                                               PStage_StartLoadResourcesForIntro));
    // The local data: the fighters' start positions, and in local mode the local quest definitions.
    ASSERT_TRUE(BattleLogic::BattleSettings::FightersPositions());
    EXPECT_FALSE(BattleLogic::BattleSettings::FightersPositions()->Player.empty());
    EXPECT_TRUE(GameDataCsvParser::LoadedQuests());
    // And the description files of the card dialogs.
    EXPECT_TRUE(UIDescriptionsManager::Singleton().IsInitialized());
    EXPECT_GT(UIDescriptionsManager::Singleton().PetAbilityUIDescriptionBank().Count(), 0);
    EXPECT_EQ(FindMain()->localDataPhase_NormalizedProgressRP->Value(), 1.0f);
    EXPECT_TRUE(MobilePush::Singleton().Backend());
    EXPECT_FALSE(MobileAuth::Singleton().MarketUser()); // the stand-in's default: nobody signed in
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
    EXPECT_EQ(Screen().earlyAccessText->GetText(), "Ранний доступ, версия 1.0");
    EXPECT_TRUE(FindMain()->canvas);
    // The asset loaders reach the server's blocker and window.
    EXPECT_EQ(&AssetLoaderUi::Singleton().InfoWindow(), &GameServer::Singleton().SimpleInfoWindow());
    EXPECT_EQ(&AssetLoaderUi::Singleton().GlobalBlockingUI(), &GameServer::Singleton().GlobalBlockingUI());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

// The UI modes' texts fly from views made ahead, the preview's scene waits hidden beside the main one, and the
// cutscenes' test start has its battle.
TEST_F(MainTest, TheStartUpReadiesTheFloatingTextsThePreviewAndTheCutscenesTestBattle)
{
    StartUp();
    RunUntil([this] { return FindMain()->IsStartUpDone(); });
    EXPECT_NE(dynamic_cast<Presentation::Messages::FlyingMessagesHook*>(&UIModeHooks::FlyingMessages()), nullptr);
    ASSERT_TRUE(Presentation::Messages::FlyingMessagesManager::HasSingleton());
    EXPECT_EQ(Presentation::Messages::FlyingMessagesManager::Singleton().FreeCount(), Main::FlyingMessagesPrewarmCount);
    const auto previews = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Presentation::Preview::Simple3DView>();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(previews.front()->GetGameObject().ActiveSelf());
    // The cutscenes' conversations go to the quest conversations, their test battle to the battle performer.
    auto* services = dynamic_cast<Quests::QuestCutsceneServices*>(
        &Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Services());
    ASSERT_NE(services, nullptr);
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
    const Engine::Ref<Engine::RectTransform> item(
        ui.GetParts().dialogs->GetGameObject().GetComponent<Engine::RectTransform>());
    ASSERT_TRUE(MainUISingleton::TryShowItemHint("rs_gold", item, 0, 0, false, false));
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->CurElements()->TitleText()->GetText(), "Монеты");
    EXPECT_GT(container->GetTransform().GetSiblingIndex(), ui.GetParts().overlayDialogs->GetSiblingIndex());
}

// The card dialogs wait hidden in the main UI for their holders, beside the special card's item hint.
TEST_F(MainTest, TheMainUIHoldsTheCardDialogsAndTheSpecialCardHint)
{
    StartUp();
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
    struct WideScreen {
        WideScreen() { Engine::Screen::SetResolution(1920, 1080); }
        ~WideScreen() { Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight); }
    } wide;
    StartUp();
    ASSERT_TRUE(SimpleInfoWindowSingleton::HasComponent());
    SceneSimpleInfoWindow& box = SimpleInfoWindowSingleton::Component();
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
    Frame(1.0f / 60.0f);
    ASSERT_FALSE(answerGone);
    ASSERT_FALSE(FindMain()->IsInitializedFinish());
    const std::weak_ptr<Engine::Object> main = FindMain()->shared_from_this();
    const std::weak_ptr<Engine::Object> screen = Screen().shared_from_this();

    Engine::Application::Quit();
    runtime->Shutdown();
    EXPECT_TRUE(answerGone);
    EXPECT_TRUE(main.expired());
    EXPECT_TRUE(screen.expired());
}

TEST_F(MainTest, WithoutNetworkTheCheckFailsWithTheNetworkMessageAndTryAgainGoesOn)
{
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
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(FindMain()->IsInitializedFinish());

    runtime->SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    screen.tryAgainButton->Click();
    RunUntil([this] { return FindMain()->IsInitializedFinish(); });
    EXPECT_EQ(Count(log, "ZeroPhase: done"), 1u);
    EXPECT_EQ(Count(log, "skip phase action, because already in completed, curPhaseIndex=0"), 1u);
}

TEST_F(MainTest, AServerErrorShowsEveryErrorsTextAndTryAgainRunsTheServerPhaseAgain)
{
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
    EXPECT_TRUE(fakeServer.stages.empty());

    fakeServer.startUpErrors.clear();
    Screen().tryAgainButton->Click();
    RunUntil([this] { return FindMain()->IsInitializedFinish(); });
    EXPECT_EQ(fakeServer.startUps, 2);
    EXPECT_EQ(fakeServer.stages.size(), 3u);
}

TEST_F(MainTest, ABadProtocolVersionOffersTheStorePageInPlaceOfTryAgain)
{
    fakeServer.startUpErrors = {{PErrorType_BadProtoVersion, PErrorActionType_None, "old", "version"},
                                {PErrorType_Other, PErrorActionType_None, "other", "error"}};
    std::vector<std::string> opened;
    auto previousHandler = Engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    runtime->Scenes().LoadScene("Main");
    RunUntil([this] { return FindMain() && Screen().tryAgainButton->GetGameObject().ActiveSelf(); });
    Frame();
    EXPECT_EQ(Screen().tryAgainButtonText->GetText(), "Обновить игру");
    Screen().tryAgainButton->Click();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(fakeServer.startUps, 1);
    Engine::Application::SetUrlHandler(previousHandler);
}

TEST_F(MainTest, AResumeRestartsOnlyAfterMoreThanTenSecondsAndOnlyOnceTheStartUpHasFinished)
{
    StartUp();
    const int calls = GameRestarter::RestartCalls();
    {
        TestSupport::LogCapture log;
        PauseFor(10s);
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "main: OnApplicationPause, pauseStatus=True"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "main: deltaTime=00:00:10"));
        EXPECT_EQ(GameRestarter::RestartCalls(), calls);
        EXPECT_FALSE(FindMain()->IsPauseRemembered());
    }
    {
        // A resume with no pause before it does nothing.
        TestSupport::LogCapture log;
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
    RunUntil([] { return !GameRestarter::IsRestarting(); });
}

TEST_F(MainTest, APauseDuringTheLoadingPhasesDoesNotRestart)
{
    runtime->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    runtime->Scenes().LoadScene("Main");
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
    Engine::Ref<Main> firstMain(FindMain());
    Marker::Singleton();
    ASSERT_NE(Translator::TryGetSinglton(), nullptr);
    ASSERT_NE(DebugConfig::TryGetSinglton(), nullptr);

    TestSupport::LogCapture log;
    PauseFor(11s);
    RunUntil([&] { return !GameRestarter::IsRestarting() && FindMain() && FindMain()->IsInitializedFinish(); });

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
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

// A soft restart while the start-up waits at one of its awaits, the wait ending only after the restart: what the
// wait resumes must touch nothing the restart freed (the sanitizer build aborts on a read of freed memory), and
// the new start-up finishes once beside it.
TEST_F(MainTest, ASoftRestartAtAnyAwaitOfTheStartUpResumesNothingIntoFreedObjects)
{
    enum class Hold { None, SignIn, ServerStartUp, Stage };
    struct Case {
        const char* name;
        // The start-up waits there once this record is written.
        std::string waiting;
        Hold hold;
        PStage stage = PStage_Init;
    };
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
        bool holding = c.hold != Hold::None;
        Main::ServerLink link = fakeServer.Link();
        if (c.hold == Hold::ServerStartUp) {
            link.initialize = [initialize = link.initialize, &held, &holding](bool local) -> Engine::Task<> {
                if (!std::exchange(holding, false)) return initialize(local);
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
                if (!change || change->ProtoData().stage() != stage || !std::exchange(holding, false))
                    return send(std::move(request));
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
        RunUntil([&] { return log.Contains(Engine::LogType::Log, c.waiting); });
        ASSERT_FALSE(FindMain()->IsInitializedFinish());
        const std::weak_ptr<Engine::Object> firstMain = FindMain()->shared_from_this();

        GameRestarter::RestartGame(false).Forget();
        // The new start-up goes its way; a wait held for the first one holds only that one.
        for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
        if (c.hold == Hold::SignIn) runtime->Steady().Advance(std::chrono::seconds(31));
        held.TrySetResult();
        RunUntil([&] { return !GameRestarter::IsRestarting() && FindMain() && FindMain()->IsStartUpDone(); });
        for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);

        EXPECT_TRUE(firstMain.expired());
        EXPECT_EQ(ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Main>().size(), 1u);
        EXPECT_EQ(Count(log, "Main -> start-up finished"), 1u);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
        EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{});
        runtime->Platform().gameService.SetAnswers(true);
    }
}

TEST_F(MainTest, TheVersionLineNamesTheVersionWithDebugInformationOnDebugDevices)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(Main::GetEarlyAccessText(), "(Err) EarlyAccess v.1.0");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null translator"));

    Translator::Singleton().Init("RU");
    EXPECT_EQ(Main::GetEarlyAccessText(), "Ранний доступ, версия 1.0");

    Engine::RuntimeSettings development;
    development.isDevelopmentBuild = true;
    Remake(development);
    Translator::Singleton().Init("RU");
    EXPECT_EQ(Main::GetEarlyAccessText(),
              "Ранний доступ, версия 1.0 (" + GameConfig::Singleton().debugVersionInfo + ")");
}

TEST(MainDurationText, WritesHoursMinutesSecondsAndTicks)
{
    EXPECT_EQ(Main::DurationText(10s), "00:00:10");
    EXPECT_EQ(Main::DurationText(10s + 1ms), "00:00:10.0010000");
    EXPECT_EQ(Main::DurationText(3h + 4min + 5s), "03:04:05");
    EXPECT_EQ(Main::DurationText(std::chrono::hours(49)), "2.01:00:00");
    EXPECT_EQ(Main::DurationText(-1500ms), "-00:00:01.5000000");
}
