/*
 * Makes a second camera that draws its own culling mask at a depth one below the canvas camera's.
 * Init clones the rig's main camera beneath itself, strips the clone to its Camera and subscribes
 * to the rig's camera changes. Being a child, the clone follows the eye's pose by itself, so the
 * subscription copies only the field of view.
 */
#include "Game/Camera/Rig/PreUIController.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::Camera {

void PreUIController::Init(const Engine::Camera& canvasCamera)
{
    if (isInited) {
        Logger::Create("PreUIController").LogWarning(fmt::format("stop Init because {0}={1}", "IsInited", "True"));
        return;
    }
    CameraController& rig = CameraControllerSingleton::Component();
    Engine::Camera* main = rig.CameraMain();
    if (!main) throw InvalidOperationException("The camera rig has no main camera");
    Engine::Transform& mainTransform = main->GetTransform();
    Engine::GameObject& clone = Engine::ObjectCloner::Clone(main->GetGameObject(), &mainTransform);
    clone.SetName("PreUICamera");
    clone.SetTag("Untagged");
    clone.SetLayer(0);
    Engine::Transform& transform = clone.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalScale({1, 1, 1});
    // The clone brings along whatever the eye carries; a copied listener or raycaster would hear
    // or pick a second time.
    for (Engine::Component* component : clone.GetComponents<Engine::Component>()) {
        if (!dynamic_cast<Engine::Camera*>(component)) Engine::Object::DestroyImmediate(component);
    }
    auto* camera = clone.GetComponent<Engine::Camera>();
    // Only the rig's camera is the main one.
    camera->SetMainCamera(false);
    camera->SetClearFlags(canvasCamera.ClearFlags());
    camera->SetCullingMask(CullingMask);
    camera->SetDepth(canvasCamera.Depth() - 1.0f);
    preUICamera = Engine::Ref<Engine::Camera>(camera);
    mainCameraChanged = rig.OnMainCameraChanged().Subscribe([this](const Engine::Unit&) {
        // Both cameras are looked up at each event, as either may have gone since Init.
        Engine::Camera* preUI = preUICamera.Get();
        Engine::Camera* source = CameraControllerSingleton::Component().CameraMain();
        if (preUI && source) preUI->SetFieldOfView(source->FieldOfView());
    });
    // Set last, so an Init that threw for want of a main camera can be called again.
    isInited = true;
}

void PreUIController::ClearSingleton()
{
    // The soft restart leaves the rig's events to the next run.
    mainCameraChanged.Dispose();
    ObjectSingleton<PreUIController>::ClearSingleton();
}

} // namespace Game::Camera
