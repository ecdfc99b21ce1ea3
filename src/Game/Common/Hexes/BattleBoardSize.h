#pragma once

#include <utility>

namespace Game {

// Width and height of every battle board. The battle configuration and the rooms of the world, whose boards
// battles are fought on, share this one value.
inline constexpr std::pair<int, int> BattleBoardSize{7, 7};

} // namespace Game
