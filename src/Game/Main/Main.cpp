/*
 * Takes the game from an empty scene to its first screen. Start launches StartRoutine, which
 * builds an ordered list of loading phases, runs them behind the loading screen and then hands
 * over to RunMode, which for the default mode picks the screen from the player's stage and quests.
 * The zero phase comes first because it installs the hooks, handlers and UI parts the later phases
 * use, and the server phase comes before the steps that read the player. Long-running steps keep
 * the object alive through a shared pointer and call ThrowIfGone after an await, so a destroyed
 * object or a soft restart stops them. The flags for a started mode, a finished mode and finished
 * initialisation tie these steps to the mode buttons and the pause handler.
 */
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
#include "Engine/Addressables/TextAsset.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/Camera/Downloads/ResourcesDownloader.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridDrawer.h"
#include "Game/Camera/Rig/TapSurface.h"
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
#include "Game/Main/GameModeScreens.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/Main/GameEventsTimer.h"
#include "Game/Main/GameRestarter.h"
#include "Game/Main/LoggerServer.h"
#include "Game/Main/MobileAuth.h"
#include "Game/Main/MobilePush.h"
#include "Game/Main/ShopDialogsInstall.h"
#include "Game/UI/Settings/UserSettingsManager.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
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

// The installed quests controller itself, kept by its caller over an await that a soft restart may outlast (the
// restart drops the installed one). Taken out and put straight back.
std::shared_ptr<IQuestsController> InstalledQuests()
{
    // The setter hands back the controller it replaces, which gives the caller shared ownership of
    // it. None is installed between the two calls, so no await and no lookup of the quests may
    // come between them.
    std::shared_ptr<IQuestsController> held = GameControllers::SetQuests(nullptr);
    GameControllers::SetQuests(held);
    return held;
}

// A stage by its name, a value the protocol does not name by its number.
std::string StageText(PStage stage)
{
    // The prefix is cut for the log: "PStage_IntroFinish" reads "IntroFinish". Protobuf gives an
    // empty name for a value outside the enum, so an unknown 999 reads "999".
    constexpr std::string_view prefix = "PStage_";
    const std::string& name = PStage_Name(stage);
    if (name.empty()) return std::to_string(static_cast<int>(stage));
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

// For phases that have no progress of their own to show: the property is made with this value, and
// the phase that gets it does not move it.
LoadingScreen::ProgressProperty ConstantProgress(float value)
{
    return std::make_shared<DummyReactiveProperty<float>>(value);
}

// The process has one link, made on first use and handed out by reference so that SetServerLink
// can replace it. InitializeServer and SendToServer read it on each call, so a replacement counts
// from the next call on.
Main::ServerLink& InstalledServerLink()
{
    static Main::ServerLink link;
    return link;
}

// Each function of the link is looked at by itself: a link that sets just one of them leaves the
// other to the real GameServer.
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

// Breaks go between texts and not after the last: "A" and "B" give "A\nB", and no errors give an
// empty string. An empty text at the start adds no break before the next one.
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

// The previous link is returned so that a caller can put it back later. A default-made link, with
// both functions empty, brings back the real server.
Main::ServerLink Main::SetServerLink(ServerLink link)
{
    return std::exchange(InstalledServerLink(), std::move(link));
}

// The error check of the server phase. InitServerPhase returns normally when the server holds
// errors, so this is what turns them into a failed phase; an empty result lets the loading go on.
std::optional<LoadingScreen::Error> Main::ServerError()
{
    const GameServer& server = GameServer::Singleton();
    if (!server.IsError()) return std::nullopt;
    return LoadingScreen::Error(LoadingScreen::ErrorType::Other, JoinedErrorTexts(server));
}

// Looks at the first error alone: a bad protocol version replaces the usual retry with a button
// that opens the store page, while the same error in second place keeps the usual retry. The
// emptiness test must stay before front(), which is undefined on an empty list.
std::optional<LoadingScreen::CustomTryAgainLogic> Main::ServerCustomTryAgain()
{
    const GameServer& server = GameServer::Singleton();
    if (server.Errors().empty() || server.Errors().front().type() != PErrorType_BadProtoVersion) return std::nullopt;
    return LoadingScreen::CustomTryAgainLogic{Translator::Singleton().Translate(Keys::try_again_btn_bad_proto_version),
                                              [] { OtherExtension::OpenAppPageInStore(); }};
}

// The answer is not looked at, so callers wait for the request and no more; an exception from the
// send passes on to the phase that awaits it. Sending through SendToServer lets an installed link
// receive the stages too.
Engine::Task<> Main::SetStage(PStage newStage)
{
    (void)co_await SendToServer(std::make_shared<SetStageRequest>(newStage));
}

// Outside local mode this completes at once, so its phase can stand in the list for both modes.
// The config loader has to be set before Init, which reads the patrol documents through it, and
// the whole step must end before the server phase starts.
Engine::Task<> Main::InitForLocalMode()
{
    if (!GameConfig::IsLocalMode()) co_return;
    // The local server makes the player's patrol while it initialises, from the patrol documents; they load once
    // for the process, through the retrying loader.
    Patrol::PatrolGenerate::SetConfigLoader([](std::string address) {
        return AddressablesLoader::LoadAssetAsync<Engine::TextAsset>(std::move(address), false);
    });
    co_await Patrol::PatrolGenerate::Init();
    co_await GameDataCsvParser::InitQuests();
}

// Turns the failed read into an exception, so the local data phase fails during loading and not
// later when a battle needs the positions.
void Main::InitBattleSettings()
{
    if (!BattleLogic::BattleSettings::InitFromResources())
        throw InvalidOperationException("InitBattleSettings: the fighters' start positions cannot be read");
}

// Runs to its end without an await, so subscribers get each value but nothing suspends between
// them. If the battle settings throw, the progress stays at 0 and the descriptions are not
// initialised.
void Main::LocalDataPhase(const std::shared_ptr<Engine::ReactiveProperty<float>>& progress)
{
    progress->SetValue(0.0f);
    InitBattleSettings();
    progress->SetValue(0.4f);
    UIDescriptionsManager::Singleton().Init();
    progress->SetValue(0.8f);
    progress->SetValue(1.0f);
}

// The pointer is taken by value so that the coroutine keeps the property alive by itself. The
// phase has no error check: a sign-in that ends without an account does not stop the loading, and
// the source set in ZeroPhase then has whatever MobileAuth holds.
Engine::Task<> Main::GoogleServiceInitPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress)
{
    logger.Log("Main -> Google Service Initializing...");
    progress->SetValue(0.0f);
    co_await MobileAuth::Singleton().Init();
    progress->SetValue(1.0f);
    logger.Log("Main -> Google Service IsInitializedOrError");
}

