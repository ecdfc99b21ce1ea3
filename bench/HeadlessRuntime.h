#pragma once

// The runtime of a benchmark that runs scenes: headless, with a data folder of its own under the system's
// temporary folder ("hm-bench-<name>"), so that no benchmark touches the user's data or another's.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Runtime/Runtime.h"

namespace Bench {

inline std::unique_ptr<Engine::Runtime> HeadlessRuntime(std::string_view name)
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / ("hm-bench-" + std::string(name));
    auto runtime = std::make_unique<Engine::Runtime>(std::move(settings));
    runtime->EmplaceBackend<Engine::HeadlessBackend>();
    return runtime;
}

} // namespace Bench
