/*
 * Evaluates easing curves directly from float formulas, with no tables or state, so calls may come
 * in any order. EvaluateEase picks the formula by kind; the InOut kinds except InOutSine switch
 * formulas at 0.5, where both halves meet at one half. The Back and Bounce kinds derive their Out
 * and InOut forms, or In and InOut forms, by mirroring one base curve.
 */
#include "Engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

namespace {
constexpr float pi = std::numbers::pi_v<float>;
// The elastic kinds swing at 13 quarter turns over the whole curve.
constexpr float elasticFrequency = 13.0f * pi / 2.0f;

// The same tolerance the game's float comparisons use, so that the Expo kinds hit their ends exactly where
// the game's own code would call the time "at the end".
bool NearlyEqual(float value, float arg)
{
    // The relative part vanishes near zero, so the tiny floor is what lets 0 equal 0 under the
    // strict comparison below. Around 1 the tolerance is about 0.000001; around 0 only a few
    // denormal values pass.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(value), std::fabs(arg)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(arg - value) < tolerance;
}

float Cube(float v)
{
    return v * v * v;
}
float Pow4(float v)
{
    return v * v * v * v;
}
float Pow5(float v)
{
    return v * v * v * v * v;
}

// The overshooting curve of the Back kinds.
float BackIn(float v)
{
    // The sine term pulls the curve below zero before it reaches 1: at v = 0.5 it gives 0.125 -
    // 0.5 = -0.375.
    return Cube(v) - v * std::sin(v * pi);
}
} // namespace

float BounceOut(float v)
{
    // Neighbouring arcs meet at 1, so changing a limit or coefficient alone makes the curve jump.
    // The later arcs dip to about 0.7, 0.91 and 0.973 between their contacts; for example v = 0.95
    // gives 9.747 - 19.494 + 10.72 = 0.973.
    if (v < 0.36363637f) return 7.5625f * v * v;
    if (v < 0.72727275f) return 9.075f * v * v - 9.9f * v + 3.4f;
    if (v < 0.9f) return 12.066482f * v * v - 19.635458f * v + 8.898061f;
    return 10.8f * v * v - 20.52f * v + 10.72f;
}

