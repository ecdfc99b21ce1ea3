#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Math/Vector3.h"
#include "Game/Common/Hexes/Position.h"

namespace Game {

// A side of a room: where a door is and from where a party enters. North is the +z side, East the +x side.
enum class Direction : std::int32_t { North = 0, South = 1, West = 2, East = 3 };

// The fixed facts of each side of a room. Every lookup but AllDirections refuses a value outside the four
// with an ArgumentException ("Unknown direction: <n>" for Invert, "Unknown direction:<n>" for the others).
namespace DirectionOperations {

// North, South, West, East.
constexpr std::array<Direction, 4> AllDirections() noexcept
{
    return {Direction::North, Direction::South, Direction::West, Direction::East};
}

// "North", ... ; a value outside the four is refused like the lookups.
std::string_view Name(Direction direction);
// The direction a name gives, in any letter case (or its number); nothing for any other text.
std::optional<Direction> FromName(std::string_view name);

Direction Invert(Direction direction);
Engine::Vector3 VectorByDirection(Direction direction);
Position HexByDirection(Direction direction);
Engine::Vector3 PositionByDirection(Direction direction);
Engine::Vector3 PositionByDirectionForArrows(Direction direction);
Engine::Vector3 PositionToEnterRoom(Direction direction);
Engine::Vector3 AnglesByDirection(Direction direction);
Position HexEnterRoom(Direction direction);

} // namespace DirectionOperations

} // namespace Game