// Errors held by the server end this step with a plain return and not an exception, because
// ServerError and ServerCustomTryAgain read them from the server afterwards. The first stage is
// sent just when the server came up without errors.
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
        // Looked up at the moment of the flip and without making an instance: if the singleton has
        // been dropped by then, the switch does nothing here.
        if (MobilePush* current = MobilePush::TryGetSinglton()) current->SetEnable(value);
    });
    push.Init();
    co_await push.RequestPermisions();
    progress->SetValue(1.0f);
    // Sent once the permission request has ended, because the download phases come right after
    // this one in BuildPhases.
    co_await SetStage(PStage_StartLoadResourcesForIntro);
    logger.Log("Main -> Mobile Notifications IsInitializedOrError");
}

Engine::SteadyClock::TimePoint Main::NowTime()
{
    return Engine::Runtime::Current().Steady().Now();
}

// Counts in ticks of 100 nanoseconds and drops what is finer. 93784.5 seconds is 1 day, 2 hours, 3
// minutes and 4.5 seconds, so it gives "1.02:03:04.5000000"; the day part and the fraction are
// left out when they are zero, so 95 seconds gives "00:01:35".
std::string Main::DurationText(Engine::SteadyClock::Duration duration)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    std::int64_t ticks = std::chrono::duration_cast<Ticks>(duration).count();
    // The sign is set aside first because division and remainder of a negative number would give
    // negative parts, each printed with its own minus. Minus 1.5 seconds becomes
    // "-00:00:01.5000000".
    const bool negative = ticks < 0;
    if (negative) ticks = -ticks;
    constexpr std::int64_t perSecond = 10'000'000;
    const std::int64_t fraction = ticks % perSecond;
    std::int64_t seconds = ticks / perSecond;
    const std::int64_t days = seconds / 86400;
    seconds %= 86400;
    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    // Whole days are already taken off, so the hours stay within 0 to 23. For 3725 seconds: 3725 /
    // 3600 is 1, 3725 / 60 is 62 and 62 % 60 is 2, 3725 % 60 is 5, giving "01:02:05".
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

