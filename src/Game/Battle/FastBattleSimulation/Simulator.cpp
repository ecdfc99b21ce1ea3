#include "Game/Battle/FastBattleSimulation/Simulator.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

// ---- EventCore ----

EventCore::~EventCore()
{
    // Only an event its owner holds can go while scheduled: the others hold themselves until they leave.
    if (simulator) Unschedule();
}

std::string EventCore::ToString() const
{
    return fmt::format("[{0} due={1} start={2} remaining={3}]", typeid(*this).name(), Priority, startTime,
                       remainingTime);
}

void EventCore::Schedule(Simulator& owner, std::int64_t ms)
{
    ScheduleOn(owner, ms);
}

void EventCore::Schedule(Simulator& owner, double seconds)
{
    EventCore::Schedule(owner, ConvertTime(seconds));
}

void EventCore::Pause()
{
    Logger::Assert(simulator != nullptr && !IsPaused());
    if (IsTaken()) return;
    const std::int64_t remaining = Priority - simulator->CurrentTime();
    Logger::Assert(remaining >= 0);
    simulator->RemoveFromCalendar(*this);
    remainingTime = remaining;
    simulator->AddPaused(*this);
}

void EventCore::Resume()
{
    Logger::Assert(simulator != nullptr && IsPaused());
    simulator->RemovePaused(*this);
    const std::int64_t remaining = remainingTime;
    remainingTime = WaitingState;
    simulator->Enqueue(*this, simulator->CurrentTime() + remaining);
}

void EventCore::ReSchedule(std::int64_t ms)
{
    Logger::Assert(simulator != nullptr && !IsPaused());
    if (IsTaken()) return;
    simulator->eventQueue.UpdatePriority(*this, simulator->CurrentTime() + std::max<std::int64_t>(0, ms));
}

[[gnu::always_inline]] inline void EventCore::Leave()
{
    if (IsTaken())
        simulator->RemoveFromBatch(*this);
    else if (IsPaused())
        simulator->RemovePaused(*this);
    else
        simulator->RemoveFromCalendar(*this);
    remainingTime = WaitingState;
    simulator = nullptr;
}

std::shared_ptr<EventCore> EventCore::Unschedule()
{
    if (!simulator) return nullptr;
    Leave();
    return std::move(keepAlive);
}

void EventCore::Drop()
{
    if (!simulator) return;
    Leave();
    // Last: an event that held itself may go with its hold.
    if (keepAlive) keepAlive.reset();
}

// ---- actions ----

void CallActionEvent::Execute(Simulator&)
{
    if (action) action();
}

void CallActionTimeDisposableEvent::Execute(Simulator&)
{
    if (action) action();
}

std::int64_t CallActionTimeDisposableEvent::Dispose()
{
    if (!simulator) return 0;
    const std::int64_t left = Priority - simulator->CurrentTime();
    const std::int64_t remaining = IsPaused() ? remainingTime : left;
    Cancel();
    return std::max<std::int64_t>(0, remaining);
}

bool CallActionTimeDisposableEvent::Restart(std::int64_t ms)
{
    if (simulator) return false;
    Schedule(*home, ms);
    return true;
}

void CallActionPeriodicEvent::Schedule(Simulator& owner, std::int64_t ms)
{
    disposed = false;
    ticksCount = 0;
    duration = ms;
    Event::Schedule(owner, ms);
}

void CallActionPeriodicEvent::Schedule(Simulator& owner, double seconds)
{
    CallActionPeriodicEvent::Schedule(owner, ConvertTime(seconds));
}

void CallActionPeriodicEvent::Execute(Simulator& owner)
{
    // The action may dispose its own handle and drop the last reference to it: the batch that runs the event holds
    // it until the call returns.
    action(ticksCount);
    ++ticksCount;
    if (!disposed) Event::Schedule(owner, duration);
}

void CallActionPeriodicEvent::Dispose()
{
    if (disposed) return;
    disposed = true;
    Cancel();
}

void BeatEvent::Execute(Simulator& owner)
{
    running = true;
    listener->OnBeat(ticksCount);
    running = false;
    ++ticksCount;
    if (listener)
        ScheduleOn(owner, duration);
    else
        GiveBack();
}

void BeatEvent::Unlink()
{
    listener = nullptr;
    Cancel();
    if (!running) GiveBack();
}

void BeatEvent::OnDropped()
{
    if (!listener) return;
    std::exchange(listener, nullptr)->Detach();
    if (!running) GiveBack();
}

