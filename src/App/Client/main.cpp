// The game client. Until the entry object and its loading screen arrive, it brings the engine up on the
// headless backend, starts the tick scheduler, lets it run a few seconds of frames and exits.
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/UnixTimeUtils.h"

namespace {

struct Options {
    double seconds = 3.0;
    bool verbose = false;
    bool ok = true;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") continue; // the only backend there is
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(options.seconds >= 0)) options.ok = false;
            continue;
        }
        options.ok = false;
    }
    return options;
}

// Counts the model clock's seconds and ends the run after the requested time.
Engine::Task<> RunFor(Game::TickableManager::Group& group, double seconds, Game::Logger& logger)
{
    const auto total = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000.0));
    for (auto elapsed = std::chrono::milliseconds(0); elapsed < total;) {
        const auto step = std::min<std::chrono::milliseconds>(std::chrono::seconds(1), total - elapsed);
        co_await group.ScheduleAsync(step);
        elapsed += step;
        logger.Log(fmt::format("{:.1f} s of model time, {} frames", static_cast<double>(group.CurrentTime()) / 1000.0,
                               Engine::Time::FrameCount()));
    }
    Engine::Application::Quit();
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    if (!options.ok) {
        fmt::print(stderr, "usage: hollowmere [--headless] [--seconds N] [--verbose]\n");
        return 2;
    }
    // The console shows where a plain record was made only when asked; warnings and errors always say it.
    Engine::Debug::Console().SetVerbose(options.verbose);

    // The one place the zone of the game's clock readings is chosen: universal time, so that the model clock,
    // saves and battles give the same numbers on every machine. The device's own zone is only for texts.
    Game::LocalTimeZone::Set(Game::LocalTimeZone::Utc());

    Engine::RuntimeSettings settings;
    settings.version = "0.1";
    Engine::Runtime runtime(settings);
    Engine::UnobservedTaskExceptions::SetHandler([](const std::exception_ptr& e) { Engine::Debug::LogException(e); });
    runtime.EmplaceBackend<Engine::HeadlessBackend>();

    Game::Logger::Init();
    Game::Logger& logger = Game::Logger::Create("Client");
    logger.Log(fmt::format("Hollowmere {} on the {} backend; the game itself is not there yet",
                           Engine::Application::Version(), runtime.GetBackend().Name()));

    auto& modelTime =
        Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime);
    RunFor(modelTime, options.seconds, logger).Forget();

    const int exitCode = runtime.Run();
    logger.Log("stopped");
    return exitCode;
}
