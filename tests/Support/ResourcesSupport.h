#pragma once

#include <filesystem>

#include "Engine/Resources/Resources.h"

namespace TestSupport {

// The content the game ships. For test binaries, which know their fixtures folder.
inline std::filesystem::path ShippedResources()
{
    return std::filesystem::path(HM_TEST_FIXTURES_DIR) / ".." / ".." / "resources";
}

// Points the resources at a folder for its lifetime.
class ScopedResourcesRoot {
public:
    explicit ScopedResourcesRoot(const std::filesystem::path& root) : previous(Engine::Resources::Root())
    {
        Engine::Resources::SetRoot(root);
    }
    ScopedResourcesRoot(const ScopedResourcesRoot&) = delete;
    ScopedResourcesRoot& operator=(const ScopedResourcesRoot&) = delete;
    ~ScopedResourcesRoot() { Engine::Resources::SetRoot(previous); }

private:
    std::filesystem::path previous;
};

} // namespace TestSupport
