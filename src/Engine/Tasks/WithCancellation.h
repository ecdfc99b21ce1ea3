#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Engine {

namespace Detail {
template <class T>
Task<void> ForwardTo(Task<T> task, std::shared_ptr<TaskCompletionSource<T>> source)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            source->TrySetResult();
        } else
            source->TrySetResult(co_await task);
    } catch (...) {
        source->TrySetException(std::current_exception());
    }
}
} // namespace Detail

// Awaits `task` unless the token is cancelled first: then it ends at once with OperationCanceledException and
// the task goes on by itself, its outcome dropped. For a routine that must stop the moment its owner goes while
// it waits on something that cannot be cancelled (an asset load, a walk, a cutscene's start).
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token)
{
    auto source = std::make_shared<TaskCompletionSource<T>>();
    Detail::ForwardTo(std::move(task), source).Forget();
    const CancellationTokenRegistration registration = token.Register([source] { source->TrySetCanceled(); });
    Task<T> result = source->GetTask();
    if constexpr (std::is_void_v<T>)
        co_await result;
    else
        co_return co_await result;
}

} // namespace Engine
