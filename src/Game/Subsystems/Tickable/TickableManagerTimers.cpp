/*
 * Carries timers to their end, either by coming due (Execute) or by being called off (Dispose,
 * Stop). State is settled before outside code runs, because an action, a handler or a resumed
 * coroutine may call straight back into the same timer. Both ends of a wait meet in
 * TryInvokeContinuation, which lets go of the token, empties the continuation slot and only then
 * resumes the coroutine. Queue and clock are reached through Parent(), which is null once the
 * group is gone.
 */
#include <algorithm>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

using Group = TickableManager::Group;

void Group::ScheduledItemSimple::Execute()
{
    // Set before the action runs, so a Dispose from inside the action returns at once and leaves
    // the queue alone.
    disposed = true;
    action();
}

void Group::ScheduledItemSimple::Dispose()
{
    if (disposed) return;
    disposed = true;
    if (IsQueued()) RemoveFromQueue();
}

// Due at 5000 with the clock at 4200 gives 800; a timer already past due gives 0 through the
// clamp. Priority is read after the removal from the queue, so the caller must hold a reference to
// the timer.
std::int64_t Group::ScheduledItemWithTime::DisposeWithRemainingTime()
{
    Dispose();
    if (!Parent()) return 0;
    return std::max<std::int64_t>(0, Priority - Parent()->CurrentTime());
}

void Group::ScheduledPeriodicItem::Execute()
{
    Logger::Assert(!disposed, "ScheduledPeriodicItem.Execute: the timer was disposed");
    runAction = true;
    action();
    runAction = false;
    if (disposed || !Parent()) return;
    // Counted from the clock as it stands now, not from the old due time: with a period of 1000, a
    // timer due at 1000 that runs when the clock reads 1016 goes back in at 2016.
    Parent()->Enqueue(*this, Parent()->CurrentTime() + period);
}

void Group::ScheduledPeriodicItem::Dispose()
{
    if (disposed) return;
    disposed = true;
    // Disposed from its own action, the timer only sets the flag; Execute sees it afterwards and
    // does not queue the timer again.
    if (!runAction && IsQueued()) RemoveFromQueue();
}

void Group::ScheduledItemAsync::RegisterCancellation(const Engine::CancellationToken& token)
{
    if (!token.CanBeCanceled()) return;
    cancellationTokenRegistration = token.Register([this] { Stop(); });
    // A token cancelled already has stopped the wait inside Register.
    stoppableByToken = status == Status::Pending;
}

void Group::ScheduledItemAsync::Execute()
{
    if (status != Status::Pending) return;
    status = Status::Succeeded;
    result = true;
    TryInvokeContinuation();
}

void Group::ScheduledItemAsync::Stop()
{
    Logger::Assert(status == Status::Pending, "ScheduledItemAsync.Stop: the wait is not pending");
    // Leaving the queue may release the last other reference, and members are still used after
    // that.
    auto self = shared_from_this();
    status = Status::Succeeded;
    // A stopped wait also counts as Succeeded; only this value tells it from one that came due.
    result = false;
    if (IsQueued()) RemoveFromQueue();
    TryInvokeContinuation();
}

Group::ScheduledItemAsync::~ScheduledItemAsync()
{
    // Only a wait awaited through its raw protocol by code that does not hold it can die with a waiter.
    if (waitingIndex >= 0 && Parent()) Parent()->RemoveWaiting(*this);
}

void Group::ScheduledItemAsync::OnCompleted(std::coroutine_handle<> handle)
{
    continuation = handle;
    if (Group* parent = Parent()) {
        // Being in the group's list is what lets a dying group find this coroutine; the index
        // check keeps a wait from being listed twice.
        if (waitingIndex < 0) parent->AddWaiting(*this);
        return;
    }
    // Only a token can still complete it.
    if (stoppableByToken) return;
    // The awaiting coroutine holds this wait: it must outlive its own drop.
    const auto self = shared_from_this();
    Engine::DropContinuation(std::exchange(continuation, {}));
}

