#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

// Waits that are checked once a frame: the frame loop calls `RunFrame()` once per frame, after the fixed
// steps and before the components' updates. A wait registered while `RunFrame()` runs is checked from the
// next frame on. Each runtime has its own queue; tests may make more.
class FrameQueue {
public:
    // Something suspended until a frame lets it go.
    class Waiter {
    public:
        virtual ~Waiter() = default;
        // True when the waiter is done and should be resumed now.
        virtual bool Poll() = 0;
        virtual void Resume() = 0;
        // The queue closed while this waiter was in it; it is no longer in the queue.
        virtual void Abandon() {}
    };

    FrameQueue() = default;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;
    ~FrameQueue();

    // The queue of the runtime that runs the frame now, else of the current runtime (Runtime::Active): a
    // wait belongs to the runtime it started in and is never resumed by another one. Throws
    // std::logic_error when there is no runtime.
    static FrameQueue& Main();

    void Add(Waiter* waiter);
    // Takes a waiter out without resuming it (cancelled, or destroyed before its frame came).
    void Remove(Waiter* waiter);
    void RunFrame();
    std::size_t PendingCount() const;

    // Abandons every waiter (frame waits end at once with OperationCanceledException); waits registered
    // afterwards end the same way without waiting. Its runtime calls it as it ends.
    void Close();
    bool IsClosed() const { return closed; }

private:
    std::vector<Waiter*> waiting;
    std::vector<Waiter*> running;
    bool isRunning = false;
    bool closed = false;
};

namespace Detail {
// The shared body of the frame waits: registration with the queue and with the token. Cancellation resumes
// the waiter at once with an OperationCanceledException.
class FrameWaitBase : public FrameQueue::Waiter {
public:
    FrameWaitBase(FrameQueue& queue, CancellationToken token) : queue(queue), token(std::move(token)) {}
    FrameWaitBase(const FrameWaitBase&) = delete;
    FrameWaitBase& operator=(const FrameWaitBase&) = delete;
    ~FrameWaitBase() override;

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume();

    void Resume() override;
    void Abandon() override;

protected:
    void Fail(std::exception_ptr e) { error = std::move(e); }

private:
    FrameQueue& queue;
    CancellationToken token;
    CancellationTokenRegistration registration;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool queued = false;
};

class NextFrameAwaiter final : public FrameWaitBase {
public:
    using FrameWaitBase::FrameWaitBase;
    bool Poll() override { return true; }
};

class WaitUntilAwaiter final : public FrameWaitBase {
public:
    WaitUntilAwaiter(FrameQueue& queue, std::function<bool()> predicate, CancellationToken token)
        : FrameWaitBase(queue, std::move(token)), predicate(std::move(predicate))
    {
    }
    bool await_ready() const { return FrameWaitBase::await_ready() || predicate(); }
    bool Poll() override;

private:
    std::function<bool()> predicate;
};
} // namespace Detail

// `co_await NextFrame()` resumes at the next frame.
inline Detail::NextFrameAwaiter NextFrame(CancellationToken token = {}, FrameQueue& queue = FrameQueue::Main())
{
    return Detail::NextFrameAwaiter(queue, std::move(token));
}

// `co_await WaitUntil(predicate)` resumes in the first frame whose check finds the predicate true (at once
// when it already is). A predicate that throws ends the wait with its exception.
inline Detail::WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                                          FrameQueue& queue = FrameQueue::Main())
{
    return Detail::WaitUntilAwaiter(queue, std::move(predicate), std::move(token));
}

} // namespace Engine
