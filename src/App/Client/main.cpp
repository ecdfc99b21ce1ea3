// The game client. It brings the engine up on the headless backend and loads the main scene, whose entry
// object runs the start-up through the loading screen; it lets a few seconds of frames run and exits.
// `--scene NAME` opens another registered scene instead (the developer scenes, "Dev/UiShowcase"), and
// `--snapshot FILE` writes the draw list of the last frame (the world seen by each camera, then the UI) to FILE
// as text. `--window` shows the frames in a window (F1-F8 switch between the developer scenes), `--offscreen
// --frames N --screenshot FILE.bmp` draws them without a display and writes the last one; `--size WxH` sets the
// logical screen. `--scene Dev/QuestFlow` plays the first quest on a new player of its own and ends on the giver's
// bark (headless and offscreen; its snapshot is written then). `--development` runs it as a development build, on
// which the device is a debug device: Ctrl+D (or three fingers) opens the developer panel.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Tasks/Task.h"
#include "Game/Global/GlobalConst.h"
#include "Game/LocalServer/LocalAnswers.h"
#include "Game/Main/GameTypes.h"
#include "Game/Main/Main.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/UnixTimeUtils.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/GameMode.h"
#include "FirstScreen.h"
#include "LocalSession.h"
#include "LocalStartUp.h"
#include "CutsceneTestScene.h"
#include "QuestFlowScene.h"
#include "ServerStartUp.h"
#include "Snapshot.h"
#include "WindowRun.h"

namespace {

// The quest flow's own data folder, inside the usual one.
constexpr const char* QuestFlowFolder = "DevQuestFlow";
constexpr std::int64_t QuestFlowMaxFrames = 3000;

struct Options {
    double seconds = 3.0;
    bool secondsGiven = false;
    // Not headless: a window, or offscreen.
    std::optional<Client::WindowRunOptions> window;
    int screenWidth = Engine::Screen::defaultWidth;
    int screenHeight = Engine::Screen::defaultHeight;
    bool verbose = false;
    // A development build: every device is a debug device, with the developer panel (Ctrl+D).
    bool development = false;
    std::string scene;
    std::string snapshot;
    // The start mode of the run instead of the configuration's (the battle tools' modes).
    std::optional<Game::GameMode> gameMode;
    // Only the connection start-up against this game server.
    std::optional<std::string> server;
    bool ok = true;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") continue; // the default backend
        if (arg == "--window" || arg == "--offscreen") {
            if (!options.window) options.window.emplace();
            options.window->offscreen = arg == "--offscreen";
            continue;
        }
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long long frames = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || frames <= 0) options.ok = false;
            if (!options.window) options.window.emplace();
            options.window->frames = frames;
            continue;
        }
        if (arg == "--screenshot" && i + 1 < argc) {
            if (!options.window) options.window.emplace();
            options.window->screenshot = argv[++i];
            continue;
        }
        if (arg == "--size" && i + 1 < argc) {
            if (!Client::ParseSize(argv[++i], options.screenWidth, options.screenHeight)) options.ok = false;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--development") {
            options.development = true;
            continue;
        }
        if (arg == "--scene" && i + 1 < argc) {
            options.scene = argv[++i];
            continue;
        }
        if (arg == "--game-mode" && i + 1 < argc) {
            options.gameMode = Game::ParseGameMode(argv[++i]);
            if (!options.gameMode) options.ok = false;
            continue;
        }
        if (arg == "--snapshot" && i + 1 < argc) {
            options.snapshot = argv[++i];
            continue;
        }
        if (arg == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(options.seconds >= 0)) options.ok = false;
            options.secondsGiven = true;
            continue;
        }
        if (arg == "--server" && i + 1 < argc) {
            options.server = argv[++i];
            if (!options.server->starts_with("http://") && !options.server->starts_with("https://")) options.ok = false;
            continue;
        }
        options.ok = false;
    }
    return options;
}

