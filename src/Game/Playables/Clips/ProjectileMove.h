#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

class ProjectileTrajectory;

// Moves a projectile along its trajectory by the clip's own time. It is placed on the path's start as soon as
// the graph is built, before any birth animation plays.
class ProjectileMoveBehaviour final : public BaseBehaviour<NullTrackBinding, NullClipData, ProjectileMoveArgs> {
public:
    void Init(const Engine::TimelineClip& clip, NullTrackBinding* binding, NullClipData data, ProjectileMoveArgs args,
              Engine::GameObject& owner) override;
    Playables::Projectile* Projectile() const { return Args().projectile.Get(); }
    Playables::ProjectileTrajectory* ProjectileTrajectory() const;

protected:
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
};

class ProjectileMoveTrack;

// Made only by code, for one projectile's own timeline.
class ProjectileMoveClip final
    : public BaseClip<NullTrackBinding, NullClipData, ProjectileMoveBehaviour, ProjectileMoveArgs> {
public:
    ProjectileMoveClip() = default;
    ProjectileMoveClip(const ProjectileMoveClip& other) : BaseClip(other), args(other.args) {}

    // A clip after the track's clips lasting the projectile's flight.
    static Engine::TimelineClip& Create(ProjectileMoveTrack& track, Playables::Projectile& projectile);

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<ProjectileMoveClip>(*this); }

    ProjectileMoveArgs args;

protected:
    NullClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override
    {
        (void)graph, (void)owner;
        return {};
    }
    std::optional<ProjectileMoveArgs> GetArgs(Engine::GameObject& owner) override
    {
        (void)owner;
        return args;
    }
};

class ProjectileMoveTrack final : public BaseTrack<ProjectileMoveTrack, NullTrackBinding, ProjectileMoveClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "ProjectileMove";
    // A flight at maximum velocity takes no time.
    static constexpr bool clipsMayLastNoTime = true;
};

} // namespace Game::Playables
