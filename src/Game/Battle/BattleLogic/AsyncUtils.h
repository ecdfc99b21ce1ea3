#pragma once

#include <memory>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Game::BattleLogic {

// Waits for whichever comes first: the task (true, also when it failed) or the token's cancellation (false).
// The task runs on when the token wins; its outcome is then ignored.
template <class T>
Engine::Task<bool> WaitOrCancelled(Engine::Task<T> task, Engine::CancellationToken token)
{
    if (task.IsCompleted()) co_return true;
    if (token.IsCancellationRequested()) co_return false;
    Engine::TaskCompletionSource<bool> first;
    auto registration = token.Register([first]() mutable { first.TrySetResult(false); });
    [](Engine::Task<T> watched, Engine::TaskCompletionSource<bool> done) -> Engine::Task<> {
        try {
            co_await watched;
        } catch (...) {
        }
        done.TrySetResult(true);
    }(task, first)
                                                                                .Forget();
    co_return co_await first.GetTask();
}

// Ends when the token is cancelled (at once when it already is). A token that can never be cancelled never
// ends it, so callers pass real tokens.
inline Engine::Task<> WhenCancelled(Engine::CancellationToken token)
{
    if (token.IsCancellationRequested()) co_return;
    Engine::TaskCompletionSource<> cancelled;
    auto registration = token.Register([cancelled]() mutable { cancelled.TrySetResult(); });
    co_await cancelled.GetTask();
}

} // namespace Game::BattleLogic
