#pragma once

#include <string>
#include <vector>

namespace Game {

// A quest point of a global-map location, as the map items describe it; the player model only keeps lists of
// them. `typeItem` is the map item's type (Location 0, Dungeon 1, BlackMarker 2, Arena 3, Patrol 4).
struct QuestPointForLocation {
    std::string kind;
    int needLevel = 0;
    std::string needQuest;
    bool visibleOnlyForActiveQuests = false;
    std::vector<std::string> availableLocations;
    int typeItem = 0;

    friend bool operator==(const QuestPointForLocation&, const QuestPointForLocation&) = default;
};

} // namespace Game
