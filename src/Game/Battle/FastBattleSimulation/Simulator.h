#pragma once

#include <algorithm>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/FastBattleSimulation/EventCalendar.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/Subsystems/Tickable/TickListener.h"
#include "Game/Subsystems/Tickable/TimersQueue.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

// The order of the kinds of events that fall due together: timers first, then the high-priority tickables
// (moves), then the rest (animations), as one tick of the tick scheduler runs its work.
enum class EventType : std::int32_t { Timer = 0, TickableHight = 1, Tickable = 2 };

class Simulator;

// Virtual milliseconds of a duration in seconds: the ceiling of seconds x 1000 (0.5 -> 500, 0.0001 -> 1). Inline and
// without the library's ceil: every flight and move works its time out here.
inline std::int64_t ConvertTime(double seconds)
{
    const double ms = seconds * 1000.0;
    // The cast cuts toward zero, which is the ceiling of a negative or whole number already.
    const auto whole = static_cast<std::int64_t>(ms);
    return static_cast<double>(whole) < ms ? whole + 1 : whole;
}

// Something the simulator runs when its due time comes. An event is idle (not scheduled), waiting (in the
// simulator's calendar), taken (in the batch being run), or paused (out of the calendar with the milliseconds it
// still has to go). An event made with make_shared keeps itself alive while it is scheduled, so whoever holds
// its handle may drop it, unless its owner holds it for good (SetHeldByOwner); an event that is a part of
// another object lives as long as that object. An event destroyed while scheduled leaves its simulator.
class EventCore : public TimersQueueNode, public std::enable_shared_from_this<EventCore> {
public:
    EventCore() = default;
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    virtual ~EventCore();

    virtual EventType EType() const = 0;
    // Not scheduled on any simulator.
    virtual bool Disposed() const { return simulator == nullptr; }
    virtual void Execute(Simulator& simulator) = 0;
    // Takes a waiting event off the clock, keeping what it still has to go; a taken event still runs.
    virtual void Pause();
    // Puts a paused event back with the milliseconds it had left; its start time stays.
    virtual void Resume();
    // Due `ms` after the simulator's current time.
    virtual void Schedule(Simulator& simulator, std::int64_t ms);
    virtual void Schedule(Simulator& simulator, double seconds);
    // A waiting event becomes due `ms` from now; a taken one keeps its place in its batch.
    void ReSchedule(std::int64_t ms);

    std::int64_t StartTime() const { return startTime; }
    std::int64_t RemainingTime() const { return remainingTime; }
    bool IsScheduled() const { return simulator != nullptr; }
    bool IsPaused() const { return remainingTime >= 0; }
    bool IsTaken() const { return remainingTime == TakenState; }
    Simulator* Owner() const { return simulator; }
    virtual std::string ToString() const;
    // For an event whose owner outlives every run of it and every batch it is in (a player of an animation set,
    // which the set's table holds as long as the performer lives): scheduling it takes no hold on itself.
    void SetHeldByOwner() { heldByOwner = true; }

protected:
    // The simulator let go of the event without running it (a reset, a failed batch): drop what it holds.
    virtual void OnDropped() {}

    static constexpr std::int64_t WaitingState = -1;
    static constexpr std::int64_t TakenState = -2;

    // Takes the event out of the calendar, its batch or the paused list and leaves it idle. The returned reference
    // keeps an event that owned itself alive until the caller is done with it.
    std::shared_ptr<EventCore> Unschedule();
    // The same, letting go of the hold at once (a cancellation's): no handle made and dropped.
    void Drop();
    // What `Schedule` does, for the overrides that add to it; inline (below the simulator), so that a shot's clips
    // and a flight are scheduled without a call each.
    void ScheduleOn(Simulator& simulator, std::int64_t ms);

    std::int64_t startTime = 0;
    std::int64_t remainingTime = WaitingState;
    Simulator* simulator = nullptr;
    bool heldByOwner = false;

private:
    friend class Simulator;
    friend class EventCalendar<EventCore>;
    // What `Unschedule` does to a scheduled event, its hold on itself left in place.
    void Leave();

    std::shared_ptr<EventCore> keepAlive;
    // Its neighbours in its slot of the simulator's calendar while it waits there.
    EventCore* CalendarNext = nullptr;
    EventCore* CalendarPrevious = nullptr;
};

