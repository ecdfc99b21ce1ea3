#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Time/TimeSpan.h"

namespace Engine {

// Where timed reactive work runs: a clock and delayed or periodic actions on it. Tick groups implement it, so
// streams timed on a group follow the group's time coefficient and pause.
class IScheduler {
public:
    virtual ~IScheduler() = default;
    virtual std::chrono::sys_time<std::chrono::milliseconds> SchedulerNow() const = 0;
    virtual std::shared_ptr<IDisposable> ScheduleAction(std::function<void()> action) = 0;
    virtual std::shared_ptr<IDisposable> ScheduleAction(TimeSpan dueTime, std::function<void()> action) = 0;
    virtual std::shared_ptr<IDisposable> SchedulePeriodicAction(TimeSpan period, std::function<void()> action) = 0;
};

// The time source of eased animations: seconds on some clock.
class IEaseScheduler {
public:
    virtual ~IEaseScheduler() = default;
    virtual float Now() const = 0;
    // A token that expires when the clock goes away, for work that may outlive it; empty when the clock lives as
    // long as anything that reads it.
    virtual std::weak_ptr<const void> Lifetime() const { return {}; }
};

} // namespace Engine
