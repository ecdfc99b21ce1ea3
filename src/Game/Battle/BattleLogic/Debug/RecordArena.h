#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/FramePool.h"

namespace Game::BattleLogic::Debug::BattleLogs {

// The storage of one recorded log: its records, their fighters' snapshots and their projectile entries are made
// one after the other in large blocks and given back together when the last holder of the log lets it go. A 5v5
// battle makes some 1,500 such objects; one count and one block each cost more than the rest of a record.
//
// Inside the arena objects refer to each other by handles that own nothing (`Unowned`): a record's snapshot and
// its projectile entries live exactly as long as the record, so they need no count of their own (and a count on
// the arena, held from inside it, would keep it alive for ever). Outside it, whatever holds the arena keeps its
// objects: a recording's list of records is held together with its arena, and its records' handles own nothing
// either; a single object may also be handed out with a share of the arena (`Share`). An arena is filled on one
// thread at a time; its blocks come from the frame pool, so the last holder may let it go on any thread.
class RecordArena {
public:
    RecordArena() = default;
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    // Destroys what was made, the latest first, then frees the blocks.
    ~RecordArena();

    // An object of a class that can tell, once made, that its destructor has nothing to give back
    // (`OwnsNothing()`: its parts in this arena's storage or in place) is not destroyed: it goes with the blocks.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if constexpr (std::is_trivially_destructible_v<T>) {
            return ::new (Allocate(sizeof(T))) T(std::forward<Args>(args)...);
        } else {
            constexpr std::size_t offset = ObjectOffset<T>();
            char* at = static_cast<char*>(Allocate(offset + sizeof(T)));
            T* object = ::new (at + offset) T(std::forward<Args>(args)...);
            if constexpr (requires { object->OwnsNothing(); })
                if (object->OwnsNothing()) return object;
            // Linked only once made: an object whose constructor threw is not destroyed.
            last = ::new (at) Header{&Destroy<T>, last};
            return object;
        }
    }

    // The storage of an object's parts (a snapshot's states, a shot's projectile groups), given back with the
    // arena's blocks. An object made elsewhere (read back from a dump, made by a test) takes its parts' storage
    // from the thread's frame pool, and so does every copy: only the arena's own objects use its storage.
    template <class T>
    class Allocator {
    public:
        using value_type = T;
        Allocator() = default;
        explicit Allocator(RecordArena* arena) noexcept : arena(arena) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : arena(other.Arena())
        {
        }
        T* allocate(std::size_t n)
        {
            if (arena) return static_cast<T*>(arena->Allocate(n * sizeof(T)));
            return static_cast<T*>(Engine::Detail::FramePool::Allocate(n * sizeof(T)));
        }
        void deallocate(T* p, std::size_t n) noexcept
        {
            if (!arena) Engine::Detail::FramePool::Deallocate(p, n * sizeof(T));
        }
        Allocator select_on_container_copy_construction() const noexcept { return Allocator(); }
        RecordArena* Arena() const noexcept { return arena; }
        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept
        {
            return arena == other.Arena();
        }

    private:
        RecordArena* arena = nullptr;
    };

    // A handle that owns nothing, for a reference from one object of the arena to another.
    template <class T>
    static std::shared_ptr<T> Unowned(T* object)
    {
        return std::shared_ptr<T>(std::shared_ptr<void>(), object);
    }
    // A handle that keeps the arena (and so the object) alive.
    template <class T>
    static std::shared_ptr<T> Share(const std::shared_ptr<RecordArena>& arena, T* object)
    {
        return std::shared_ptr<T>(arena, object);
    }

    // Bytes taken so far (for tests and measurements).
    std::size_t Used() const { return used; }

private:
    // Ahead of every object that has a destructor to run.
    struct Header {
        void (*destroy)(Header*);
        Header* previous;
    };
    struct Block {
        Block* previous;
        std::size_t bytes;
    };
    // The thread's frame pool keeps blocks of this size from one log to the next.
    static constexpr std::size_t BlockSize = Engine::Detail::FramePool::LargeBlockSize;
    // Room is taken in steps of the largest alignment an object may need, so that the next free byte is always
    // aligned for any object: taking room is a compare and an add (some two thousand times a recorded battle).
    static constexpr std::size_t Step = alignof(std::max_align_t);
    static_assert(Step >= alignof(Header) && Step <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static constexpr std::size_t Rounded(std::size_t size) { return (size + Step - 1) & ~(Step - 1); }
    template <class T>
    static constexpr std::size_t ObjectOffset()
    {
        return (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T);
    }
    template <class T>
    static void Destroy(Header* header)
    {
        std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(header) + ObjectOffset<T>()))->~T();
    }

    // Before the first block both ends are null, and no room is left.
    void* Allocate(std::size_t size)
    {
        size = Rounded(size);
        char* at = next;
        if (static_cast<std::size_t>(end - at) < size) [[unlikely]]
            return AllocateInNewBlock(size);
        next = at + size;
        used += size;
        return at;
    }
    void* AllocateInNewBlock(std::size_t size);

    char* next = nullptr;
    char* end = nullptr;
    Block* blocks = nullptr;
    Header* last = nullptr;
    std::size_t used = 0;
};

} // namespace Game::BattleLogic::Debug::BattleLogs
