#pragma once

#include <optional>
#include <string>

#include "Game/Common/Hexes/Position.h"

namespace Game::Quests {

// A quest giver standing in a room of a location. Texts read as JSON null stay missing here; the conversion
// into the message refuses a missing kind, template or room.
struct QuestGiver {
    // The quest file the giver was read from (not part of the JSON).
    std::string FileName;
    std::optional<std::string> Kind;
    std::optional<std::string> Location;
    std::optional<std::string> PrefabKind;
    std::optional<std::string> RoomKind;
    // Where the giver stands, and where the player's avatar walks to when it is touched.
    Game::Position Position;
    Game::Position HotPos;
    float RotationY = 0;
    // Read and kept; nothing else looks at it.
    bool IsFinisher = true;

    // The blank giver: every text "", both positions (0, 0), rotation 0, finisher.
    static QuestGiver Default();

    // "[QuestGiver: Kind=…, Location=…, Room=…, Position=[X:Y]]"
    std::string ToString() const;
};

} // namespace Game::Quests