// Also called again for the downloads after the intro, so it does not count on the translator
// being there and falls back to an untranslated text. On a debug device version "1.2" with the
// info "dev" reads "1.2 (dev)".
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

// Asks just whether the device has a network at all; a server that cannot be reached over a
// working network shows up in the server phase. The texts are translated when the check fails, not
// when the phases are built.
std::optional<LoadingScreen::Error> Main::NetworkError()
{
    if (Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) return std::nullopt;
    const Translator& translator = Translator::Singleton();
    return LoadingScreen::Error(LoadingScreen::ErrorType::NoInternet,
                                translator.Translate(Keys::alert_err_network_title) + "\n" +
                                    translator.Translate(Keys::alert_err_network_message));
}

// Runs without an await, and its order matters: assertions and logging are set up first so that
// they cover the rest, and the account source is in place before the server phase sends its
// authorise request. The scene parts are optional, and a missing one just skips its step.
void Main::ZeroPhase()
{
    MyAssert::IsEnabled = GameConfig::IsMyAssertEnabled();
    Logger::Init();
    // From here on a production build's errors go to the collector, so this stands as early as
    // logging allows. In the editor the log stays with the console.
    if (!Engine::Application::IsEditor() && GameConfig::IsProductionBuild()) LoggerServer::Singleton().Setup();
    // The authorise request names the account the sign-in phase finds.
    GameServer::SetMarketUserSource([]() -> std::optional<PMarketUser> {
        // The source is asked later, when the request is made. With no sign-in object at that
        // moment it gives no account and does not create the object.
        const MobileAuth* auth = MobileAuth::TryGetSinglton();
        return auth ? auth->MarketUser() : std::nullopt;
    });
    // The search includes inactive children. FinishStaffPhase and RunMode hide this canvas, and
    // StartRoutine shows it again when the player picks the mode by hand.
    canvas = Engine::Ref<Engine::Canvas>(GetComponentInChildren<Engine::Canvas>(true));
    OtherExtension::InitSystem();
    DebugConfig::Singleton().ApplyServerVariant();
    // Many steps here are started with Forget and have no awaiter to receive their exception; this
    // handler writes such exceptions to the log.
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
            // The top canvas is preferred so that the lessons lie over the dialogs; the main
            // canvas stands in for it, and with neither no panel is made.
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

// Texts are translated while the list is built, so the translator must be initialised before this
// call. A phase takes its text, its action, the check that follows the action and its progress;
// the server's also takes a sub-text and its own retry. The actions run later, in list order.
std::vector<LoadingScreen::PhasePtr> Main::BuildPhases()
{
    const Translator& translator = Translator::Singleton();
    using Phase = LoadingScreen::Phase;
    std::vector<LoadingScreen::PhasePtr> phases;
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_0),
        [main = Engine::Ref<Main>(this)] {
            // The captured reference turns null when the object is destroyed, which a captured
            // this would not; the phase then completes with nothing done.
            if (Main* alive = main.Get()) alive->ZeroPhase();
            return Engine::Task<>::CompletedTask();
        },
        Phase::ActionErrorFunction{}, ConstantProgress(0.0f)));
    // The action is empty: the check after it is the whole phase, and it stops the loading before
    // any download or server call when there is no network.
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_check_internet), [] { return Engine::Task<>::CompletedTask(); },
        [] { return NetworkError(); }, ConstantProgress(0.0f)));
    // Shares its progress property with the next phase. InitForLocalMode does not move it, and
    // LocalDataPhase sets it to 0 when it begins.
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
    // The two properties below point at members of the server but share ownership of the server
    // itself, so the loading screen can go on reading them if the singleton is dropped.
    auto server = GameServer::Singleton().shared_from_this();
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_server), [] { return InitServerPhase(); },
        [] { return ServerError(); }, LoadingScreen::ProgressProperty(server, &server->NormalizedProgressRP()),
        LoadingScreen::SubTextProperty(server, &server->SubTextRP()), [] { return ServerCustomTryAgain(); }));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_mobile_notification),
        [progress = mobileNotifcaiotnsPhase_NormalizedProgressRP] { return MobileNotificationsPhase(progress); },
        Phase::ActionErrorFunction{}, mobileNotifcaiotnsPhase_NormalizedProgressRP));
    // Common resources come first, then the intro's, then the first city's. A list may give
    // several phases: lists of 2, 1 and 3 add six, in that order.
    for (auto steps : {ResourcesDownloader::LoadCommonResources(), ResourcesDownloader::LoadResourcesForIntro(),
                       ResourcesDownloader::LoadResources(std::string(GlobalConst::FirstCityName))})
        for (auto& phase : DownloadPhases::CreatePhases(steps)) phases.push_back(std::move(phase));
    // Stands after the server phase, which brings the player whose skills it reads, and after the
    // downloads.
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_onyra_skills),
        [progress = preloadOnyraSkillsPhase_NormalizedProgressRP] { return PreloadOnyraSkillsPhase(progress); },
        Phase::ActionErrorFunction{}, preloadOnyraSkillsPhase_NormalizedProgressRP));
    phases.push_back(std::make_shared<Phase>(
        translator.Translate(Keys::loading_screen_phase_finish_staff),
        [main = Engine::Ref<Main>(this)] {
            if (Main* alive = main.Get()) return alive->FinishStaffPhase();
            return Engine::Task<>::CompletedTask();
        },
        Phase::ActionErrorFunction{}, finishStaffPhase_NormalizedProgressRP));
    return phases;
}

