#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Game {

// Approximate float comparisons of the battle, path-finding and timeline code, and an ordering-aware clamp.
class MathUtils {
public:
    static bool IsValid(float value) { return std::isfinite(value); }
    static bool IsValid(double value) { return std::isfinite(value); }

    // The difference is below a millionth of the larger magnitude (or eight times the smallest positive
    // float, for values near zero).
    static bool IsEqual(float value, float arg)
    {
        const float tolerance = std::max(0.000001f * std::max(std::fabs(value), std::fabs(arg)),
                                         8.0f * std::numeric_limits<float>::denorm_min());
        return std::fabs(arg - value) < tolerance;
    }
    static bool IsGreaterOrEqual(float value, float arg) { return value >= arg || IsEqual(value, arg); }
    static bool IsLessOrEqual(float value, float arg) { return value <= arg || IsEqual(value, arg); }

    // Below `min` gives `min`, above `max` gives `max`. A not-a-number orders below every number, so it
    // clamps to `min`.
    template <class T>
    static T Clamp(T val, T min, T max)
    {
        if (Less(val, min)) return min;
        if (Less(max, val)) return max;
        return val;
    }

private:
    template <class T>
    static bool Less(T a, T b)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return !std::isnan(b);
            if (std::isnan(b)) return false;
        }
        return a < b;
    }
};

class IntExtension {
public:
    // The lowest bit: negative odd numbers are odd too.
    static bool IsOdd(int i) { return (i & 1) != 0; }
};

// A range of floats, as the build configuration gives its simulated server delays.
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float min, float max) : min(min), max(max) {}
};

} // namespace Game
