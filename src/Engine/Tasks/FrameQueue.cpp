#include "Engine/Tasks/FrameQueue.h"

#include <algorithm>

#include "Engine/Tasks/Task.h"

namespace Engine {

FrameQueue& FrameQueue::Main()
{
    static FrameQueue queue;
    return queue;
}

void FrameQueue::Add(Waiter* waiter) { waiting.push_back(waiter); }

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
    for (Waiter* waiter : running) {
        if (waiter) waiting.push_back(waiter);
    }
    running.clear();
    isRunning = false;
}

namespace Detail {

FrameWaitBase::~FrameWaitBase()
{
    if (queued) queue.Remove(this);
}

void FrameWaitBase::await_suspend(std::coroutine_handle<> handle)
{
    continuation = handle;
    queued = true;
    queue.Add(this);
    registration = token.Register([this] {
        Fail(std::make_exception_ptr(OperationCanceledException()));
        Resume();
    });
}

void FrameWaitBase::Resume()
{
    if (!queued) return;
    queued = false;
    queue.Remove(this);
    registration.Dispose();
    ResumeContinuation(std::exchange(continuation, {}));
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