// Not a coroutine: it hands on the loading screen's own task, and a missing loading screen throws
// straight into StartRoutine. Init has to be the first call because the phases' names and both
// button texts are translated right below.
Engine::Task<> Main::DisplayAndRunLoadingScreen()
{
    Translator::Singleton().Init(Translator::LangRU);
    std::vector<LoadingScreen::PhasePtr> phases = BuildPhases();
    std::string tryAgainText = Translator::Singleton().Translate(Keys::loading_screen_try_again_btn);
    std::string earlyAccessText = GetEarlyAccessText();
    if (!loadingScreen) throw NullReferenceException("Main: the scene gives no loading screen");
    return loadingScreen->DisplayAndRun(std::move(phases), std::move(tryAgainText), std::move(earlyAccessText));
}

// Takes each skill's effect from the pool and gives it straight back, so that it is loaded before
// the card is first played. The loads run one after another; an exception other than a missing
// catalogue key leaves the loop and fails the phase.
Engine::Task<> Main::PreloadOnyraSkillsPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress)
{
    progress->SetValue(0.0f);
    // The list is copied: a soft restart during a load may drop the player model it belongs to.
    std::vector<std::shared_ptr<Skill>> skills;
    if (const User* user = UserHolder::User()) skills = user->Skills();
    // Four skills give steps of 0.25. The empty list is caught here to avoid dividing by zero; it
    // skips the loop, and the last line of the method takes the progress to 1.
    const float step = skills.empty() ? 0.0f : 1.0f / static_cast<float>(skills.size());
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const std::string kind = skills[i]->Kind();
        try {
            auto& pool = Playables::OnyraCardEffectPoolSingleton::Component();
            const Engine::Ref<Playables::OnyraCardEffect> effect = co_await pool.Get(kind);
            // The pool is looked up again and not used through the earlier reference, because it
            // may have gone during the load; the effect is then not returned.
            if (auto* got = effect.Get(); got && Playables::OnyraCardEffectPoolSingleton::HasComponent())
                Playables::OnyraCardEffectPoolSingleton::Component().Release(*got);
        } catch (const KeyNotFoundException& e) {
            // No try-again can bring an effect the catalogue lacks: the card plays without its effect ready.
            logger.LogError(
                fmt::format("PreloadOnyraSkillsPhase: the special card '{0}' has no effect: {1}", kind, e.what()));
        }
        progress->SetValue(step * static_cast<float>(i + 1));
    }
    progress->SetValue(1.0f);
}

