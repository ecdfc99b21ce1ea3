#include "Game/Main/Main.h"
#include "Game/Main/BoosterDialogsInstall.h"
#include "Game/Main/BattleDialogsInstall.h"
#include "Game/Main/PetDialogsServicesInstall.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/DebugPanel/DebugPanelInstall.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Camera/Downloads/ResourcesDownloader.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Global/Translator.h"
#include "Game/Global/TranslatorKeysCollection.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"
#include "Game/Main/CutsceneBattleTestMode.h"
#include "Game/Main/DownloadPhases.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/Main/GameEventsTimer.h"
#include "Game/Main/GameRestarter.h"
#include "Game/Main/LoggerServer.h"
#include "Game/Main/MobileAuth.h"
#include "Game/Main/MobilePush.h"
#include "Game/Main/ShopDialogsInstall.h"
#include "Game/UI/Settings/UserSettingsManager.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Presentation/Messages/FlyingMessagesHook.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Preview/Simple3DView.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"
#include "Game/UI/Framework/Blocking/GlobalBlockingOverlay.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/Root/LoadingView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/Dialogs/Quests/QuestOverlays.h"
#include "Game/UI/Dialogs/Quests/QuestsHudDialogs.h"
#include "Game/UI/HUD/HudBuild.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/UI/Tutorial/TutorialPanelBuild.h"
#include "Game/Tutorial/AfterIntroDownloads.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Utils/DummyReactiveProperty.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/MyAssert.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<Main>();

using Keys = TranslatorKeysCollection;

// The local-mode phase's text, a key of the translation tables outside the collection of shared keys.
constexpr std::string_view ForLocalModeKey = "for_local_mode";

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

LoadingScreen::ProgressProperty ConstantProgress(float value)
{
    return std::make_shared<DummyReactiveProperty<float>>(value);
}

Main::ServerLink& InstalledServerLink()
{
    static Main::ServerLink link;
    return link;
}

Engine::Task<> InitializeServer(bool isLocalMode)
{
    if (const auto& initialize = InstalledServerLink().initialize) return initialize(isLocalMode);
    return GameServer::Singleton().Initialize(isLocalMode);
}

Engine::Task<PResponse> SendToServer(std::shared_ptr<IRequest> request)
{
    if (const auto& send = InstalledServerLink().sendRequest) return send(std::move(request));
    return GameServer::Singleton().SendRequest(std::move(request));
}

std::string JoinedErrorTexts(const GameServer& server)
{
    std::string text;
    for (const PError& error : server.Errors()) {
        if (!text.empty()) text += "\n";
        text += error.text();
    }
    return text;
}
} // namespace

Main::ServerLink Main::SetServerLink(ServerLink link)
{
    return std::exchange(InstalledServerLink(), std::move(link));
}

std::optional<LoadingScreen::Error> Main::ServerError()
{
    const GameServer& server = GameServer::Singleton();
    if (!server.IsError()) return std::nullopt;
    return LoadingScreen::Error(LoadingScreen::ErrorType::Other, JoinedErrorTexts(server));
}

std::optional<LoadingScreen::CustomTryAgainLogic> Main::ServerCustomTryAgain()
{
    const GameServer& server = GameServer::Singleton();
    if (server.Errors().empty() || server.Errors().front().type() != PErrorType_BadProtoVersion) return std::nullopt;
    return LoadingScreen::CustomTryAgainLogic{Translator::Singleton().Translate(Keys::try_again_btn_bad_proto_version),
                                              [] { OtherExtension::OpenAppPageInStore(); }};
}

Engine::Task<> Main::SetStage(PStage newStage)
{
    (void)co_await SendToServer(std::make_shared<SetStageRequest>(newStage));
}

Engine::Task<> Main::InitForLocalMode()
{
    if (!GameConfig::IsLocalMode()) co_return;
    // The patrol generation joins here, before the quests, with the world map.
    co_await GameDataCsvParser::InitQuests();
}

void Main::InitBattleSettings()
{
    if (!BattleLogic::BattleSettings::InitFromResources())
        throw InvalidOperationException("InitBattleSettings: the fighters' start positions cannot be read");
}

void Main::LocalDataPhase(const std::shared_ptr<Engine::ReactiveProperty<float>>& progress)
{
    progress->SetValue(0.0f);
    InitBattleSettings();
    progress->SetValue(0.4f);
    UIDescriptionsManager::Singleton().Init();
    progress->SetValue(0.8f);
    progress->SetValue(1.0f);
}

