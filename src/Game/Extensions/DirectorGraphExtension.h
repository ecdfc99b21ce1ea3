#pragma once

#include <string_view>

#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"

namespace Game {

// Small helpers on directors and their graphs for the timeline code and the effects.
class DirectorGraphExtension {
public:
    // A new clip on the control track, after its clips, that plays the director's object: its asset's
    // source is that object (by default value, no name), its display name is the prefix followed by the
    // default name, and it lasts the director's timeline. After the clip the object keeps the activity it had
    // before (so particles that go on after it are not frozen). A director without a timeline is refused.
    static Engine::TimelineClip& CreateControlClip(Engine::ControlTrack& track, Engine::Director& director,
                                                   std::string_view clipNamePrefix, bool updateParticle);

    // The first root (index 0) of the node's graph; null when the graph has none.
    static Engine::TimelineNode* GetRootPlayable(const Engine::TimelineNode& playable);
    // That root's time in seconds as a float; 0 without a root.
    static float GetRootPlayableTime(const Engine::TimelineNode& playable);
    // The root's time lies from the clip's start to its end, each bound with float tolerance; compared as
    // floats.
    static bool IsRootPlayableInsideClip(const Engine::TimelineNode& playable, const Engine::TimelineClip& clip);
};

// The name the timeline clips know these helpers by.
using TimelinePlayableExtension = DirectorGraphExtension;

} // namespace Game
