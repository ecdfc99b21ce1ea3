#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/DumpData.h"

namespace TestSupport {

// The draws of a generator from `from` on, one short label each, for tests that pin the order of draws:
// "<what> <value>" with the value to four decimals, where what is "check:<probability>:<message>" for a
// check and the member of the code that drew for any other draw.
std::vector<std::string> DrawLabels(const Game::BattleLogic::BRandom& random, std::size_t from = 0);

// A fighter whose abilities are its own copies, so that a test may change their arguments without touching
// the fixture.
std::shared_ptr<Game::BattleLogic::DFighterData> OwnAbilities(std::shared_ptr<Game::BattleLogic::DFighterData> fighter);

// Sets (or adds) one argument of the fighter's ability `index`; the fighter's abilities must be its own.
void SetArg(Game::BattleLogic::DFighterData& fighter, std::size_t index, const std::string& key,
            Game::BattleCommon::VariadicValue value);
// Removes one argument of the fighter's ability `index`.
void RemoveArg(Game::BattleLogic::DFighterData& fighter, std::size_t index, const std::string& key);

} // namespace TestSupport
