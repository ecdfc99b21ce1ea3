/*
 * Hands out tick callbacks, delays and timers that run on one tick group, and keeps track of them
 * so that the destructor can end what is still pending. Waits and timers are stopped through
 * tokens linked to the clock's lifetime, while tick handles and delays are disposed directly. Tick
 * handles are owned here until disposed; delays and timers are only watched through weak pointers.
 * The calls that add to these lists run Prune first, which now and then sweeps out finished
 * entries.
 */
#include "Game/Presentation/Battle/BattleClock.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "Game/Presentation/Battle/SimpleTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("BattlePerformer");
    return log;
}

Engine::TimeSpan Ms(std::int64_t ms)
{
    // A negative delay counts as none: -50 becomes 0.
    return std::chrono::milliseconds(std::max<std::int64_t>(0, ms));
}

template <class T>
void EraseExpired(std::vector<std::weak_ptr<T>>& handles)
{
    std::erase_if(handles, [](const auto& handle) { return handle.expired(); });
}

} // namespace

// Owns the per-tick item: the battle code holds the handle, the clock holds it too until it is disposed.
class BattleClock::TickHandle final : public Engine::IDisposable {
public:
    TickHandle(std::function<void(float)> action, std::string debugInfo) : item(std::move(action), std::move(debugInfo))
    {
    }
    SimpleTickableItem& Item() { return item; }
    void Dispose() override
    {
        item.Dispose();
        // The flag only marks the handle; the object lives on until Prune drops the clock's
        // pointer and the caller has released its own.
        disposed = true;
    }
    bool IsDisposed() const { return disposed; }

private:
    SimpleTickableItem item;
    bool disposed = false;
};

// The group is held by plain reference, so the weak lifetime is how the destructor can tell
// whether it still exists.
BattleClock::BattleClock(TickableManager::Group& group) : group(group), groupLifetime(group.Lifetime()) {}

BattleClock::~BattleClock()
{
    // Waits and timers hear of the end through their tokens, and complete with false.
    try {
        // Cancelling may run foreign code that throws, and an exception leaving a destructor would
        // end the program, so it is logged instead.
        lifetime.Cancel();
    } catch (...) {
        Log().LogException(std::current_exception());
    }
    // Handles and delays belong to the group's schedule; once the group is gone they are left
    // alone.
    if (groupLifetime.expired()) return;
    for (auto& handle : tickHandles) handle->Dispose();
    for (auto& delay : delays)
        if (auto alive = delay.lock()) alive->Dispose();
    for (auto& delay : timedDelays)
        if (auto alive = delay.lock()) alive->Dispose();
}

std::unique_ptr<Engine::CancellationTokenSource> BattleClock::LinkedSource(const Engine::CancellationToken& token) const
{
    // Whoever asks for the source has to keep it for as long as its token is in use: DelayAsync in
    // its coroutine frame, StartTimer in the timer's entry.
    return Engine::CancellationTokenSource::CreateLinkedTokenSource({token, lifetime.Token()});
}

void BattleClock::Prune()
{
    const std::size_t size = tickHandles.size() + delays.size() + timedDelays.size() + timers.size();
    if (size < pruneAt) return;
    std::erase_if(tickHandles, [](const auto& handle) { return handle->IsDisposed(); });
    EraseExpired(delays);
    EraseExpired(timedDelays);
    std::erase_if(timers, [](const TimerEntry& entry) { return entry.timer.expired(); });
    // Doubling the threshold keeps sweeps rare while many entries are alive: 30 survivors put the
    // next sweep at 60 entries, 10 survivors at the minimum of 32.
    pruneAt = std::max(MinPruneAt, 2 * (tickHandles.size() + delays.size() + timedDelays.size() + timers.size()));
}

BattleClock::Disposable BattleClock::OnTick(std::function<void(float)> action, int, std::string debugInfo)
{
    Prune();
    auto handle = std::make_shared<TickHandle>(std::move(action), std::move(debugInfo));
    group.Add(handle->Item());
    // The group was given a reference to the item inside the handle. This shared pointer keeps the
    // item in place, and the callback running, even if the caller drops the returned handle.
    tickHandles.push_back(handle);
    return handle;
}

BattleClock::Disposable BattleClock::OnTick(int miliseconds, std::function<void(std::int64_t)> onTick)
{
    Prune();
    // A period of nothing would come due again inside the very tick that ran it, for ever.
    if (miliseconds < MinPeriodMs) {
        Log().LogWarning(fmt::format("OnTick: a period of {0} ms runs every {1} ms", miliseconds, MinPeriodMs));
        miliseconds = MinPeriodMs;
    }
    // The counter lives in the closure, so each periodic callback counts from 0 on its own.
    auto periodic =
        group.SchedulePeriodic(Ms(miliseconds), [count = std::int64_t{0}, onTick = std::move(onTick)]() mutable {
            if (onTick) onTick(count++);
        });
    delays.push_back(periodic);
    return periodic;
}

Engine::Task<bool> BattleClock::DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                           std::string)
{
    // The fighter loop takes whatever comes out of a wait as the fighter's fault: a cancelled token is the
    // caller's stop, answered as every other stop is.
    if (cancellationToken.IsCancellationRequested()) {
        Log().LogWarning("DelayAsync: stop because the token is already cancelled");
        co_return false;
    }
    const auto source = LinkedSource(cancellationToken);
    // No member is touched after the wait, so it can resume while the clock is being destroyed.
    co_return co_await group.ScheduleAsync(Ms(miliseconds), source->Token());
}

std::shared_ptr<ITimer> BattleClock::StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                                std::string)
{
    Prune();
    auto source = LinkedSource(cancellationToken);
    auto timer = group.StartTimer(Ms(miliseconds), source->Token());
    // The entry owns the linked source but not the timer; once the timer has expired, Prune
    // removes both together.
    timers.push_back({timer, std::move(source)});
    return timer;
}

BattleClock::Disposable BattleClock::Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string)
{
    Prune();
    auto delay = group.Schedule(Ms(miliseconds), std::move(onDelay));
    delays.push_back(delay);
    return delay;
}

std::shared_ptr<ITimeDisposable> BattleClock::DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                            std::string)
{
    Prune();
    auto delay = group.ScheduleWithTimeDisposable(Ms(miliseconds), std::move(onDelay));
    // Kept apart from delays because the pointer type differs; the destructor and Prune have to
    // handle both lists.
    timedDelays.push_back(delay);
    return delay;
}

} // namespace Game::Presentation
