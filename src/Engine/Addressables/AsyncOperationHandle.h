#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// An asset operation could not give what was asked.
class AssetLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The key names nothing the catalogue holds (of the type asked for).
class InvalidKeyException : public AssetLoadException {
public:
    using AssetLoadException::AssetLoadException;
};
// A remote bundle could not be downloaded (no network, or a failure).
class RemoteBundleException : public AssetLoadException {
public:
    using AssetLoadException::AssetLoadException;
};

// None while the operation runs; then succeeded or failed, once.
enum class AsyncOperationStatus { None, Succeeded, Failed };

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    bool isDone = false;

    // 0 to 1; 1 when there is nothing to download.
    float Percent() const
    {
        if (totalBytes <= 0) return isDone ? 1.0f : 0.0f;
        return static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
    }
};

namespace Detail {
// What an operation and every handle to it share.
class OperationState {
public:
    explicit OperationState(std::string debugName) : debugName(std::move(debugName)) {}
    OperationState(const OperationState&) = delete;
    OperationState& operator=(const OperationState&) = delete;
    virtual ~OperationState() = default;

    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::exception_ptr exception;
    std::string debugName;
    DownloadStatus download;
    // Raised once, when the operation completes; handlers added afterwards run at once.
    Event<> completed;
    // What a release gives back (asset references, an instance); run once.
    std::function<void()> onRelease;
    bool released = false;
    bool releaseWhenDone = false;

    bool IsDone() const { return status != AsyncOperationStatus::None; }

    void Fail(std::exception_ptr error)
    {
        if (IsDone()) return;
        exception = std::move(error);
        status = AsyncOperationStatus::Failed;
        Finish();
    }

protected:
    void Finish()
    {
        download.isDone = true;
        if (download.totalBytes > 0 && status == AsyncOperationStatus::Succeeded)
            download.downloadedBytes = download.totalBytes;
        completed.Raise();
        if (releaseWhenDone) Release();
    }

public:
    void Release()
    {
        if (released) return;
        released = true;
        if (onRelease) std::exchange(onRelease, {})();
    }
};

template <class T>
class TypedOperationState final : public OperationState {
public:
    using OperationState::OperationState;
    std::optional<T> result;

    void Succeed(T value)
    {
        if (IsDone()) return;
        result = std::move(value);
        status = AsyncOperationStatus::Succeeded;
        Finish();
    }
};

template <>
class TypedOperationState<void> final : public OperationState {
public:
    using OperationState::OperationState;

    void Succeed()
    {
        if (IsDone()) return;
        status = AsyncOperationStatus::Succeeded;
        Finish();
    }
};
} // namespace Detail

// The caller's view of an asset operation: its status, its result, its exception when it failed, its progress,
// and a notification when it completes. Copies share the operation. It can be awaited (`co_await handle` gives
// the result or throws the exception) and released (AssetSystem::Release: what it loaded is given back).
// Operations complete on the main thread: inside the call for what is held already, else in a later frame.
template <class T = void>
class AsyncOperationHandle {
public:
    // An untyped handle sees any operation; a typed one the operation of its result type.
    using State = std::conditional_t<std::is_void_v<T>, Detail::OperationState, Detail::TypedOperationState<T>>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<State> state) : state(std::move(state)) {}

    // Has an operation that has not been released.
    bool IsValid() const { return state && !state->released; }
    AsyncOperationStatus Status() const { return state ? state->status : AsyncOperationStatus::None; }
    bool IsDone() const { return state && state->IsDone(); }
    // The result of a succeeded operation; an empty value otherwise.
    template <class U = T>
    requires(!std::is_void_v<U>) U Result()
    const { return state && state->result ? *state->result : U{}; }
    // The exception of a failed operation; null otherwise.
    std::exception_ptr OperationException() const { return state ? state->exception : nullptr; }
    // 0 to 1: the download's share while downloading, 1 once done.
    float PercentComplete() const
    {
        if (!state) return 0.0f;
        if (state->IsDone()) return 1.0f;
        return state->download.totalBytes > 0 ? state->download.Percent() : 0.0f;
    }
    DownloadStatus GetDownloadStatus() const { return state ? state->download : DownloadStatus{}; }
    const std::string& DebugName() const
    {
        static const std::string none;
        return state ? state->debugName : none;
    }

    // The handler runs once, when the operation completes (at once, inside this call, when it is done already).
    // Dropping the subscription removes the handler.
    Subscription OnCompleted(std::function<void(const AsyncOperationHandle&)> handler) const
    {
        if (!state) throw std::logic_error("An empty asset operation handle completes never");
        if (state->IsDone()) {
            handler(*this);
            return {};
        }
        std::weak_ptr<State> weak = state;
        return state->completed.Subscribe([weak, handler = std::move(handler)] {
            if (auto alive = weak.lock()) handler(AsyncOperationHandle(std::move(alive)));
        });
    }

    // The untyped view of the same operation.
    operator AsyncOperationHandle<>() const requires(!std::is_void_v<T>)
    {
        return AsyncOperationHandle<>(std::shared_ptr<Detail::OperationState>(state));
    }
    std::shared_ptr<Detail::OperationState> SharedState() const { return state; }
    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) { return a.state == b.state; }

    auto operator co_await() const
    {
        struct Adapter {
            std::shared_ptr<State> state;
            Subscription subscription;
            bool await_ready() const { return !state || state->IsDone(); }
            void await_suspend(std::coroutine_handle<> continuation)
            {
                subscription = state->completed.Subscribe([continuation] { ResumeContinuation(continuation); });
            }
            T await_resume()
            {
                if (!state) throw std::logic_error("An empty asset operation handle was awaited");
                if (state->exception) std::rethrow_exception(state->exception);
                if constexpr (!std::is_void_v<T>) return *state->result;
            }
        };
        return Adapter{state, {}};
    }

private:
    std::shared_ptr<State> state;
};

} // namespace Engine
