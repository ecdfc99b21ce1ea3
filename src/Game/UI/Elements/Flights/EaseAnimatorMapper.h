#pragma once

#include <memory>

#include "Game/Subsystems/AnimeTickable/Animators.h"

namespace Game::Elements {

// The game's ease kinds, numbered as its data and tween settings number them.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    INTERNAL_Zero = 36,
    INTERNAL_Custom = 37,
};

// The easing animators of the game's ease kinds, each from 0 to 1 over the duration. Only linear, sine,
// quadratic and cubic kinds have one; another kind logs "unexpected ease={0}, duration={1}" and runs linearly.
class EaseAnimatorMapper {
public:
    static std::shared_ptr<AnimeTickable::Vector1EasingAnimator> Map(Ease ease, float duration);
};

} // namespace Game::Elements