Engine::Task<> Main::GoogleServiceInitPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress)
{
    logger.Log("Main -> Google Service Initializing...");
    progress->SetValue(0.0f);
    co_await MobileAuth::Singleton().Init();
    progress->SetValue(1.0f);
    logger.Log("Main -> Google Service IsInitializedOrError");
}

Engine::Task<> Main::InitServerPhase()
{
    const bool isLocalMode = GameConfig::IsLocalMode();
    co_await InitializeServer(isLocalMode);
    logger.Log(fmt::format("GameServer await end, IsLocalMode={0}", BoolText(isLocalMode)));
    const GameServer& server = GameServer::Singleton();
    if (server.IsError()) {
        // The phase's check shows them on the screen.
        logger.LogWarning("server has errors:\n" + JoinedErrorTexts(server));
        co_return;
    }
    co_await SetStage(PStage_FirstGameEnterApp);
}

Engine::Task<> Main::MobileNotificationsPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress)
{
    logger.Log("Main -> Mobile Notifications Initializing...");
    co_await SetStage(PStage_StartMobileNotificationsPhase);
    DebugPanel::DebugPanelInstall::SubscribeDebugInfo();
    progress->SetValue(0.0f);
    MobilePush& push = MobilePush::Singleton();
    // The profile's switch reaches the notifications as soon as the player flips it.
    UserSettingsManager::Singleton().SetNotificationsSwitch([](bool value) {
        if (MobilePush* current = MobilePush::TryGetSinglton()) current->SetEnable(value);
    });
    push.Init();
    co_await push.RequestPermisions();
    progress->SetValue(1.0f);
    co_await SetStage(PStage_StartLoadResourcesForIntro);
    logger.Log("Main -> Mobile Notifications IsInitializedOrError");
}

Engine::SteadyClock::TimePoint Main::NowTime()
{
    return Engine::Runtime::Current().Steady().Now();
}

std::string Main::DurationText(Engine::SteadyClock::Duration duration)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    std::int64_t ticks = std::chrono::duration_cast<Ticks>(duration).count();
    const bool negative = ticks < 0;
    if (negative) ticks = -ticks;
    constexpr std::int64_t perSecond = 10'000'000;
    const std::int64_t fraction = ticks % perSecond;
    std::int64_t seconds = ticks / perSecond;
    const std::int64_t days = seconds / 86400;
    seconds %= 86400;
    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

std::string Main::GetEarlyAccessText()
{
    Translator* translator = Translator::TryGetSinglton();
    if (!translator) {
        logger.LogError("null translator");
        return "(Err) EarlyAccess v." + Engine::Application::Version();
    }
    std::string version = Engine::Application::Version();
    // At start-up this is the first use of the debug settings: they are made here, before the zero phase.
    if (DebugConfig::Singleton().IsDebugDevice()) version += " (" + GameConfig::Singleton().debugVersionInfo + ")";
    return translator->Translate(Keys::loading_screen_early_access, {{std::string(Keys::VersionParam), version}});
}

std::optional<LoadingScreen::Error> Main::NetworkError()
{
    if (Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) return std::nullopt;
    const Translator& translator = Translator::Singleton();
    return LoadingScreen::Error(LoadingScreen::ErrorType::NoInternet,
                                translator.Translate(Keys::alert_err_network_title) + "\n" +
                                    translator.Translate(Keys::alert_err_network_message));
}

void Main::ZeroPhase()
{
    MyAssert::IsEnabled = GameConfig::IsMyAssertEnabled();
    Logger::Init();
    if (!Engine::Application::IsEditor() && GameConfig::IsProductionBuild()) LoggerServer::Singleton().Setup();
    // The authorise request names the account the sign-in phase finds.
    GameServer::SetMarketUserSource([]() -> std::optional<PMarketUser> {
        const MobileAuth* auth = MobileAuth::TryGetSinglton();
        return auth ? auth->MarketUser() : std::nullopt;
    });
    canvas = Engine::Ref<Engine::Canvas>(GetComponentInChildren<Engine::Canvas>(true));
    OtherExtension::InitSystem();
    DebugConfig::Singleton().ApplyServerVariant();
    Engine::UnobservedTaskExceptions::SetHandler([](const std::exception_ptr& e) { logger.LogException(e); });
    if (auto* blocker = globalBlockingUI.Get()) blocker->Install();
    if (auto* box = simpleInfoWindow.Get()) box->Install();
    // The asset loaders show their blocker and network window through the server's, whichever the UI installed.
    AssetLoaderUi::Singleton().SetGlobalBlockingUI(
        []() -> IGlobalBlockingUI& { return GameServer::Singleton().GlobalBlockingUI(); });
    AssetLoaderUi::Singleton().SetInfoWindow(
        []() -> Game::SimpleInfoWindow& { return GameServer::Singleton().SimpleInfoWindow(); });
    BackButtonHandler::Singleton().Init();
    if (auto* ui = mainUI.Get()) {
        ui->Init();
        StartFlyingMessages();
        // The lessons' overlay over everything of the main UI (a scene that brings its own keeps it).
        if (!Tutorial::TutorialPanel::Find()) {
            const MainUI::Parts& parts = ui->GetParts();
            Engine::Component* top = parts.topCanvas.Get();
            if (!top) top = parts.mainCanvas.Get();
            if (top) Tutorial::TutorialPanelBuild::Create(top->GetGameObject());
        }
    }
    // The cutscenes' test start plays its battle on the battle performer; their conversations are the quests'.
    Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Install(
        std::make_shared<Quests::QuestCutsceneServices>(std::make_shared<CutsceneBattleTestMode>()));
    logger.Log(fmt::format("ZeroPhase: done, {0}={1}, {2}={3}", "IsMyAssertEnabled", BoolText(MyAssert::IsEnabled),
                           "ServerMode", ToString(GameConfig::ServerMode())));
}

