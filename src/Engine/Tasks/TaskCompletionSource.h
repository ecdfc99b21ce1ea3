#pragma once

#include <memory>
#include <stdexcept>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// Thrown into the waiters of a completion source that was dropped without ever being completed, so that no
// coroutine is left suspended forever on it.
class TaskAbandonedException : public std::logic_error {
public:
    TaskAbandonedException() : std::logic_error("The completion source was destroyed before it completed.") {}
};

// A task completed by hand. Copies share one task; waiters resume inside the call that completes it.
template <class T = void>
class TaskCompletionSource {
public:
    // The holder comes from the thread's pool, as the task state does: the battle's waits make one per wait.
    TaskCompletionSource() : holder(std::allocate_shared<Holder>(Detail::FramePoolAllocator<Holder>{})) {}

    Task<T> GetTask() const { return Task<T>(holder->state); }
    bool IsCompleted() const { return holder->state->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value)
    {
        return TryComplete([&](Detail::TaskState<T>& state) { state.SetValue(std::move(value)); });
    }

    bool TrySetResult() requires std::is_void_v<T>
    {
        return TryComplete([](Detail::TaskState<T>&) {});
    }

    bool TrySetException(std::exception_ptr exception)
    {
        return TryComplete([&](Detail::TaskState<T>& state) { state.SetException(std::move(exception)); });
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    template <class Fill>
    bool TryComplete(Fill fill)
    {
        auto state = holder->state; // the waiters we resume may drop this source
        if (state->IsCompleted()) return false;
        fill(*state);
        state->CompleteAndResume();
        return true;
    }

    struct Holder {
        Detail::TaskStateRef<T> state = Detail::MakeTaskState<T>();
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        ~Holder()
        {
            if (state->IsCompleted()) return;
            auto keep = state;
            keep->SetException(std::make_exception_ptr(TaskAbandonedException()));
            // Dropping a source is no failure of anyone's work: the exception only frees its waiters, and a
            // source nobody awaits must not log an error when it goes.
            keep->MarkObserved();
            keep->CompleteAndResume();
        }
    };

    std::shared_ptr<Holder> holder;
};

} // namespace Engine
