/*
 * Pairs a curve, chosen as a template argument, with the values and timing of a new animator. The
 * argument types and their number select the overload, and Make supplies a fresh curve object on
 * each call. Durations and velocities pass through unchecked here; the animators' constructors
 * receive them as given.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Game/Subsystems/AnimeTickable/Animators.h"
#include "Game/Subsystems/AnimeTickable/EasingKinds.h"

namespace Game::AnimeTickable {

// The animators by easing kind (`Easing::Create<OutBack>(from, to, 0.3f)`).
class Easing {
public:
    // Create<OutBack>(0.0f, 1.0f, 0.3f) has a fixed start. With two floats, as in
    // Create<OutBack>(1.0f, 0.3f), the second is the duration, not an end value.
    template <class T>
    static std::shared_ptr<Vector1EasingAnimator> Create(float start, float end, float duration)
    {
        return std::make_shared<Vector1EasingAnimator>(Make<T>(), start, end, duration);
    }
    template <class T>
    static std::shared_ptr<Vector2EasingAnimator> Create(Engine::Vector2 start, Engine::Vector2 end, float duration)
    {
        return std::make_shared<Vector2EasingAnimator>(Make<T>(), start, end, duration);
    }
    template <class T>
    static std::shared_ptr<Vector3EasingAnimator> Create(Engine::Vector3 start, Engine::Vector3 end, float duration)
    {
        return std::make_shared<Vector3EasingAnimator>(Make<T>(), start, end, duration);
    }

    // From the target's value when the animation starts.
    template <class T>
    static std::shared_ptr<Vector1EasingAnimatorWithStartValue> Create(float to, float duration)
    {
        return std::make_shared<Vector1EasingAnimatorWithStartValue>(Make<T>(), to, duration);
    }
    template <class T>
    static std::shared_ptr<Vector2EasingAnimatorWithStartValue> Create(Engine::Vector2 to, float duration)
    {
        return std::make_shared<Vector2EasingAnimatorWithStartValue>(Make<T>(), to, duration);
    }
    template <class T>
    static std::shared_ptr<Vector3EasingAnimatorWithStartValue> Create(Engine::Vector3 to, float duration)
    {
        return std::make_shared<Vector3EasingAnimatorWithStartValue>(Make<T>(), to, duration);
    }

    // The last argument is a speed, not a time: 10 units at a velocity of 5 take 2 seconds.
    template <class T>
    static std::shared_ptr<Vector3MotionAnimator> CreateMotion(Engine::Vector3 start, Engine::Vector3 end,
                                                               float velocity)
    {
        return std::make_shared<Vector3MotionAnimator>(Make<T>(), start, end, velocity);
    }

    // Returned as the interface, so FinishTime() and TotalDistance() are not available on the
    // result.
    template <class T>
    static std::shared_ptr<IAnimator<PathPoint>> CreateByPathMotion(std::vector<Engine::Vector3> path, float velocity)
    {
        return std::make_shared<MotionByPathAnimator>(Make<T>(), std::move(path), velocity);
    }

private:
    template <class T>
    static std::shared_ptr<const IEasing> Make()
    {
        // Stops a wrong type argument here with a short message. A kind also needs a default
        // constructor, since it is made without arguments.
        static_assert(std::is_base_of_v<IEasing, T>, "an easing kind");
        return std::make_shared<const T>();
    }
};

} // namespace Game::AnimeTickable
