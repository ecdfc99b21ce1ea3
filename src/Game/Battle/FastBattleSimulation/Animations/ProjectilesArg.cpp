/*
 * Hands a shot's battle projectiles to the animation that flies them. Get wraps each projectile of
 * a track together with a shared pointer to the argument; the wrapper asks that argument for start
 * and target points and passes start and hit on to the battle. Follow-ups get a new argument whose
 * source is a fixed point.
 */
#include "Game/Battle/FastBattleSimulation/Animations/ProjectilesArg.h"

#include "Engine/Tasks/PooledShared.h"

namespace Game::FastSimulation::Animations {

ProjectilesArg::ProjectilesArg(std::shared_ptr<const ITransform> from,
                               std::shared_ptr<BattleLogic::IProjectiles> projectiles, Resolver resolver)
    : from(std::move(from)), projectiles(std::move(projectiles)), resolver(std::move(resolver))
{
}

std::vector<ProjectilesArg::Projectile> ProjectilesArg::Get(int index)
{
    std::vector<Projectile> result;
    if (!projectiles) return result;
    const BattleLogic::ProjectileTrack* track = projectiles->Get(index);
    if (!track) return result;
    result.reserve(track->size());
    // Needs the argument to be owned by a shared_ptr already. Each entry then keeps it alive, and
    // with it the source and the resolver.
    auto self = shared_from_this();
    for (const auto& projectile : *track) result.emplace_back(self, projectile);
    return result;
}

bool ProjectilesArg::Projectile::Start(std::optional<BattleLogic::ShootTrajectoryInfo> trajectory)
{
    projectile->Start(BattleLogic::ShootEventArgs{std::nullopt, std::move(trajectory)});
    return projectile->NextProjectiles() != nullptr;
}

bool ProjectilesArg::Projectile::Start(Engine::Vector3 target)
{
    return Start(BattleLogic::ShootTrajectoryInfo{Engine::Vector3(), target, 0.0f});
}

Engine::Vector3 ProjectilesArg::Projectile::StartPosition(const AnimationsInfo::Muzzle& muzzle) const
{
    // The muzzle is local to the source: for a ProjectileTransform at (5, 0, 2), a muzzle at (1,
    // 0, 0) starts at (6, 0, 2).
    return parent->from->ApplyTransform(muzzle.Position);
}

Engine::Vector3 ProjectilesArg::Projectile::TargetPosition() const
{
    return parent->resolver(*parent->from, *projectile);
}

void ProjectilesArg::Projectile::OnMoveFinished()
{
    projectile->OnHit();
}

std::shared_ptr<ProjectilesArg> ProjectilesArg::FollowUps(std::shared_ptr<BattleLogic::IProjectiles> next,
                                                          Engine::Vector3 fromPosition) const
{
    // A missing list and an empty one both give null, so callers have one case to test.
    if (!next || next->Count() == 0) return nullptr;
    return Engine::MakePooled<ProjectilesArg>(Engine::MakePooled<ProjectileTransform>(fromPosition), std::move(next),
                                              resolver);
}

std::shared_ptr<ProjectilesArg> ProjectilesArg::Projectile::NextProjectiles(Engine::Vector3 fromPosition) const
{
    return parent->FollowUps(projectile->NextProjectiles(), fromPosition);
}

} // namespace Game::FastSimulation::Animations
