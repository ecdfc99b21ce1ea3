/*
 * Shakes a transform by walking along a prepared list of offsets. Capture stores the local
 * position and draws the offsets; Apply turns the progress into a place on that list and writes
 * the stored position plus the offset found there. The base Tween decides when both run, with
 * Capture first.
 */
#include "Engine/Animation/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Math/Random.h"
#include "Engine/Objects/Transform.h"

namespace Engine {

std::shared_ptr<Tween> ShakeTween::ShakePosition(Transform& target, float duration, float strength, int vibrato,
                                                 float randomness, bool snapping, bool fadeOut)
{
    return Join(std::make_shared<ShakeTween>(target, duration, strength, vibrato, randomness, snapping, fadeOut),
                &target);
}

// A negative strength becomes 0, vibrato is at least 1, and randomness stays within 0 to 180 so
// that the range drawn from in Capture is not reversed.
ShakeTween::ShakeTween(Transform& target, float duration, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut)
    : Tween(duration, Ref<Object>(&target), true), transform(&target), strength(std::max(strength, 0.0f)),
      vibrato(std::max(vibrato, 1)), randomness(std::clamp(randomness, 0.0f, 180.0f)), snapping(snapping),
      fadeOut(fadeOut)
{
}

void ShakeTween::Capture()
{
    Transform* target = transform.Get();
    if (!target) return;
    from = target->LocalPosition();
    // A new set of jolts at every start, so a restarted shake does not repeat itself.
    const int jolts = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * Duration())));
    // A vibrato of 10 over 0.5 seconds gives 5 jolts, so 7 points with the zero offset at either
    // end. When fading, their reaches are 1, 0.8, 0.6, 0.4 and 0.2 of the strength.
    points.assign(1, Vector3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < jolts; ++i) {
        const float reach = fadeOut ? strength * (1.0f - static_cast<float>(i) / static_cast<float>(jolts)) : strength;
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        points.push_back({std::cos(radians) * reach, std::sin(radians) * reach, 0.0f});
        // The half turn throws the next jolt to the other side; with randomness 0 the shake runs
        // back and forth on one line.
        angle += 180.0f + Random::Range(-randomness, randomness);
    }
    points.push_back(Vector3{});
}

void ShakeTween::Apply(float progress)
{
    Transform* target = transform.Get();
    if (!target || points.size() < 2) return;
    const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // The cap keeps segment + 1 inside the list when the progress is 1. With 7 points, progress
    // 0.25 gives at = 1.5, halfway from point 1 to point 2.
    const auto segment = std::min(static_cast<std::size_t>(at), points.size() - 2);
    const float within = at - static_cast<float>(segment);
    const Vector3 a = points[segment];
    const Vector3 b = points[segment + 1];
    Vector3 position{from.x + a.x + (b.x - a.x) * within, from.y + a.y + (b.y - a.y) * within,
                     from.z + a.z + (b.z - a.z) * within};
    // The end is the start exactly, whatever the rounding on the way.
    if (progress >= 1.0f) position = from;
    if (snapping) position = {std::round(position.x), std::round(position.y), std::round(position.z)};
    target->SetLocalPosition(position);
}

} // namespace Engine