void BeatEvent::GiveBack()
{
    spare->push_back(this);
}

void DelayEvent::Execute(Simulator&)
{
    // Spare again before the call, which may start its listener anew: nothing of it is read after.
    DelayListener* to = std::exchange(listener, nullptr);
    to->Detach();
    spare->push_back(this);
    to->OnDelayEnd();
}

std::int64_t DelayEvent::Dispose()
{
    // Only reached while it waits: its listener's link goes once it ran.
    const std::int64_t left = Priority - simulator->CurrentTime();
    const std::int64_t remaining = IsPaused() ? remainingTime : left;
    Cancel();
    listener = nullptr;
    spare->push_back(this);
    return std::max<std::int64_t>(0, remaining);
}

void DelayEvent::OnDropped()
{
    if (!listener) return;
    std::exchange(listener, nullptr)->Detach();
    spare->push_back(this);
}

// ---- AsyncEvent ----

AsyncEvent::~AsyncEvent() = default;

void AsyncEvent::Schedule(Simulator& owner, std::int64_t ms)
{
    ScheduleWait(owner, ms);
}

void AsyncEvent::Schedule(Simulator& owner, double seconds)
{
    AsyncEvent::Schedule(owner, ConvertTime(seconds));
}

// Inlined into the event's run and its stop: every wait ends through one of them, or through a final kind's own run.
[[gnu::always_inline]] inline void AsyncEvent::Complete(bool value)
{
    CompleteWith(value, [this](bool completed) { OnCompleting(completed); });
}

void AsyncEvent::Execute(Simulator&)
{
    ExecuteWith([this](bool completed) { OnCompleting(completed); });
}

void AsyncEvent::Stop()
{
    Logger::Assert(status == Status::Pending && simulator != nullptr);
    auto keep = Unschedule();
    Complete(false);
}

void AsyncEvent::StopOnCancel(void* event)
{
    auto& wait = *static_cast<AsyncEvent*>(event);
    if (wait.status == Status::Pending && wait.simulator) wait.Stop();
}

void AsyncEvent::RegisterMoreCancellation(const Engine::CancellationToken& token)
{
    token.RegisterIn(moreCancellations.emplace_back(), &StopOnCancel, this);
    if (status != Status::Pending) return;
    ++cancellationCount;
}

void AsyncEvent::MakeCompletedState()
{
    state = Engine::Detail::MakeTaskState<bool>();
    state->SetValue(result);
    state->CompleteAndResume();
}

void AsyncEvent::AddContinuation(std::coroutine_handle<> continuation)
{
    if (state && !state->IsCompleted())
        state->AddContinuation(continuation);
    else
        Engine::ResumeContinuation(continuation);
}

bool AsyncEvent::GetResult() const
{
    switch (status) {
    case Status::Succeeded:
        return result;
    case Status::Canceled:
        throw Engine::OperationCanceledException();
    case Status::Pending:
        break;
    }
    throw InvalidOperationException("Invalid Status:Pending");
}

// ---- AsyncTimer ----

std::shared_ptr<AsyncTimer> AsyncTimer::Start(Simulator& simulator, std::int64_t ms, Engine::CancellationToken token)
{
    auto timer = Engine::MakePooled<AsyncTimer>();
    timer->AsyncEvent::Schedule(simulator, ms);
    timer->RegisterCancellation(token);
    return timer;
}

Engine::Awaitable<bool> AsyncTimer::Wait()
{
    return Engine::Awaitable<bool>(
        std::shared_ptr<Engine::IAwaiter<bool>>(shared_from_this(), static_cast<Engine::IAwaiter<bool>*>(this)));
}

void AsyncTimer::OnCompleted(std::coroutine_handle<> continuation)
{
    // The waiter resumes with the event's other waiters, inside the call that completes the timer.
    AddContinuation(continuation);
}

std::size_t AsyncTimer::AddStopped(StoppedHanlder handler)
{
    const std::size_t id = nextHandlerId++;
    stopped.emplace_back(id, std::move(handler));
    return id;
}

