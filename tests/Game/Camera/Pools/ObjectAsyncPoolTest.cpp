/*
 * Tests the pool behind a single address, which loads a template asynchronously and makes its
 * models from it. Requests made during a load wait for it together, and once the template is there
 * they are answered inside the call. The tests watch the reference count of the address next to
 * the pool's own counters, so a template that is not given back shows up after a clear or a
 * failure. The last test covers downloading a character's bundle ahead of use.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Pools/CharacterResourceLocationManager.h"
#include "Game/Camera/Pools/ObjectAsyncPool.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Subsystems::Pools::ObjectAsyncPool;
using ::testing::HasSubstr;

constexpr const char* Hero = "Characters/hero";

class ObjectAsyncPoolTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        container = Engine::GameObject::Create("Pool");
    }
    Engine::AssetSystem& Assets() { return runtime->AssetsByAddress(); }
    // Counts the references held on the hero address: 1 while a pool holds its template, 0 once it
    // has been given back.
    int Loads() { return Assets().ReferenceCount(Hero); }
    // Runs at most 20 frames and does not read the result, so tests can also use it on tasks that
    // end in an exception.
    template <class T>
    void Drain(const Engine::Task<T>& task)
    {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame();
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
    Engine::GameObject* container = nullptr;
};

TEST_F(ObjectAsyncPoolTest, RequestsDuringTheLoadShareItAndAreServedInCallOrder)
{
    ObjectAsyncPool<Engine::ShapeRenderer> pool(Hero, container->GetTransform());
    EXPECT_EQ(pool.TotalCount(), 0);
    std::vector<std::pair<int, Engine::ShapeRenderer*>> served;
    // The coroutine runs up to its co_await inside the call and records its number when it
    // resumes. It refers to the lambda's captures, so the lambda, the pool and the list must
    // outlive the tasks.
    auto request = [&](int n) -> Engine::Task<> {
        auto item = co_await pool.Get();
        served.emplace_back(n, item.Get());
    };
    auto a = request(1);
    auto b = request(2);
    auto c = request(3);
    EXPECT_TRUE(pool.IsLoading());
    // Waiting requests are not counted as models; the total rises when the models are made.
    EXPECT_EQ(pool.TotalCount(), 0);
    Drain(c);
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served[0].first, 1);
    EXPECT_EQ(served[1].first, 2);
    EXPECT_EQ(served[2].first, 3);
    EXPECT_NE(served[0].second, served[1].second);
    EXPECT_NE(served[1].second, served[2].second);
    EXPECT_NE(served[0].second, served[2].second);
    // Three requests, one reference: the later two joined the running load.
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(pool.InUseCount(), 3);
    EXPECT_EQ(served[0].second->GetGameObject().Name(), "hero");

    // Loaded: answered inside the call, a released model first.
    pool.Release(Engine::Ref<Engine::ShapeRenderer>(served[1].second));
    EXPECT_FALSE(served[1].second->GetGameObject().ActiveSelf());
    EXPECT_EQ(served[1].second->GetGameObject().GetTransform().Parent(), &container->GetTransform());
    auto again = pool.Get();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult().Get(), served[1].second);
    EXPECT_TRUE(served[1].second->GetGameObject().ActiveSelf());
    // Reuse keeps the total at three, where a newly made model would have brought it to four.
    EXPECT_EQ(pool.TotalCount(), 3);
}

TEST_F(ObjectAsyncPoolTest, ClearDestroysEveryModelAndTheNextRequestLoadsAgain)
{
    ObjectAsyncPool<Engine::ShapeRenderer> pool(Hero, container->GetTransform());
    auto first = pool.Get();
    Drain(first);
    auto used = first.GetResult();
    auto second = pool.Get();
    // One model is now free and the other in use, so that Clear is tested on both.
    pool.Release(second.GetResult());
    pool.Clear();
    Frame();
    EXPECT_FALSE(used);
    EXPECT_FALSE(second.GetResult());
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(pool.TotalCount(), 0);
    auto third = pool.Get();
    // Clear gave the template back, so this request has to load again and cannot complete inside
    // the call.
    EXPECT_FALSE(third.IsCompleted());
    Drain(third);
    EXPECT_TRUE(third.GetResult());
    EXPECT_EQ(Loads(), 1);
}

TEST_F(ObjectAsyncPoolTest, ATemplateWithoutTheComponentFailsEveryWaiterAndIsGivenBack)
{
    LogCapture log;
    // The hero asset has no BoxCollider, so the load itself succeeds and the failure comes when
    // the component is looked for.
    ObjectAsyncPool<Engine::BoxCollider> pool(Hero, container->GetTransform());
    auto a = pool.Get();
    auto b = pool.Get();
    Drain(b);
    for (auto* task : {&a, &b}) {
        ASSERT_TRUE(task->IsCompleted());
        try {
            (void)task->GetResult();
            ADD_FAILURE() << "served";
        } catch (const std::exception& error) {
            // The message has to name both the address and the missing component.
            EXPECT_THAT(error.what(), HasSubstr("[Characters/hero]"));
            EXPECT_THAT(error.what(), HasSubstr("BoxCollider"));
        }
    }
    // A failed template must leave neither a reference nor a stray object under the container.
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
    EXPECT_FALSE(pool.IsLoaded());
    // The failure is not remembered: a new request starts a new load and does not wait on the dead
    // one.
    auto next = pool.Get();
    EXPECT_TRUE(pool.IsLoading());
    Drain(next);
}

TEST_F(ObjectAsyncPoolTest, ClearWhileLoadingCancelsTheWaitersAndGivesTheLateTemplateBack)
{
    ObjectAsyncPool<Engine::ShapeRenderer> pool(Hero, container->GetTransform());
    auto waiting = pool.Get();
    pool.Clear();
    // Clear completes the waiter itself, with no frame in between, so code awaiting it sees the
    // cancellation at once.
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_THROW((void)waiting.GetResult(), Engine::OperationCanceledException);
    // The load goes on after Clear. These frames let it arrive, and the pool must then hand the
    // template back instead of adopting it.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
    EXPECT_FALSE(pool.IsLoaded());
}

TEST_F(ObjectAsyncPoolTest, ReleasesThePoolCannotTakeAreLogged)
{
    LogCapture log;
    ObjectAsyncPool<Engine::ShapeRenderer> pool(Hero, container->GetTransform());
    pool.Release({});
    pool.ReleaseAll();
    // Before anything is loaded, both calls give the same "release" error. Once loaded, a null
    // argument gets a message of its own.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Pool error Characters/hero, release"), 2);
    auto item = pool.Get();
    Drain(item);
    pool.Release({});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Pool error Characters/hero, null arg obj"));
}

TEST_F(ObjectAsyncPoolTest, PreloadingAKindDownloadsItsBundleOnce)
{
    // The throttle of 4 MiB per frame makes the download take time, so the first call cannot
    // finish at once. The 20 frames of Drain allow up to 80 MiB.
    Assets().Network().SetBytesPerFrame(4 * 1048576);
    auto& manager = Game::CharacterResourceLocationManager::Singleton();
    auto first = manager.PreloadCharacter("en_a", true);
    EXPECT_FALSE(first.IsCompleted());
    Drain(first);
    ASSERT_TRUE(first.IsCompleted());
    auto size = Assets().GetDownloadSizeAsync({"Characters/en_a"});
    for (int i = 0; i < 5 && !size.IsDone(); ++i) Frame();
    // A remaining size of zero means that nothing of the bundle is left to download.
    EXPECT_EQ(size.Result(), 0);
    // Held now: done inside the call.
    EXPECT_TRUE(manager.PreloadCharacter("en_a", true).IsCompleted());
}

} // namespace
} // namespace TestSupport
