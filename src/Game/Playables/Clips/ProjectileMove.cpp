/*
 * Moves a projectile by the clip's own time: Init puts it at the start of its trajectory and
 * starts that trajectory, then each tick sets the position for the node's current time. Both look
 * the projectile and its trajectory up anew and do nothing if either is missing. Create makes the
 * clip for one projectile and sizes it to the flight.
 */
#include "Game/Playables/Clips/ProjectileMove.h"

#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"

namespace Game::Playables {

void ProjectileMoveBehaviour::Init(const Engine::TimelineClip& clip, NullTrackBinding* binding, NullClipData data,
                                   ProjectileMoveArgs args, Engine::GameObject& owner)
{
    BaseBehaviour::Init(clip, binding, data, std::move(args), owner);
    // Projectile() reads Args(), so the base Init, which is handed the arguments, has to run
    // first.
    Playables::Projectile* projectile = Projectile();
    Playables::ProjectileTrajectory* trajectory = ProjectileTrajectory();
    if (!projectile || !trajectory) return;
    trajectory->MoveToStart(projectile->GetTransform());
    trajectory->Start();
}

ProjectileTrajectory* ProjectileMoveBehaviour::ProjectileTrajectory() const
{
    Playables::Projectile* projectile = Projectile();
    return projectile ? projectile->GetProjectileTrajectory() : nullptr;
}

void ProjectileMoveBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    Playables::Projectile* projectile = Projectile();
    Playables::ProjectileTrajectory* trajectory = ProjectileTrajectory();
    if (!projectile || !trajectory) return;
    // The node's time is passed, not a frame delta, so uneven frames add up no error.
    trajectory->RefreshProjectilePosition(static_cast<float>(node.Time()), projectile->GetTransform());
}

Engine::TimelineClip& ProjectileMoveClip::Create(ProjectileMoveTrack& track, Playables::Projectile& projectile)
{
    auto asset = std::make_shared<ProjectileMoveClip>();
    asset->args.projectile = Engine::Ref<Playables::Projectile>(&projectile);
    Engine::TimelineClip& clip = track.CreateClip(std::move(asset));
    const Playables::ProjectileTrajectory* trajectory = projectile.GetProjectileTrajectory();
    // Without a trajectory the clip lasts 0, a length the track permits through
    // clipsMayLastNoTime.
    clip.SetDuration(trajectory ? trajectory->Duration() : 0.0);
    return clip;
}

} // namespace Game::Playables
