#pragma once

#include <optional>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"

namespace Engine {

class Director;

// The behaviour of a control clip. While the clip is active its source object is active, and a director on the
// source plays as a nested timeline whose time is the clip's local time: started when the clip is entered,
// stepped on by the clip's local time in each evaluation (so it follows the outer timeline's speed and pauses,
// and passes its own clips' ends), paused when the outer director pauses, and stopped when the clip ends (after
// its last step to the clip's end) or is left. Then the source is left as the post-playback choice says. A
// nested timeline that ends by itself first stays ended until the clip is entered again.
class ControlPlayableBehaviour final : public PlayableBehaviour {
public:
    explicit ControlPlayableBehaviour(GameObject* source,
                                      ControlPostPlayback postPlayback = ControlPostPlayback::Inactive)
        : source(source), postPlayback(postPlayback)
    {
    }

    GameObject* Source() const { return source.Get(); }

    void OnBehaviourPlay(TimelineNode& node, const FrameData& frame) override;
    void ProcessFrame(TimelineNode& node, const FrameData& frame, Object* binding) override;
    void OnBehaviourPause(TimelineNode& node, const FrameData& frame) override;
    void OnPlayableDestroy(TimelineNode& node) override;

private:
    Director* Nested(const TimelineNode& node) const;
    // Moves the nested timeline to the clip's local time.
    void Drive(TimelineNode& node);
    void Release(TimelineNode& node, bool stopNested);

    Ref<GameObject> source;
    Ref<Director> driven;
    ControlPostPlayback postPlayback;
    bool finished = false;
    // The source's own activity when the clip was entered, until the clip is left.
    std::optional<bool> activeBefore;
};

} // namespace Engine
