#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

// A length of time in 100-nanosecond ticks: exact for milliseconds and microseconds, so durations given
// in whole milliseconds survive the round trip.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Whole milliseconds, the fraction dropped toward zero.
inline std::int64_t WholeMilliseconds(TimeSpan span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace Engine
