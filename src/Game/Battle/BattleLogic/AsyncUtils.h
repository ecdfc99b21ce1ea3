#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Game::BattleLogic {

namespace Detail {

// Awaits a task's end without reading its result: a task that failed (a completion source dropped with the
// fighter that held it, when a battle is torn down) resumes its waiter without an exception thrown and
// caught on the way. Its failure counts as seen, as it would once caught.
template <class T>
class CompletionOf {
public:
    explicit CompletionOf(const Engine::Task<T>& task) : inner(task.operator co_await()) {}
    bool await_ready() const noexcept { return inner.await_ready(); }
    void await_suspend(std::coroutine_handle<> continuation) { inner.await_suspend(continuation); }
    void await_resume() { inner.state->MarkObserved(); }

private:
    decltype(std::declval<const Engine::Task<T>&>().operator co_await()) inner;
};

} // namespace Detail

// Whichever comes first: the task (true, also when it failed) or the token's cancellation (false), awaited in the
// frame of the routine that awaits it (a fighter's loop waits so for its rise and for an enemy's). The answer is
// there at once for a task already ended or a token already cancelled; else the registration, held until the
// awaiting routine resumes, and the watch of the task, which runs on when the token wins (its outcome then
// ignored). Only as the operand of co_await.
template <class T>
class [[nodiscard]] TaskOrCancellation {
public:
    TaskOrCancellation(Engine::Task<T> task, const Engine::CancellationToken& token)
    {
        if (task.IsCompleted()) {
            answer = true;
            return;
        }
        if (token.IsCancellationRequested()) {
            answer = false;
            return;
        }
        // A plain call on the source in this object, which outlives the registration (a callback holding a share of
        // the source took a heap block at every wait). The completion may end the awaiting routine's use of this
        // object, source and all: it reads nothing of the source once it resumes the waiter.
        token.RegisterIn(
            registration,
            [](void* source) { static_cast<Engine::TaskCompletionSource<bool>*>(source)->TrySetResult(false); },
            &first);
        [](Engine::Task<T> watched, Engine::TaskCompletionSource<bool> done) -> Engine::Task<> {
            co_await Detail::CompletionOf<T>(watched);
            done.TrySetResult(true);
        }(std::move(task), first)
                                                                                    .Forget();
        firstTask = first.GetTask();
    }
    TaskOrCancellation(const TaskOrCancellation&) = delete;
    TaskOrCancellation& operator=(const TaskOrCancellation&) = delete;

    bool await_ready() const noexcept { return !firstTask.IsValid() || firstTask.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation)
    {
        firstTask.operator co_await().await_suspend(continuation);
    }
    bool await_resume() const { return firstTask.IsValid() ? firstTask.GetResult() : answer; }

private:
    Engine::TaskCompletionSource<bool> first;
    Engine::CancellationTokenRegistration registration;
    Engine::Task<bool> firstTask;
    bool answer = false;
};

// TaskOrCancellation as a task of its own.
template <class T>
Engine::Task<bool> WaitOrCancelled(Engine::Task<T> task, Engine::CancellationToken token)
{
    co_return co_await TaskOrCancellation<T>(std::move(task), token);
}

// Ends when the token is cancelled (at once when it already is). A token that can never be cancelled never
// ends it, so callers pass real tokens.
inline Engine::Task<> WhenCancelled(Engine::CancellationToken token)
{
    if (token.IsCancellationRequested()) co_return;
    Engine::TaskCompletionSource<> cancelled;
    // A plain call on the source in this frame, as in TaskOrCancellation.
    Engine::CancellationTokenRegistration registration;
    token.RegisterIn(
        registration, [](void* source) { static_cast<Engine::TaskCompletionSource<>*>(source)->TrySetResult(); },
        &cancelled);
    co_await cancelled.GetTask();
}

} // namespace Game::BattleLogic
