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
#include "Game/Rooms/Map/Player.h"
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

RoomMapDisplay::RoomMapDisplay(Engine::Transform& parentRooms, HUD::HUD* hud) : parentRooms(&parentRooms), hud(hud) {}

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

bool RoomMapDisplay::HasView(const std::string&)
{
    return false;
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
