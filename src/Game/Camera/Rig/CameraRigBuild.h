#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Game/Camera/Rig/CameraController.h"

namespace Game::Camera {

class CameraStateData;
class CameraStateDataBank;

// A camera rig as a scene built in code makes it: "CameraRig" at `position` with its "CameraPivot" and the eye
// "Main Camera" (the main camera, cleared to `background`), the inertia, the controller over the poses of `states`
// and the controller's singleton, handed out from the start.
struct CameraRigSettings {
    std::shared_ptr<CameraStateDataBank> states;
    RotationType rotationType = RotationType::Block;
    Engine::Color background;
    Engine::Vector3 position;
    // The layers whose colliders the eye picks for presses (a mask; none by default): the floor layer, so that
    // presses reach the floor, or every layer where the scene's objects take touches of their own.
    int pickedLayers = 0;
    // The eye is the scene's ear.
    bool hears = false;
};

CameraController& BuildCameraRig(const CameraRigSettings& settings);

// A camera pose: the eye at `cameraAt` from the pivot, pitched down by `pitch`, the pivot turned by `pivotYaw`
// and standing at `pivotAt` (of the room shown, when the rig follows rooms).
std::shared_ptr<CameraStateData> CameraPose(float fieldOfView, Engine::Vector3 cameraAt, float pitch,
                                            float pivotYaw = 0.0f, Engine::Vector3 pivotAt = {});

} // namespace Game::Camera
