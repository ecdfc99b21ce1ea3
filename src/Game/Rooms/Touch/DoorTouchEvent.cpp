/*
 * Gives a direction's name as a string literal, so callers need not free it; values outside the
 * four sides give "Unknown".
 */
#include "Game/Rooms/Touch/DoorTouchEvent.h"

namespace Game::Rooms {

const char* DirectionName(Game::Direction direction)
{
    switch (direction) {
    case Game::Direction::North:
        return "North";
    case Game::Direction::South:
        return "South";
    case Game::Direction::West:
        return "West";
    case Game::Direction::East:
        return "East";
    }
    return "Unknown";
}

} // namespace Game::Rooms
