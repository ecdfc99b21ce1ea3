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

void UnobservedTaskExceptions::SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

void UnobservedTaskExceptions::Report(const std::exception_ptr& exception)
{
    if (!exception || IsCancellation(exception)) return;
    if (auto& handler = CurrentHandler())
        handler(exception);
    else
        Debug::LogException(exception);
}

#if HM_TASKS_TAIL_TRANSFER

// Nothing is parked: a finishing coroutine resumes its waiter itself.
void ResumeContinuation(std::coroutine_handle<> continuation)
{
    continuation.resume();
}

#else

namespace {
// The waiter parked by a finishing coroutine for the innermost ResumeContinuation loop, if one is running.
thread_local std::coroutine_handle<>* parkedWaiter = nullptr;
} // namespace

void ResumeContinuation(std::coroutine_handle<> continuation)
{
    std::coroutine_handle<> slot = continuation;
    // Restored on every way out: a coroutine of another kind may let an exception out of `resume()`, and
    // the next finishing task must not park its waiter in this dead frame.
    struct SlotScope {
        std::coroutine_handle<>* outer;
        ~SlotScope() { parkedWaiter = outer; }
    } scope{std::exchange(parkedWaiter, &slot)};
    while (slot) std::exchange(slot, {}).resume();
}

#endif

void DropContinuation(std::coroutine_handle<> continuation) noexcept
{
    if (continuation) continuation.destroy();
}

namespace Detail {

#if !HM_TASKS_TAIL_TRANSFER
std::coroutine_handle<> TransferToWaiter(std::coroutine_handle<> waiter) noexcept
{
    if (!waiter) return std::noop_coroutine();
    if (parkedWaiter && !*parkedWaiter) {
        *parkedWaiter = waiter;
        return std::noop_coroutine();
    }
    return waiter;
}
#endif

bool TaskStateBase::IsCanceled() const
{
    return completed && exception && IsCancellation(exception);
}

void TaskStateBase::ThrowUnread()
{
    if (!completed) throw std::logic_error("Task result read before the task completed");
    observed = true;
    std::rethrow_exception(exception);
}

void TaskStateBase::ReportIfUnobserved()
{
    if (!exception || observed) return;
    observed = true;
    UnobservedTaskExceptions::Report(exception);
}

void TaskStateBase::Forget()
{
    forgotten = true;
    if (completed) ReportIfUnobserved();
}

// Like the inline part of the completion, reads nothing of the state once it resumes a waiter: a waiter may make the
// state new in place or let it go (a simulator's wait that its waiter schedules again does).
std::coroutine_handle<> TaskStateBase::CompleteOthers(std::coroutine_handle<> first)
{
    if (!first) {
        if (forgotten) ReportIfUnobserved();
        return {};
    }
    const std::coroutine_handle<> second = std::exchange(secondContinuation, {});
    const std::vector<std::coroutine_handle<>> more = std::exchange(moreContinuations, {});
    ResumeContinuation(first);
    if (more.empty()) return second;
    ResumeContinuation(second);
    for (std::size_t i = 0; i + 1 < more.size(); ++i) ResumeContinuation(more[i]);
    return more.back();
}

void TaskStateBase::CompleteAndResume()
{
    if (auto next = Complete()) ResumeContinuation(next);
}

void TaskStateBase::DropWaiters()
{
    // Taken out first: a destroyed frame may drop, or add to, the waits of other tasks.
    const std::coroutine_handle<> first = std::exchange(firstContinuation, {});
    const std::coroutine_handle<> second = std::exchange(secondContinuation, {});
    const std::vector<std::coroutine_handle<>> more = std::exchange(moreContinuations, {});
    DropContinuation(first);
    DropContinuation(second);
    for (const std::coroutine_handle<> waiter : more) DropContinuation(waiter);
}

} // namespace Detail
} // namespace Engine
