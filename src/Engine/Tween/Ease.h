#pragma once

#include <array>
#include <string_view>

namespace Engine {

// The easing curves of value tweens. Each maps a normalised time v (0 at the start, 1 at the end) to the
// progress; 0 gives 0 and 1 gives 1 (within float rounding), and the Back and Elastic kinds leave 0..1 on
// the way. Everything is computed in single precision so that every caller sees the same floats.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr std::array<Ease, 31> allEases = {
    Ease::Linear,       Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic,   Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,   Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc,    Ease::InExpo,  Ease::OutExpo,  Ease::InOutExpo,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// The progress of `ease` at `v`. `v` is not clamped: outside 0..1 the curve's formula is simply extended.
float EvaluateEase(Ease ease, float v);

// The bounce curve behind the Bounce kinds: four parabolic arcs, the first ending at 4/11 with 1.
float BounceOut(float v);

// The kind's name as written in code ("InOutQuad").
std::string_view EaseName(Ease ease);

} // namespace Engine
