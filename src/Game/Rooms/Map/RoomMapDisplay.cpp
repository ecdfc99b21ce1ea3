#include "Game/Rooms/Map/RoomMapDisplay.h"

#include <source_location>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("RoomMapDisplay");
    return instance;
}

void Stop(std::string_view call, std::source_location caller = std::source_location::current())
{
    logger().LogWarning(fmt::format("stop because no room views yet: {0}", call), caller);
}

} // namespace

RoomMapDisplay::RoomMapDisplay(Engine::Transform& parentRooms, Scene scene)
    : parentRooms(&parentRooms), hud(scene.hud), directionLight(scene.directionLight), curtain(scene.curtain)
{
}

void RoomMapDisplay::BeginVisit() {}

void RoomMapDisplay::EndVisit()
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().GlobalOffset = Engine::Vector3{};
    Engine::LightmapSettings::SetLightmaps({});
    if (!parentRooms) return;
    std::vector<Engine::GameObject*> gone;
    for (std::size_t i = 0; i < parentRooms->ChildCount(); ++i) {
        Engine::GameObject& child = parentRooms->GetChild(i)->GetGameObject();
        if (child.Name() != AvatarObjectName) gone.push_back(&child);
    }
    for (Engine::GameObject* child : gone) Engine::Object::Destroy(child);
}

Engine::Task<bool> RoomMapDisplay::CreateRoomView(std::shared_ptr<Room> room, Engine::Vector3)
{
    Stop(fmt::format("CreateRoomView({0})", room ? room->Kind : std::string{}));
    return Engine::Task<bool>::FromResult(false);
}

bool RoomMapDisplay::HasView(const std::string&)
{
    return false;
}

std::vector<Position> RoomMapDisplay::BlockedHexes(const std::string&)
{
    return {};
}

void RoomMapDisplay::ShowView(const std::string&) {}

void RoomMapDisplay::HideView(const std::string&) {}

void RoomMapDisplay::SetViewActive(const std::string&, bool) {}

bool RoomMapDisplay::IsBaked(const std::string&)
{
    return false;
}

int RoomMapDisplay::LightmapCount(const std::string&)
{
    return 0;
}

void RoomMapDisplay::UpdateLightmaps(const std::string&, int) {}

void RoomMapDisplay::SetSceneLightmaps(const std::vector<std::string>&)
{
    Engine::LightmapSettings::SetLightmaps({});
}

Engine::Task<void> RoomMapDisplay::ShowCharacter(std::string roomKind, std::shared_ptr<Character>, bool, bool)
{
    Stop(fmt::format("AddCharacter({0})", roomKind));
    return Engine::Task<void>::CompletedTask();
}

Engine::Vector3 RoomMapDisplay::CameraLocalPosition()
{
    if (!Camera::CameraControllerSingleton::HasComponent()) return {};
    return Camera::CameraControllerSingleton::Component().LocalPosition();
}

void RoomMapDisplay::SetCameraLocalPosition(Engine::Vector3 value)
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().SetLocalPosition(value);
}

void RoomMapDisplay::SetCameraGlobalOffset(Engine::Vector3 value)
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().GlobalOffset = value;
}

void RoomMapDisplay::SetDirectionLight(bool active)
{
    if (directionLight) directionLight->SetActive(active);
}

void RoomMapDisplay::HideCurtain()
{
    if (curtain) curtain->Hide(true).Forget();
}

void RoomMapDisplay::ReleaseTouches()
{
    FloorTouchController::Singleton().SetBlocked(false);
}

void RoomMapDisplay::SetAvatarBoard(HexBoard* board)
{
    Player::Singleton().SetBoard(board);
}

std::optional<Engine::Vector3> RoomMapDisplay::DoorPoint(const std::string&, Direction, bool)
{
    return std::nullopt;
}

std::optional<Engine::Vector3> RoomMapDisplay::PointInRoom(const std::string&, Engine::Vector3)
{
    return std::nullopt;
}

void RoomMapDisplay::SetVisibleArrows(const std::string& roomKind, bool visible)
{
    Stop(fmt::format("SetVisibleArrows({0}, {1})", roomKind, visible));
}

void RoomMapDisplay::SetArrowEnabled(const std::string&, Direction, bool) {}

Engine::Task<void> RoomMapDisplay::RefreshQuestGivers(std::string roomKind)
{
    Stop(fmt::format("RefreshQuestGivers({0})", roomKind));
    return Engine::Task<void>::CompletedTask();
}

Engine::Subscription RoomMapDisplay::SubscribeQuestGivers(const std::string&, std::function<void(const PQuestGiver&)>)
{
    return {};
}

Engine::Subscription RoomMapDisplay::SubscribeTouches(const std::string&, RoomTouches)
{
    return {};
}

Engine::Task<bool> RoomMapDisplay::MoveAvatar(Position hex, std::function<void()> onArrived, bool isWalk)
{
    return Player::Singleton().MoveAsync(hex, std::move(onArrived), false, isWalk);
}

void RoomMapDisplay::TurnAvatar(Position hex)
{
    Player& player = Player::Singleton();
    if (player.View()) player.LookTo(hex, true);
}

bool RoomMapDisplay::HasDisplayedDialogs()
{
    return DialogsManager::Singleton().HasDisplayedDialogs();
}

Engine::Observable<Engine::Unit> RoomMapDisplay::OnDialogsRefreshed()
{
    return DialogsManager::Singleton().DialogsRefreshed();
}

Engine::Observable<Engine::Unit> RoomMapDisplay::OnMinimapTouch()
{
    if (!hud) return {};
    return hud->OnMinimapTouch();
}

} // namespace Game::Rooms::Map
