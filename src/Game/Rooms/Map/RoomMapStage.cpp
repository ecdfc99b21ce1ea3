#include "Game/Rooms/Map/RoomMapStage.h"

#include <algorithm>
#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Rooms/Chests/BoardChests.h"
#include "Game/Rooms/Chests/Chest.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/World/Light.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BattleUIModeController.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Utils/Logger.h"
#include "Game/Rooms/Map/MainMap.h"

namespace Game::Rooms::Map {

namespace {

using Engine::GameObject;
using Engine::Vector3;

Camera::HexGrid& BuildBoard()
{
    GameObject* object = GameObject::Create("HexGrid");
    auto* grid = object->AddComponent<Camera::HexGrid>();
    grid->SetHexGridSettings({0.86f, Camera::HexGridKind::Flat, 3});
    grid->SetRows(7);
    grid->SetColumns(7);
    // The component computed its board when it was added, from the default settings.
    grid->Initialize(true);
    Camera::HexGridSingleton::SetBoard(grid);
    return *grid;
}

// The middle of the hexes the fighters stand on, in a room's own space, at floor level.
Vector3 BoardMiddle(Camera::HexGrid& grid)
{
    Vector3 low = grid.HexToLocalPoint({0, 0});
    Vector3 high = low;
    for (int x = 0; x < grid.Columns(); ++x)
        for (int y = 0; y < grid.Rows(); ++y) {
            const Vector3 at = grid.HexToLocalPoint({x, y});
            low = {std::min(low.x, at.x), 0.0f, std::min(low.z, at.z)};
            high = {std::max(high.x, at.x), 0.0f, std::max(high.z, at.z)};
        }
    return {(low.x + high.x) * 0.5f, 0.0f, (low.z + high.z) * 0.5f};
}

void BuildRig(Vector3 boardMiddle)
{
    Camera::CameraRigSettings rig;
    // The battle's pose looks at the middle of the board and sees the whole of it, both teams and their panels, as
    // wide as a portrait screen lets it be, in the band between the card row below and the boss panel above.
    rig.states = std::make_shared<Camera::CameraStateDataBank>(
        Camera::CameraPose(50, {0, 24.0f, -17.0f}, 55), Camera::CameraPose(45, {0, 21.3f, -12.3f}, 60, 0, boardMiddle),
        Camera::CameraPose(58, {0, 14, -3}, 70));
    rig.background = *Engine::Color::FromHex("#10161D");
    // Every layer: the quest objects, the car and the doors take their own touches, the givers theirs on their layer,
    // and what lies on none of them goes to the floor under it.
    rig.pickedLayers = ~0;
    Engine::Camera& eye = *Camera::BuildCameraRig(rig).CameraMain();
    // The default pose from the start: high above the room, looking down at it.
    eye.GetTransform().SetLocalPosition({0, 24.0f, -17.0f});
    eye.GetTransform().SetLocalEulerAngles({55.0f, 0, 0});
}

// The floor under every room and under the global map: a wide flat box on the floor layer, so that a press
// anywhere reaches the floor's controller, and a drag on the map turns the camera.
void BuildFloor()
{
    GameObject* object = GameObject::Create("Floor");
    object->SetLayer(Camera::FloorLayer::Layer);
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    collider->SetSize({400.0f, 0.02f, 400.0f});
    auto* floor = object->AddComponent<Camera::FloorLayer>();
    object->AddComponent<Camera::FloorLayerSingleton>();
    FloorTouchController::Singleton().Init(*floor);
}

} // namespace

MainMap& RoomMapStage::Build()
{
    GameObject* sun = GameObject::Create("DirectionLight");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    BuildRig(BoardMiddle(BuildBoard()));
    BuildFloor();
    GameObject* rooms = GameObject::Create("RoomsBg");
    GameObject* host = GameObject::Create("MainMap");
    auto* map = host->AddComponent<MainMap>();
    map->RoomsBg = Engine::Ref<Engine::Transform>(&rooms->GetTransform());
    // The player's board chests stand in the rooms without a battle, and keep the player there until taken.
    map->hooks.chestWaiting = [] { return Chests::Chest::HasActiveChest(); };
    map->hooks.highlightChest = [] { Chests::Chest::PlayHighlightForActiveChest().Forget(); };
    map->hooks.placeBoardChests = [] { Chests::BoardChests::ShowNext(); };
    host->AddComponent<MainMapSingleton>();
    host->SetActive(false);
    return *map;
}

bool RoomMapStage::InstallBattles(MainMap& map)
{
    const Logger& logger = Logger::Create("RoomMapStage");
    if (!BattleLogic::BattleSettings::FightersPositions() && !BattleLogic::BattleSettings::InitFromResources())
        logger.LogError("the fighters' start positions cannot be read");
    const auto prefab = Engine::ObjectTemplate::Load("UI/Battle/BattleUI");
    if (!prefab) {
        logger.LogError("the battle overlay's template UI/Battle/BattleUI is missing");
        return false;
    }
    // Above the room, under the whole main UI: the battle's result and team dialogs open over it, and the
    // lessons' overlay must both darken it and keep its buttons from taps it does not let through.
    GameObject* screen = GameObject::Create("BattleOverlayScreen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>()->SetSortingOrder(overlaySortingOrder);
    screen->AddComponent<Engine::CanvasScaler>();
    screen->AddComponent<Engine::CanvasRaycaster>();
    auto* overlay = prefab->Instantiate(&screen->GetTransform()).GetComponent<Presentation::BattleUI>();
    if (!overlay) {
        logger.LogError("the template UI/Battle/BattleUI holds no battle overlay");
        return false;
    }
    overlay->Hide();
    map.Overlay = Engine::Ref<Presentation::BattleUI>(overlay);
    Presentation::BattleUIModeController::Install();
    return true;
}

} // namespace Game::Rooms::Map
