/*
 * Builds a camera rig in code: a root object, a pivot under it and the eye under the pivot, with
 * inertia, controller and singleton on the root. The references are wired into the controller's
 * settings while the root is inactive, and activation then wakes it. CameraPose makes the poses
 * that the rig's state bank can hold.
 */
#include "Game/Camera/Rig/CameraRigBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/WorldRaycaster.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/InertiaMoveProvider.h"
#include "Game/Camera/States/CameraStateData.h"

namespace Game::Camera {

CameraController& BuildCameraRig(const CameraRigSettings& settings)
{
    using Engine::GameObject;
    // Built inactive, so that the controller starts configured.
    GameObject* rigObject = GameObject::Create("CameraRig");
    rigObject->SetActive(false);
    rigObject->GetTransform().SetPosition(settings.position);
    GameObject* pivot = GameObject::Create("CameraPivot", rigObject->GetTransform());
    GameObject* eye = GameObject::Create("Main Camera", pivot->GetTransform());
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(settings.background);
    if (settings.hears) eye->AddComponent<Engine::AudioListener>();
    // With an empty mask there is no raycaster at all, so this eye picks no presses.
    if (settings.pickedLayers != 0) eye->AddComponent<Engine::WorldRaycaster>()->SetEventMask(settings.pickedLayers);
    auto* inertia = rigObject->AddComponent<InertiaMoveProvider>();
    auto* rig = rigObject->AddComponent<CameraController>();
    rigObject->AddComponent<CameraControllerSingleton>();
    // Fields not set here keep their defaults, such as maxRotation 0.15 and empty references for
    // the mini map and label cameras.
    CameraController::Settings configured;
    configured.stateDataBank = settings.states;
    configured.cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
    configured.cameraMain = Engine::Ref<Engine::Camera>(camera);
    configured.inertiaMoveProvider = Engine::Ref<InertiaMoveProvider>(inertia);
    configured.rotationType = settings.rotationType;
    rig->Configure(std::move(configured));
    // Has to follow Configure: Awake uses the main camera and builds the states controller from
    // the pivot and the bank.
    rigObject->SetActive(true);
    // The singleton hands the rig out only once asked for it: whoever asks whether there is a rig finds it.
    CameraControllerSingleton::Component();
    return *rig;
}

// Pitch goes to the eye's x angle and yaw to the pivot's y angle, so the eye circles the pivot as
// the yaw changes. Roll is 0 and scale 1.
std::shared_ptr<CameraStateData> CameraPose(float fieldOfView, Engine::Vector3 cameraAt, float pitch, float pivotYaw,
                                            Engine::Vector3 pivotAt)
{
    return std::make_shared<CameraStateData>(fieldOfView, TransformBaseData(cameraAt, {pitch, 0, 0}, {1, 1, 1}),
                                             TransformBaseData(pivotAt, {0, pivotYaw, 0}, {1, 1, 1}));
}

} // namespace Game::Camera
