#pragma once

#include <coroutine>
#include <memory>

namespace Engine {

// The awaiter protocol that waits, timers and completion sources implement: a completed flag, one
// continuation to resume (through `ResumeContinuation`) when it completes, and the result.
template <class T>
class IAwaiter {
public:
    virtual ~IAwaiter() = default;
    virtual bool IsCompleted() const = 0;
    // Registering a continuation replaces the one registered before.
    virtual void OnCompleted(std::coroutine_handle<> continuation) = 0;
    virtual T GetResult() = 0;
};

// Something a coroutine can `co_await` through the protocol above, whatever implements it.
template <class T>
class [[nodiscard]] Awaitable {
public:
    Awaitable() = default;
    explicit Awaitable(std::shared_ptr<IAwaiter<T>> awaiter) : awaiter(std::move(awaiter)) {}

    bool IsValid() const { return awaiter != nullptr; }
    bool IsCompleted() const { return awaiter->IsCompleted(); }
    IAwaiter<T>& Awaiter() const { return *awaiter; }

    auto operator co_await() const noexcept
    {
        struct Adapter {
            std::shared_ptr<IAwaiter<T>> awaiter;
            bool await_ready() const { return awaiter->IsCompleted(); }
            void await_suspend(std::coroutine_handle<> continuation) { awaiter->OnCompleted(continuation); }
            T await_resume() { return awaiter->GetResult(); }
        };
        return Adapter{awaiter};
    }

private:
    std::shared_ptr<IAwaiter<T>> awaiter;
};

} // namespace Engine
