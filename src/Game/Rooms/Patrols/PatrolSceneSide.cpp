/*
 * Fills the patrol controller's scene callbacks with functions that look up the room map, the room
 * views and the global map in the scenes at each call, so no pointer to a scene object is kept
 * between calls. Install moves the filled callbacks into the controller and returns it.
 */
#include "Game/Rooms/Patrols/PatrolSceneSide.h"

#include <optional>
#include <string>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GamePlay/Patrols/PatrolController.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Views/RoomView.h"

namespace Game::Rooms {

namespace {

Map::MainMap* ShownRoomMap()
{
    if (!IsInScenes<Map::MainMapSingleton>()) return nullptr;
    Map::MainMap& map = Map::MainMapSingleton::Component();
    // The map's host can exist while it is closed, so being in a scene is not enough: it must be
    // active too.
    return map.IsActive() ? &map : nullptr;
}

Views::RoomView* ViewOfRoom(const std::string& roomKind)
{
    // Disabled views are searched as well, so a hidden room's view is found; views without a room
    // are skipped and the first match wins.
    for (Views::RoomView* view :
         Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Views::RoomView>())
        if (view->Room() && view->Room()->RoomKind() == roomKind) return view;
    return nullptr;
}

} // namespace

std::shared_ptr<Patrol::PatrolController> PatrolSceneSide::Install()
{
    Patrol::PatrolController::SceneSide scene;
    scene.currentRoomKind = []() -> std::optional<std::string> {
        const Map::MainMap* map = ShownRoomMap();
        // A current room that has no view counts as no room, the same as a closed map or an empty
        // kind.
        if (!map || map->CurrentRoom().empty() || !ViewOfRoom(map->CurrentRoom())) return std::nullopt;
        return map->CurrentRoom();
    };
    scene.refreshChest = [](const std::string& roomKind, const PPatrolSupply& supply) {
        if (Views::RoomView* view = ViewOfRoom(roomKind)) view->RefreshPatrolChest(supply);
    };
    scene.setPatrolOnMap = [](const PPatrol& patrol) {
        const auto maps =
            Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<GlobalMap::GlobalMap>();
        // False means there is no global map, not even a disabled one; once there is one the
        // answer is true, even when no patrol point has a label to fill.
        if (maps.empty()) return false;
        for (GlobalMap::MapItemView* point :
             Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<GlobalMap::MapItemView>())
            if (point->Model()->ItemType() == Game::Map::TypeItem::Patrol)
                if (GlobalMap::MapItemLabel* label = point->Label()) label->SetPatrol(&patrol);
        return true;
    };
    scene.leaveForGlobalMap = [] { GlobalMap::GlobalMapSceneSide::ShowGlobalMap({}).Forget(); };
    return Patrol::PatrolController::Install(std::move(scene));
}

} // namespace Game::Rooms
