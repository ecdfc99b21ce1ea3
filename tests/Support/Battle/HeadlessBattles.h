#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"

namespace TestSupport {

// The shipped timing files and roster (resources/AnimationsInfo, resources/Battle), read straight from the
// repository.
Game::FastSimulation::DataContainer::TextLoader ProjectResourcesLoader();
std::shared_ptr<Game::FastSimulation::DataContainer> ProjectDataContainer();
const Game::FastSimulation::Roster& ProjectRoster();
// Puts the shipped start-hex patterns in place (BattleSettings) for as long as it lives.
class ShippedFighterPositions {
public:
    ShippedFighterPositions();
    ~ShippedFighterPositions();
    ShippedFighterPositions(const ShippedFighterPositions&) = delete;
    ShippedFighterPositions& operator=(const ShippedFighterPositions&) = delete;
};

// A configuration of two teams of roster kinds (player ids from 1, enemy ids from 101), arranged on the start
// hexes, with a fixed seed.
std::shared_ptr<Game::BattleLogic::BattleConfig> RosterConfig(const std::vector<std::string>& playerKinds,
                                                              const std::vector<std::string>& enemyKinds, int seed,
                                                              bool createDump = false);
// The default 5v5 of the tests and benchmarks.
std::vector<std::string> DefaultPlayerKinds();
std::vector<std::string> DefaultEnemyKinds();

} // namespace TestSupport