// An event whose handle cancels it.
class Event : public EventCore {
public:
    // Unschedules a scheduled event; nothing otherwise.
    void Cancel() { Drop(); }
};

class EmptyEvent final : public Event, public Engine::IDisposable {
public:
    explicit EmptyEvent(EventType type) : type(type) {}
    EventType EType() const override { return type; }
    void Execute(Simulator&) override {}
    void Dispose() override { Cancel(); }

private:
    EventType type;
};

// The handle of a delayed action.
class CallActionEvent final : public Event, public Engine::IDisposable {
public:
    explicit CallActionEvent(std::function<void()> action) : action(std::move(action)) {}
    EventType EType() const override { return EventType::Timer; }
    void Execute(Simulator&) override;
    void Dispose() override { Cancel(); }

private:
    std::function<void()> action;
};

// A delayed action whose cancellation tells the milliseconds that were still to go.
class CallActionTimeDisposableEvent final : public Event, public ITimeDisposable {
public:
    CallActionTimeDisposableEvent(Simulator& home, std::function<void()> action)
        : home(&home), action(std::move(action))
    {
    }
    EventType EType() const override { return EventType::Timer; }
    void Execute(Simulator&) override;
    // 0 once it ran or when it was cancelled before; never negative.
    std::int64_t Dispose() override;
    // On the simulator that made it, when idle.
    bool Restart(std::int64_t ms) override;

private:
    Simulator* home;
    std::function<void()> action;
};

// An action called every `duration` milliseconds with the count of its calls so far, until disposed.
class CallActionPeriodicEvent final : public Event, public Engine::IDisposable {
public:
    explicit CallActionPeriodicEvent(std::function<void(std::int64_t)> action) : action(std::move(action)) {}
    EventType EType() const override { return EventType::Timer; }
    void Execute(Simulator& simulator) override;
    void Schedule(Simulator& simulator, std::int64_t ms) override;
    void Schedule(Simulator& simulator, double seconds) override;
    void Dispose() override;

private:
    std::function<void(std::int64_t)> action;
    bool disposed = false;
    std::int64_t ticksCount = 0;
    std::int64_t duration = 0;
};

// The beat of a listener its owner keeps (`Simulator::ListenBeats`): what `CallActionPeriodicEvent` does, held by
// the simulator, which takes it back when the listener stops and links it to the next listener, so that a dot's
// periods make no event, handle or function.
class BeatEvent final : public Event, public BeatListener::Link {
public:
    explicit BeatEvent(std::vector<BeatEvent*>& spare) : spare(&spare) { SetHeldByOwner(); }
    EventType EType() const override { return EventType::Timer; }
    void Start(Simulator& simulator, BeatListener& listener, std::int64_t ms);
    void Execute(Simulator& simulator) override;
    void Unlink() override;

protected:
    void OnDropped() override;

private:
    // Back among the spare beats, unless a beat of its own is in progress: the run gives it back after the call,
    // so that a listener starting within the call cannot take it while its run still reads it.
    void GiveBack();

    std::vector<BeatEvent*>* spare;
    BeatListener* listener = nullptr;
    std::int64_t ticksCount = 0;
    std::int64_t duration = 0;
    bool running = false;
};

// The delay of a listener its owner keeps (`Simulator::ListenDelay`): what `CallActionTimeDisposableEvent` does,
// held by the simulator, which takes it back when it runs or is disposed and links it to the next listener, so that
// an ultimate's cooldown, paused and started again at every rest, makes no event, handle or function.
class DelayEvent final : public Event, public DelayListener::Link {
public:
    explicit DelayEvent(std::vector<DelayEvent*>& spare) : spare(&spare) { SetHeldByOwner(); }
    EventType EType() const override { return EventType::Timer; }
    void Start(Simulator& simulator, DelayListener& listener, std::int64_t ms);
    void Execute(Simulator& simulator) override;
    std::int64_t Dispose() override;

protected:
    void OnDropped() override;

private:
    std::vector<DelayEvent*>* spare;
    DelayListener* listener = nullptr;
};

