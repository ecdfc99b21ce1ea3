#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/DesignDocuments/BattleEnemyModel.h"

namespace Game::Quests {

// One wave of enemies of a quest battle.
struct WaveBattleInfo {
    std::int32_t WaveId = 0;
    std::vector<BattleEnemyModel> WaveEnemies;
};

// A battle of a sub-task, fought in one room. The waves are settled when it is read: the document's waves when
// it gives them (even none), else its single team as wave 1, else no wave.
struct SubTaskBattleInfo {
    std::optional<std::string> roomKind;
    // The booster kind given when a battle of the sub-task is won.
    std::optional<std::string> chest;
    // The room's enemies come back after they were beaten.
    bool enemyResp = false;
    std::vector<BattleEnemyModel> EnemyTeam;
    std::vector<WaveBattleInfo> EnemyWaves;
    // Kept with the definition, not carried into the message.
    std::optional<std::int32_t> DamageForSimulate;
    std::int32_t countWin = 0;
};

} // namespace Game::Quests
