#include <memory>

#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Main/GameTypes.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Engine::AsyncOperationStatus;

// The shipped catalogue with every type the game registers: the engine's own walk builds only the templates of
// engine types, so the effect and cast-effect templates and whatever comes later are built here.
class GameCatalogTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::GameTypes::Register(*runtime);
        // The rooms' quest objects lean their icons toward the main camera, as in the game.
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
    }
    Engine::AssetSystem& Assets() { return runtime->AssetsByAddress(); }
    void Settle()
    {
        for (int i = 0; i < 200 && Assets().PendingCount() > 0; ++i) Frame();
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

TEST_F(GameCatalogTest, EveryObjectAddressBuildsWithTheGamesTypes)
{
    TestSupport::LogCapture log;
    Assets().Network().SetBytesPerFrame(64 * 1048576);
    auto init = Assets().InitializeAsync();
    Settle();
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    int built = 0;
    for (const auto& location : init.Result()->Locations()) {
        if (location->ResourceType() != "object") continue;
        auto handle = Assets().InstantiateAsync(location);
        Settle();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << location->PrimaryKey();
        ++built;
    }
    EXPECT_GT(built, 0);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty())
        << testing::PrintToString(log.Messages(Engine::LogType::Error));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(GameCatalogTest, EverySceneAddressLoadsWithTheGamesTypesForAPlayer)
{
    // The scenes of the play start for a player.
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(TestSupport::FixtureUserRecord()));
    TestSupport::LogCapture log;
    Assets().Network().SetBytesPerFrame(64 * 1048576);
    auto init = Assets().InitializeAsync();
    Settle();
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    int loaded = 0;
    for (const auto& location : init.Result()->Locations()) {
        if (location->ResourceType() != "scene") continue;
        auto handle = Assets().LoadSceneAsync(location->PrimaryKey(), Engine::LoadSceneMode::Additive);
        Settle();
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << location->PrimaryKey();
        ++loaded;
    }
    EXPECT_GT(loaded, 0);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty())
        << testing::PrintToString(log.Messages(Engine::LogType::Error));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty())
        << testing::PrintToString(log.Messages(Engine::LogType::Exception));
    Game::UserHolder::ResetUser();
    Game::ObjectSingletonsContainer::ClearAll();
}

} // namespace
