#pragma once

#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"

namespace Game::FastSimulation {

// Whether a fighter's timing data can carry its battles headless: the animations the battle plays on every
// fighter ("death", "resurrect", "tired", "hit", "fall") and, for each of its abilities, the attack animations
// with as many shots as the tracks the ability fires. An unknown basic attack counts as the plain attack of
// its type, as the battle falls back to it. The texts of what is missing or wrong; none when all is there.
std::vector<std::string> CheckTimings(const BattleLogic::IFighterData& fighter, DataContainer& container);

} // namespace Game::FastSimulation
