#include <memory>

#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Main/GameTypes.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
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
    // The catalogue read, every download let through at once.
    auto Initialized()
    {
        Assets().Network().SetBytesPerFrame(64 * 1048576);
        auto init = Assets().InitializeAsync();
        Settle();
        return init;
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

TEST_F(GameCatalogTest, EveryObjectAddressBuildsWithTheGamesTypes)
{
    TestSupport::LogCapture log;
    auto init = Initialized();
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
    auto init = Initialized();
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

// The battle's card row takes one cast effect per card from the pool: a special card of the design data without
// its effect template (or with one the pool cannot cast from) leaves the row empty for a player who holds it.
TEST_F(GameCatalogTest, EverySpecialCardOfTheDesignDataHasACastEffectThePoolHandsOut)
{
    TestSupport::LogCapture log;
    auto init = Initialized();
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    const std::vector<std::string> kinds = Game::GameDictionary::Parse().GetAllOnyraSkillsKinds();
    EXPECT_EQ(kinds.size(), 12u);
    auto& pool = Game::Playables::OnyraCardEffectPoolSingleton::Component();
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        auto task = pool.Get(kind);
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        Engine::Ref<Game::Playables::OnyraCardEffect> effect;
        EXPECT_NO_THROW(effect = task.GetResult());
        ASSERT_TRUE(effect);
        EXPECT_NE(effect->GetSkillCard(), nullptr);
        EXPECT_NE(effect->TotalTimelineAsset(), nullptr);
        pool.Release(*effect);
    }
    EXPECT_EQ(pool.FreeEffects().size(), kinds.size());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty())
        << testing::PrintToString(log.Messages(Engine::LogType::Error));
    Game::ObjectSingletonsContainer::ClearAll();
}

} // namespace
