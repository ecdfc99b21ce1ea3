#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"

namespace Game::FastSimulation {

// Whether a fighter's timing data can carry its battles headless: the animations the battle plays on every
// fighter ("death", "resurrect", "tired", "hit", "fall") and, for each of its abilities and passives, the
// animations they play with as many shots as the tracks they fire (those of a state they bring about included),
// the effects its passives play, and the view an ability turns it into (which plays its basic attack and its
// passives meanwhile). An unknown basic attack counts as the plain attack of its type, as the battle falls back
// to it; an ability or passive kind that this check does not know counts as one that plays nothing. The texts
// of what is missing or wrong; none when all is there.
std::vector<std::string> CheckTimings(const BattleLogic::IFighterData& fighter, DataContainer& container);
// Whether the check knows the animations of an ability kind, of a passive kind.
bool KnowsShotsOf(std::string_view abilityKind);
bool KnowsShotsOfPassive(std::string_view passiveKind);

} // namespace Game::FastSimulation
