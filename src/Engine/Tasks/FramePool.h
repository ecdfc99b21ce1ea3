#pragma once

#include <cstddef>
#include <new>

#include "Engine/Tasks/Sanitizers.h"

#if defined(HM_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine::Detail {

// Memory for coroutine frames and task states, which come and go by the thousand in a battle: per thread, free
// blocks are kept in lists by size class (16-byte steps up to `MaxPooledSize`) and handed out again, so a
// steady run of coroutines allocates nothing after its first rounds. Larger blocks go to the heap directly.
//
// A block may be given back on another thread than the one it came from: it then joins that thread's lists
// (every block is a heap block of its class's size, so any thread may keep or free it). A thread's lists are
// freed when it ends, and a block given back after that is freed at once.
//
// Blocks of exactly `LargeBlockSize` (the blocks a recorded battle's log and draw log are made in, some eight a
// battle) are kept too, up to `MaxLargeBlocks` a thread. Given back to the heap at the end of every battle, they
// were the top of the heap: the heap gave that memory back to the system and the next battle faulted it in again,
// page by page (a recorded battle after many bare ones ran some 60 % slower for it).
class FramePool {
public:
    static constexpr std::size_t Granularity = 16;
    static constexpr std::size_t MaxPooledSize = 1024;
    static constexpr std::size_t LargeBlockSize = 64 * 1024;
    static constexpr std::size_t MaxLargeBlocks = 32;

    // The common case (a block of a pooled size taken from or given back to a list this thread has in use) is
    // inline, forced so (the allocators of the pooled shared objects called it out of line, some thousand times a
    // battle): a battle takes and gives back some four thousand blocks, and the call alone cost more than the list
    // operation. Everything else goes through the out-of-line paths.
    [[gnu::always_inline]] static void* Allocate(std::size_t size)
    {
        if (size - 1 < MaxPooledSize) {
            const std::size_t index = (size - 1) / Granularity;
            if (FreeBlock* block = lists.heads[index]) {
                MarkKept(block, index, false);
                lists.heads[index] = block->next;
                return block;
            }
        }
        return AllocateSlow(size);
    }
    [[gnu::always_inline]] static void Deallocate(void* block, std::size_t size) noexcept
    {
        if (block && size - 1 < MaxPooledSize && lists.armed) {
            auto* free = static_cast<FreeBlock*>(block);
            const std::size_t index = (size - 1) / Granularity;
            free->next = lists.heads[index];
            lists.heads[index] = free;
            MarkKept(block, index, true);
            return;
        }
        DeallocateSlow(block, size);
    }

    // The blocks this thread keeps for reuse (for tests and measurements): counted through the lists, which keep no
    // count of their own, so that a take and a give-back touch nothing but their list.
    static std::size_t FreeBlocks() noexcept;

private:
    static constexpr std::size_t Classes = MaxPooledSize / Granularity;

    struct FreeBlock {
        FreeBlock* next;
    };

    // Plain data, so it is usable on every thread from its first instruction to its last (constant-initialised:
    // reading it needs no initialisation check). `armed` is set once the thread's lists are freed when it ends;
    // `released` once they have been.
    struct FreeLists {
        FreeBlock* heads[Classes] = {};
        FreeBlock* large = nullptr;
        std::size_t largeCount = 0;
        bool armed = false;
        bool released = false;
    };

    static constinit thread_local FreeLists lists;

    // A kept block is out of bounds for the address sanitizer until it is handed out again.
    static void MarkKept(void* block, std::size_t index, bool kept) noexcept
    {
        MarkKeptBytes(block, (index + 1) * Granularity, kept);
    }
    static void MarkKeptBytes(void* block, std::size_t bytes, bool kept) noexcept
    {
#if defined(HM_ADDRESS_SANITIZER)
        if (kept)
            __asan_poison_memory_region(block, bytes);
        else
            __asan_unpoison_memory_region(block, bytes);
#else
        (void)block;
        (void)bytes;
        (void)kept;
#endif
    }
    static void* AllocateSlow(std::size_t size);
    static void DeallocateSlow(void* block, std::size_t size) noexcept;
    friend struct FramePoolRelease;
};

// A base for classes whose objects are made and dropped by the thousand (a battle's abilities, passives, modifier
// lists): `new` takes them from the thread's pool, and a deleting destructor gives back the size of the object's own
// class. Empty, so a polymorphic class carries it without growing.
struct FramePooled {
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FramePool::Deallocate(block, size); }
};

// A standard allocator over the pool, for the shared states of tasks (`std::allocate_shared`).
template <class T>
struct FramePoolAllocator {
    using value_type = T;
    FramePoolAllocator() = default;
    template <class U>
    FramePoolAllocator(const FramePoolAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(FramePool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FramePool::Deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const FramePoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace Engine::Detail