// Objects of one kind their owner keeps from one use to the next, so that a use makes and drops none (a listener's
// beat or delay, a shot's landing flight): those not in use are spare, taken from the back, and given back when
// their use ends; when none is spare, the caller's `make` makes one more (a `std::unique_ptr<T>`).
template <class T>
class SpareObjects {
public:
    // Inline in the caller: nearly every use takes a spare one.
    template <class Make>
    T& Take(Make&& make)
    {
        if (spare.empty()) AddSpare(make);
        T* const object = spare.back();
        spare.pop_back();
        return *object;
    }
    void GiveBack(T& object) { spare.push_back(&object); }
    // For an object that gives itself back: the list it puts itself on.
    std::vector<T*>& Spare() { return spare; }

private:
    // Out of line: the kept ones serve nearly every use.
    template <class Make>
    [[gnu::noinline]] void AddSpare(Make& make)
    {
        spare.push_back(all.emplace_back(make()).get());
    }

    std::vector<std::unique_ptr<T>> all;
    std::vector<T*> spare;
};

// An awaitable event: completes with true when it falls due and with false when it is stopped or the token
// it waits on is cancelled (never with an error). It can be scheduled again after it completed. Any number
// of routines may wait on one scheduling; they resume in the order they began to wait, inside the call that
// completed the event.
class AsyncEvent : public EventCore {
public:
    enum class Status : std::int32_t { Pending = 0, Succeeded = 1, Canceled = 3 };

    explicit AsyncEvent(EventType type) : type(type) {}
    ~AsyncEvent() override;

    EventType EType() const override { return type; }
    void Execute(Simulator& simulator) override;
    void Schedule(Simulator& simulator, std::int64_t ms) override;
    void Schedule(Simulator& simulator, double seconds) override;

    // The completion of the current scheduling; the token (when it can be cancelled) stops the event. Inline, as
    // every animation and wait of a fighter asks for it.
    Engine::Task<bool> Wait(const Engine::CancellationToken& token)
    {
        RegisterCancellation(token);
        return GetTask();
    }
    Engine::Task<bool> GetTask()
    {
        if (!state) MakeCompletedState();
        return Engine::Task<bool>(state);
    }
    Status GetStatus() const { return status; }
    bool IsCompleted() const { return status != Status::Pending; }
    bool Result() const { return result; }
    // "Invalid Status:Pending" before it completed.
    bool GetResult() const;
    // Completes a pending, scheduled event early with false.
    virtual void Stop();
    // Drops the cancellation registrations.
    virtual void Dispose() { DropCancellations(); }

protected:
    // Runs when the event completes, its registrations dropped, before anyone waiting resumes: a player's own end
    // of play, a timer's stopped handlers.
    virtual void OnCompleting(bool) {}
    // Inline: every completion drops them, and most hold one registration or none.
    void DropCancellations()
    {
        if (cancellationCount == 0) return;
        cancellation.Dispose();
        if (!moreCancellations.empty()) moreCancellations.clear();
        cancellationCount = 0;
    }
    void Complete(bool value);
    // What a completion does, with the end's hook called straight: a final kind that runs its own end completes
    // without the virtual call to its hook.
    template <class Hook>
    [[gnu::always_inline]] void CompleteWith(bool value, Hook&& onCompleting)
    {
        status = Status::Succeeded;
        result = value;
        DropCancellations();
        onCompleting(value);
        // Not held for the call: a continuation that schedules this event again then finds the state held by the event
        // alone and makes it new in place, rather than in a block of its own (a completion reads nothing of its state
        // once it resumes a waiter).
        if (Engine::Detail::TaskState<bool>* current = state.Get()) {
            current->SetValue(value);
            current->CompleteAndResume();
        }
    }
    // What the run does, with the end's hook called straight (see CompleteWith): a pending event completes with true.
    template <class Hook>
    [[gnu::always_inline]] void ExecuteWith(Hook&& onCompleting)
    {
        if (status == Status::Pending) CompleteWith(true, onCompleting);
    }
    // Inline, as the wait that asks for it: nearly every wait registers one token on an event that holds none.
    void RegisterCancellation(const Engine::CancellationToken& token)
    {
        if (status != Status::Pending || !token.CanBeCanceled()) return;
        if (cancellationCount != 0) {
            RegisterMoreCancellation(token);
            return;
        }
        // A token already cancelled stops the event inside the registration; the handle it used holds nothing then.
        token.RegisterIn(cancellation, &StopOnCancel, this);
        if (status != Status::Pending) return;
        ++cancellationCount;
    }
    void AddContinuation(std::coroutine_handle<> continuation);
    bool HasCancellation() const { return cancellationCount > 0; }
    // What `Schedule` does, inline (below the simulator) for the animations' ends and the views' moves.
    void ScheduleWait(Simulator& simulator, std::int64_t ms);

private:
    // Inline into every scheduling of a wait (below the simulator).
    void NewPendingState();
    // Never scheduled: a wait that has nothing to wait for completes with the event's result.
    void MakeCompletedState();
    static void StopOnCancel(void* event);
    // A second token and beyond (rare): out of line, so that the first registration, made by nearly every wait,
    // saves no registers for the growth of the list.
    [[gnu::noinline]] void RegisterMoreCancellation(const Engine::CancellationToken& token);

