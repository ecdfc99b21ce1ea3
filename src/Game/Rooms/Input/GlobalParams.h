#pragma once

#include <optional>
#include <string>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Engine {
class Transform;
}

namespace Game::Camera {
class HexGrid;
}

namespace Game::Rooms {

// How the player came to the current room map and what the global map has to do when it comes back; kept across
// scene changes until the soft restart. Also hands out the room map's board.
class GlobalParams final : public ObjectSingleton<GlobalParams> {
public:
    static constexpr bool Default_IsShowPlayer = true;

    bool IsReturnToMap() const { return isReturnToMap; }
    void SetIsReturnToMap(bool value) { isReturnToMap = value; }
    bool IsDungeon() const { return isDungeon; }
    void SetIsDungeon(bool value) { isDungeon = value; }
    bool IsArena() const { return isArena; }
    void SetIsArena(bool value) { isArena = value; }
    bool IsPatrol() const { return isPatrol; }
    void SetIsPatrol(bool value) { isPatrol = value; }
    // None unless the arena was entered.
    const std::optional<std::string>& ArenaMap() const { return arenaMap; }
    void SetArenaMap(std::optional<std::string> value) { arenaMap = std::move(value); }
    const std::string& LocationName() const { return locationName; }
    void SetLocationName(std::string value) { locationName = std::move(value); }
    const std::string& QuestName() const { return questName; }
    void SetQuestName(std::string value) { questName = std::move(value); }
    bool AnimateHide() const { return animateHide; }
    void SetAnimateHide(bool value) { animateHide = value; }
    bool NeedCheckMap() const { return needCheckMap; }
    void SetNeedCheckMap(bool value) { needCheckMap = value; }
    bool WaitAutoExit() const { return waitAutoExit; }
    void SetWaitAutoExit(bool value) { waitAutoExit = value; }
    bool IsShowPlayer() const { return isShowPlayer; }
    void SetIsShowPlayer(bool value) { isShowPlayer = value; }

    // The room map's board, null while none stands; its container is the object it hangs under (the board
    // itself when it is a root).
    static Camera::HexGrid* HexGrid();
    static Engine::Transform* HexGridContainer();

private:
    bool isReturnToMap = false;
    bool isDungeon = false;
    bool isArena = false;
    bool isPatrol = false;
    std::optional<std::string> arenaMap;
    std::string locationName;
    std::string questName;
    bool animateHide = false;
    bool needCheckMap = true;
    bool waitAutoExit = false;
    bool isShowPlayer = Default_IsShowPlayer;
};

} // namespace Game::Rooms
