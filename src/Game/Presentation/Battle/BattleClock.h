#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Presentation {

// The time of a battle shown on the scene: ticks, clock, delays, timers and per-tick callbacks, all on one tick
// group (the World group), so they stretch with its time coefficient and stand still while it is paused. The
// group's clock and tick count run on across battles: callers measure differences.
//
// Everything it hands out ends with it: when the clock goes, pending waits and timers complete with false and
// callbacks not yet run never run, so nothing of a battle outlives the presentation that showed it.
class BattleClock {
public:
    using Disposable = std::shared_ptr<Engine::IDisposable>;

    explicit BattleClock(TickableManager::Group& group);
    ~BattleClock();
    BattleClock(const BattleClock&) = delete;
    BattleClock& operator=(const BattleClock&) = delete;

    TickableManager::Group& Group() const { return group; }
    std::int64_t Ticks() const { return group.Ticks(); }
    std::int64_t Time() const { return group.CurrentTime(); }

    // `action` hears every tick's step in seconds until the handle is disposed; an item added during a tick
    // starts on the next one. `estimateFinish` is a hint for virtual-time clocks and means nothing here.
    Disposable OnTick(std::function<void(float)> action, int estimateFinish, std::string debugInfo);
    // `onTick` hears 0, 1, 2, ... once a period of the group's clock, the first one period after the call; a
    // period under a millisecond is one millisecond.
    Disposable OnTick(int miliseconds, std::function<void(std::int64_t)> onTick);
    // True once the clock reached the due time (a delay of 0 in the next tick), false as soon as the token is
    // cancelled; a token cancelled already answers false at once.
    Engine::Task<bool> DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                  std::string debugInfo);
    std::shared_ptr<ITimer> StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                       std::string debugInfo);
    Disposable Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string debugInfo);
    std::shared_ptr<ITimeDisposable> DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                   std::string debugInfo);

private:
    class TickHandle;
    struct TimerEntry {
        std::weak_ptr<ITimer> timer;
        std::unique_ptr<Engine::CancellationTokenSource> source;
    };

    // A token cancelled by the caller's or by the end of this clock.
    std::unique_ptr<Engine::CancellationTokenSource> LinkedSource(const Engine::CancellationToken& token) const;
    void Prune();

    TickableManager::Group& group;
    std::weak_ptr<const void> groupLifetime;
    Engine::CancellationTokenSource lifetime;
    std::vector<std::shared_ptr<TickHandle>> tickHandles;
    std::vector<std::weak_ptr<Engine::IDisposable>> delays;
    std::vector<std::weak_ptr<ITimeDisposable>> timedDelays;
    std::vector<TimerEntry> timers;
    std::size_t pruneAt = MinPruneAt;

    static constexpr std::size_t MinPruneAt = 32;
    static constexpr int MinPeriodMs = 1;
};

} // namespace Game::Presentation