void Group::ScheduledItemAsync::DisposeRegistration()
{
    // Once the wait has ended, a later cancellation must not reach Stop, whose assertion demands a
    // pending wait.
    cancellationTokenRegistration.Dispose();
    stoppableByToken = false;
}

std::coroutine_handle<> Group::ScheduledItemAsync::TakeContinuation()
{
    if (waitingIndex >= 0 && Parent()) Parent()->RemoveWaiting(*this);
    waitingIndex = -1;
    // The slot is emptied before the coroutine is resumed, so a handle is used once and the
    // resumed code can await this object again.
    return std::exchange(continuation, {});
}

void Group::ScheduledItemAsync::TryInvokeContinuation()
{
    DisposeRegistration();
    if (auto next = TakeContinuation()) Engine::ResumeContinuation(next);
}

namespace {
const char* StatusName(Group::ScheduledItemAsync::Status status)
{
    switch (status) {
    case Group::ScheduledItemAsync::Status::Pending:
        return "Pending";
    case Group::ScheduledItemAsync::Status::Succeeded:
        return "Succeeded";
    case Group::ScheduledItemAsync::Status::Faulted:
        return "Faulted";
    case Group::ScheduledItemAsync::Status::Canceled:
        return "Canceled";
    }
    return "?";
}
} // namespace

bool Group::ScheduledItemAsync::GetResult()
{
    DisposeRegistration();
    if (status == Status::Succeeded) {
        // A second read without a new completion therefore throws, naming the status Pending.
        status = Status::Pending;
        return result;
    }
    if (status == Status::Canceled) throw Engine::OperationCanceledException();
    throw InvalidOperationException(std::string("Invalid Status:") + StatusName(status));
}

Engine::Awaitable<bool> Group::AsyncTimer::Wait()
{
    return Engine::Awaitable<bool>(std::static_pointer_cast<AsyncTimer>(shared_from_this()));
}

void Group::AsyncTimer::Pause()
{
    if (!Parent()) return;
    // Due at 5000 and paused at 3200, the timer keeps 1800; resumed at 9000, it is queued for
    // 10800.
    const std::int64_t remaining = Priority - Parent()->CurrentTime();
    // A timer that is not queued (paused already) fails the queue's assertion here and keeps the time it had.
    auto hold = RemoveFromQueue();
    remainingTime = remaining;
}

void Group::AsyncTimer::Resume()
{
    Logger::Assert(status == Status::Pending, "AsyncTimer.Resume: the timer is not pending");
    // Only a paused timer has a time left to go back with; a queued one would be queued a second time.
    if (remainingTime < 0 || !Parent()) return;
    TimersQueue<ScheduledItem>::ResetNode(*this);
    Parent()->Enqueue(*this, Parent()->CurrentTime() + remainingTime);
    remainingTime = -1;
}

void Group::AsyncTimer::Stop()
{
    Logger::Assert(status == Status::Pending, "AsyncTimer.Stop: the timer is not pending");
    auto self = shared_from_this();
    status = Status::Succeeded;
    result = false;
    // A paused timer has already left the queue, so there is nothing to take out.
    if (remainingTime < 0 && IsQueued()) RemoveFromQueue();
    TryInvokeContinuation();
}

std::size_t Group::AsyncTimer::AddStopped(StoppedHanlder handler)
{
    // Ids count up and are not reused, so a stale id cannot remove a later handler.
    const std::size_t id = nextHandlerId++;
    stopped.emplace_back(id, std::move(handler));
    return id;
}

void Group::AsyncTimer::RemoveStopped(std::size_t handlerId)
{
    std::erase_if(stopped, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

void Group::AsyncTimer::TryInvokeContinuation()
{
    DisposeRegistration();
    if (!stopped.empty()) {
        // Handlers may remove themselves (or others) while they run.
        auto handlers = stopped;
        // The loop runs over a copy, so a handler removed by an earlier one is still called this
        // time, and one added now is not.
        for (auto& [id, handler] : handlers) handler(*this, result);
    }
    if (auto next = TakeContinuation()) Engine::ResumeContinuation(next);
}

} // namespace Game
