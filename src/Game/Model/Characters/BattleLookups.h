#pragma once

#include <memory>

#include "Game/Battle/BattleLogic/BattleConfig.h"

namespace Game {

class GameDictionary;

// What a battle set up from the player model looks up while it runs: monsters spawned or summoned, made from
// the current design data, and the state configurations of the given design data (kept alive by the lookup).
BattleLogic::BattleConfig::GetMonsterDataFunc BattleMonsterLookup();
BattleLogic::BattleConfig::GetStateConfigFunc BattleStateLookup(std::shared_ptr<GameDictionary> dictionary);

} // namespace Game
