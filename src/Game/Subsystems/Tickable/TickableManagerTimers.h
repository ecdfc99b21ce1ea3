#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game {

// A timer in a group's queue, keyed by its due time on the group's clock. While queued, the queue keeps it
// alive; whoever holds its handle may drop it, and the timer still runs. A handle may also outlive the group:
// the timer then finds no group and its calls do nothing.
class TickableManager::Group::ScheduledItem : public TimersQueueNode,
                                              public std::enable_shared_from_this<ScheduledItem> {
public:
    explicit ScheduledItem(Group& parent) : group(parent.self) {}
    virtual ~ScheduledItem() = default;
    ScheduledItem(const ScheduledItem&) = delete;
    ScheduledItem& operator=(const ScheduledItem&) = delete;

    virtual void Execute() = 0;

protected:
    friend class Group;
    // The group, or null once it is gone.
    Group* Parent() const { return *group; }
    bool IsQueued() const { return Parent() && Parent()->IsQueued(*this); }
    // Takes the timer out of the queue; the caller holds the returned reference until it is done with itself.
    std::shared_ptr<ScheduledItem> RemoveFromQueue() { return Parent()->RemoveFromQueue(*this); }

    std::shared_ptr<Group*> group;
    std::shared_ptr<ScheduledItem> keepAlive;
};

// A one-shot action.
class TickableManager::Group::ScheduledItemSimple : public ScheduledItem, public Engine::IDisposable {
public:
    ScheduledItemSimple(Group& parent, std::function<void()> action) : ScheduledItem(parent), action(std::move(action))
    {
    }

    void Execute() override;
    // Cancels the action if it has not run; doing it again does nothing.
    void Dispose() override;
    bool IsDisposed() const { return disposed; }

protected:
    bool disposed = false;
    std::function<void()> action;
};

// A one-shot action whose cancellation tells how much time was left.
class TickableManager::Group::ScheduledItemWithTime final : public ScheduledItemSimple {
public:
    using ScheduledItemSimple::ScheduledItemSimple;
    // The remaining milliseconds, never negative (0 once the action ran).
    std::int64_t DisposeWithRemainingTime();
};

class TickableManager::Group::ScheduledPeriodicItem final : public ScheduledItemSimple {
public:
    ScheduledPeriodicItem(Group& parent, std::int64_t periodMs, std::function<void()> action)
        : ScheduledItemSimple(parent, std::move(action)), period(periodMs)
    {
    }

    void Execute() override;
    void Dispose() override;

private:
    std::int64_t period;
    bool runAction = false;
};

// A wait with a boolean result: true when due, false when stopped (its token cancelled). It resumes its
// waiter inside the group's timer loop, or inside the `Cancel()` call that stopped it. A group that dies
// with coroutines waiting on its clock drops them (Engine::DropContinuation), since nothing would ever resume
// them; only a wait whose token can still be cancelled waits on for it, and then completes with false.
class TickableManager::Group::ScheduledItemAsync : public ScheduledItem, public Engine::IAwaiter<bool> {
public:
    enum class Status : int { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

    explicit ScheduledItemAsync(Group& parent) : ScheduledItem(parent) {}
    ~ScheduledItemAsync() override;
    // Registers with the token; a token already cancelled stops the wait here, before it is ever queued.
    void RegisterCancellation(const Engine::CancellationToken& token);

    void Execute() override;
    virtual void Stop();

    bool IsCompleted() const override { return status != Status::Pending; }
    // Awaiting a wait whose group is gone drops the awaiting coroutine at once, unless its token can still stop it.
    void OnCompleted(std::coroutine_handle<> handle) override;
    // Reading the result hands the wait back to pending, as the awaiter protocol of the task library does.
    bool GetResult() override;
    Status GetStatus() const { return status; }

protected:
    virtual void TryInvokeContinuation();
    // The waiting coroutine, out of its slot and out of the group's list of waits.
    std::coroutine_handle<> TakeContinuation();
    void DisposeRegistration();

    Status status = Status::Pending;
    bool result = false;
    Engine::CancellationTokenRegistration cancellationTokenRegistration;

private:
    friend class Group;
    std::coroutine_handle<> continuation;
    // The slot in the group's list of waits while a coroutine waits here, else -1.
    int waitingIndex = -1;
    // Registered with a token that can still stop the wait.
    bool stoppableByToken = false;
};

// A pausable wait. `Stopped` handlers hear of its end before the waiting code continues.
class TickableManager::Group::AsyncTimer final : public ScheduledItemAsync, public ITimer {
public:
    explicit AsyncTimer(Group& parent) : ScheduledItemAsync(parent) {}

    Engine::Awaitable<bool> Wait() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    std::size_t AddStopped(StoppedHanlder handler) override;
    void RemoveStopped(std::size_t handlerId) override;

    // -1 while queued, the milliseconds left while paused.
    std::int64_t RemainingTime() const { return remainingTime; }

private:
    void TryInvokeContinuation() override;

    std::int64_t remainingTime = -1;
    std::size_t nextHandlerId = 1;
    std::vector<std::pair<std::size_t, StoppedHanlder>> stopped;
};

} // namespace Game
