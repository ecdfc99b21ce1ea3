#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/PooledShared.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

using Engine::Detail::FramePool;

namespace {

struct SizeCase {
    std::size_t first;
    std::size_t second;
    bool sameClass;
};

// Sizes of one 16-byte class share blocks; a block given back is the next one of its class handed out; sizes
// beyond the pooled range are never kept.
TEST(FramePoolTest, ABlockGivenBackIsHandedOutAgainForASizeOfItsClass)
{
    const std::vector<SizeCase> cases{{1, 16, true},    {17, 32, true},     {16, 17, false},
                                      {200, 208, true}, {1009, 1024, true}, {1024, 1025, false}};
    for (const auto& c : cases) {
        void* block = FramePool::Allocate(c.first);
        FramePool::Deallocate(block, c.first);
        void* again = FramePool::Allocate(c.second);
        EXPECT_EQ(again == block, c.sameClass) << c.first << " then " << c.second;
        FramePool::Deallocate(again, c.second);
    }
}

#if defined(HM_ADDRESS_SANITIZER)
// Under the address sanitizer a kept block is out of bounds, so a use after it was given back is reported instead of
// reading whatever its next owner wrote; a block handed out again is whole.
TEST(FramePoolTest, AKeptBlockIsPoisonedUntilItIsHandedOutAgain)
{
    void* block = FramePool::Allocate(48);
    FramePool::Deallocate(block, 48);
    EXPECT_TRUE(__asan_region_is_poisoned(block, 48) != nullptr);
    void* again = FramePool::Allocate(48);
    ASSERT_EQ(again, block);
    EXPECT_EQ(__asan_region_is_poisoned(again, 48), nullptr);
    FramePool::Deallocate(again, 48);
}
#endif

TEST(FramePoolTest, LargeBlocksAndNullAreNotKept)
{
    const std::size_t kept = FramePool::FreeBlocks();
    void* large = FramePool::Allocate(FramePool::MaxPooledSize + 1);
    FramePool::Deallocate(large, FramePool::MaxPooledSize + 1);
    FramePool::Deallocate(nullptr, 64);
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
}

// Blocks of the large size (a recorded battle's log is made in them) are kept, but no more than the bound: the
// rest, and large blocks of any other size, go back to the heap.
TEST(FramePoolTest, LargeBlocksOfTheLogSizeAreKeptUpToTheBound)
{
    constexpr std::size_t size = FramePool::LargeBlockSize;
    void* first = FramePool::Allocate(size);
    FramePool::Deallocate(first, size);
    void* again = FramePool::Allocate(size);
    EXPECT_EQ(again, first);

    std::vector<void*> blocks{again};
    for (std::size_t i = 1; i < FramePool::MaxLargeBlocks + 5; ++i) blocks.push_back(FramePool::Allocate(size));
    const std::size_t kept = FramePool::FreeBlocks();
    for (void* block : blocks) FramePool::Deallocate(block, size);
    EXPECT_EQ(FramePool::FreeBlocks(), kept + FramePool::MaxLargeBlocks);
    for (std::size_t i = 0; i < FramePool::MaxLargeBlocks; ++i) blocks[i] = FramePool::Allocate(size);
    EXPECT_EQ(FramePool::FreeBlocks(), kept);

    void* other = FramePool::Allocate(size + 16);
    FramePool::Deallocate(other, size + 16);
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
    for (std::size_t i = 0; i < FramePool::MaxLargeBlocks; ++i) FramePool::Deallocate(blocks[i], size);
}

TEST(FramePoolTest, ManyBlocksOfOneClassAreDistinctAndAllComeBack)
{
    const std::size_t kept = FramePool::FreeBlocks();
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(FramePool::Allocate(96));
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* block : blocks) FramePool::Deallocate(block, 96);
    EXPECT_GE(FramePool::FreeBlocks(), kept + blocks.size() - std::min(kept, blocks.size()));
    std::vector<void*> again;
    for (int i = 0; i < 100; ++i) again.push_back(FramePool::Allocate(96));
    EXPECT_EQ(std::set<void*>(again.begin(), again.end()), std::set<void*>(blocks.begin(), blocks.end()));
    for (void* block : again) FramePool::Deallocate(block, 96);
}

// A block made on one thread and given back on another joins the other thread's lists, which free it when that
// thread ends (the leak checker of the sanitizer build would report it otherwise).
TEST(FramePoolTest, ABlockGivenBackOnAnotherThreadIsKeptThereAndFreedWithIt)
{
    void* block = FramePool::Allocate(48);
    std::size_t keptThere = 0;
    std::thread other([&] {
        const std::size_t before = FramePool::FreeBlocks();
        FramePool::Deallocate(block, 48);
        keptThere = FramePool::FreeBlocks() - before;
    });
    other.join();
    EXPECT_EQ(keptThere, 1u);
}

Engine::Task<int> Doubled(Engine::Task<int> source)
{
    co_return 2 * co_await source;
}

// The frames of finished coroutines and their states go back to the pool: a second round of the same
// coroutines takes no new block from the heap.
TEST(FramePoolTest, FinishedCoroutinesGiveTheirFramesAndStatesBack)
{
    // The free blocks while the coroutine waits.
    const auto round = [] {
        Engine::TaskCompletionSource<int> source;
        auto task = Doubled(source.GetTask());
        const std::size_t waiting = FramePool::FreeBlocks();
        source.TrySetResult(21);
        EXPECT_EQ(task.GetResult(), 42);
        return waiting;
    };
    round();
    const std::size_t kept = FramePool::FreeBlocks();
    EXPECT_GT(kept, 0u) << "the first round's frame and states are kept";
    EXPECT_LT(round(), kept) << "the second round takes them from the pool";
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
}

// A fighter's loop links a source to its life token for every action: the source, its state and the room of
// the parent's callbacks are blocks of the pool, so a steady run of actions takes nothing new from the heap.
TEST(FramePoolTest, LinkedSourcesMadeAndDroppedAgainUseTheSameBlocks)
{
    Engine::CancellationTokenSource life;
    const auto action = [&] {
        auto linked = Engine::CancellationTokenSource::CreateLinkedTokenSource({life.Token()});
        bool cancelled = false;
        auto registration = linked->Token().Register([&cancelled] { cancelled = true; });
        const std::size_t inUse = FramePool::FreeBlocks();
        linked->Cancel();
        EXPECT_TRUE(cancelled);
        return inUse;
    };
    action();
    const std::size_t kept = FramePool::FreeBlocks();
    EXPECT_LT(action(), kept);
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
    EXPECT_FALSE(life.IsCancellationRequested());
}

// A shared object made in the pool keeps its object and its counts in one pooled block, which goes back to the
// thread's lists when the last owner lets go; a weak owner sees it expire, and the object knows itself.
TEST(FramePoolTest, APooledSharedObjectLivesInOneBlockThatGoesBackToThePool)
{
    struct Node : std::enable_shared_from_this<Node> {
        explicit Node(int v) : value(v) {}
        int value;
    };
    auto node = Engine::MakePooled<Node>(7);
    const std::size_t whileHeld = FramePool::FreeBlocks();
    std::weak_ptr<Node> watcher = node;
    EXPECT_EQ(node->value, 7);
    EXPECT_EQ(node->shared_from_this(), node);
    node.reset();
    EXPECT_TRUE(watcher.expired());
    // The block stays until the weak owner is gone too.
    EXPECT_EQ(FramePool::FreeBlocks(), whileHeld);
    watcher.reset();
    EXPECT_EQ(FramePool::FreeBlocks(), whileHeld + 1);
}

} // namespace
