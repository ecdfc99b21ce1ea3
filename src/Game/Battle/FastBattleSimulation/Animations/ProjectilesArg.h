#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"
#include "Game/Battle/FastBattleSimulation/Animations/IAnimationPlayer.h"

namespace Game::FastSimulation::Animations {

// The projectiles a shooting animation fires: their source, their tracks (track i is fired by shot i) and how
// the point a projectile flies to is found.
class ProjectilesArg : public std::enable_shared_from_this<ProjectilesArg> {
public:
    using Resolver = std::function<Engine::Vector3(const ITransform& from, const BattleLogic::IProjectile& projectile)>;
    class Projectile;

    // A fixed point of the world as a source: the point of impact of a projectile whose follow-ups fly on.
    class ProjectileTransform final : public ITransform {
    public:
        explicit ProjectileTransform(Engine::Vector3 point) : point(point) {}
        Engine::Vector3 WorldPosition() const override { return point; }
        Engine::Vector3 ApplyTransform(Engine::Vector3 local) const override { return local + point; }

    private:
        Engine::Vector3 point;
    };

    ProjectilesArg(std::shared_ptr<const ITransform> from, std::shared_ptr<BattleLogic::IProjectiles> projectiles,
                   Resolver resolver);

    int TracksCount() const { return projectiles ? projectiles->Count() : 0; }
    // One entry per projectile of the track, in track order; none for a track that does not exist.
    std::vector<Projectile> Get(int index);
    // The battle's track, or null.
    const BattleLogic::ProjectileTrack* Track(int index) const
    {
        return projectiles ? projectiles->Get(index) : nullptr;
    }
    const ITransform& From() const { return *from; }
    // The point the projectile flies to from this argument's source.
    Engine::Vector3 TargetOf(const BattleLogic::IProjectile& projectile) const { return resolver(*from, projectile); }
    // The follow-up tracks flying on from `fromPosition` with this argument's resolver, or null when there are none.
    std::shared_ptr<ProjectilesArg> FollowUps(std::shared_ptr<BattleLogic::IProjectiles> next,
                                              Engine::Vector3 fromPosition) const;
    // Binds other tracks to an argument nobody else holds, so that a view's shots need not make a new one.
    void Rebind(std::shared_ptr<BattleLogic::IProjectiles> tracks) { projectiles = std::move(tracks); }
    // The tracks bound, so that an argument nobody else holds may have them made anew in place.
    const std::shared_ptr<BattleLogic::IProjectiles>& Shot() const { return projectiles; }
    const Resolver& GetResolver() const { return resolver; }

private:
    std::shared_ptr<const ITransform> from;
    std::shared_ptr<BattleLogic::IProjectiles> projectiles;
    Resolver resolver;
};

// One projectile of a shot as the animation flies it.
class ProjectilesArg::Projectile {
public:
    Projectile(std::shared_ptr<ProjectilesArg> parent, std::shared_ptr<BattleLogic::IProjectile> projectile)
        : parent(std::move(parent)), projectile(std::move(projectile))
    {
    }

    // Starts the battle projectile with the trajectory (none: no trajectory); true when it has follow-ups.
    bool Start(std::optional<BattleLogic::ShootTrajectoryInfo> trajectory);
    // Starts it with the trajectory from the origin to the target in no time.
    bool Start(Engine::Vector3 target);
    Engine::Vector3 StartPosition(const AnimationsInfo::Muzzle& muzzle) const;
    Engine::Vector3 TargetPosition() const;
    // The projectile arrives: the battle applies its effect.
    void OnMoveFinished();
    // The follow-ups flying on from `fromPosition`, or null when there are none.
    std::shared_ptr<ProjectilesArg> NextProjectiles(Engine::Vector3 fromPosition) const;
    const BattleLogic::IProjectile& Get() const { return *projectile; }

private:
    std::shared_ptr<ProjectilesArg> parent;
    std::shared_ptr<BattleLogic::IProjectile> projectile;
};

} // namespace Game::FastSimulation::Animations
