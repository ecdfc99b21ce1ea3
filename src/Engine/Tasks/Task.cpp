#include "Engine/Tasks/Task.h"

#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

namespace {
UnobservedTaskExceptions::Handler& CurrentHandler()
{
    static UnobservedTaskExceptions::Handler handler;
    return handler;
}

bool IsCancellation(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

void UnobservedTaskExceptions::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void UnobservedTaskExceptions::Report(const std::exception_ptr& exception)
{
    if (!exception || IsCancellation(exception)) return;
    if (auto& handler = CurrentHandler()) handler(exception);
    else Debug::LogException(exception);
}

namespace {
// The waiter parked by a finishing coroutine for the innermost ResumeContinuation loop, if one is running.
thread_local std::coroutine_handle<>* parkedWaiter = nullptr;
} // namespace

void ResumeContinuation(std::coroutine_handle<> continuation)
{
    std::coroutine_handle<>* outer = parkedWaiter;
    std::coroutine_handle<> slot = continuation;
    parkedWaiter = &slot;
    while (slot) std::exchange(slot, {}).resume();
    parkedWaiter = outer;
}

namespace Detail {

std::coroutine_handle<> TransferToWaiter(std::coroutine_handle<> waiter) noexcept
{
    if (!waiter) return std::noop_coroutine();
    if (parkedWaiter && !*parkedWaiter) {
        *parkedWaiter = waiter;
        return std::noop_coroutine();
    }
    return waiter;
}

TaskStateBase::~TaskStateBase()
{
    if (exception && !observed) UnobservedTaskExceptions::Report(exception);
}

bool TaskStateBase::IsCanceled() const { return completed && exception && IsCancellation(exception); }

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation)
{
    if (!firstContinuation) firstContinuation = continuation;
    else moreContinuations.push_back(continuation);
}

void TaskStateBase::Forget()
{
    forgotten = true;
    if (completed && exception && !observed) {
        observed = true;
        UnobservedTaskExceptions::Report(exception);
    }
}

std::coroutine_handle<> TaskStateBase::Complete()
{
    completed = true;
    if (!firstContinuation) {
        if (exception && forgotten && !observed) {
            observed = true;
            UnobservedTaskExceptions::Report(exception);
        }
        return {};
    }
    if (moreContinuations.empty()) return std::exchange(firstContinuation, {});
    std::vector<std::coroutine_handle<>> waiters;
    waiters.reserve(moreContinuations.size() + 1);
    waiters.push_back(std::exchange(firstContinuation, {}));
    for (auto h : moreContinuations) waiters.push_back(h);
    moreContinuations.clear();
    for (std::size_t i = 0; i + 1 < waiters.size(); ++i) ResumeContinuation(waiters[i]);
    return waiters.back();
}

void TaskStateBase::CompleteAndResume()
{
    if (auto next = Complete()) ResumeContinuation(next);
}

} // namespace Detail
} // namespace Engine