// The last phase joins the loaded data to the scene. The services and the experience panels are
// installed before the tutorial starts, and the tutorial is initialised before it is given a
// stage. Without a player the parts that need one are skipped and the phase still finishes.
Engine::Task<> Main::FinishStaffPhase()
{
    // Keeps the object's memory valid over the awaits even after the scene has destroyed it; the
    // token and ThrowIfGone are what stop the work in that case.
    const auto self = shared_from_this();
    const Engine::CancellationToken token = lifetime.Token();
    const auto& progress = finishStaffPhase_NormalizedProgressRP;
    co_await SetStage(PStage_StartFinishStaffPhase);
    ThrowIfGone(token);
    progress->SetValue(0.0f);
    InitExtraFeatures();
    progress->SetValue(0.3f);
    RefreshLoadingView(GameServer::Singleton().IsLocalMode());
    const bool hasUser = UserHolder::IsInitialized();
    if (hasUser) {
        BoosterDialogsInstall::InitLevelupQueue();
        // From now on every experience change of the player shows the experience panel.
        for (auto* panel :
             Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<QuestViews::NewExpPanel>())
            panel->Init();
        InstallScreenServices();
    }
    RefreshLoadingView(GameConfig::IsLocalMode());
    if (canvas) canvas->GetGameObject().SetActive(false);
    if (Camera::HexGrid* grid = Rooms::GlobalParams::HexGrid())
        if (auto* drawer = grid->GetGameObject().GetComponent<Camera::HexGridDrawer>())
            drawer->SetEnabled(GameConfig::Singleton().DrawGrid);
    progress->SetValue(0.6f);
    // A scene without its own floor gets the room map's when the map's stage is made.
    if (Camera::TapSurface* surface = floor.Get()) Rooms::FloorTouchController::Singleton().Init(*surface);
    logger.Log("Main -> FloorTouchController Initialized");
    Tutorial::TutorialController& tutorial = Tutorial::TutorialController::Singleton();
    tutorial.Init();
    progress->SetValue(1.0f);
    if (hasUser) {
        tutorial.SetStage(PStage_EndFinishStaffPhase);
        tutorial.ServeWorld();
    }
    // Lets OnApplicationPause restart the game from now on. It is set before the quests are
    // awaited, so a long pause during their replay already leads to a restart.
    isInitializedFinish = true;
    // With the player there, the quests replay the client actions that were due when the game was left.
    if (const auto quests = std::dynamic_pointer_cast<Quests::QuestsController>(InstalledQuests()))
        co_await quests->Init();
}

void Main::RefreshLoadingView(bool isLocal)
{
    LoadingView* waiting = mainUI ? mainUI->GetLoadingView() : nullptr;
    if (waiting) waiting->RefreshText(isLocal ? std::optional<std::string>(" (LOCAL)") : std::nullopt);
}

// Calls the singleton for its side effect of being made. StartFlyingMessages has done this already
// when the scene has a main UI; this covers a scene that has the texts' canvas without one.
void Main::InitExtraFeatures()
{
    // A scene without the texts' canvas (a test's) has nothing to show them on.
    if (Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<FlyingMessagesCanvasSingleton>().empty())
        return;
    (void)Presentation::Messages::FlyingMessagesManager::Singleton();
}

// StartRoutine and RunMode each read the current screens once and keep them to their end, so a
// replacement does not reach a run that is already under way.
std::shared_ptr<GameModeScreens> Main::SetScreens(std::shared_ptr<GameModeScreens> screens)
{
    return GameModeScreens::Set(std::move(screens));
}

// The restart count must be stored before the routine starts, because ThrowIfGone compares against
// it.
void Main::Start()
{
    restartCallsAtStart = GameRestarter::RestartCalls();
    StartRoutine().Forget();
}

// Call this after an await and before touching the scene or a singleton. If the count was 2 at the
// start and a restart makes it 3, the next call throws a cancellation, which the callers here pass
// on without logging it as a failure.
void Main::ThrowIfGone(const Engine::CancellationToken& token) const
{
    token.ThrowIfCancellationRequested();
    // A soft restart drops the singletons a frame before it unloads this object's scene.
    if (GameRestarter::RestartCalls() != restartCallsAtStart) throw Engine::OperationCanceledException();
}

