/*
 * Advances a group's millisecond clock by each tick's delta, runs the timers that have come due on
 * it, then ticks the group's items, high priority first. The schedule calls put timers into one
 * queue ordered by due time, where `keepAlive` holds each timer until it fires, is removed or the
 * group dies. Recording and replay swap the tick handler, and both end in `SimpleTick`, which
 * moves the clock. Timers share a slot that points to the group and that its destructor empties,
 * so they may outlive it.
 */
#include <cmath>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

using Group = TickableManager::Group;

namespace {
Logger& logger = Logger::Create("TickableManager");

// The longest step one tick may take: far beyond any frame, and small enough that the clock, a signed 64-bit
// count of milliseconds, cannot overflow within the age of any device.
constexpr double MaxTickMilliseconds = 1e12;

// d x 1000 in double precision, rounded to the nearest integer with ties to even, whatever the process's
// floating-point rounding mode. `seconds` is finite and not negative.
std::int64_t ToWholeMilliseconds(float seconds)
{
    // The cap comes before the cast, which keeps the result in range. Ties go to the even
    // neighbour: 0.0625 s is 62.5 ms and gives 62, while 0.1875 s is 187.5 ms and gives 188.
    const double ms = std::min(static_cast<double>(seconds) * 1000.0, MaxTickMilliseconds);
    const double floor = std::floor(ms);
    const double fraction = ms - floor;
    double rounded = fraction > 0.5 ? floor + 1 : floor;
    if (fraction == 0.5) rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
    return static_cast<std::int64_t>(rounded);
}
} // namespace

float CheckedTimeCoef(float value)
{
    // NaN needs the first test: it compares false with 0 and would pass the second alone.
    if (!std::isfinite(value) || value < 0.0f) {
        throw ArgumentOutOfRangeException(
            "timeCoef", fmt::format("A time coefficient is a finite number of at least 0, not {}", value));
    }
    return value;
}

// The normal container exists from the start, so `SimpleTick` uses it without a null test; the
// high one is made for the first high-priority item.
Group::Group(int id, float timeCoef)
    : Id(id), self(std::make_shared<Group*>(this)), scheduledItems(TimersCapacity), timeCoef(CheckedTimeCoef(timeCoef)),
      normalTickables(std::make_unique<Tickables>())
{
}

void Group::SetTimeCoef(float value)
{
    timeCoef = CheckedTimeCoef(value);
}

Group::~Group()
{
    // Timers still held by someone outlive the group, queued or not: their later calls find no group.
    *self = nullptr;
    // A coroutine waiting on this clock would wait for good, holding whatever it holds, unless its token can still
    // stop the wait (it then completes with false when the token is cancelled). The others are dropped where they
    // wait, and so is whatever awaits them in turn. All of those are taken out of their waits first, so that what
    // the dropped code's locals do on their way (stop a timer, say) resumes none of them.
    std::vector<std::shared_ptr<ScheduledItem>> heldWaits;
    std::vector<std::coroutine_handle<>> dropped;
    for (ScheduledItemAsync* item : waiting) {
        item->waitingIndex = -1;
        if (item->stoppableByToken) continue;
        // Dropping a coroutine may release the last other reference to its wait, so the waits are
        // held until the end of the destructor.
        heldWaits.push_back(item->shared_from_this());
        dropped.push_back(std::exchange(item->continuation, {}));
    }
    waiting.clear();
    // Released only once the queue is empty, in case what a timer's action holds touches this group.
    std::vector<std::shared_ptr<ScheduledItem>> released;
    for (ScheduledItem* item : scheduledItems) released.push_back(std::move(item->keepAlive));
    scheduledItems.Clear();
    // Comes last because it runs the destructors of the coroutines' locals, which by now find no
    // group behind their timers and an empty queue.
    for (const std::coroutine_handle<> coroutine : dropped) Engine::DropContinuation(coroutine);
}

void Group::AddWaiting(ScheduledItemAsync& item)
{
    item.waitingIndex = static_cast<int>(waiting.size());
    waiting.push_back(&item);
}

void Group::RemoveWaiting(ScheduledItemAsync& item)
{
    const auto index = static_cast<std::size_t>(item.waitingIndex);
    if (item.waitingIndex < 0 || index >= waiting.size() || waiting[index] != &item) return;
    // The last wait fills the gap, so removal takes constant time but order is lost: taking A out
    // of [A, B, C] leaves [C, B], with C's index now 0. The item's own index is reset only at the
    // end, since the moved wait copies it first.
    waiting[index] = waiting.back();
    waiting[index]->waitingIndex = item.waitingIndex;
    waiting.pop_back();
    item.waitingIndex = -1;
}

void Group::Add(Tickables::Item& tickableItem, bool alreadyStarted)
{
    Tickables* container = nullptr;
    // `MoveFromToGroup` asks the priority again to find the container, so an item has to give the
    // same answer for as long as it is attached.
    switch (tickableItem.Priority()) {
    case Priority::High:
        if (!highPriorityTickables) highPriorityTickables = std::make_unique<Tickables>();
        container = highPriorityTickables.get();
        break;
    case Priority::Normal:
        container = normalTickables.get();
        break;
    }
    if (container) {
        if (alreadyStarted)
            container->AdoptStarted(tickableItem);
        else
            container->Add(tickableItem);
        return;
    }
    throw ArgumentOutOfRangeException(
        "Priority", fmt::format("Tickable item priority out of range: {}", static_cast<int>(tickableItem.Priority())));
}

