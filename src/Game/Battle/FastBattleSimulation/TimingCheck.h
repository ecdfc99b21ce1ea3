#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"

namespace Game::FastSimulation {

// Whether a fighter's timing data can carry its battles headless: the animations the battle plays on every
// fighter ("death", "resurrect", "tired", "hit", "fall") and, for each of its abilities, the attack animations
// with as many shots as the tracks the ability fires (those of a state it brings about included). An unknown
// basic attack counts as the plain attack of its type, as the battle falls back to it; an ability kind of the
// battle that this check does not know counts as one that shoots nothing. The texts of what is missing or
// wrong; none when all is there.
std::vector<std::string> CheckTimings(const BattleLogic::IFighterData& fighter, DataContainer& container);
// Whether the check knows the animations of an ability kind.
bool KnowsShotsOf(std::string_view abilityKind);

} // namespace Game::FastSimulation
