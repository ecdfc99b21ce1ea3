/*
 * Checks the bridge that lets coroutines await asset handles. An awaiter made from a finished
 * handle is complete at once, while one made from a pending handle adds a handler and resumes its
 * continuation when the handle finishes. Either way it accepts one continuation and passes on the
 * operation's result or exception. The last test goes through co_await instead of using the
 * awaiter directly.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Common::AwaiterStatus;
using Game::Common::ExUniTask;

class ExUniTaskTest : public RuntimeTest {
protected:
    Engine::AssetSystem& Assets() { return runtime->AssetsByAddress(); }
    // Gives up after 20 frames without reporting it, so a handle that never finishes shows up in
    // the expectations that follow the call.
    template <class T>
    void Settle(const Engine::AsyncOperationHandle<T>& handle)
    {
        for (int i = 0; i < 20 && !handle.IsDone(); ++i) Frame();
    }
    // Reads the handler count from the handle's shared state, which shows whether an awaiter is
    // attached to the operation.
    static std::size_t Handlers(const Engine::AsyncOperationHandle<>& handle)
    {
        return handle.SharedState()->completed.HandlerCount();
    }
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so the fixture
    // content is in place for the runtime's whole life.
    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
};

TEST_F(ExUniTaskTest, AwaitersOfFinishedHandlesAreCompletedFromTheStart)
{
    auto size = Assets().GetDownloadSizeAsync({"enemy"});
    Settle(size);
    auto sizeAwaiter = ExUniTask::GetAwaiter(size);
    EXPECT_EQ(sizeAwaiter->Status(), AwaiterStatus::Succeeded);
    EXPECT_EQ(Handlers(size), 0u) << "no handler on a finished handle";
    EXPECT_EQ(sizeAwaiter->GetResult(), 3145728) << "a 64-bit size";

    auto failed = Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/nobody");
    Settle(failed);
    auto failedAwaiter = ExUniTask::GetAwaiter(failed);
    EXPECT_EQ(failedAwaiter->Status(), AwaiterStatus::Faulted);
    EXPECT_THROW(failedAwaiter->GetResult(), Engine::InvalidKeyException) << "the operation's own exception";

    // A continuation on a completed awaiter runs inside the registration; the one registration is then used up.
    int ran = 0;
    sizeAwaiter->UnsafeOnCompleted([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can check the type.
    // Another exception type would pass the inner catch and fail the outer check.
    EXPECT_THROW(
        {
            try {
                sizeAwaiter->UnsafeOnCompleted([&] { ++ran; });
            } catch (const Game::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "continuation already registered");
                throw;
            }
        },
        Game::InvalidOperationException);
    // The refused continuation must not have run either, so the count stays at 1.
    EXPECT_EQ(ran, 1);
}

TEST_F(ExUniTaskTest, APendingAwaiterWaitsForTheHandleAndResumesItsOneContinuation)
{
    auto load = Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero");
    // No frame may run between starting the load and this line, or the handle could finish and the
    // awaiter would no longer be pending.
    auto awaiter = ExUniTask::GetAwaiter(load);
    EXPECT_EQ(awaiter->Status(), AwaiterStatus::Pending);
    EXPECT_EQ(Handlers(load), 1u);
    try {
        (void)awaiter->GetResult();
        ADD_FAILURE() << "a pending awaiter has no result";
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Not yet completed.");
    }
    std::vector<std::string> seen;
    // The continuation reads the result itself, which works only if the awaiter is already
    // completed when it resumes; a pending one throws, as shown above.
    awaiter->OnCompleted([&] { seen.push_back(std::string(awaiter->GetResult()->Name())); });
    // The single registration is taken even while the awaiter is still waiting. The refusal leaves
    // the first continuation in place, as the list below shows.
    EXPECT_THROW(awaiter->OnCompleted([] {}), Game::InvalidOperationException);
    Settle(load);
    EXPECT_THAT(seen, testing::ElementsAre("hero"));
    EXPECT_EQ(Handlers(load), 0u) << "the awaiter left the handle";
    EXPECT_TRUE(load.IsValid()) << "awaiting never releases";
}

// The handle is taken by value so that the coroutine keeps its own copy while suspended; the
// callers pass temporaries that are gone by then. A failed load throws out of co_await and is kept
// in the task until GetResult.
Engine::Task<std::string> NameOf(Engine::AsyncOperationHandle<std::shared_ptr<const Engine::ObjectTemplate>> handle)
{
    const auto made = co_await ExUniTask::Await(handle);
    co_return made->Name();
}

TEST_F(ExUniTaskTest, RoutinesAwaitHandlesAndSeeTheirFailures)
{
    auto hero = NameOf(Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero"));
    // The order matters: the hero load starts while the network is up and succeeds, while the one
    // started after this line fails with a bundle error.
    Assets().Network().SetOffline(true);
    auto enemy = NameOf(Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/en_a"));
    EXPECT_FALSE(hero.IsCompleted());
    Frame();
    ASSERT_TRUE(hero.IsCompleted());
    EXPECT_EQ(hero.GetResult(), "hero");
    ASSERT_TRUE(enemy.IsCompleted());
    EXPECT_THROW((void)enemy.GetResult(), Engine::RemoteBundleException);

    // These tasks are read without running a frame, so they must already be completed when they
    // are handed out.
    EXPECT_TRUE(ExUniTask::CompletedTasks::True().GetResult());
    EXPECT_FALSE(ExUniTask::CompletedTasks::False().GetResult());
    EXPECT_EQ(ExUniTask::CompletedTasks::Zero().GetResult(), 0);
    EXPECT_EQ(ExUniTask::CompletedTasks::MinusOne().GetResult(), -1);
    EXPECT_EQ(ExUniTask::CompletedTasks::One().GetResult(), 1);
}

} // namespace
} // namespace TestSupport