void AsyncTimer::RemoveStopped(std::size_t handlerId)
{
    std::erase_if(stopped, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

void AsyncTimer::Dispose()
{
    AsyncEvent::Dispose();
    TellStopped();
}

void AsyncTimer::TellStopped()
{
    if (stopped.empty()) return;
    const auto handlers = stopped;
    for (const auto& [id, handler] : handlers) handler(*this, Result());
}

// ---- TickEvent ----

// A handler given as a function. It holds itself for the call, which may dispose its handle and drop the last one.
struct TickEvent::Entry final : TickListener, Engine::IDisposable, std::enable_shared_from_this<Entry> {
    Entry(TickEvent& owner, std::function<void(float)> handler) : owner(&owner), handler(std::move(handler)) {}
    void OnTick(float seconds) override
    {
        const auto keep = shared_from_this();
        handler(seconds);
    }
    void Dispose() override
    {
        if (!owner) return;
        StopListening();
        std::exchange(owner, nullptr)->Forget(*this);
    }
    TickEvent* owner;
    std::function<void(float)> handler;
};

TickEvent::~TickEvent()
{
    for (const auto& entry : entries) entry->owner = nullptr;
}

std::shared_ptr<Engine::IDisposable> TickEvent::Subscribe(std::function<void(float)> handler, int priority)
{
    auto entry = Engine::MakePooled<Entry>(*this, std::move(handler));
    listeners.Add(*entry, priority);
    entries.push_back(entry);
    return entry;
}

void TickEvent::Forget(Entry& entry)
{
    std::erase_if(entries, [&entry](const auto& held) { return held.get() == &entry; });
}

// ---- Simulator ----

Simulator::Simulator(bool writeTicks)
{
    if (writeTicks) ticksLog.emplace();
    currentEvents.reserve(16);
}

Simulator::~Simulator()
{
    UnscheduleAll();
}

bool Simulator::CurrentEventsCompare(const EventCore& x, const EventCore& y)
{
    // Each kind asked once: it is a virtual call, which the compiler cannot take as the same value twice.
    const EventType xType = x.EType();
    const EventType yType = y.EType();
    const bool xTimer = xType == EventType::Timer;
    const bool yTimer = yType == EventType::Timer;
    if (xTimer != yTimer) return xTimer;
    if (xTimer) return x.Priority < y.Priority;
    if (xType != yType) return xType < yType;
    if (x.startTime != y.startTime) return x.startTime < y.startTime;
    return x.InsertionIndex < y.InsertionIndex;
}

void Simulator::RemoveFromCalendar(EventCore& event)
{
    eventQueue.Remove(event);
}

// Only the run takes, and only what it just took out of the calendar, which holds waiting events alone (scheduled,
// neither paused nor taken): nothing to check. The first event of a batch stands alone, out of the batch's list: most
// batches are one event.
void Simulator::TakeFirst(EventCore& event)
{
    // Its place in the calendar's take (`QueueIndex`) is 0 already, its place in a batch of one.
    event.remainingTime = EventCore::TakenState;
    alone = &event;
}

// An event that joins the batch: the list takes the first one too (nothing ran since it was taken, so it is there).
void Simulator::Take(EventCore& event)
{
    if (alone) currentEvents.push_back(std::exchange(alone, nullptr));
    event.remainingTime = EventCore::TakenState;
    event.QueueIndex = static_cast<int>(currentEvents.size());
    currentEvents.push_back(&event);
}

void Simulator::RemoveFromBatch(EventCore& event)
{
    if (&event == alone) {
        alone = nullptr;
        event.QueueIndex = 0;
        return;
    }
    const auto slot = static_cast<std::size_t>(event.QueueIndex);
    if (slot < currentEvents.size() && currentEvents[slot] == &event)
        currentEvents[slot] = nullptr;
    else
        std::replace(currentEvents.begin(), currentEvents.end(), &event, static_cast<EventCore*>(nullptr));
    batchHoles = true;
    event.QueueIndex = 0;
}

void Simulator::AddPaused(EventCore& event)
{
    event.QueueIndex = static_cast<int>(paused.size());
    paused.push_back(&event);
}

void Simulator::RemovePaused(EventCore& event)
{
    if (eventQueue.Contains(event))
        Logger::Assert(false,
                       fmt::format("Has {0} in queue but remainingTime={1}", event.ToString(), event.remainingTime));
    const auto slot = static_cast<std::size_t>(event.QueueIndex);
    if (slot >= paused.size() || paused[slot] != &event) return;
    paused[slot] = paused.back();
    paused[slot]->QueueIndex = static_cast<int>(slot);
    paused.pop_back();
    event.QueueIndex = 0;
}

// Runs an event that has left the batch (its `QueueIndex` set back to 0): idle again while it runs, so that it may
// schedule itself anew.
[[gnu::always_inline]] inline void Simulator::RunTaken(EventCore& event)
{
    auto keep = std::move(event.keepAlive);
    event.remainingTime = EventCore::WaitingState;
    event.simulator = nullptr;
    event.Execute(*this);
}

// Inlined into the run, which calls it once a batch: most batches are one event.
[[gnu::always_inline]] inline void Simulator::RunBatch()
{
    // Nothing else is in the batch to be skipped on a failure or to be found by a removal: the event leaves it before
    // it runs (unless a tick handler took it out).
    if (EventCore* event = std::exchange(alone, nullptr)) {
        RunTaken(*event);
        return;
    }
    if (currentEvents.size() > 1) {
        // Holes are left by events a tick handler took out (rare); the places change only with them or the sort.
        bool placesChanged = false;
        if (batchHoles) {
            std::erase(currentEvents, nullptr);
            placesChanged = true;
        }
        // Batches are a handful of events, mostly in order already: an insertion sort keeps equal ones in order
        // without a buffer.
        for (std::size_t i = 1; i < currentEvents.size(); ++i) {
            EventCore* event = currentEvents[i];
            std::size_t j = i;
            for (; j > 0 && CurrentEventsCompare(*event, *currentEvents[j - 1]); --j)
                currentEvents[j] = currentEvents[j - 1];
            if (j == i) continue;
            currentEvents[j] = event;
            placesChanged = true;
        }
        if (placesChanged)
            for (std::size_t i = 0; i < currentEvents.size(); ++i) currentEvents[i]->QueueIndex = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < currentEvents.size(); ++i) {
        EventCore* event = currentEvents[i];
        if (!event) continue;
        // An event that left the batch left a hole, so every event found here is still scheduled.
        currentEvents[i] = nullptr;
        event->QueueIndex = 0;
        try {
            RunTaken(*event);
        } catch (...) {
            DropBatch();
            throw;
        }
    }
    currentEvents.clear();
    batchHoles = false;
}

void Simulator::Run()
{
    currentEvents.clear();
    batchHoles = false;
    EventCore* next = nullptr;
    while (!stopped && (next = eventQueue.First())) {
        // One take for the batch's first event and those that join it: the next event is looked up once, both to
        // know whether it joins and to take it.
        eventQueue.Pop(*next);
        TakeFirst(*next);
        std::int64_t last = next->Priority;
        next = eventQueue.First();
        while (next && next->Priority - last < 2) {
            eventQueue.Pop(*next);
            Take(*next);
            last = next->Priority;
            next = eventQueue.First();
        }
        const std::int64_t step = last - currentTime;
        if (step > 0) {
            currentTime = last;
            const float seconds = static_cast<float>(step) / 1000.0f;
            if (ticksLog) ticksLog->push_back(seconds);
            ++ticks;
            try {
                onTick.Raise(seconds);
            } catch (...) {
                DropBatch();
                throw;
            }
        }
        RunBatch();
    }
}

void Simulator::DropBatch()
{
    // The rest of a failed batch does not run: its events go back to idle.
    auto batch = std::exchange(currentEvents, {});
    batchHoles = false;
    if (alone) batch.push_back(std::exchange(alone, nullptr));
    for (EventCore* event : batch) {
        if (!event) continue;
        auto keep = std::move(event->keepAlive);
        event->QueueIndex = 0;
        event->remainingTime = EventCore::WaitingState;
        event->simulator = nullptr;
        event->OnDropped();
    }
}

void Simulator::UnscheduleAll()
{
    std::vector<std::shared_ptr<EventCore>> released;
    const auto release = [&released](EventCore* event) {
        event->QueueIndex = 0;
        event->remainingTime = EventCore::WaitingState;
        event->simulator = nullptr;
        event->OnDropped();
        if (event->keepAlive) released.push_back(std::move(event->keepAlive));
    };
    eventQueue.ForEach(release);
    eventQueue.Clear();
    for (EventCore* event : paused) release(event);
    paused.clear();
    for (EventCore* event : currentEvents)
        if (event) release(event);
    currentEvents.clear();
    batchHoles = false;
    if (alone) release(std::exchange(alone, nullptr));
    // Released last: an event's destructor may reach back into this simulator.
    released.clear();
}

void Simulator::Reset()
{
    projectiles.clear();
    // Waits still pending belong to a battle that is over: they end as stopped waits end, with false, so that
    // the routines waiting on them run out instead of staying suspended for ever. Those routines may wait
    // again; a few rounds let them all finish.
    for (int round = 0; round < 64; ++round) {
        std::vector<std::shared_ptr<AsyncEvent>> pending;
        const auto collect = [&pending](EventCore* event) {
            if (!event) return;
            auto* wait = dynamic_cast<AsyncEvent*>(event);
            if (!wait || wait->GetStatus() != AsyncEvent::Status::Pending) return;
            if (auto held = std::static_pointer_cast<AsyncEvent>(wait->weak_from_this().lock()))
                pending.push_back(std::move(held));
        };
        eventQueue.ForEach(collect);
        for (EventCore* event : paused) collect(event);
        for (EventCore* event : currentEvents) collect(event);
        collect(alone);
        if (pending.empty()) break;
        for (const auto& wait : pending)
            if (wait->GetStatus() == AsyncEvent::Status::Pending && wait->IsScheduled()) wait->Stop();
    }
    UnscheduleAll();
    currentTime = 0;
    ticks = 0;
    if (ticksLog) ticksLog->clear();
}

std::shared_ptr<Engine::IDisposable> Simulator::ScheduleAction(std::int64_t ms, std::function<void()> action)
{
    auto event = Engine::MakePooled<CallActionEvent>(std::move(action));
    event->Schedule(*this, ms);
    return event;
}

std::shared_ptr<Engine::IDisposable> Simulator::ScheduleAction(double seconds, std::function<void()> action)
{
    return ScheduleAction(ConvertTime(seconds), std::move(action));
}

std::shared_ptr<ITimeDisposable> Simulator::ScheduleActionWithTimeDisposable(std::int64_t ms,
                                                                             std::function<void()> action)
{
    auto event = Engine::MakePooled<CallActionTimeDisposableEvent>(*this, std::move(action));
    event->Schedule(*this, ms);
    return event;
}

std::shared_ptr<ITimeDisposable> Simulator::ScheduleActionWithTimeDisposable(double seconds,
                                                                             std::function<void()> action)
{
    return ScheduleActionWithTimeDisposable(ConvertTime(seconds), std::move(action));
}

std::shared_ptr<Engine::IDisposable> Simulator::SchedulePeriodicAction(std::int64_t ms,
                                                                       std::function<void(std::int64_t)> action)
{
    auto event = Engine::MakePooled<CallActionPeriodicEvent>(std::move(action));
    event->Schedule(*this, ms);
    return event;
}

std::shared_ptr<Engine::IDisposable> Simulator::SchedulePeriodicAction(double seconds,
                                                                       std::function<void(std::int64_t)> action)
{
    return SchedulePeriodicAction(ConvertTime(seconds), std::move(action));
}

Engine::Task<bool> Simulator::ScheduleAsync(std::int64_t ms, Engine::CancellationToken token)
{
    auto event = Engine::MakePooled<AsyncEvent>(EventType::Timer);
    event->Schedule(*this, ms);
    return event->Wait(token);
}

Engine::Task<bool> Simulator::ScheduleAsync(double seconds, Engine::CancellationToken token)
{
    return ScheduleAsync(ConvertTime(seconds), std::move(token));
}

std::shared_ptr<AsyncTimer> Simulator::StartTimer(std::int64_t ms, Engine::CancellationToken token)
{
    return AsyncTimer::Start(*this, ms, std::move(token));
}

void Simulator::AddProjectile(std::shared_ptr<IProjectileFlight> flight)
{
    flight->flightSlot = projectiles.size();
    projectiles.push_back(std::move(flight));
}

void Simulator::RemoveProjectile(IProjectileFlight& flight)
{
    const std::size_t slot = flight.flightSlot;
    if (slot >= projectiles.size() || projectiles[slot].get() != &flight) return;
    flight.flightSlot = static_cast<std::size_t>(-1);
    if (slot + 1 != projectiles.size()) {
        projectiles[slot] = std::move(projectiles.back());
        projectiles[slot]->flightSlot = slot;
    }
    projectiles.pop_back();
}

void Simulator::StopAllProjectiles()
{
    // Disposed from a list of their own, so that a disposal may add or remove flights. The two lists trade their
    // room, which every battle's end would otherwise give back and the next battle's first flights take anew.
    auto flights = std::move(spareFlights);
    flights.swap(projectiles);
    for (const auto& flight : flights) {
        flight->flightSlot = static_cast<std::size_t>(-1);
        flight->Dispose();
    }
    // Let go in the list's order, as its clear would: a kept flight (no hold on it) releases itself in its turn.
    for (auto& flight : flights) {
        if (flight.use_count() == 0) flight->ReleaseKept();
        flight.reset();
    }
    flights.clear();
    spareFlights = std::move(flights);
}

} // namespace Game::FastSimulation