TickableManager::Tickables* Group::ItemsOf(Priority priority) const
{
    return priority == Priority::High ? highPriorityTickables.get() : normalTickables.get();
}

void Group::SimpleTick(float deltaTime)
{
    ++ticks;
    float d = timeCoef * deltaTime;
    if (!std::isfinite(d) || d < 0.0f) {
        logger.LogError(fmt::format("group {}: a tick of {} s ticks as 0, the clock never runs backwards", Id, d));
        d = 0.0f;
    }
    // Only the clock is rounded, and the fraction is not carried over: a tick of 0.0004 s leaves
    // the clock where it was, yet the items below still receive 0.0004 s.
    elapsedTime += ToWholeMilliseconds(d);

    // The head is read afresh each round because an action may add or remove timers. One it
    // schedules with no delay is due at the current clock and runs in this same loop.
    while (ScheduledItem* first = scheduledItems.First()) {
        if (first->Priority > elapsedTime) break;
        ScheduledItem& item = scheduledItems.Dequeue();
        // Taken out before the call, so the timer survives its own action even if every handle to
        // it goes, and a timer that queues itself again can set a new `keepAlive` that stays.
        auto hold = std::move(item.keepAlive);
        // One failing timer must not hold back the others due or the group's items: its error is logged.
        try {
            item.Execute();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }

    if (highPriorityTickables) highPriorityTickables->Tick(d);
    normalTickables->Tick(d);
    // Tested again because an item ticked just above may have added the group's first
    // high-priority item. New items wait until both containers have ticked.
    if (highPriorityTickables) highPriorityTickables->ProcessNewItems();
    normalTickables->ProcessNewItems();
}

void Group::Enqueue(ScheduledItem& item, std::int64_t dueTime)
{
    if (scheduledItems.Count() == scheduledItems.MaxSize()) {
        const int grown = scheduledItems.MaxSize() * 2;
        logger.LogWarning(fmt::format("group {}: more than {} pending timers, queue grown to {}", Id,
                                      scheduledItems.MaxSize(), grown));
        scheduledItems.Resize(grown);
    }
    scheduledItems.Enqueue(item, dueTime);
    // The timer now owns itself, so a caller may drop its handle and the timer still fires. Each
    // way out of the queue has to move this reference out, or the timer would never be freed. The
    // item must already be owned by a `shared_ptr`.
    item.keepAlive = item.shared_from_this();
}

bool Group::IsQueued(const ScheduledItem& item) const
{
    return scheduledItems.Contains(item);
}

// The returned reference may be the last one, so the caller has to keep it for as long as it
// touches the item.
std::shared_ptr<Group::ScheduledItem> Group::RemoveFromQueue(ScheduledItem& item)
{
    scheduledItems.Remove(item);
    return std::move(item.keepAlive);
}

std::shared_ptr<Group::ScheduledItemSimple> Group::Schedule(std::function<void()> action)
{
    return Schedule(Engine::TimeSpan::zero(), std::move(action));
}

std::shared_ptr<Group::ScheduledItemSimple> Group::Schedule(Engine::TimeSpan dueTime, std::function<void()> action)
{
    auto item = std::make_shared<ScheduledItemSimple>(*this, std::move(action));
    // At a clock of 5000 a delay of 250 ms is due at 5250 and fires in the first tick that brings
    // the clock to 5250 or beyond.
    Enqueue(*item, DueAfter(dueTime));
    return item;
}

namespace {
class TimeDisposable final : public ITimeDisposable {
public:
    explicit TimeDisposable(std::shared_ptr<Group::ScheduledItemWithTime> item) : item(std::move(item)) {}
    std::int64_t Dispose() override { return item->DisposeWithRemainingTime(); }

private:
    std::shared_ptr<Group::ScheduledItemWithTime> item;
};
} // namespace

std::shared_ptr<ITimeDisposable> Group::ScheduleWithTimeDisposable(Engine::TimeSpan dueTime,
                                                                   std::function<void()> action)
{
    auto item = std::make_shared<ScheduledItemWithTime>(*this, std::move(action));
    Enqueue(*item, DueAfter(dueTime));
    return std::make_shared<TimeDisposable>(std::move(item));
}

std::shared_ptr<Group::ScheduledItemSimple> Group::SchedulePeriodic(Engine::TimeSpan period,
                                                                    std::function<void()> action)
{
    const std::int64_t periodMs = std::max<std::int64_t>(1, Engine::WholeMilliseconds(period));
    auto item = std::make_shared<ScheduledPeriodicItem>(*this, periodMs, std::move(action));
    // The first run comes after a full period, not at once. With a period of 100 at clock 1000 it
    // is due at 1100; if one long tick brings the clock to 1350, it runs once and is next due at
    // 1450.
    Enqueue(*item, elapsedTime + periodMs);
    return item;
}

std::chrono::sys_time<std::chrono::milliseconds> Group::SchedulerNow() const
{
    return std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(elapsedTime));
}