void Main::StartFlyingMessages()
{
    // A scene without the texts' canvas (a test's) has no manager to show them.
    if (Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<FlyingMessagesCanvasSingleton>().empty())
        return;
    UIModeHooks::SetFlyingMessages(std::make_shared<Presentation::Messages::FlyingMessagesHook>());
    Presentation::Messages::FlyingMessagesManager::Singleton().Prewarm(FlyingMessagesPrewarmCount);
}

std::vector<LoadingScreen::PhasePtr> Main::BuildPhases()
{
    const Translator& translator = Translator::Singleton();
    using Phase = LoadingScreen::Phase;
    std::vector<LoadingScreen::PhasePtr> phases;
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_0),
        [main = Engine::Ref<Main>(this)] {
            if (Main* alive = main.Get()) alive->ZeroPhase();
            return Engine::Task<>::CompletedTask();
        },
        Phase::ActionErrorFunction{}, ConstantProgress(0.0f)));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_check_internet), [] { return Engine::Task<>::CompletedTask(); },
        [] { return NetworkError(); }, ConstantProgress(0.0f)));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(ForLocalModeKey), [] { return InitForLocalMode(); }, Phase::ActionErrorFunction{},
        localDataPhase_NormalizedProgressRP));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_local_data),
        [progress = localDataPhase_NormalizedProgressRP] {
            LocalDataPhase(progress);
            return Engine::Task<>::CompletedTask();
        },
        Phase::ActionErrorFunction{}, localDataPhase_NormalizedProgressRP));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(MobileAuth::Market() == PMarket_IOSGameCenter
                                 ? Keys::loading_screen_phase_ios_game_center_init
                                 : Keys::loading_screen_phase_google_service_init),
        [progress = googleServiceInitPhase_NormalizedProgressRP] { return GoogleServiceInitPhase(progress); },
        Phase::ActionErrorFunction{}, googleServiceInitPhase_NormalizedProgressRP));
    auto server = GameServer::Singleton().shared_from_this();
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_server), [] { return InitServerPhase(); },
        [] { return ServerError(); }, LoadingScreen::ProgressProperty(server, &server->NormalizedProgressRP()),
        LoadingScreen::SubTextProperty(server, &server->SubTextRP()), [] { return ServerCustomTryAgain(); }));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_mobile_notification),
        [progress = mobileNotifcaiotnsPhase_NormalizedProgressRP] { return MobileNotificationsPhase(progress); },
        Phase::ActionErrorFunction{}, mobileNotifcaiotnsPhase_NormalizedProgressRP));
    return phases;
}

Engine::Task<> Main::DisplayAndRunLoadingScreen()
{
    Translator::Singleton().Init(Translator::LangRU);
    std::vector<LoadingScreen::PhasePtr> phases = BuildPhases();
    std::string tryAgainText = Translator::Singleton().Translate(Keys::loading_screen_try_again_btn);
    std::string earlyAccessText = GetEarlyAccessText();
    if (!loadingScreen) throw NullReferenceException("Main: the scene gives no loading screen");
    LoadingView* waiting = mainUI ? mainUI->GetLoadingView() : nullptr;
    if (waiting) {
        waiting->RefreshText(GameConfig::IsLocalMode() ? std::optional<std::string>(" (LOCAL)") : std::nullopt);
        // The loading screen shows its own progress: the waiting view stays invisible behind it.
        waiting->SetIsForceHide(true);
    }
    return ReleaseWaitingViewAfter(
        loadingScreen->DisplayAndRun(std::move(phases), std::move(tryAgainText), std::move(earlyAccessText)),
        Engine::Ref<LoadingView>(waiting));
}

