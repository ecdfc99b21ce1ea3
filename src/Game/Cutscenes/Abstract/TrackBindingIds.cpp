/*
 * Works out what kind of object a track wants and finds that object by its binding id.
 * TrackBindingTypeOf sorts a track by its class, and GetNewGenericBinding takes such a type with
 * the id and picks the camera pivot, the camera or a listed character. Null means not found and
 * lets the caller look elsewhere, while an object found but asked for as an unfitting type throws.
 */
#include "Game/Cutscenes/Abstract/TrackBindingIds.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Playables/Clips/AnimationClips.h"
#include "Game/Playables/Clips/CameraAndSpeech.h"
#include "Game/Playables/Clips/MaterialAndVisibility.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Clips/DrawLine.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Cutscenes {

std::string_view TrackBindingTypeName(TrackBindingType type)
{
    switch (type) {
    case TrackBindingType::Null:
        return "NullTrackBinding";
    case TrackBindingType::Transform:
        return "Transform";
    case TrackBindingType::GameObject:
        return "GameObject";
    case TrackBindingType::ObjectAnimations:
        return "ObjectAnimations";
    case TrackBindingType::Camera:
        return "Camera";
    case TrackBindingType::Other:
        return "Other";
    }
    // Reached by a value that no case names. The switch has no default, so compilers can warn when
    // an enumerator is added without a name here.
    return "Other";
}

TrackBindingType TrackBindingTypeOf(const Engine::TrackAsset& track)
{
    using namespace Playables;
    const Engine::TrackAsset* t = &track;
    // These casts also match derived classes, so the first matching test decides.
    if (dynamic_cast<const ChangeTransformTrack*>(t) || dynamic_cast<const SetActiveTrack*>(t) ||
        dynamic_cast<const ObjectSpeechTrack*>(t))
        return TrackBindingType::Transform;
    if (dynamic_cast<const ObjectAnimationsTrack*>(t)) return TrackBindingType::ObjectAnimations;
    if (dynamic_cast<const CameraTrack*>(t)) return TrackBindingType::Camera;
    // These tracks bind nothing; RebindTracks initialises them without looking up an id.
    if (dynamic_cast<const AlignToObjectDirectionTrack*>(t) || dynamic_cast<const DrawLineTrack*>(t) ||
        dynamic_cast<const CallActionTrack*>(t))
        return TrackBindingType::Null;
    return TrackBindingType::Other;
}

Engine::Object*
TrackBindingIds::GetNewGenericBinding(const std::string& trackBindingId, TrackBindingType trackBindingType,
                                      Engine::Transform* cameraPivot, Engine::Camera* camera,
                                      const std::vector<ObjectAnimationsBinding>& objectAnimationsBindings)
{
    // Returned whatever type was asked for, and null when there is no pivot.
    if (trackBindingId == CameraPivot) return cameraPivot;
    Engine::Component* candidate = nullptr;
    TrackBindingType expected = TrackBindingType::Camera;
    if (trackBindingId == MainCamera) {
        candidate = camera;
    } else {
        const ObjectAnimationsBinding* found = nullptr;
        // With duplicate ids the first entry wins, even if its character is gone.
        for (const auto& binding : objectAnimationsBindings)
            if (binding.Id == trackBindingId) {
                found = &binding;
                break;
            }
        if (!found) return nullptr;
        candidate = found->ObjectAnimations.Get();
        expected = TrackBindingType::ObjectAnimations;
    }
    // A camera or character that is gone resolves to nothing.
    if (!candidate) return nullptr;
    // A character's id gives its transform to a transform track and the component itself to an
    // animations track; asked for as a camera, it throws.
    if (trackBindingType == TrackBindingType::Transform) return &candidate->GetTransform();
    if (trackBindingType == expected) return candidate;
    throw InvalidOperationException(fmt::format("Unexpected case, trackBindingId:{0}, trackBindingType:{1}",
                                                trackBindingId, TrackBindingTypeName(trackBindingType)));
}

} // namespace Game::Cutscenes
