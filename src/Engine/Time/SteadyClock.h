#pragma once

#include <chrono>
#include <optional>

namespace Engine {

// The clock that measures lengths of real time, such as how long the application stayed paused. It is
// monotonic: a change of the device's date, time or zone never shows up as a jump. It runs with the real
// steady clock until a test stops it at a time point and moves it by hand.
class SteadyClock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint Now() const { return manual ? *manual : std::chrono::steady_clock::now(); }

    // Stops the clock at `at`; it stands there until it is moved or set again.
    void Set(TimePoint at) { manual = at; }
    // Stops the clock where it is now (when it runs) and moves it on by `by`.
    void Advance(Duration by) { manual = Now() + by; }
    // Back to the real steady clock.
    void Run() { manual.reset(); }
    bool IsStopped() const { return manual.has_value(); }

private:
    std::optional<TimePoint> manual;
};

} // namespace Engine
