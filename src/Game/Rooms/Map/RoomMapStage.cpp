#include "Game/Rooms/Map/RoomMapStage.h"

#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/WorldRaycaster.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/World/Light.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/InertiaMoveProvider.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Map/MainMap.h"

namespace Game::Rooms::Map {

namespace {

using Engine::GameObject;
using Engine::Vector3;

std::shared_ptr<Camera::CameraStateData> Pose(float fieldOfView, Vector3 cameraAt, float pitch)
{
    return std::make_shared<Camera::CameraStateData>(fieldOfView,
                                                     Camera::TransformBaseData(cameraAt, {pitch, 0, 0}, {1, 1, 1}),
                                                     Camera::TransformBaseData({}, {0, 0, 0}, {1, 1, 1}));
}

void BuildBoard()
{
    GameObject* object = GameObject::Create("HexGrid");
    auto* grid = object->AddComponent<Camera::HexGrid>();
    grid->SetHexGridSettings({0.86f, Camera::HexGridKind::Flat, 3});
    grid->SetRows(7);
    grid->SetColumns(7);
    Camera::HexGridSingleton::SetBoard(grid);
}

Engine::Camera& BuildRig()
{
    GameObject* rigObject = GameObject::Create("CameraRig");
    rigObject->SetActive(false);
    GameObject* pivot = GameObject::Create("CameraPivot", rigObject->GetTransform());
    GameObject* eye = GameObject::Create("Main Camera", pivot->GetTransform());
    // The default pose from the start: high above the room, looking down at it.
    eye->GetTransform().SetLocalPosition({0, 24.0f, -17.0f});
    eye->GetTransform().SetLocalEulerAngles({55.0f, 0, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(*Engine::Color::FromHex("#10161D"));
    eye->AddComponent<Engine::WorldRaycaster>()->SetEventMask(Camera::FloorLayer::LayerMask);
    auto* inertia = rigObject->AddComponent<Camera::InertiaMoveProvider>();
    auto* rig = rigObject->AddComponent<Camera::CameraController>();
    rigObject->AddComponent<Camera::CameraControllerSingleton>();
    Camera::CameraController::Settings settings;
    settings.stateDataBank = std::make_shared<Camera::CameraStateDataBank>(
        Pose(50, {0, 24.0f, -17.0f}, 55), Pose(48, {0, 9.5f, -5.0f}, 48), Pose(58, {0, 14, -3}, 70));
    settings.cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
    settings.cameraMain = Engine::Ref<Engine::Camera>(camera);
    settings.inertiaMoveProvider = Engine::Ref<Camera::InertiaMoveProvider>(inertia);
    settings.rotationType = Camera::RotationType::Block;
    rig->Configure(std::move(settings));
    rigObject->SetActive(true);
    // Handed out from now on: the room map asks whether there is a rig before it moves the camera.
    Camera::CameraControllerSingleton::Component();
    return *camera;
}

// The floor under every room: a wide flat box on the floor layer, so that a press anywhere reaches the floor's
// controller.
void BuildFloor()
{
    GameObject* object = GameObject::Create("Floor");
    object->SetLayer(Camera::FloorLayer::Layer);
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    collider->SetSize({400.0f, 0.02f, 400.0f});
    FloorTouchController::Singleton().Init(*object->AddComponent<Camera::TapSurface>());
}

} // namespace

MainMap& RoomMapStage::Build()
{
    GameObject* sun = GameObject::Create("DirectionLight");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    BuildBoard();
    BuildRig();
    BuildFloor();
    GameObject* rooms = GameObject::Create("RoomsBg");
    GameObject* host = GameObject::Create("MainMap");
    auto* map = host->AddComponent<MainMap>();
    map->RoomsBg = Engine::Ref<Engine::Transform>(&rooms->GetTransform());
    host->AddComponent<MainMapSingleton>();
    host->SetActive(false);
    return *map;
}

} // namespace Game::Rooms::Map