    EventType type;
    Status status = Status::Pending;
    bool result = false;
    Engine::Detail::TaskStateRef<bool> state;
    // Most waits register one token: it is kept in place, further ones in the vector.
    Engine::CancellationTokenRegistration cancellation;
    std::vector<Engine::CancellationTokenRegistration> moreCancellations;
    int cancellationCount = 0;
};

// A pausable wait: `Stopped` handlers hear once of its end (true when it ran out, false when it was stopped
// or cancelled) before the waiting code goes on.
class AsyncTimer final : public AsyncEvent, public ITimer, public Engine::IAwaiter<bool> {
public:
    AsyncTimer() : AsyncEvent(EventType::Timer) {}
    // Scheduled `ms` ahead and stopped by the token.
    static std::shared_ptr<AsyncTimer> Start(Simulator& simulator, std::int64_t ms, Engine::CancellationToken token);

    Engine::Awaitable<bool> Wait() override;
    void Pause() override { EventCore::Pause(); }
    void Resume() override { EventCore::Resume(); }
    std::size_t AddStopped(StoppedHanlder handler) override;
    void RemoveStopped(std::size_t handlerId) override;
    void Dispose() override;

    bool IsCompleted() const override { return AsyncEvent::IsCompleted(); }
    void OnCompleted(std::coroutine_handle<> continuation) override;
    bool GetResult() override { return AsyncEvent::GetResult(); }

protected:
    // A completion tells the stopped handlers as a disposal does.
    void OnCompleting(bool) override { TellStopped(); }

private:
    using StoppedEntry = std::pair<std::size_t, StoppedHanlder>;
    void TellStopped();

    std::size_t nextHandlerId = 1;
    // Nearly every wait of a fighter has one, and its end copies them: from the frame pool, as the timer.
    std::vector<StoppedEntry, Engine::Detail::FramePoolAllocator<StoppedEntry>> stopped;
};

// The tick the simulator raises whenever its clock advances, with the step in seconds. Handlers run by
// descending priority, equal priorities in subscription order; one subscribed during a raise runs in it when
// its place comes after the running handler (`TickListenerList`). A listener its subscriber keeps is linked in
// place; a handler given as a function gets an entry the event holds, whose handle unsubscribes it when disposed
// (a dropped handle keeps its handler).
class TickEvent {
public:
    TickEvent() = default;
    TickEvent(const TickEvent&) = delete;
    TickEvent& operator=(const TickEvent&) = delete;
    ~TickEvent();

    void Subscribe(TickListener& listener, int priority = 100) { listeners.Add(listener, priority); }
    std::shared_ptr<Engine::IDisposable> Subscribe(std::function<void(float)> handler, int priority = 100);
    // Inline: nearly every advance of the clock finds a listener, and the test is all that one without costs.
    void Raise(float seconds)
    {
        if (!listeners.Empty()) listeners.Raise(seconds);
    }
    bool HasListeners() const { return !listeners.Empty(); }

private:
    struct Entry;
    void Forget(Entry& entry);

    TickListenerList listeners;
    // After the list, so that the list outlives them: an entry that goes unlinks itself.
    std::vector<std::shared_ptr<Entry>> entries;
};

