/*
 * Writes a point's settings as one line of text and carries them over to a copy on another object.
 */
#include "Game/Cutscenes/Abstract/CutscenePoint.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"

namespace Game::Cutscenes {

std::string CutscenePoint::ToString() const
{
    return "[CutscenePoint: trackBindingId='" + trackBindingId + "'," +
           fmt::format(" {0}={1},", "initPositionFromTrackBinding", initPositionFromTrackBinding) +
           fmt::format(" {0}={1}", "initRotationFromTrackBinding", initRotationFromTrackBinding) + "]";
}

Engine::Component* CutscenePoint::CopyTo(Engine::GameObject& target) const
{
    // A field added to the class must be copied here too, or the copy keeps its default value.
    auto* copy = target.AddComponent<CutscenePoint>();
    copy->trackBindingId = trackBindingId;
    copy->initPositionFromTrackBinding = initPositionFromTrackBinding;
    copy->initRotationFromTrackBinding = initRotationFromTrackBinding;
    return copy;
}

} // namespace Game::Cutscenes
