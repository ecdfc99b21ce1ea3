#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/World/LineRenderer.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

struct DrawLineClipData {
    Engine::Ref<Engine::LineRenderer> LineRenderer;
};

// Draws its line renderer from the run's start to its target while the clip plays (a beam in a projectile's
// animations), and empties it at the stop.
class DrawLineBehaviour final : public BaseBehaviour<NullTrackBinding, DrawLineClipData, FromToArgs> {
public:
    Engine::LineRenderer* LineRenderer() const { return ClipData().LineRenderer.Get(); }

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
};

class DrawLineClip final : public BaseClip<NullTrackBinding, DrawLineClipData, DrawLineBehaviour, FromToArgs> {
public:
    Engine::ExposedReference<Engine::LineRenderer> lineRenderer;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<DrawLineClip>(*this); }
    // {"lineRenderer": {"exposed": "beam"}}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

protected:
    DrawLineClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
    // The points of the owner's run arguments; none without run arguments on the owner.
    std::optional<FromToArgs> GetArgs(Engine::GameObject& owner) override;
};

class DrawLineTrack final : public BaseTrack<DrawLineTrack, NullTrackBinding, DrawLineClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "DrawLine";
};

} // namespace Game::Playables
