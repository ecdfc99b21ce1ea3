#pragma once

#include <string>
#include <string_view>

namespace Game::GlobalUIConstants {

// The enemy's name as the player reads it: the translation of its kind, or the kind itself where the table has
// none (a raw kind reads better than "#" and the kind). An empty kind (any enemy) stays empty.
std::string GetEnemyName(std::string_view enemyKind);

} // namespace Game::GlobalUIConstants