// A projectile flight or a projectile's death animation in progress, cancelled when the battle ends.
class IProjectileFlight : public Engine::IDisposable {
protected:
    // A flight the simulator keeps (`Simulator::TakeKeptFlight`) lets go of what it holds and becomes spare again: the
    // simulator's list of flights drops it here, where it would drop its hold on a flight of its own.
    virtual void ReleaseKept() {}

private:
    friend class Simulator;
    std::size_t flightSlot = static_cast<std::size_t>(-1);
};

// The discrete-event clock of a headless battle: every delay, timer, movement and animation is an event with
// a due time in virtual milliseconds, and the clock jumps from one due time to the next. Events that fall due
// less than 2 ms after one another run as one batch at the last of their times, timers first (by due time,
// then in scheduling order), then high-priority tickables, then the rest (by the time they were scheduled,
// then in scheduling order). Awaits complete synchronously, so one `Run` computes a whole battle.
//
// A simulator and its events belong to the thread that runs it.
class Simulator {
public:
    explicit Simulator(bool writeTicks);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;
    ~Simulator();

    std::int64_t CurrentTime() const { return currentTime; }
    std::int64_t Ticks() const { return ticks; }
    // One entry per clock advance, in seconds; null unless the simulator writes ticks.
    const std::vector<float>* TicksLog() const { return ticksLog ? &*ticksLog : nullptr; }
    std::vector<float>* MutableTicksLog() { return ticksLog ? &*ticksLog : nullptr; }
    TickEvent& OnTick() { return onTick; }

    std::shared_ptr<Engine::IDisposable> ScheduleAction(std::int64_t ms, std::function<void()> action);
    std::shared_ptr<Engine::IDisposable> ScheduleAction(double seconds, std::function<void()> action);
    std::shared_ptr<ITimeDisposable> ScheduleActionWithTimeDisposable(std::int64_t ms, std::function<void()> action);
    std::shared_ptr<ITimeDisposable> ScheduleActionWithTimeDisposable(double seconds, std::function<void()> action);
    // First call one period ahead with 0, then 1, 2, ...
    std::shared_ptr<Engine::IDisposable> SchedulePeriodicAction(std::int64_t ms,
                                                                std::function<void(std::int64_t)> action);
    std::shared_ptr<Engine::IDisposable> SchedulePeriodicAction(double seconds,
                                                                std::function<void(std::int64_t)> action);
    // The same for a listener the caller keeps, until it stops listening or goes; the beat is the simulator's own.
    void ListenBeats(BeatListener& listener, std::int64_t ms);
    // What ScheduleActionWithTimeDisposable does for a listener the caller keeps, until it runs or is disposed; the
    // delay is the simulator's own.
    void ListenDelay(DelayListener& listener, std::int64_t ms);
    // True when due, false when cancelled.
    Engine::Task<bool> ScheduleAsync(std::int64_t ms, Engine::CancellationToken token);
    Engine::Task<bool> ScheduleAsync(double seconds, Engine::CancellationToken token);
    std::shared_ptr<AsyncTimer> StartTimer(std::int64_t ms, Engine::CancellationToken token);

    // Runs batches until no event waits or the simulator is stopped; a batch that has begun runs to its end.
    void Run();
    // Final: no further batch runs, not even after Reset.
    void Stop() { stopped = true; }
    bool IsStopped() const { return stopped; }
    // For the next battle on the same simulator: forgets the flights, ends the waits still pending with false
    // (their routines run out), unschedules every other event, and sets the clock, the tick count and the
    // tick log back to zero.
    void Reset();

    void AddProjectile(std::shared_ptr<IProjectileFlight> flight);
    // Flights of one kind the simulator keeps from one flight to the next, so that a shot's flight makes and drops no
    // object: a spare one, or one `make` makes. Listed without a hold (`AddKept`), they become spare again by
    // `GiveBackFlight` once they landed, or when the list of flights drops them.
    template <class Make>
    IProjectileFlight& TakeKeptFlight(Make&& make)
    {
        return keptFlights.Take(make);
    }
    // Inline: a shot's every flight is listed so.
    void AddKept(IProjectileFlight& flight)
    {
        flight.flightSlot = projectiles.size();
        projectiles.emplace_back(std::shared_ptr<void>(), &flight);
    }
    void GiveBackFlight(IProjectileFlight& flight) { keptFlights.GiveBack(flight); }
    void RemoveProjectile(IProjectileFlight& flight);
    // Disposes every flight in progress.
    void StopAllProjectiles();
    std::size_t ProjectilesCount() const { return projectiles.size(); }
    int WaitingCount() const { return eventQueue.Count(); }
    int PausedCount() const { return static_cast<int>(paused.size()); }

