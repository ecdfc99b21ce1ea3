#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// The shipped configuration assets (shared by every suite that reads the configuration), loaded once per process; each
// test may change them and gets them back as shipped afterwards.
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
