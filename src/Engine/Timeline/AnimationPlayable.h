#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Timeline/TimelineGraph.h"

namespace Engine {

class Animator;

// The behaviour of an animation clip on a timeline. While the clip is active it holds the animator its track is
// bound to (an Animator, or an object carrying one), so the animator's own states stand still, and writes the
// clip's pose at the clip's local time in every evaluation, blended in from the pose the objects had when the
// clip began by the clip's ease-in weight. While the director plays forward, the clip's events are called as the
// time passes them. At the clip's end the end pose lands before the animator is let go.
class AnimationPlayableBehaviour final : public PlayableBehaviour {
public:
    explicit AnimationPlayableBehaviour(std::shared_ptr<AnimationClip> clip) : clip(std::move(clip)) {}

    void OnBehaviourPlay(TimelineNode& node, const FrameData& frame) override;
    void ProcessFrame(TimelineNode& node, const FrameData& frame, Object* binding) override;
    void OnBehaviourPause(TimelineNode& node, const FrameData& frame) override;
    void OnPlayableDestroy(TimelineNode& node) override;

private:
    static Animator* AnimatorOf(Object* binding);
    void Hold(Animator& animator);
    void Let();
    void Write(TimelineNode& node, float weight, bool fireEvents, bool includeFrom);

    std::shared_ptr<AnimationClip> clip;
    Ref<Animator> animator;
    std::optional<AnimationClip::Binding> bound;
    std::vector<float> from;
    double lastLocal = 0.0;
    bool fresh = false;
};

} // namespace Engine
