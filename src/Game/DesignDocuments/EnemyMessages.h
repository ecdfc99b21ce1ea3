#pragma once

#include "Game/DesignDocuments/BattleEnemyModel.h"
#include "game_proto.battle.pb.h"

namespace Game::Documents {

// An enemy record as the battle message of a quest wave or a dungeon room: kind, level, the health only when
// the record has one, and its health time or 0.
::PBattleEnemy BattleEnemyMessage(const BattleEnemyModel& enemy);

} // namespace Game::Documents
