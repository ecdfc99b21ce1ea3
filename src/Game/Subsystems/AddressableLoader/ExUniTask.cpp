#include "Game/Subsystems/AddressableLoader/ExUniTask.h"

namespace Game::Common {

namespace Detail {
void HandleAwaiterBase::UnsafeOnCompleted(std::function<void()> continuation)
{
    if (continuationRegistered) throw InvalidOperationException("continuation already registered");
    continuationRegistered = true;
    if (status != AwaiterStatus::Pending) {
        continuation();
        // Kept as the protocol has it: the one registration of this awaiter's life is used up.
        return;
    }
    continuationAction = std::move(continuation);
}

void HandleAwaiterBase::RunContinuation()
{
    // Taken out before it runs, so it can never run twice (everything here is on the main thread, so a plain
    // exchange is the whole of the atomic step).
    if (auto continuation = std::exchange(continuationAction, nullptr)) continuation();
}

void HandleAwaiterBase::ThrowNotDone() const
{
    throw InvalidOperationException("Not yet completed.");
}

void HandleAwaiterBase::RethrowIfFaulted() const
{
    if (status == AwaiterStatus::Faulted) std::rethrow_exception(exceptionDispatchInfo);
    if (status != AwaiterStatus::Succeeded) throw ArgumentOutOfRangeException("status", "Unexpected awaiter status");
}
} // namespace Detail

namespace {
template <class T>
Engine::Task<T> Completed(T value)
{
    return Engine::Task<T>::FromResult(value);
}
} // namespace

Engine::Task<bool> ExUniTask::CompletedTasks::True()
{
    static const Engine::Task<bool> task = Completed(true);
    return task;
}
Engine::Task<bool> ExUniTask::CompletedTasks::False()
{
    static const Engine::Task<bool> task = Completed(false);
    return task;
}
Engine::Task<int> ExUniTask::CompletedTasks::Zero()
{
    static const Engine::Task<int> task = Completed(0);
    return task;
}
Engine::Task<int> ExUniTask::CompletedTasks::MinusOne()
{
    static const Engine::Task<int> task = Completed(-1);
    return task;
}
Engine::Task<int> ExUniTask::CompletedTasks::One()
{
    static const Engine::Task<int> task = Completed(1);
    return task;
}

} // namespace Game::Common
