#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game::Quests {

// The quest items the player holds (kind and count), in the quests' order, as the installed quests controller
// counts them; none while no quests controller of the game is installed.
std::vector<std::pair<std::string, int>> HeldQuestItems();

} // namespace Game::Quests
