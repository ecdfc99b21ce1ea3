#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Game {

// A lazy, single-pass sequence written as a coroutine with co_yield. Nothing of the body runs before the
// first element is asked for, and each element is computed when the enumeration reaches it, so a query over
// mutable state (a board's cells) reads that state at the moment of enumeration. To enumerate again, call
// the query again. An exception of the body surfaces from the step of the enumeration that raised it.
//
// The body must not hold references to temporaries of its caller: take parameters by value.
template <class T>
class Generator {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr exception;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value)
        {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        // A generator only yields; awaiting inside it is a design error caught at compile time.
        template <class U>
        std::suspend_never await_transform(U&&) = delete;
    };

    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Handle handle) : handle(handle) {}

        const T& operator*() const { return *handle.promise().current; }
        const T* operator->() const { return &*handle.promise().current; }
        iterator& operator++()
        {
            Advance(handle);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.handle || it.handle.done(); }

    private:
        Handle handle{};
    };

    Generator() = default;
    Generator(Generator&& other) noexcept
        : handle(std::exchange(other.handle, {})), started(std::exchange(other.started, false))
    {
    }
    Generator& operator=(Generator&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
            started = std::exchange(other.started, false);
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Starts the enumeration; a generator is enumerated once.
    iterator begin()
    {
        if (handle && !started) {
            started = true;
            Advance(handle);
        }
        return iterator(handle);
    }
    std::default_sentinel_t end() const { return {}; }

    // Every remaining element, in order.
    std::vector<T> ToVector()
    {
        std::vector<T> out;
        for (const T& value : *this) out.push_back(value);
        return out;
    }

private:
    explicit Generator(Handle handle) : handle(handle) {}

    static void Advance(Handle handle)
    {
        handle.promise().current.reset();
        handle.resume();
        if (handle.promise().exception) std::rethrow_exception(std::exchange(handle.promise().exception, {}));
    }

    void Destroy()
    {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle{};
    bool started = false;
};

} // namespace Game
