/*
 * Works out where a projectile is at a given moment of its flight and writes that position, with a
 * matching rotation, into its transform. The constructors fix the line, the duration and the curve
 * copies; after that the current position depends only on passedTime, from which normalized time
 * and progress are derived on demand. The moves remember in prevPos where the transform stood
 * before the step, and RefreshForward turns it along the difference.
 */
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Time.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& TrajectoryLogger()
{
    static Logger& logger = Logger::Create("ProjectileTrajectory");
    return logger;
}

// A speed or time scale that is not positive would make the flight endless and its hit never come: such a
// flight takes no time instead.
std::optional<float> FlightDuration(const Muzzle& muzzle, float distance)
{
    if (muzzle.UseMaxVelocity()) return std::nullopt;
    const float velocity = muzzle.Velocity();
    const float timeScale = Engine::Time::TimeScale();
    // At velocity 5 and time scale 0.5, a distance of 10 takes 10 / 5 / 0.5 = 4 seconds.
    const float seconds = distance / velocity / timeScale;
    // Velocity and time scale are tested one by one because two negative values would still give a
    // positive, finite time.
    if (std::isfinite(velocity) && velocity > 0.0f && std::isfinite(timeScale) && timeScale > 0.0f &&
        std::isfinite(seconds))
        return seconds;
    TrajectoryLogger().LogError(fmt::format("bad velocity={0} or timeScale={1}, the flight takes no time, muzzle:{2}",
                                            velocity, timeScale, muzzle.GetGameObject().Name()));
    return std::nullopt;
}
} // namespace

ProjectileTrajectory::ProjectileTrajectory(const Muzzle& muzzle, Engine::Vector3 start, Engine::Vector3 target)
    : startPosition(start), targetPosition(target), straightPath(target - start),
      duration(FlightDuration(muzzle, (target - start).Magnitude())), curveZ(muzzle.CurveZ()), curveX(muzzle.CurveX()),
      curveY(muzzle.CurveY())
{
}

ProjectileTrajectory::ProjectileTrajectory(const Muzzle& muzzle, const IProjectileTrajectoryData& data)
    : ProjectileTrajectory(muzzle, data.StartPosition(muzzle.GetGameObject().GetTransform()), data.TargetPosition())
{
    // The flight itself still heads for the target, as straightPath is already set; MoveToEnd
    // jumps to this point.
    if (muzzle.PrefabPlaysDeathOnFloor()) endPosition = data.DeathPosition();
}

bool ProjectileTrajectory::IsFinished() const
{
    // Progress decides, not time: a curve that reaches 1 at t = 0.8 finishes the flight there.
    return MathUtils::IsEqual(GetNormalizedZ(), 1.0f);
}

float ProjectileTrajectory::GetNormalizedTime() const
{
    // Covers a start equal to the target as well, where the duration is 0 and the division below
    // would have no meaning.
    if (!duration || *duration <= 0.0f) return 1.0f;
    return std::clamp(passedTime / *duration, 0.0f, 1.0f);
}

float ProjectileTrajectory::GetNormalizedZ(float t) const
{
    return std::clamp(curveZ.Evaluate(t), 0.0f, 1.0f);
}

Engine::Vector3 ProjectileTrajectory::CalcPosition(float t) const
{
    Engine::Vector3 position = startPosition + straightPath * GetNormalizedZ(t);
    // The offsets follow the fixed x and y axes, not the path's sides, and are not clamped. From
    // (0, 0, 0) to (0, 0, 10) with progress 0.5 and a y offset of 2, the position is (0, 2, 5).
    position.x += curveX.Evaluate(t);
    position.y += curveY.Evaluate(t);
    return position;
}

void ProjectileTrajectory::MoveToStart(Engine::Transform& projectile)
{
    // Must be read before SetPosition, or the heading would come out as zero.
    prevPos = projectile.Position();
    projectile.SetPosition(CalcPosition(0.0f));
    RefreshForward(projectile);
}

void ProjectileTrajectory::RefreshProjectilePosition(float newPassedTime, Engine::Transform& projectile)
{
    // The total time flown, not a step; it has to be stored first because CurrentPosition reads
    // it.
    passedTime = newPassedTime;
    prevPos = projectile.Position();
    projectile.SetPosition(CurrentPosition());
    RefreshForward(projectile);
}

void ProjectileTrajectory::MoveToEnd(Engine::Transform& projectile)
{
    if (endPosition) {
        projectile.SetRotation(Engine::Quaternion::Identity());
        projectile.SetPosition(*endPosition);
        // Leaves before RefreshForward, which would replace the identity rotation with the heading
        // of the jump.
        return;
    }
    prevPos = projectile.Position();
    projectile.SetPosition(CalcPosition(1.0f));
    RefreshForward(projectile);
}

void ProjectileTrajectory::RefreshForward(Engine::Transform& projectile) const
{
    const Engine::Vector3 heading = projectile.Position() - prevPos;
    // A zero vector gives no direction to look in, so the last rotation stays.
    if (heading == Engine::Vector3()) return;
    projectile.SetRotation(Engine::Quaternion::LookRotation(heading));
}

} // namespace Game::Playables
