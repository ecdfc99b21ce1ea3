#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Support/Battle/BattleFixtures.h"

namespace TestSupport {

// A battle of the golden set: two teams of fixture fighters (by fixture name) on fixed start hexes, a seed,
// and the fixture deck for the player's side when `Deck` names one. Its stored dump is
// tests/fixtures/Battle/Golden/<Name>.json.
struct GoldenBattle {
    std::string Name;
    std::vector<std::string> Player;
    std::vector<std::string> Enemy;
    int Seed = 1;
    std::string Deck;
};

// Every battle of the golden set: mixed teams over the pets, the enemies and the summons of the fixtures, with
// seeds chosen so that every ability, passive and state kind acts in one of them.
const std::vector<GoldenBattle>& GoldenBattles();

// The fixture fighters and the timing files of the golden set (tests/fixtures/Battle/Timings): neither follows
// the shipped tables, so the stored dumps stay what they were when recorded.
const BattleFixtures& GoldenFixtures();
std::shared_ptr<Game::FastSimulation::DataContainer> GoldenTimings();
std::string GoldenDumpPath(const GoldenBattle& battle);
// Tests name a battle of the set by its name.
void PrintTo(const GoldenBattle& battle, std::ostream* out);

// The dump of the battle fought afresh under the logging performer, written with a fixed id made from its name
// (a dump's id is otherwise new each time).
std::string RecordGolden(const GoldenBattle& battle);

// A stored dump replayed under the comparing performer and checked: the differences found, and the dump of the
// replay written again (with the stored id).
struct GoldenReplay {
    int Differences = 0;
    std::string Rewritten;
};
GoldenReplay ReplayGolden(const std::string& dumpText);

// The battle fought bare (no recording): its result, battle time and number of draws.
struct GoldenOutcome {
    Game::BattleLogic::BattleResult Result = Game::BattleLogic::BattleResult::None;
    std::int64_t BattleTime = 0;
    std::size_t Draws = 0;
};
GoldenOutcome FightGoldenBare(const GoldenBattle& battle);

// What acted in the battle fought bare: "ability <kind>" for every ability kind that was executed and "passive
// <kind>" for every passive kind that went off, of the fighters that started it.
std::set<std::string> GoldenActs(const GoldenBattle& battle);

} // namespace TestSupport
