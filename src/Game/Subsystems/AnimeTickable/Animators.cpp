/*
 * Computes positions over time for a straight move and for a path of points, both at a given
 * velocity. The constructors derive finishTime from distance and velocity; Update then maps a time
 * to a position through Detail::Progress and reports whether finishTime has passed.
 */
#include "Game/Subsystems/AnimeTickable/Animators.h"

#include <cmath>

#include "Game/Extensions/MathUtils.h"
#include "Game/Utils/Exceptions.h"

namespace Game::AnimeTickable {

float Detail::CheckedPositive(float value, const char* paramName)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw ArgumentOutOfRangeException(paramName, "must be a positive number");
    return value;
}

float Detail::Progress(float time, float finishTime)
{
    // Equal points give a finish time of 0; answering 1 here avoids 0/0 and puts the motion at its
    // end.
    if (!(finishTime > 0.0f)) return 1.0f;
    return MathUtils::Clamp(time / finishTime, 0.0f, 1.0f);
}

Vector3MotionAnimator::Vector3MotionAnimator(std::shared_ptr<const IEasing> easing, Engine::Vector3 start,
                                             Engine::Vector3 end, float velocity)
    : easing(std::move(easing)), start(start), end(end),
      finishTime(Engine::Vector3::Distance(start, end) / Detail::CheckedPositive(velocity, "velocity"))
{
}

std::pair<Engine::Vector3, bool> Vector3MotionAnimator::Update(float time)
{
    const float p = easing->Function(Detail::Progress(time, finishTime));
    // The flag is strict: at exactly finishTime progress is already 1, but the motion is reported
    // done only at a later time.
    return {start + (end - start) * p, time > finishTime};
}

MotionByPathAnimator::MotionByPathAnimator(std::shared_ptr<const IEasing> easing, std::vector<Engine::Vector3> path,
                                           float velocity)
    : easing(std::move(easing)), path(std::move(path)), velocity(Detail::CheckedPositive(velocity, "velocity"))
{
    // Checks the member because the parameter was moved from; it must precede the reserve, where
    // size() - 1 would wrap on an empty path.
    if (this->path.size() < 2) throw ArgumentException("A path needs at least two points (Parameter 'path')");
    distances.reserve(this->path.size() - 1);
    Measure();
}

void MotionByPathAnimator::Start()
{
    Measure();
}

void MotionByPathAnimator::Measure()
{
    // Reset first, since Start measures again. Points (0,0,0), (3,0,0), (3,4,0) give running
    // totals 3 and 7.
    totalDistance = 0;
    distances.clear();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        totalDistance += Engine::Vector3::Distance(path[i], path[i + 1]);
        distances.push_back(totalDistance);
    }
    finishTime = totalDistance / velocity;
}

std::pair<PathPoint, bool> MotionByPathAnimator::Update(float time)
{
    const float travelled = totalDistance * Detail::Progress(time, finishTime);
    const std::size_t last = distances.size() - 1;
    // The last segment is the default, so the full distance, which is below no total, keeps path[i
    // + 1] in range. With totals 3 and 7, 4 travelled gives i = 1, t = 0.25 and point index 2, the
    // segment's end.
    std::size_t i = last;
    for (std::size_t k = 0; k < last; ++k) {
        if (travelled < distances[k]) {
            i = k;
            break;
        }
    }
    const float segmentStart = i == 0 ? 0.0f : distances[i - 1];
    const float length = distances[i] - segmentStart;
    const float t = length > 0.0f ? (travelled - segmentStart) / length : 1.0f;
    const Engine::Vector3 position = path[i] + (path[i + 1] - path[i]) * t;
    return {{static_cast<int>(i) + 1, position}, time > finishTime};
}

} // namespace Game::AnimeTickable
