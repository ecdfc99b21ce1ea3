#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Game/GamePlay/Rooms/RoomsDisplay.h"

namespace Engine {
class Transform;
}

namespace Game::HUD {
class HUD;
}

namespace Game::Rooms::Map {

// The rooms controller's display on the room map's scene: the rooms' parent with the room views under it, the
// avatar (`Player`), the dialogs manager and the main HUD. Until the room views stand on it, what concerns a
// view is said and nothing is shown.
class RoomMapDisplay final : public IRoomsDisplay {
public:
    // The avatar's object keeps its name, so that the end of a visit leaves it under the rooms' parent.
    static constexpr const char* AvatarObjectName = "ch_onyra";

    RoomMapDisplay(Engine::Transform& parentRooms, HUD::HUD* hud);

    void BeginVisit() override;
    void EndVisit() override;

    bool HasView(const std::string& roomKind) override;
    std::optional<Engine::Vector3> DoorPoint(const std::string& roomKind, Direction direction, bool isLocal) override;
    std::optional<Engine::Vector3> PointInRoom(const std::string& roomKind, Engine::Vector3 point) override;
    void SetVisibleArrows(const std::string& roomKind, bool visible) override;
    void SetArrowEnabled(const std::string& roomKind, Direction direction, bool enabled) override;
    Engine::Task<void> RefreshQuestGivers(std::string roomKind) override;
    Engine::Subscription SubscribeQuestGivers(const std::string& roomKind,
                                              std::function<void(const PQuestGiver&)> onTouch) override;
    Engine::Subscription SubscribeTouches(const std::string& roomKind, RoomTouches touches) override;

    Engine::Task<bool> MoveAvatar(Position hex, std::function<void()> onArrived, bool isWalk) override;
    void TurnAvatar(Position hex) override;

    bool HasDisplayedDialogs() override;
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override;
    bool HasRunningCutscene() override { return false; }
    bool IsConversationActive() override { return false; }
    Engine::Observable<Engine::Unit> OnMinimapTouch() override;

private:
    Engine::Ref<Engine::Transform> parentRooms;
    Engine::Ref<HUD::HUD> hud;
};

} // namespace Game::Rooms::Map
