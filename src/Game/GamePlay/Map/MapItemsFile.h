#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/GamePlay/Map/MapItemTypes.h"
#include "Game/Model/User/QuestPointForLocation.h"

namespace Game::Map {

// One point of the global map as the point list writes it, and as each point of the map scene describes itself.
struct MapItemJson {
    std::string PointKind;
    std::vector<std::string> MapKinds;
    Map::TypeItem TypeItem = Map::TypeItem::Location;
    int NeedLevelToSee = 0;
    int NeedLevelToVisit = 0;
    std::string NeedQuest;
    bool VisibleOnlyForActiveQuests = false;

    friend bool operator==(const MapItemJson&, const MapItemJson&) = default;
};

// The point list: one JSON array of points, keys in any letter case, `TypeItem` by its name or number, other
// keys ignored. A malformed list or point is an ArgumentException naming the file and the point.
std::vector<MapItemJson> ReadMapItems(std::string_view text, const std::string& fileName);
// The point with `TypeItem` by name.
nlohmann::ordered_json WriteMapItem(const MapItemJson& item);
// The record the player model keeps of a point: the level to visit stays with the scene's points.
QuestPointForLocation ToQuestPoint(const MapItemJson& item);
// The records of the application's point list "map_items", read on the first call and kept for the process; a
// broken list is an ArgumentException naming it (and is read again next time), a missing one gives none.
const std::vector<QuestPointForLocation>& MapItemsInfoOnce();

} // namespace Game::Map
