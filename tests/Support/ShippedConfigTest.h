#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {

// The content the game ships.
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

// The shipped configuration assets, loaded once per process; each test may change them and gets them back
// as shipped afterwards.
class ShippedConfigTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        {
            ScopedResourcesRoot shipped(ShippedResources());
            savedGameConfig = Game::GameConfig::Singleton();
            savedGlobalGameConfig = Game::GlobalGameConfig::Singleton();
        }
        resources.emplace(folder.Path() / "resources");
        std::filesystem::create_directories(folder.Path() / "resources");
    }
    void TearDown() override
    {
        resources.reset();
        Game::GameConfig::Singleton() = *savedGameConfig;
        Game::GameConfig::SetIsProductionBuild(savedGameConfig->isProductionBuild);
        Game::GlobalGameConfig::Singleton() = *savedGlobalGameConfig;
        RuntimeTest::TearDown();
    }

    Game::GameConfig& Config() { return Game::GameConfig::Singleton(); }
    // The test's own resources folder, which the resources point at during the test.
    std::filesystem::path ResourcesFolder() const { return folder.Path() / "resources"; }

private:
    std::optional<Game::GameConfig> savedGameConfig;
    std::optional<Game::GlobalGameConfig> savedGlobalGameConfig;
    std::optional<ScopedResourcesRoot> resources;
};

} // namespace TestSupport
