#include "Engine/Tasks/FramePool.h"

namespace Engine::Detail {

namespace {

std::size_t ClassOf(std::size_t size)
{
    return (size + FramePool::Granularity - 1) / FramePool::Granularity - 1;
}

std::size_t ClassSize(std::size_t index)
{
    return (index + 1) * FramePool::Granularity;
}

} // namespace

constinit thread_local FramePool::FreeLists FramePool::lists;

// Frees the thread's blocks when the thread ends. Made on the first allocation from the heap, which is the only
// way a block enters the lists of a thread that never allocated (a block given back on another thread goes to
// that thread's lists, which then has one too).
struct FramePoolRelease {
    ~FramePoolRelease()
    {
        auto& lists = FramePool::lists;
        for (std::size_t i = 0; i < FramePool::Classes; ++i) {
            while (FramePool::FreeBlock* block = lists.heads[i]) {
                FramePool::MarkKept(block, i, false);
                lists.heads[i] = block->next;
                ::operator delete(block, ClassSize(i));
            }
        }
        while (FramePool::FreeBlock* block = lists.large) {
            FramePool::MarkKeptBytes(block, FramePool::LargeBlockSize, false);
            lists.large = block->next;
            ::operator delete(block, FramePool::LargeBlockSize);
        }
        lists.largeCount = 0;
        lists.armed = false;
        lists.released = true;
    }

    static void Ensure()
    {
        thread_local FramePoolRelease release;
        (void)release;
        FramePool::lists.armed = true;
    }
};

void* FramePool::AllocateSlow(std::size_t size)
{
    if (size == 0) size = 1;
    if (size == LargeBlockSize) {
        if (FreeBlock* block = lists.large) {
            MarkKeptBytes(block, LargeBlockSize, false);
            lists.large = block->next;
            --lists.largeCount;
            return block;
        }
        if (!lists.released && !lists.armed) FramePoolRelease::Ensure();
        return ::operator new(size);
    }
    if (size > MaxPooledSize) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    if (FreeBlock* block = lists.heads[index]) {
        MarkKept(block, index, false);
        lists.heads[index] = block->next;
        return block;
    }
    if (!lists.released && !lists.armed) FramePoolRelease::Ensure();
    return ::operator new(ClassSize(index));
}

void FramePool::DeallocateSlow(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (size == 0) size = 1;
    if (size == LargeBlockSize && !lists.released && lists.largeCount < MaxLargeBlocks) {
        if (!lists.armed) FramePoolRelease::Ensure();
        auto* free = static_cast<FreeBlock*>(block);
        free->next = lists.large;
        lists.large = free;
        ++lists.largeCount;
        MarkKeptBytes(block, LargeBlockSize, true);
        return;
    }
    if (size > MaxPooledSize) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t index = ClassOf(size);
    if (lists.released) {
        ::operator delete(block, ClassSize(index));
        return;
    }
    if (!lists.armed) FramePoolRelease::Ensure();
    auto* free = static_cast<FreeBlock*>(block);
    free->next = lists.heads[index];
    lists.heads[index] = free;
    MarkKept(block, index, true);
}

std::size_t FramePool::FreeBlocks() noexcept
{
    // A kept block is poisoned for the address sanitizer: its link is read with the block's first bytes let out.
    const auto length = [](FreeBlock* block) {
        std::size_t count = 0;
        while (block) {
            ++count;
            MarkKeptBytes(block, sizeof(FreeBlock), false);
            FreeBlock* const next = block->next;
            MarkKeptBytes(block, sizeof(FreeBlock), true);
            block = next;
        }
        return count;
    };
    std::size_t count = length(lists.large);
    for (FreeBlock* head : lists.heads) count += length(head);
    return count;
}

} // namespace Engine::Detail