Engine::Task<> Main::StartRoutine()
{
    const auto self = shared_from_this();
    const Engine::CancellationToken token = lifetime.Token();
    const std::shared_ptr<GameModeScreens> screens = GameModeScreens::Current();
    // The view is found once but checked at each use, since it can be destroyed while the loading
    // runs.
    const Engine::Ref<LoadingView> waiting(mainUI ? mainUI->GetLoadingView() : nullptr);
    // The loading screen shows its own progress: the waiting view stays invisible behind it.
    if (auto* view = waiting.Get()) view->SetIsForceHide(true);
    // Kept in a variable and awaited further down so that the curtain is asked for without waiting
    // for the loading to end. If the loading throws, nothing after that await runs and no mode
    // starts.
    Engine::Task<> loading = DisplayAndRunLoadingScreen();
    // The curtain stands ready behind the loading screen for the first screen's change.
    screens->DisplayCurtain(false).Forget();
    co_await loading;
    ThrowIfGone(token);
    // The tutorial's downloads after the intro run behind this loading screen.
    InstallAfterIntroDownloads();
    if (auto* view = waiting.Get()) view->SetIsForceHide(false);
    // The lock and the one frame after it come before the mode, and a cancellation during that
    // frame ends the routine here.
    screens->TryLockScreen();
    co_await Engine::NextFrame(token);
    if (GameConfig::ManualSelectGameMode()) {
        logger.Log("Main -> waiting for the game mode");
        if (canvas) canvas->GetGameObject().SetActive(true);
        BindModeButtons();
    } else {
        RunMode(GameConfig::GameMode()).Forget();
    }
    // Says that the loading is over, not that a screen is shown: the mode was started without
    // awaiting or still waits for a button. modeDone marks the mode's own end.
    isStartUpDone = true;
}

// Stores a function for the tutorial to call later. The phases and texts are made at that call,
// not now, and a loading screen that has been destroyed by then gives a completed task, so the
// tutorial goes on.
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

// Clearing the kept subscriptions first means that binding twice does not leave two listeners on a
// button. A button the scene lacks is skipped, and a click after the object has gone does nothing.
void Main::BindModeButtons()
{
    modeButtonClicks.clear();
    const Engine::Ref<Main> self(this);
    const auto bind = [&](Engine::Button* button, GameMode mode) {
        if (!button) return;
        modeButtonClicks.push_back(button->AddListener([self, mode] {
            if (Main* main = self.Get()) main->RunMode(mode).Forget();
        }));
    };
    bind(defaultModeButton.Get(), GameMode::Default);
    bind(standaloneBattleModeButton.Get(), GameMode::StandaloneBattle);
}

Engine::Task<> Main::RunMode(GameMode mode)
{
    // There is no await between this test and setting the flag below, so of two quick clicks just
    // the first starts a mode. The flag is not cleared afterwards, even when the mode fails.
    if (modeStarted) {
        // One mode per entry object: a second would open a second scene and a second first screen.
        logger.LogWarning(
            fmt::format("Main -> RunMode, {0}:{1} refused: a game mode already runs", "mode", ToString(mode)));
        co_return;
    }
    const auto self = shared_from_this();
    const Engine::CancellationToken token = lifetime.Token();
    const std::shared_ptr<GameModeScreens> screens = GameModeScreens::Current();
    modeStarted = true;
    logger.Log(fmt::format("Main -> RunMode, {0}:{1}", "mode", ToString(mode)));
    if (canvas) canvas->GetGameObject().SetActive(false);
    switch (mode) {
    case GameMode::StandaloneBattle:
    case GameMode::StandaloneBattleDump:
    // The three battle modes open the same scene here. A scene that fails to load is logged, and
    // the mode still counts as done.
    case GameMode::EndlessRandomBattle: {
        Rooms::GlobalParams::Singleton().SetNeedCheckMap(false);
        screens->HideCurtain(false).Forget();
        const std::string scene(GlobalConst::StandaloneBattleScene);
        const bool loaded = co_await screens->LoadAdditiveScene(scene, token);
        ThrowIfGone(token);
        if (!loaded) logger.LogError(fmt::format("Main -> RunMode: the scene '{0}' cannot be loaded", scene));
        modeDone = true;
        co_return;
    }
    case GameMode::Default:
        break;
    // Reached by a number outside the handled modes, for example 42, which gives "Unexpected
    // mode:42". modeDone is set before the throw because nothing after it runs.
    default:
        modeDone = true;
        throw ArgumentOutOfRangeException("mode", fmt::format("Unexpected {0}:{1}", "mode", static_cast<int>(mode)));
    }
    co_await RunDefaultMode(screens, token);
    ThrowIfGone(token);
    modeDone = true;
}

