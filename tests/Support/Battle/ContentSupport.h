#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCardApplicationResult.h"
#include "Support/Battle/VirtualPerformer.h"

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

// Gives the fighter (one more) passive of the kind at level 1.
void AddPassive(Game::BattleLogic::DFighterData& fighter, const std::string& kind,
                Game::BattleCommon::VariadicArgs args = {});
// The fighter without any passive.
void ClearPassives(Game::BattleLogic::DFighterData& fighter);
// Keeps only the fighter's basic attack and the ultimates of the given kinds, in the fighter's order.
void KeepUltimates(Game::BattleLogic::DFighterData& fighter, const std::vector<std::string>& kinds);

// Casts the deck's card with the key and, when it plays, flies its projectiles on the performer (as the battle
// interface does); the result is the cast's.
Game::BattleLogic::OnyraCards::OnyraCardApplicationResult CastCard(Game::BattleLogic::Battle& battle,
                                                                   VirtualPerformer& performer,
                                                                   const std::string& objectKey,
                                                                   std::int64_t flightMs = 2000);

} // namespace TestSupport