float EvaluateEase(Ease ease, float v)
{
    // There is no default case, so a compiler can warn when a new kind is left out.
    switch (ease) {
    case Ease::Linear:
        return v;
    case Ease::InQuad:
        return v * v;
    case Ease::OutQuad:
        return -(v - 2.0f) * v;
    case Ease::InOutQuad:
        return v < 0.5f ? 2.0f * v * v : -2.0f * v * v + 4.0f * v - 1.0f;
    case Ease::InCubic:
        return Cube(v);
    case Ease::OutCubic:
        return Cube(v - 1.0f) + 1.0f;
    case Ease::InOutCubic:
        // The second half is the Out shape squeezed into 0.5..1: v = 0.75 gives (-0.5)^3 / 2 + 1 =
        // 0.9375.
        return v < 0.5f ? 4.0f * Cube(v) : Cube(2.0f * v - 2.0f) / 2.0f + 1.0f;
    case Ease::InQuart:
        return Pow4(v);
    case Ease::OutQuart:
        // Equals 1 - (v - 1)^4, because the first factor has the opposite sign to the cubed one; v
        // = 0.5 gives 0.9375.
        return (1.0f - v) * Cube(v - 1.0f) + 1.0f;
    case Ease::InOutQuart:
        return v < 0.5f ? 8.0f * Pow4(v) : 1.0f - Pow4(2.0f * v - 2.0f) / 2.0f;
    case Ease::InQuint:
        return Pow5(v);
    case Ease::OutQuint:
        return Pow5(v - 1.0f) + 1.0f;
    case Ease::InOutQuint:
        return v < 0.5f ? 16.0f * Pow5(v) : Pow5(2.0f * v - 2.0f) / 2.0f + 1.0f;
    case Ease::InSine:
        return std::sin((v - 1.0f) * pi / 2.0f) + 1.0f;
    case Ease::OutSine:
        return std::sin(v * pi / 2.0f);
    case Ease::InOutSine:
        return (1.0f - std::cos(v * pi)) / 2.0f;
    case Ease::InCirc:
        // The root is real only for v in -1..1; beyond that the result is NaN. OutCirc likewise
        // needs 0..2, and InOutCirc -0.5..1.5.
        return 1.0f - std::sqrt(1.0f - v * v);
    case Ease::OutCirc:
        return std::sqrt((2.0f - v) * v);
    case Ease::InOutCirc:
        return v < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * v * v)) / 2.0f
                        : (std::sqrt(-(2.0f * v - 3.0f) * (2.0f * v - 1.0f)) + 1.0f) / 2.0f;
    case Ease::InExpo:
        // The power alone would start at 2^-10, about 0.001, instead of 0, so the start is
        // returned as it is. OutExpo has the same gap at its end.
        return NearlyEqual(v, 0.0f) ? v : std::exp2(10.0f * (v - 1.0f));
    case Ease::OutExpo:
        return NearlyEqual(v, 1.0f) ? v : 1.0f - std::exp2(-10.0f * v);
    case Ease::InOutExpo:
        if (NearlyEqual(v, 0.0f) || NearlyEqual(v, 1.0f)) return v;
        return v < 0.5f ? std::exp2(20.0f * v - 10.0f) / 2.0f : 1.0f - std::exp2(-20.0f * v + 10.0f) / 2.0f;
    case Ease::InElastic:
        // Thirteen quarter turns end on a sine of 1, which is why v = 1 arrives at 1; another
        // frequency must keep that property.
        return std::sin(elasticFrequency * v) * std::exp2(10.0f * (v - 1.0f));
    case Ease::OutElastic:
        // The shift by one puts the sine at -1 for v = 0, cancelling the added 1.
        return std::sin(-elasticFrequency * (v + 1.0f)) * std::exp2(-10.0f * v) + 1.0f;
    case Ease::InOutElastic:
        return v < 0.5f
                   ? std::sin(elasticFrequency * 2.0f * v) * std::exp2(10.0f * (2.0f * v - 1.0f)) / 2.0f
                   : (std::sin(-elasticFrequency * 2.0f * v) * std::exp2(-10.0f * (2.0f * v - 1.0f)) + 2.0f) / 2.0f;
    case Ease::InBack:
        return BackIn(v);
    case Ease::OutBack:
        // In mirrored in both time and value, so the dip becomes an overshoot: v = 0.5 gives 1 +
        // 0.375 = 1.375.
        return 1.0f - BackIn(1.0f - v);
    case Ease::InOutBack:
        return v < 0.5f ? BackIn(2.0f * v) / 2.0f : (1.0f - BackIn(2.0f - 2.0f * v)) / 2.0f + 0.5f;
    case Ease::InBounce:
        return 1.0f - BounceOut(1.0f - v);
    case Ease::OutBounce:
        return BounceOut(v);
    case Ease::InOutBounce:
        // Both halves run at double speed and half height: v = 0.75 gives BounceOut(0.5) / 2 + 0.5
        // = 0.71875 / 2 + 0.5, about 0.859.
        return v < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * v)) / 2.0f : BounceOut(2.0f * v - 1.0f) / 2.0f + 0.5f;
    }
    // Reached only by a value that is no listed enumerator, which then behaves as Linear.
    return v;
}

// The views refer to string literals, so they stay valid for the whole program. A value outside
// the enumerators gives "Unknown", and a new kind needs its own case here.
std::string_view EaseName(Ease ease)
{
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InQuart:
        return "InQuart";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuart:
        return "InOutQuart";
    case Ease::InQuint:
        return "InQuint";
    case Ease::OutQuint:
        return "OutQuint";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::InSine:
        return "InSine";
    case Ease::OutSine:
        return "OutSine";
    case Ease::InOutSine:
        return "InOutSine";
    case Ease::InCirc:
        return "InCirc";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::InOutCirc:
        return "InOutCirc";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InElastic:
        return "InElastic";
    case Ease::OutElastic:
        return "OutElastic";
    case Ease::InOutElastic:
        return "InOutElastic";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    }
    return "Unknown";
}

} // namespace Engine