// The screens are taken as a shared pointer by value, so the plain reference given to
// LoadSimple3DView stays valid while that is awaited. Failures of the battle abort and of the
// first screen are caught here, so RunMode still reaches its end; cancellations pass through.
Engine::Task<> Main::RunDefaultMode(std::shared_ptr<GameModeScreens> screens, Engine::CancellationToken token)
{
    co_await LoadSimple3DView(*screens, token);
    ThrowIfGone(token);
    // Done after the preview scene is loaded so that the search finds that scene's lights as well.
    for (auto* light :
         Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Rooms::DirectionLightController>())
        light->SetActive(false);
    try {
        co_await TryHandleUserInBattle();
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation has its own handler ahead of the general one: treated as an ordinary
        // failure, it would be logged and the method would go on to open a screen.
        throw;
    } catch (const std::exception& e) {
        // The server keeps the battle open; the player still gets a screen, from which the next try goes.
        logger.LogError(std::string("Main -> RunMode: the held battle was not aborted: ") + e.what());
    }
    ThrowIfGone(token);
    // Fetched after the last await before its use, because a pointer read earlier could belong to
    // a player model that has been replaced since.
    User* user = UserHolder::User();
    if (!user) {
        logger.LogError("Main -> RunMode: no player model, so no first screen");
        // The curtain is taken down on this path too, otherwise the player would be left looking
        // at it with no screen coming.
        screens->HideCurtain(false).Forget();
        co_return;
    }
    GameEventsTimer::Singleton().Init();
    logger.Log(fmt::format("Stage - {0}; user.MapLevel = {1}", StageText(user->Stage()), user->MapLevel()));
    try {
        co_await ShowFirstScreen(screens, *user, token);
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        logger.LogError(std::string("Main -> RunMode: the first screen cannot be shown: ") + e.what());
        screens->HideCurtain(false).Forget();
    }
}

// The preview is not essential: a scene that cannot be loaded is logged and the mode goes on
// without it. Each preview found starts hidden.
Engine::Task<> Main::LoadSimple3DView(GameModeScreens& screens, Engine::CancellationToken token)
{
    const std::string name(GlobalConst::Simple3DViewScene);
    const bool loaded = co_await screens.LoadAdditiveScene(name, token);
    ThrowIfGone(token);
    if (!loaded) {
        logger.LogError(
            fmt::format("Main -> RunMode: the scene '{0}' cannot be loaded; the dialogs have no preview", name));
        co_return;
    }
    for (auto* preview : Engine::Runtime::Current()
                             .Scenes()
                             .FindObjectsOfTypeIncludingDisabled<Presentation::Preview::Simple3DView>()) {
        preview->ForceHide(true, true);
        // Without a texture of the scene's the camera keeps its own target.
        if (simple3DViewRenderTexture) preview->FixRenderTexture(simple3DViewRenderTexture);
    }
}

// Does nothing without a player or outside a battle. The answer is not read, and an exception from
// the send is logged by RunDefaultMode, which carries on to the first screen.
Engine::Task<> Main::TryHandleUserInBattle()
{
    const User* user = UserHolder::User();
    if (!user || !user->IsInBattle()) co_return;
    logger.LogWarning("user in battle, run fix...");
    (void)co_await SendToServer(std::make_shared<AbortBattleRequest>());
}

namespace {

// A first-screen step started without awaiting still says when it fails, and takes the curtain down.
Engine::Task<> Guarded(Engine::Task<> step, std::shared_ptr<GameModeScreens> screens)
{
    // Both arguments are taken by value, so the task and the screens live as long as this
    // coroutine, whose caller does not wait for it. An exception thrown while the step is still
    // being created does not get here; RunDefaultMode catches that one.
    try {
        co_await step;
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        logger.LogError(std::string("Main -> RunMode: the first screen cannot be shown: ") + e.what());
        screens->HideCurtain(false).Forget();
    }
}

} // namespace

