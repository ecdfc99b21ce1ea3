#pragma once

#include <string>
#include <vector>

#include "Game/UI/Elements/Stats/StatItem.h"
#include "game_proto.battle.pb.h"

namespace Game::Dialogs::BattleResult {

// One statistics row per team pet, in order: its applied damage, received damage, applied heal and applied
// states. A value is highlighted when it alone holds its column's maximum in a list of two or more. A pet
// missing from a list reads 0, not highlighted, with a warning.
std::vector<Elements::StatItemTypes::Model> BuildStatRows(const std::vector<std::string>& petKinds,
                                                          const PBattleStats& stats);

// The arena points gained as shown: "+12", "+0", and a loss as "-5".
std::string ArenaPointsText(int points);

// The loss's explanation key: an arena loss has its own.
const char* LoseDescKey(PBattleType battleType);

} // namespace Game::Dialogs::BattleResult