Engine::Task<> Main::ReleaseWaitingViewAfter(Engine::Task<> loading, Engine::Ref<LoadingView> waiting)
{
    co_await loading;
    if (auto* view = waiting.Get()) view->SetIsForceHide(false);
}

void Main::Start()
{
    StartRoutine().Forget();
}

Engine::Task<> Main::StartRoutine()
{
    const auto self = shared_from_this();
    const Engine::CancellationToken token = lifetime.Token();
    co_await DisplayAndRunLoadingScreen();
    token.ThrowIfCancellationRequested();
    // Stands for the finishing phase, which sets it once the services it initialises are there.
    isInitializedFinish = true;
    // Of the finishing phase: from now on every experience change of the player shows the experience panel.
    if (UserHolder::IsInitialized())
        for (auto* panel :
             Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<QuestViews::NewExpPanel>())
            panel->Init();
    // Of the game mode's start, the watch of the server's end times: it needs a player model.
    if (UserHolder::IsInitialized()) {
        GameEventsTimer::Singleton().Init();
        BoosterDialogsInstall::InitLevelupQueue();
    }
    // Until a game mode shows the first screen, the room map's UI mode shows the HUD over the player.
    if (UserHolder::IsInitialized()) ShowDefaultUIMode();
    // Of the finishing phase: the tutorial takes over the player's stage from here.
    if (UserHolder::IsInitialized()) {
        InstallAfterIntroDownloads();
        Tutorial::TutorialController::Singleton().StartGame();
    }
    co_await LoadSimple3DView(token);
    co_await Engine::NextFrame(token);
    logger.Log(fmt::format("Main -> start-up finished; no game mode runs yet, {0}:{1}", "mode",
                           ToString(GameConfig::GameMode())));
    isStartUpDone = true;
}

void Main::InstallAfterIntroDownloads()
{
    Engine::Ref<LoadingScreen> screen = loadingScreen;
    Tutorial::AfterIntroDownloads::Set([screen]() -> Engine::Task<void> {
        LoadingScreen* shown = screen.Get();
        if (!shown) return Engine::Task<void>::CompletedTask();
        return shown->DisplayAndRun(
            DownloadPhases::CreatePhases(ResourcesDownloader::LoadAfterIntro(std::string(GlobalConst::FirstCityName))),
            Translator::Singleton().Translate("loading_screen_try_again_btn"), GetEarlyAccessText());
    });
}

Engine::Task<> Main::LoadSimple3DView(Engine::CancellationToken token)
{
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    const std::string name(GlobalConst::Simple3DViewScene);
    if (scenes.BuildIndexOf(name) < 0) co_return;
    co_await scenes.LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    token.ThrowIfCancellationRequested();
    for (auto* preview :
         Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Presentation::Preview::Simple3DView>())
        preview->ForceHide(true, true);
}

void Main::ShowDefaultUIMode()
{
    HUD::HUD* hud = mainUI ? mainUI->GetGameObject().GetComponentInChildren<HUD::HUD>(true) : nullptr;
    if (hud) HUD::HudBuild::InstallForModes(*hud);
    PetDialogsServicesInstall::InstallServices();
    BoosterDialogsInstall::InstallServices();
    BattleDialogsInstall::InstallServices();
    ShopDialogsInstall::InstallServices();
    // The HUD's quests button opens the scene's quests dialog.
    QuestViews::QuestsHudDialogs::Install();
    GlobalUIModeController::Singleton().ActivateDefault(false);
}

void Main::OnApplicationPause(bool paused)
{
    logger.Log(fmt::format("main: OnApplicationPause, {0}={1}", "pauseStatus", BoolText(paused)));
    if (paused) {
        timeOnPaused = NowTime();
        return;
    }
    if (!timeOnPaused) return;
    const Engine::SteadyClock::Duration elapsed = NowTime() - *timeOnPaused;
    timeOnPaused.reset();
    logger.Log(fmt::format("main: {0}={1}", "deltaTime", DurationText(elapsed)));
    if (elapsed <= std::chrono::duration<double>(RestartAfterPauseSeconds)) return;
    if (isInitializedFinish) {
        GameRestarter::RestartGame(false).Forget();
    } else {
        logger.LogWarning("main: not RestartGame because not finish Main.initialization");
    }
}

void Main::OnApplicationFocus(bool focused)
{
    logger.Log(fmt::format("main: OnApplicationFocus, {0}={1}", "hasFocus", BoolText(focused)));
}

void Main::OnDestroy()
{
    lifetime.Cancel();
}

} // namespace Game
