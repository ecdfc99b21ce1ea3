/*
 * Checks the synchronous pool of character models by kind: a model is there as soon as it is asked
 * for, with no frames to run. Models go back to their kind's pool and are reused from there, and a
 * kind that cannot be served throws and leaves no pool behind.
 */
#include <gmock/gmock.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Pools/CharacterPrefabsPool.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Pool = Game::CharacterPrefabsPoolOf<Engine::ShapeRenderer>;

class CharacterPrefabsPoolTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        pool = std::make_unique<Pool>(Engine::GameObject::Create("Characters")->GetTransform());
    }
    void TearDown() override
    {
        // The pool is dropped before the runtime that owns its models.
        pool.reset();
        RuntimeTest::TearDown();
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
    std::unique_ptr<Pool> pool;
};

TEST_F(CharacterPrefabsPoolTest, ModelsComeAtOnceAndReturnToTheirKind)
{
    auto hero = pool->Get("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetGameObject().Name(), "hero");
    pool->Release(hero);
    EXPECT_EQ(pool->FreeCount(), 1);
    // The released model is handed out again, so no second one is created.
    EXPECT_EQ(pool->Get("hero").Get(), hero.Get());
    EXPECT_EQ(pool->PoolsCount(), 1);
    pool->Clear();
    EXPECT_EQ(pool->PoolsCount(), 0);
    EXPECT_EQ(pool->TotalCount(), 0);
}

TEST_F(CharacterPrefabsPoolTest, BadKindsAreRefusedAndLeaveNoPool)
{
    EXPECT_THROW((void)pool->Get(""), Game::ArgumentException);
    EXPECT_THROW((void)pool->Get("nobody"), Game::ArgumentException);
    EXPECT_EQ(pool->PoolsCount(), 0);
    EXPECT_THROW(pool->Release({}), Game::ArgumentNullException);
}

} // namespace
} // namespace TestSupport