    // The order of a batch.
    static bool CurrentEventsCompare(const EventCore& x, const EventCore& y);

private:
    friend class EventCore;

    void Enqueue(EventCore& event, std::int64_t due) { eventQueue.Enqueue(event, due); }
    void RemoveFromCalendar(EventCore& event);
    void RemoveFromBatch(EventCore& event);
    void AddPaused(EventCore& event);
    void RemovePaused(EventCore& event);
    void TakeFirst(EventCore& event);
    void Take(EventCore& event);
    void RunTaken(EventCore& event);
    void RunBatch();
    void DropBatch();
    void UnscheduleAll();

    EventCalendar<EventCore> eventQueue;
    // The batch being run: its first event alone while no other joins it, else every event in the list.
    EventCore* alone = nullptr;
    std::vector<EventCore*> currentEvents;
    // An event left the list of the batch being run, leaving a hole.
    bool batchHoles = false;
    std::vector<EventCore*> paused;
    std::int64_t currentTime = 0;
    std::int64_t ticks = 0;
    std::optional<std::vector<float>> ticksLog;
    TickEvent onTick;
    bool stopped = false;
    std::vector<std::shared_ptr<IProjectileFlight>> projectiles;
    // Empty between stops; holds the room the flights' list had before the last stop.
    std::vector<std::shared_ptr<IProjectileFlight>> spareFlights;
    SpareObjects<BeatEvent> beats;
    SpareObjects<DelayEvent> delays;
    // Destroyed first of the members: the destructor's unscheduling left every kept flight idle, and the list of
    // flights holds none of them.
    SpareObjects<IProjectileFlight> keptFlights;
};

[[gnu::always_inline]] inline void EventCore::ScheduleOn(Simulator& owner, std::int64_t ms)
{
    if (simulator) Logger::Assert(false, "Schedule alredy scheduled item");
    simulator = &owner;
    startTime = owner.CurrentTime();
    remainingTime = WaitingState;
    if (!heldByOwner) {
        // Straight from the event's own weak handle, without a copy of it; an event no shared pointer holds (a
        // part of another object) holds nothing.
        try {
            keepAlive = shared_from_this();
        } catch (const std::bad_weak_ptr&) {
        }
    }
    owner.Enqueue(*this, owner.CurrentTime() + std::max<std::int64_t>(0, ms));
}

[[gnu::always_inline]] inline void AsyncEvent::NewPendingState()
{
    status = Status::Pending;
    result = false;
    // A completed state nobody else holds any more is made new in place: an animation played again and again
    // then costs no allocation per play.
    Engine::Detail::RenewTaskState(state);
}

[[gnu::always_inline]] inline void AsyncEvent::ScheduleWait(Simulator& owner, std::int64_t ms)
{
    Logger::Assert(cancellationCount == 0);
    ScheduleOn(owner, ms);
    NewPendingState();
}

[[gnu::always_inline]] inline void BeatEvent::Start(Simulator& owner, BeatListener& to, std::int64_t ms)
{
    listener = &to;
    to.Attach(*this);
    ticksCount = 0;
    duration = ms;
    ScheduleOn(owner, ms);
}

[[gnu::always_inline]] inline void DelayEvent::Start(Simulator& owner, DelayListener& to, std::int64_t ms)
{
    listener = &to;
    to.Attach(*this);
    ScheduleOn(owner, ms);
}

// Inline in the performer's call: most starts take a spare beat or delay.
[[gnu::always_inline]] inline void Simulator::ListenBeats(BeatListener& listener, std::int64_t ms)
{
    Logger::Assert(!listener.IsListening());
    beats.Take([this] { return std::make_unique<BeatEvent>(beats.Spare()); }).Start(*this, listener, ms);
}

[[gnu::always_inline]] inline void Simulator::ListenDelay(DelayListener& listener, std::int64_t ms)
{
    delays.Take([this] { return std::make_unique<DelayEvent>(delays.Spare()); }).Start(*this, listener, ms);
}

} // namespace Game::FastSimulation
