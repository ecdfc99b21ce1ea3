#include "Engine/Tasks/FrameQueue.h"

#include <algorithm>
#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

FrameQueue& FrameQueue::Main()
{
    return Runtime::Active().Frames();
}

FrameQueue::~FrameQueue()
{
    Close();
}

void FrameQueue::Close()
{
    closed = true;
    // By slot, as RunFrame goes: an abandoned wait's coroutine may remove others (their slots turn null).
    running.insert(running.end(), waiting.begin(), waiting.end());
    waiting.clear();
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (Waiter* waiter = std::exchange(running[i], nullptr)) waiter->Abandon();
    }
    running.clear();
}

void FrameQueue::Add(Waiter* waiter)
{
    waiting.push_back(waiter);
}

void FrameQueue::Remove(Waiter* waiter)
{
    std::replace(waiting.begin(), waiting.end(), waiter, static_cast<Waiter*>(nullptr));
    std::replace(running.begin(), running.end(), waiter, static_cast<Waiter*>(nullptr));
}

std::size_t FrameQueue::PendingCount() const
{
    return static_cast<std::size_t>(std::count_if(waiting.begin(), waiting.end(), [](Waiter* w) { return w; }) +
                                    std::count_if(running.begin(), running.end(), [](Waiter* w) { return w; }));
}

void FrameQueue::RunFrame()
{
    if (isRunning) return;
    isRunning = true;
    running.swap(waiting);
    waiting.clear();
    // Also when a waiter throws out of Poll or Resume: the ones not resumed wait on and the next frame
    // runs again.
    struct EndOfRun {
        FrameQueue& queue;
        ~EndOfRun()
        {
            for (Waiter* waiter : queue.running) {
                if (waiter) queue.waiting.push_back(waiter);
            }
            queue.running.clear();
            queue.isRunning = false;
        }
    } endOfRun{*this};
    // Resuming a waiter may register new ones (they go to `waiting`, for the next frame) or remove pending
    // ones (their slots in `running` turn null).
    for (std::size_t i = 0; i < running.size(); ++i) {
        Waiter* waiter = running[i];
        if (!waiter) continue;
        if (waiter->Poll()) {
            running[i] = nullptr;
            waiter->Resume();
        }
    }
}

namespace Detail {

FrameWaitBase::~FrameWaitBase()
{
    if (queued) queue.Remove(this);
}

bool FrameWaitBase::await_suspend(std::coroutine_handle<> handle)
{
    if (queue.IsClosed()) {
        Fail(std::make_exception_ptr(OperationCanceledException()));
        return false;
    }
    // A WaitUntil predicate may have cancelled the token while it was checked. Registering now would run
    // the cancellation at once and resume the coroutine inside this call, which then writes into the
    // awaiter the coroutine has already destroyed; not suspending ends the wait the same way.
    if (token.IsCancellationRequested()) return false;
    continuation = handle;
    queued = true;
    queue.Add(this);
    registration = token.Register([this] {
        Fail(std::make_exception_ptr(OperationCanceledException()));
        Resume();
    });
    return true;
}

void FrameWaitBase::Resume()
{
    if (!queued) return;
    queued = false;
    queue.Remove(this);
    registration.Dispose();
    ResumeContinuation(std::exchange(continuation, {}));
}

void FrameWaitBase::Abandon()
{
    Fail(std::make_exception_ptr(OperationCanceledException()));
    Resume();
}

void FrameWaitBase::await_resume()
{
    if (error) std::rethrow_exception(error);
    token.ThrowIfCancellationRequested();
}

bool WaitUntilAwaiter::Poll()
{
    try {
        return predicate();
    } catch (...) {
        Fail(std::current_exception());
        return true;
    }
}

} // namespace Detail
} // namespace Engine