// Picks the first match in a fixed order: the arena stage, the early stages, a place with a quest
// to play, the last dungeon, an available location, and otherwise the global map. The player is
// read and changed before the first await on each path, so the plain reference does not have to
// outlive one; keep it that way.
Engine::Task<> Main::ShowFirstScreen(std::shared_ptr<GameModeScreens> screens, User& user,
                                     Engine::CancellationToken token)
{
    Rooms::GlobalParams& params = Rooms::GlobalParams::Singleton();
    const int stage = user.Stage();
    // Null when another implementation of the quests is installed. The quest place is then
    // skipped, while the later availability question still goes through the interface.
    auto* quests = dynamic_cast<Quests::QuestsController*>(&GameControllers::Quests());
    // The exact stage is tested before the range below it, so it wins wherever its number lies.
    if (stage == PStage_StartArena) {
        logger.Log("main: StartArena");
        params.SetNeedCheckMap(false);
        co_await screens->LoadGlobalMap();
        ThrowIfGone(token);
        screens->HideCurtain(true).Forget();
        co_return;
    }
    if (stage <= PStage_FinishGlobalMap) {
        logger.Log("main: <= FinishGlobalMap");
        params.SetNeedCheckMap(false);
        // Set before the map is asked for. Stages from PStage_IntroFinish up to
        // PStage_FinishGlobalMap keep the map level they have.
        if (stage < PStage_IntroFinish) user.SetMapLevel(std::string(Tutorial::TutorialController::IntroLocation));
        // Started without awaiting, so the mode can be marked done while the map is still loading;
        // Guarded deals with a later failure. The global map paths await their load instead.
        Guarded(screens->LoadMap("", ""), screens).Forget();
        co_return;
    }
    if (quests) {
        // An empty location means there is no quest place to go to, and the checks below decide.
        // The room is passed on as given.
        auto [location, room] = quests->GetLocationForPlayQuests();
        if (!location.empty()) {
            logger.Log("main: location");
            params.SetNeedCheckMap(false);
            Guarded(screens->LoadMap(std::move(location), std::move(room)), screens).Forget();
            co_return;
        }
    }
    if (!user.LastDungeon().empty()) {
        logger.Log("main: LastDungeon");
        params.SetNeedCheckMap(false);
        co_await screens->LoadGlobalMap();
        ThrowIfGone(token);
        screens->HideCurtain(true).Forget();
        co_return;
    }
    if (GameControllers::Quests().IsAwailableLocation(user.MapLevel())) {
        logger.Log("main: IsAwailableLocation");
        params.SetNeedCheckMap(false);
        Guarded(screens->LoadMap("", ""), screens).Forget();
        co_return;
    }
    logger.Log("main: not IsAwailableLocation");
    // Unlike the two global map paths above, this one leaves the map check as it is and does not
    // ask for the curtain to be hidden.
    co_await screens->LoadGlobalMap();
}

// Called from FinishStaffPhase when there is a player, and so before any mode opens a screen. The
// HUD is searched for among inactive children too; without one its part is skipped and the
// dialogs' services are still installed.
void Main::InstallScreenServices()
{
    HUD::HUD* hud = mainUI ? mainUI->GetGameObject().GetComponentInChildren<HUD::HUD>(true) : nullptr;
    if (hud) HUD::HudBuild::InstallForModes(*hud);
    PetDialogsServicesInstall::InstallServices();
    BoosterDialogsInstall::InstallServices();
    BattleDialogsInstall::InstallServices();
    ShopDialogsInstall::InstallServices();
    // The HUD's quests button opens the scene's quests dialog.
    QuestViews::QuestsHudDialogs::Install();
    // The UI modes are there for the first screen to switch (the room map shows the default mode, the HUD).
    (void)GlobalUIModeController::Singleton();
}

// Measures how long the game was away and restarts it when that was longer than
// RestartAfterPauseSeconds; exactly that long does not count. Two pauses in a row measure from the
// later one. Before FinishStaffPhase has set its flag, a long pause is logged and the loading goes
// on.
void Main::OnApplicationPause(bool paused)
{
    logger.Log(fmt::format("main: OnApplicationPause, {0}={1}", "pauseStatus", BoolText(paused)));
    if (paused) {
        timeOnPaused = NowTime();
        return;
    }
    // A resume with no pause before it has nothing to measure. The stored time is cleared below
    // for the same reason: it must not serve a second resume.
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

// Losing or gaining focus is logged and changes nothing; the restart depends on pauses alone.
void Main::OnApplicationFocus(bool focused)
{
    logger.Log(fmt::format("main: OnApplicationFocus, {0}={1}", "hasFocus", BoolText(focused)));
}

// Running coroutines may still hold the object through their shared pointer. Cancelling makes
// their next ThrowIfGone, or the wait for the next frame, throw, so they end without touching the
// destroyed scene object.
void Main::OnDestroy()
{
    lifetime.Cancel();
}

} // namespace Game
