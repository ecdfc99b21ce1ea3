#pragma once

#include <optional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game::Playables {

class IProjectileTrajectoryData;
class Muzzle;

// The path of one flight from a muzzle: a straight line walked along the muzzle's progress curve, with its X and
// Y offset curves added, over the time the muzzle's speed gives (none at maximum velocity). The moves place the
// projectile's transform and turn it along its motion.
class ProjectileTrajectory {
public:
    ProjectileTrajectory(const Muzzle& muzzle, Engine::Vector3 start, Engine::Vector3 target);
    // Start and target from the data; a projectile that plays its death on the floor ends on the death point.
    ProjectileTrajectory(const Muzzle& muzzle, const IProjectileTrajectoryData& data);

    Engine::Vector3 RawStartPosition() const { return startPosition; }
    Engine::Vector3 RawTargetPosition() const { return targetPosition; }
    const std::optional<Engine::Vector3>& EndPosition() const { return endPosition; }
    // 0 when the flight takes no time.
    float Duration() const { return duration.value_or(0.0f); }
    bool IsStarted() const { return isStarted; }
    bool IsFinished() const;
    Engine::Vector3 CurrentPosition() const { return CalcPosition(GetNormalizedTime()); }

    float GetTimePassed() const { return passedTime; }
    // 1 when the flight takes no time.
    float GetNormalizedTime() const;
    float GetNormalizedZ(float t) const;
    float GetNormalizedZ() const { return GetNormalizedZ(GetNormalizedTime()); }
    Engine::Vector3 CalcPosition(float t) const;

    void Start() { isStarted = true; }
    void MoveToStart(Engine::Transform& projectile);
    void RefreshProjectilePosition(float newPassedTime, Engine::Transform& projectile);
    void MoveToEnd(Engine::Transform& projectile);
    void RefreshForward(Engine::Transform& projectile) const;

private:
    Engine::Vector3 startPosition;
    Engine::Vector3 targetPosition;
    std::optional<Engine::Vector3> endPosition;
    Engine::Vector3 straightPath;
    std::optional<float> duration;
    // Copies of the muzzle's curves: the shooter (and its muzzle) may be gone while its projectile flies.
    Engine::AnimationCurve curveZ;
    Engine::AnimationCurve curveX;
    Engine::AnimationCurve curveY;
    bool isStarted = false;
    float passedTime = 0.0f;
    Engine::Vector3 prevPos;
};

} // namespace Game::Playables
