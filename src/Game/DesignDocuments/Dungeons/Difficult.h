#pragma once

#include <cstdint>

namespace Game {

// The difficulty of a dungeon. A document may give a number that names none of the three; it is kept as read
// and refused where it becomes a message.
enum class Difficult : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

} // namespace Game
