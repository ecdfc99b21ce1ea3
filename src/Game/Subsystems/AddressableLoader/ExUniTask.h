#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Addressables/AsyncOperationHandle.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Common {

// The task library's awaiter status; cancelled is never produced here.
enum class AwaiterStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {
// The part of the two awaiters that does not depend on the result: status, the one continuation, the handle's
// completion.
class HandleAwaiterBase {
public:
    HandleAwaiterBase() = default;
    HandleAwaiterBase(const HandleAwaiterBase&) = delete;
    HandleAwaiterBase& operator=(const HandleAwaiterBase&) = delete;
    virtual ~HandleAwaiterBase() = default;

    AwaiterStatus Status() const { return status; }
    bool IsCompleted() const { return status != AwaiterStatus::Pending; }
    // Registers the one continuation: a second registration (also after one that ran at once) raises
    // "continuation already registered"; on a completed awaiter it runs at once, inside this call.
    void UnsafeOnCompleted(std::function<void()> continuation);
    void OnCompleted(std::function<void()> continuation) { UnsafeOnCompleted(std::move(continuation)); }

protected:
    // Reads the handle's status as it is now; a running operation is subscribed to.
    template <class T>
    void Begin(const Engine::AsyncOperationHandle<T>& handle);
    // What the handle's completion tells: succeeded or failed (anything else is out of range).
    template <class T>
    void Take(const Engine::AsyncOperationHandle<T>& handle);
    void RunContinuation();
    virtual void SetResultFrom(const void* handle) = 0;
    [[noreturn]] void ThrowNotDone() const;
    void RethrowIfFaulted() const;

    AwaiterStatus status = AwaiterStatus::Pending;
    std::exception_ptr exceptionDispatchInfo;
    std::function<void()> continuationAction;
    bool continuationRegistered = false;
    Engine::Subscription completedHandler;
};
} // namespace Detail

// An awaiter of an asset operation handle (the untyped one, or one with a result of type T): completed from the
// start when the operation is, else when the handle reports its completion. The awaiting routine's one
// continuation is resumed then. `GetResult` gives the result, or throws the operation's own exception, or
// "Not yet completed." while pending. The awaiter never releases the handle.
template <class T = void>
class AsyncOperationHandleAwaiter final : public Detail::HandleAwaiterBase, public Engine::IAwaiter<T> {
public:
    explicit AsyncOperationHandleAwaiter(Engine::AsyncOperationHandle<T> handle) { Begin(handle); }

    bool IsCompleted() const override { return HandleAwaiterBase::IsCompleted(); }
    void OnCompleted(std::coroutine_handle<> continuation) override
    {
        UnsafeOnCompleted([continuation] { Engine::ResumeContinuation(continuation); });
    }
    using HandleAwaiterBase::OnCompleted;

    T GetResult() override
    {
        if (status == AwaiterStatus::Pending) ThrowNotDone();
        RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return result;
    }

private:
    void SetResultFrom(const void* handle) override
    {
        if constexpr (!std::is_void_v<T>)
            result = static_cast<const Engine::AsyncOperationHandle<T>*>(handle)->Result();
        else
            (void)handle;
    }

    struct Empty {};
    std::conditional_t<std::is_void_v<T>, Empty, T> result{};
};

// Makes asset operation handles awaitable by the program's tasks on the frame loop: a failed operation ends the
// awaiting routine with the operation's exception (no retry, window or log).
class ExUniTask {
public:
    template <class T>
    static std::shared_ptr<AsyncOperationHandleAwaiter<T>> GetAwaiter(const Engine::AsyncOperationHandle<T>& handle)
    {
        return std::make_shared<AsyncOperationHandleAwaiter<T>>(handle);
    }
    // `co_await ExUniTask::Await(handle)`.
    template <class T>
    static Engine::Awaitable<T> Await(const Engine::AsyncOperationHandle<T>& handle)
    {
        return Engine::Awaitable<T>(GetAwaiter(handle));
    }

    // Tasks completed once, when first asked for.
    class CompletedTasks {
    public:
        static Engine::Task<bool> True();
        static Engine::Task<bool> False();
        static Engine::Task<int> Zero();
        static Engine::Task<int> MinusOne();
        static Engine::Task<int> One();
    };
};

template <class T>
void Detail::HandleAwaiterBase::Begin(const Engine::AsyncOperationHandle<T>& handle)
{
    continuationAction = nullptr;
    switch (handle.Status()) {
    case Engine::AsyncOperationStatus::Failed:
        status = AwaiterStatus::Faulted;
        exceptionDispatchInfo = handle.OperationException();
        break;
    case Engine::AsyncOperationStatus::Succeeded:
        status = AwaiterStatus::Succeeded;
        SetResultFrom(&handle);
        break;
    case Engine::AsyncOperationStatus::None:
        status = AwaiterStatus::Pending;
        completedHandler = handle.OnCompleted([this](const Engine::AsyncOperationHandle<T>& done) { Take(done); });
        break;
    default:
        throw ArgumentOutOfRangeException("status", "Unexpected operation status");
    }
}

template <class T>
void Detail::HandleAwaiterBase::Take(const Engine::AsyncOperationHandle<T>& handle)
{
    // The handler goes first: this very call runs inside it, so it is dropped once the call is over.
    Engine::Subscription handler = std::move(completedHandler);
    switch (handle.Status()) {
    case Engine::AsyncOperationStatus::Succeeded:
        SetResultFrom(&handle);
        status = AwaiterStatus::Succeeded;
        break;
    case Engine::AsyncOperationStatus::Failed:
        exceptionDispatchInfo = handle.OperationException();
        status = AwaiterStatus::Faulted;
        break;
    default:
        throw ArgumentOutOfRangeException("status", "Unexpected operation status");
    }
    RunContinuation();
}

} // namespace Game::Common
