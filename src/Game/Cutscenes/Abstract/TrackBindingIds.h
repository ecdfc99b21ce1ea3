#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Object.h"
#include "Game/Cutscenes/Abstract/CutsceneTypes.h"

namespace Engine {
class Camera;
class TrackAsset;
class Transform;
} // namespace Engine

namespace Game::Cutscenes {

// What a track of the timeline plays on, as far as rebinding cares.
enum class TrackBindingType { Null, Transform, GameObject, ObjectAnimations, Camera, Other };

std::string_view TrackBindingTypeName(TrackBindingType type);
// The binding type of the game's clip kinds (call-method tracks are handled apart and read as Other).
TrackBindingType TrackBindingTypeOf(const Engine::TrackAsset& track);

// The binding ids every cutscene knows, and the rule that resolves the others among the run's characters.
class TrackBindingIds {
public:
    static constexpr std::string_view CameraPivot = "CameraPivot";
    static constexpr std::string_view MainCamera = "MainCamera";

    // Null when no character of the id is among the bindings; a type the id cannot give fails with
    // "Unexpected case, ...".
    static Engine::Object* GetNewGenericBinding(const std::string& trackBindingId, TrackBindingType trackBindingType,
                                                Engine::Transform* cameraPivot, Engine::Camera* camera,
                                                const std::vector<ObjectAnimationsBinding>& objectAnimationsBindings);
};

} // namespace Game::Cutscenes
