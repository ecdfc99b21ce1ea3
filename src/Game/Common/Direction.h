#pragma once

#include <cstdint>

namespace Game {

// A side of a room: where a door is and from where a party enters. North is the +z side, East the +x side.
enum class Direction : std::int32_t { North = 0, South = 1, West = 2, East = 3 };

} // namespace Game
