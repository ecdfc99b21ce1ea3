#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Engine::Detail {

// The count of an object that its handles share on one thread: the states of tasks and of cancellation tokens,
// which belong to the thread that runs them (nothing else of theirs is guarded either), and which a battle copies
// and drops some thousands of times. A plain count makes a copy one increment, where a shared pointer's is an
// atomic one and its release a call.
struct PlainCounted {
    std::uint32_t references = 0;
};

// A counted handle on a `PlainCounted` object: the object goes, by `T::DestroyCounted`, with its last handle.
template <class T>
class CountedRef {
public:
    CountedRef() = default;
    CountedRef(std::nullptr_t) {}
    // A new handle on the object (none for null).
    explicit CountedRef(T* object) noexcept : object(object)
    {
        if (object) ++object->references;
    }
    CountedRef(const CountedRef& other) noexcept : CountedRef(other.object) {}
    CountedRef(CountedRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    CountedRef& operator=(const CountedRef& other) noexcept
    {
        CountedRef(other).Swap(*this);
        return *this;
    }
    CountedRef& operator=(CountedRef&& other) noexcept
    {
        CountedRef(std::move(other)).Swap(*this);
        return *this;
    }
    // Forced inline: the coroutine bodies that drop most handles are past the compiler's inlining budget, and a
    // call for a decrement and a test cost more than the test itself (some thousands a battle).
    [[gnu::always_inline]] ~CountedRef()
    {
        if (object && --object->references == 0) T::DestroyCounted(object);
    }

    T* Get() const noexcept { return object; }
    T* operator->() const noexcept { return object; }
    T& operator*() const noexcept { return *object; }
    explicit operator bool() const noexcept { return object != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return object == nullptr; }
    std::uint32_t UseCount() const noexcept { return object ? object->references : 0; }
    void Reset() noexcept { CountedRef().Swap(*this); }
    void Swap(CountedRef& other) noexcept { std::swap(object, other.object); }

private:
    T* object = nullptr;
};

} // namespace Engine::Detail
