#pragma once

// The runtime of a benchmark that runs scenes: headless, with a data folder of its own under the system's
// temporary folder ("hm-bench-<name>"), so that no benchmark touches the user's data or another's.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Utils/Logger.h"

namespace Bench {

inline std::unique_ptr<Engine::Runtime> HeadlessRuntime(std::string_view name)
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / ("hm-bench-" + std::string(name));
    auto runtime = std::make_unique<Engine::Runtime>(std::move(settings));
    runtime->EmplaceBackend<Engine::HeadlessBackend>();
    return runtime;
}

#ifdef HM_SHIPPED_RESOURCES_DIR
// The same over the shipped content, with the game's log and warnings off: the seams' stand-ins warn at every
// refresh until their owners install themselves, and the figures are the code's, not the console's.
inline std::unique_ptr<Engine::Runtime> QuietShippedRuntime(std::string_view name)
{
    Game::Logger::LogEnabled = false;
    Game::Logger::WarningsEnabled = false;
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    return HeadlessRuntime(name);
}
#endif

} // namespace Bench
