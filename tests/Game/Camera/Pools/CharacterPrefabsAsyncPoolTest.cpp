/*
 * Exercises a pool of character models that keeps one inner pool per kind and loads models
 * asynchronously. Models are asked for by kind, arrive as tasks that complete while frames run,
 * and are given back to the pool that made them. The fixture works on catalogued test assets and
 * drives the frames itself. The reset test instead builds its own catalogue and runtime, since it
 * needs a component type of its own that the asset can name.
 */
#include <gmock/gmock.h>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Pools/CharacterPrefabsAsyncPool.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Pool = Game::CharacterPrefabsAsyncPoolOf<Engine::ShapeRenderer>;

class CharacterPrefabsAsyncPoolTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        holder = Engine::GameObject::Create("Characters");
        pool = std::make_unique<Pool>(holder->GetTransform());
    }
    // The pool goes first, while the runtime that owns its container and models is still up.
    void TearDown() override
    {
        pool.reset();
        RuntimeTest::TearDown();
    }
    // Runs frames until the task ends, at most 30, so a load that never finishes fails the test
    // instead of hanging it. The task is taken by value, so a named one has to be moved in.
    template <class T>
    T Await(Engine::Task<T> task)
    {
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // As a member it is in place before SetUp runs and stays until after TearDown.
    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
    Engine::GameObject* holder = nullptr;
    std::unique_ptr<Pool> pool;
};

TEST_F(CharacterPrefabsAsyncPoolTest, ModelsComeByKindAndGoBackToTheirKindsPool)
{
    auto hero = Await(pool->Get("hero"));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetGameObject().Name(), "hero");
    EXPECT_EQ(pool->PoolsCount(), 1);
    EXPECT_EQ(pool->InUseCount(), 1);
    pool->Release(hero);
    EXPECT_EQ(pool->FreeCount(), 1);
    // A free model is parked under the shared container, not left where its user had put it.
    EXPECT_EQ(hero->GetGameObject().GetTransform().Parent(), pool->FreeItemsContainer());
    EXPECT_THROW(pool->Release({}), Game::ArgumentNullException);
    EXPECT_THROW((void)pool->Get("").GetResult(), Game::ArgumentException);
}

// The room map renames its avatar's model: under another kind's name, or a name no pool has, it still goes back
// to the pool that gave it.
TEST_F(CharacterPrefabsAsyncPoolTest, ARenamedModelGoesBackToThePoolThatGaveIt)
{
    (void)pool->Get("nobody");
    // The request above has already made a pool for "nobody", so the first name belongs to another
    // pool and the second to none.
    for (const char* name : {"nobody", "avatar"}) {
        SCOPED_TRACE(name);
        auto hero = Await(pool->Get("hero"));
        ASSERT_TRUE(hero);
        hero->GetGameObject().SetName(name);
        EXPECT_NO_THROW(pool->Release(hero));
        EXPECT_EQ(pool->InUseCount(), 0);
        EXPECT_EQ(hero->GetGameObject().GetTransform().Parent(), pool->FreeItemsContainer());
        // The name is put back because the next pass may be handed this same model and starts from
        // the name "hero".
        hero->GetGameObject().SetName("hero");
    }
}

TEST_F(CharacterPrefabsAsyncPoolTest, AModelOfAKindWithoutAPoolIsLeftWhereItIs)
{
    LogCapture log;
    auto* stray = Engine::GameObject::Create("wanderer")->AddComponent<Engine::ShapeRenderer>();
    // This object never came from the pool, so the kind is taken from its name: "wanderer" becomes
    // the address 'Characters/wanderer'. The failure is logged and not thrown.
    pool->Release(Engine::Ref<Engine::ShapeRenderer>(stray));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Release: failed get pool, addressOfKind='Characters/wanderer'"));
    EXPECT_EQ(stray->GetGameObject().GetTransform().Parent(), nullptr);
}

TEST_F(CharacterPrefabsAsyncPoolTest, TryGetOfAnUnknownKindGivesNothingAndMakesNoPool)
{
    EXPECT_FALSE(Await(pool->TryGet("nobody")));
    EXPECT_EQ(pool->PoolsCount(), 0);
    // Get makes the pool anyway (its load then goes through the loader, which names the unknown address).
    auto task = pool->Get("nobody");
    // The pool is counted before any frame has run, so it is made inside the call and not when the
    // load ends.
    EXPECT_EQ(pool->PoolsCount(), 1);
    for (int i = 0; i < 5; ++i) Frame();
    // An unknown address must still end the task, or whoever awaits it would wait for good. Its
    // result is not read here.
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(CharacterPrefabsAsyncPoolTest, OverlappingFirstTryGetsEndOnOnePool)
{
    // Both requests start before either is awaited, so neither finds a finished pool. They must
    // still settle on one, or the models in use would be split between two.
    auto a = pool->TryGet("hero");
    auto b = pool->TryGet("hero");
    auto first = Await(std::move(a));
    auto second = Await(std::move(b));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(pool->PoolsCount(), 1);
    EXPECT_EQ(pool->InUseCount(), 2);
}

TEST_F(CharacterPrefabsAsyncPoolTest, ClearEmptiesTheTable)
{
    auto hero = Await(pool->Get("hero"));
    pool->Clear();
    // The destroyed model is checked after a frame, when its handle reads as empty even though it
    // was still in use.
    Frame();
    EXPECT_FALSE(hero);
    EXPECT_EQ(pool->PoolsCount(), 0);
    EXPECT_EQ(pool->TotalCount(), 0);
}

// A model that counts its resets for reuse.
class ResetProbe final : public Engine::Component {
public:
    // Called by the pool on each hand-out, including the first one of a newly made model.
    void OnGetFromPool() { ++resets; }
    int resets = 0;
};

TEST(CharacterPrefabsResetTest, ModelsAreResetEachTimeTheyAreHandedOut)
{
    TempFolder folder;
    WriteFile(folder.Path() / "res" / "AssetCatalog.json", R"({"version": 1, "bundles": [{"name": "local",
        "entries": [{"address": "Characters/probe", "type": "object"}]}]})");
    WriteFile(folder.Path() / "res" / "Characters" / "probe.json",
              R"({"kind": "object", "components": [{"type": "ResetProbe"}]})");
    ScopedResourcesRoot root{folder.Path() / "res"};
    Engine::RuntimeSettings settings;
    settings.dataPath = folder.Path() / "data";
    Engine::Runtime runtime(settings);
    // The name must match the "type" in the JSON above and be registered before the load, which
    // creates the component from it.
    runtime.Types().Register<ResetProbe>("ResetProbe");
    Game::CharacterPrefabsAsyncPoolOf<ResetProbe> pool(Engine::GameObject::Create("Characters")->GetTransform());
    auto first = pool.Get("probe");
    for (int i = 0; i < 10 && !first.IsCompleted(); ++i)
        static_cast<Engine::HeadlessBackend&>(runtime.GetBackend()).Step(0.02f);
    ASSERT_TRUE(first.IsCompleted());
    auto model = first.GetResult();
    EXPECT_EQ(model->resets, 1);
    pool.Release(model);
    // The template is loaded and a model is free, so the task is complete without a step. A count
    // of 2 also shows that it is the same model, as a new one would stand at 1.
    EXPECT_EQ(pool.Get("probe").GetResult()->resets, 2);
    pool.Clear();
}

} // namespace
} // namespace TestSupport