// Counts the model clock's seconds and ends the run after the requested time (writing the snapshot first when
// one was asked for). The scheduler is looked up at each step: a soft restart replaces it. Started with `Forget`,
// so it keeps nothing of its caller across its waits: the client's logger is the process's own.
Engine::Task<> RunFor(double seconds, std::string snapshot)
{
    Game::Logger& logger = Game::Logger::Create("Client");
    const auto total = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000.0));
    for (auto elapsed = std::chrono::milliseconds(0); elapsed < total;) {
        const auto step = std::min<std::chrono::milliseconds>(std::chrono::seconds(1), total - elapsed);
        auto& group =
            Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime);
        co_await group.ScheduleAsync(step);
        elapsed += step;
        logger.Log(fmt::format("{:.1f} s of model time, {} frames", static_cast<double>(group.CurrentTime()) / 1000.0,
                               Engine::Time::FrameCount()));
    }
    if (!snapshot.empty()) {
        if (Client::WriteSnapshot(snapshot)) {
            logger.Log("the draw list is in " + snapshot);
        } else {
            logger.LogError("cannot write the draw list to " + snapshot);
        }
    }
    Engine::Application::Quit();
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    if (!options.ok) {
        fmt::print(stderr, "usage: hollowmere [--headless] [--seconds N] [--verbose] [--development] [--scene NAME] "
                           "[--snapshot FILE] [--game-mode NAME]\n"
                           "       hollowmere --window|--offscreen [--frames N] [--screenshot FILE.bmp] [--size WxH]\n"
                           "                  [--seconds N] [--scene NAME] [--verbose]\n"
                           "       hollowmere [--verbose] --server http://HOST:PORT\n");
        return 2;
    }
    // The console shows where a plain record was made only when asked; warnings and errors always say it.
    Engine::Debug::Console().SetVerbose(options.verbose);

    // The one place the zone of the game's clock readings is chosen: universal time, so that the model clock,
    // saves and battles give the same numbers on every machine. The device's own zone is only for texts.
    Game::LocalTimeZone::Set(Game::LocalTimeZone::Utc());

    Engine::RuntimeSettings settings;
    settings.version = "0.1";
    settings.isDevelopmentBuild = options.development;
    const bool questFlow = options.scene == Client::QuestFlowBoard::sceneName;
    std::optional<Client::WindowRunOptions> window = options.window;
    // A run that shows its frames writes the draw list of its last one (the quest flow writes its own, at the bark).
    if (window && !questFlow) window->snapshot = options.snapshot;
    if (questFlow) {
        // The quest flow plays a new player of its own in a folder of its own: the player's save stays untouched.
        settings.dataPath = Engine::DataFolder::DefaultPath() / QuestFlowFolder;
        std::error_code ignored;
        std::filesystem::remove_all(settings.dataPath, ignored);
        // Offscreen it ends itself on the bark; the frames only bound a run that never gets there.
        if (window && window->offscreen && !window->frames) window->frames = QuestFlowMaxFrames;
    }
    Engine::Runtime runtime(settings);
    if (options.gameMode) Game::GameConfig::SetGameMode(*options.gameMode);
    // The client carries the local server: in local mode every request is answered on the device.
    Game::LocalAnswers::Install();
    Engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    const std::string scene = options.scene.empty() ? std::string(Game::GlobalConst::MainScene) : options.scene;
    // The connection start-up alone is headless.
    if (options.window && !options.server) {
        Client::InstallWindowBackend(runtime, *window, scene);
    } else {
        runtime.EmplaceBackend<Engine::HeadlessBackend>();
    }
    if (options.server) {
        const int exitCode = Client::RunServerStartUp(runtime, *options.server);
        Game::ObjectSingletonsContainer::ClearAll();
        return exitCode;
    }
    Game::GameTypes::Register(runtime);
    Client::QuestFlowBoard::Register(runtime.Scenes());
    Game::Tests::InitializeForTestCutscene::Register(runtime.Scenes());

    // The entry object's zero phase reads the logging configuration: until then the banner goes to the log itself.
    Engine::Debug::Log(fmt::format("Hollowmere {} on the {} backend; the game after the start-up is not there yet",
                                   Engine::Application::Version(), runtime.GetBackend().Name()));
    if (!runtime.Scenes().LoadScene(scene)) {
        fmt::print(stderr, "hollowmere: the scene '{}' cannot be opened\n", scene);
        Game::ObjectSingletonsContainer::ClearAll();
        return 2;
    }

    Game::Logger& logger = Game::Logger::Create("Client");
    // The shipped configuration is local mode: the loading screen's server phase is the local start-up on the
    // device's own server, followed by the scripted session, which ends the run itself. Any other run ends after
    // the requested seconds; a window runs until it is closed and offscreen runs its frames, unless a time is given
    // (the game's window too).
    if (options.scene.empty() && Game::GameConfig::IsLocalMode() && options.window) {
        // A window shows the game: the player's location once the start-up is done.
        Game::Main::SetServerLink({[](bool) { return Client::RunLocalStartUpAnd(Client::OpenPlayerLocation); }, {}});
        if (options.secondsGiven) RunFor(options.seconds, options.snapshot).Forget();
    } else if (options.scene.empty() && Game::GameConfig::IsLocalMode()) {
        Game::Main::SetServerLink({[](bool) { return Client::RunLocalStartUpAndSession(); }, {}});
    } else if (questFlow && Game::GameConfig::IsLocalMode()) {
        Game::Main::SetServerLink({[run = Client::QuestFlowRun{options.snapshot, !window || window->offscreen}](bool) {
                                       return Client::RunQuestFlow(run);
                                   },
                                   {}});
    } else if (!options.window || options.secondsGiven) {
        RunFor(options.seconds, options.snapshot).Forget();
    }

    const int exitCode = runtime.Run();
    // The plain singletons go with the run rather than with the process's statics, which end in no fixed order.
    Game::ObjectSingletonsContainer::ClearAll();
    logger.Log("stopped");
    return exitCode;
}
