#pragma once

#include <cstdint>
#include <string>

#include "Game/Common/Direction.h"

namespace Game::Rooms {

// One exit of a room. The room map checks only NeedLevel when the player tries it; the lock and the key are
// carried with the level for the designers.
struct Door {
    Game::Direction Direction = Game::Direction::North;
    // The kind of the room behind the door.
    std::string Room;
    bool IsLock = false;
    std::string KeyItem;
    // The user level needed to pass; 0 for none.
    std::int32_t NeedLevel = 0;

    // "[<room>, <direction>, <lock>, key=<key>, needLevel=<level>]"
    std::string ToString() const;
};

// The "True"/"False" of the level's texts.
inline const char* FlagText(bool value)
{
    return value ? "True" : "False";
}

} // namespace Game::Rooms