std::shared_ptr<Engine::IDisposable> Group::ScheduleAction(std::function<void()> action)
{
    return Schedule(std::move(action));
}

std::shared_ptr<Engine::IDisposable> Group::ScheduleAction(Engine::TimeSpan dueTime, std::function<void()> action)
{
    return Schedule(dueTime, std::move(action));
}

std::shared_ptr<Engine::IDisposable> Group::SchedulePeriodicAction(Engine::TimeSpan period,
                                                                   std::function<void()> action)
{
    return SchedulePeriodic(period, std::move(action));
}

Engine::Awaitable<bool> Group::ScheduleAsync(Engine::CancellationToken cancellationToken)
{
    return ScheduleAsync(Engine::TimeSpan::zero(), std::move(cancellationToken));
}

Engine::Awaitable<bool> Group::ScheduleAsync(Engine::TimeSpan dueTime, Engine::CancellationToken cancellationToken)
{
    auto item = std::make_shared<ScheduledItemAsync>(*this);
    item->RegisterCancellation(cancellationToken);
    // Registering comes first because a token that is already cancelled completes the wait there,
    // and a completed wait must not enter the queue.
    if (!item->IsCompleted()) Enqueue(*item, DueAfter(dueTime));
    return Engine::Awaitable<bool>(std::move(item));
}

std::shared_ptr<ITimer> Group::StartTimer(Engine::TimeSpan dueTime, Engine::CancellationToken cancellationToken)
{
    auto timer = std::make_shared<AsyncTimer>(*this);
    timer->RegisterCancellation(cancellationToken);
    if (!timer->IsCompleted()) Enqueue(*timer, DueAfter(dueTime));
    return timer;
}

void Group::EnableLogging()
{
    debugMode = DebugMode::Enabled;
    tickLogs.clear();
    tickHandler = &Group::LoggingTick;
}

void Group::DisableDebug()
{
    debugMode = DebugMode::Disabled;
    // The recording goes with the mode, so whoever wants it has to copy `GetLogs` first.
    tickLogs.clear();
    playTickDelta = 0;
    tickHandler = &Group::SimpleTick;
}

void Group::PlayLogs(std::vector<float> logs)
{
    if (logs.empty()) throw ArgumentException("PlayLogs: the list of tick deltas is empty");
    tickLogs = std::move(logs);
    playTickIndex = 0;
    playTickDelta = 0;
    debugMode = DebugMode::Play;
    tickHandler = &Group::PlayTick;
}

void Group::PlayLogsWithFrameLength(float framLength, std::vector<float> logs)
{
    if (logs.empty()) throw ArgumentException("PlayLogsWithFrameLength: the list of tick deltas is empty");
    // Written as a negation so that NaN is refused too.
    if (!(framLength > 0)) throw ArgumentException("PlayLogsWithFrameLength: the frame length must be positive");
    tickLogs = std::move(logs);
    playTickFrameLength = framLength;
    playTickIndex = 0;
    playTickDelta = 0;
    debugMode = DebugMode::Play;
    tickHandler = &Group::PlayTickWithFrameLength;
}

void Group::LoggingTick(float deltaTime)
{
    // Records the delta before the group's coefficient is applied. Replay sends it through
    // `SimpleTick` again, which applies the coefficient in force then, once.
    tickLogs.push_back(deltaTime);
    SimpleTick(deltaTime);
}

// Incoming time is saved up and spent on recorded deltas, each run whole once enough has gathered.
// With a log of {0.5, 0.25}, a delta of 0.25 only waits; a further 0.75 makes 1.0, which runs both
// entries, ticks the remaining 0.25 and returns the group to live ticking.
void Group::PlayTick(float deltaTime)
{
    playTickDelta += deltaTime;
    while (playTickIndex < tickLogs.size()) {
        const float recorded = tickLogs[playTickIndex];
        if (playTickDelta < recorded) return;
        SimpleTick(recorded);
        playTickDelta -= recorded;
        ++playTickIndex;
    }
    if (playTickDelta > 0) SimpleTick(playTickDelta);
    DisableDebug();
}

// Each recorded delta costs one frame length of incoming time, whatever its own size. With a
// length of 0.5 and a log of {0.1, 0.2}, a delta of 1.25 ticks 0.1 and 0.2, then the 0.25 left
// over.
void Group::PlayTickWithFrameLength(float deltaTime)
{
    playTickDelta += deltaTime;
    while (playTickDelta >= playTickFrameLength) {
        SimpleTick(tickLogs[playTickIndex]);
        playTickDelta -= playTickFrameLength;
        ++playTickIndex;
        if (playTickIndex == tickLogs.size()) {
            // The rest is spent before `DisableDebug` zeroes it, and the return is needed because
            // the log is empty afterwards while the loop would still index it.
            if (playTickDelta > 0) SimpleTick(playTickDelta);
            DisableDebug();
            return;
        }
    }
}

} // namespace Game
