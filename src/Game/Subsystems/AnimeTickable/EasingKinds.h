/*
 * Turns values of the engine's ease enumeration into separate types, so that a curve can be picked
 * at compile time and still be called through IEasing. The types hold no data of their own:
 * Function passes the enumeration value and the time to the engine, and one object gives the same
 * answer however many animators share it.
 */
#pragma once

#include "Engine/Tween/Ease.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"

namespace Game::AnimeTickable {

// The easing kinds of the tween players: the engine's curves, so the players and every other eased value of
// the game give the same floats.
template <Engine::Ease Kind>
class EasingOf : public IEasing {
public:
    // Lets code that has only the type read its enumeration value, without an object.
    static constexpr Engine::Ease kind = Kind;
    // The time is passed on unclamped; keeping it within 0 to 1 is up to the caller, as the easing
    // animators do with std::min for the upper end.
    float Function(float v) const override { return Engine::EvaluateEase(Kind, v); }
};

using Linear = EasingOf<Engine::Ease::Linear>;
using InQuad = EasingOf<Engine::Ease::InQuad>;
using OutQuad = EasingOf<Engine::Ease::OutQuad>;
using InOutQuad = EasingOf<Engine::Ease::InOutQuad>;
using InCubic = EasingOf<Engine::Ease::InCubic>;
using OutCubic = EasingOf<Engine::Ease::OutCubic>;
using InOutCubic = EasingOf<Engine::Ease::InOutCubic>;
using InQuart = EasingOf<Engine::Ease::InQuart>;
using OutQuart = EasingOf<Engine::Ease::OutQuart>;
using InOutQuart = EasingOf<Engine::Ease::InOutQuart>;
using InQuint = EasingOf<Engine::Ease::InQuint>;
using OutQuint = EasingOf<Engine::Ease::OutQuint>;
using InOutQuint = EasingOf<Engine::Ease::InOutQuint>;
using InSine = EasingOf<Engine::Ease::InSine>;
using OutSine = EasingOf<Engine::Ease::OutSine>;
using InOutSine = EasingOf<Engine::Ease::InOutSine>;
using InCirc = EasingOf<Engine::Ease::InCirc>;
using OutCirc = EasingOf<Engine::Ease::OutCirc>;
using InOutCirc = EasingOf<Engine::Ease::InOutCirc>;
using InExpo = EasingOf<Engine::Ease::InExpo>;
using OutExpo = EasingOf<Engine::Ease::OutExpo>;
using InOutExpo = EasingOf<Engine::Ease::InOutExpo>;
using InElastic = EasingOf<Engine::Ease::InElastic>;
using OutElastic = EasingOf<Engine::Ease::OutElastic>;
using InOutElastic = EasingOf<Engine::Ease::InOutElastic>;
using InBack = EasingOf<Engine::Ease::InBack>;
using OutBack = EasingOf<Engine::Ease::OutBack>;
using InOutBack = EasingOf<Engine::Ease::InOutBack>;
using InOutBounce = EasingOf<Engine::Ease::InOutBounce>;

// The two bounce kinds also offer their curve.
class OutBounce final : public EasingOf<Engine::Ease::OutBounce> {
public:
    static float Bounce(float v) { return Engine::BounceOut(v); }
};

class InBounce final : public EasingOf<Engine::Ease::InBounce> {
public:
    // The outgoing bounce turned round in both time and value: at v = 0.25 it is 1 -
    // BounceOut(0.75), and at v = 1 it is 1 - BounceOut(0).
    static float Bounce(float v) { return 1.0f - Engine::BounceOut(1.0f - v); }
};

} // namespace Game::AnimeTickable
