#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"

namespace Game::AnimeTickable {

namespace Detail {
// Durations and velocities must be positive numbers, so no time divides into a NaN.
float CheckedPositive(float value, const char* paramName);
// Always 1 when there is no time to go: a zero-length move is already where it goes.
float Progress(float time, float finishTime);
} // namespace Detail

// From `start` to `end` in `duration` seconds: progress p = easing(min(time / duration, 1)), value
// start + (end - start) * p per component (p is not clamped, so overshooting kinds leave the segment); done
// once the time is past the duration.
template <class T>
class EasingAnimator final : public IAnimator<T> {
public:
    using ValueType = T;

    EasingAnimator(std::shared_ptr<const IEasing> easing, T start, T end, float duration)
        : easing(std::move(easing)), start(start), end(end), duration(Detail::CheckedPositive(duration, "duration"))
    {
    }

    void Start() override {}
    std::pair<T, bool> Update(float time) override
    {
        const float p = easing->Function(std::min(time / duration, 1.0f));
        return {start + (end - start) * p, time > duration};
    }

private:
    std::shared_ptr<const IEasing> easing;
    T start;
    T end;
    float duration;
};

// The same from the value the target has when the animation starts.
template <class T>
class EasingAnimatorWithStartValue final : public IAnimatorWithStartValue<T> {
public:
    using ValueType = T;

    EasingAnimatorWithStartValue(std::shared_ptr<const IEasing> easing, T to, float duration)
        : easing(std::move(easing)), to(to), duration(Detail::CheckedPositive(duration, "duration"))
    {
    }

    void Start(T startValue) override { start = startValue; }
    std::pair<T, bool> Update(float time) override
    {
        const float p = easing->Function(std::min(time / duration, 1.0f));
        return {start + (to - start) * p, time > duration};
    }

private:
    std::shared_ptr<const IEasing> easing;
    T to;
    float duration;
    T start{};
};

using Vector1EasingAnimator = EasingAnimator<float>;
using Vector2EasingAnimator = EasingAnimator<Engine::Vector2>;
using Vector3EasingAnimator = EasingAnimator<Engine::Vector3>;
using Vector1EasingAnimatorWithStartValue = EasingAnimatorWithStartValue<float>;
using Vector2EasingAnimatorWithStartValue = EasingAnimatorWithStartValue<Engine::Vector2>;
using Vector3EasingAnimatorWithStartValue = EasingAnimatorWithStartValue<Engine::Vector3>;

// From `start` to `end` at `velocity` units per second, eased over the time the distance takes.
class Vector3MotionAnimator final : public IAnimator<Engine::Vector3> {
public:
    using ValueType = Engine::Vector3;

    Vector3MotionAnimator(std::shared_ptr<const IEasing> easing, Engine::Vector3 start, Engine::Vector3 end,
                          float velocity);

    void Start() override {}
    std::pair<Engine::Vector3, bool> Update(float time) override;
    float FinishTime() const { return finishTime; }

private:
    std::shared_ptr<const IEasing> easing;
    Engine::Vector3 start;
    Engine::Vector3 end;
    float finishTime;
};

// The point of the path being approached (its index) and the position on the way to it.
using PathPoint = std::pair<int, Engine::Vector3>;

// Along a path of points at a constant `velocity`: the distance travelled grows linearly with time (the
// easing is carried, not applied) and the value is clamped at the last point. A path needs two points; a
// stretch between two equal points is passed at once.
class MotionByPathAnimator final : public IAnimator<PathPoint> {
public:
    using ValueType = PathPoint;

    MotionByPathAnimator(std::shared_ptr<const IEasing> easing, std::vector<Engine::Vector3> path, float velocity);

    void Start() override;
    std::pair<PathPoint, bool> Update(float time) override;
    float FinishTime() const { return finishTime; }
    float TotalDistance() const { return totalDistance; }

private:
    void Measure();

    std::shared_ptr<const IEasing> easing;
    std::vector<Engine::Vector3> path;
    float velocity;
    float finishTime = 0;
    // The distance from the first point to each further point.
    std::vector<float> distances;
    float totalDistance = 0;
};

} // namespace Game::AnimeTickable
