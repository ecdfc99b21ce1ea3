#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/UnixTimeUtils.h"

namespace Game {

// The clock of the player model: the server's time at `Init` plus the time the device clock has run since,
// published in whole Unix seconds once a second by a timer on the ModelTime tick group. Every rule that
// concerns game time (end times, recoveries, regeneration, countdowns) compares against `Now`.
//
// The device clock is the wall clock read through `UnixTimeUtils`; tests and tools replace it with
// `SetDeviceClock`. The tick group only paces the updates: while it is paused `Now` stands still, and the
// first tick after it resumes publishes the wall-clock value.
class ModelTime final : public ObjectSingleton<ModelTime> {
public:
    using DeviceClock = std::function<double()>;

    ModelTime();
    ~ModelTime() override;

    // Whole Unix seconds; 0 before the first `Init`. Subscriptions survive `Dispose` and a new `Init`.
    const Engine::IReadOnlyReactiveProperty<double>& Now() const { return now; }
    DateTime NowDateTime() const;
    static DateTime CreateDateTime(double seconds);

    // The device clock now, in Unix seconds with the fraction.
    static double CalcNowUnixTime();
    // Replaces the device clock (an empty function restores the wall clock); returns the one it replaces.
    static DeviceClock SetDeviceClock(DeviceClock clock);

    // Announced at the end of every `Init`.
    const Engine::IObservable<Engine::Unit>& Initialized() const { return initialized; }

    // The ModelTime group (4) of the scene's tick scheduler, unless a group of one's own is set.
    TickableManager::Group& TickableGroup() const;
    // Paces the clock on the given group instead (tools and tests that drive a scheduler of their own);
    // nullptr goes back to the scene's. Takes effect at the next `Init`. The group must outlive the clock's
    // use of it, or the clock is disposed first.
    void SetTickableGroup(TickableManager::Group* group) { customGroup = group; }

    // Starts (or restarts) the clock from the server time.
    void Init(double serverTime);
    // Stops the clock; `Now` keeps its value.
    void Dispose();
    bool IsRunning() const { return serverTime.has_value(); }
    const std::optional<double>& ServerTime() const { return serverTime; }
    const std::optional<double>& InitTime() const { return initTime; }

    void ClearSingleton() override;

private:
    void Step();

    std::optional<double> serverTime;
    std::optional<double> initTime;
    std::shared_ptr<TickableManager::Group::ScheduledItemSimple> firstTick;
    std::shared_ptr<TickableManager::Group::ScheduledItemSimple> periodic;
    Engine::ReactiveProperty<double> now{0.0};
    Engine::Subject<Engine::Unit> initialized;
    TickableManager::Group* customGroup = nullptr;
    std::uint64_t initCount = 0;

    static inline DeviceClock deviceClock;
};

} // namespace Game
