#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/FastBattleSimulation/BattlePerformerWithLogs.h"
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
std::shared_ptr<Game::BattleLogic::BattleConfig>
RosterConfig(const std::vector<std::string>& playerKinds, const std::vector<std::string>& enemyKinds, int seed,
             bool createDump = false, Game::BattleLogic::DrawLog drawLog = Game::BattleLogic::DrawLog::Full);
// The configurations of one battle after another, made as the balance series makes them: each fighter's data is
// copied from the roster once per kind and id and arranged anew for every battle (a battle changes nothing of it
// but its hex), instead of copied for every battle, and the board is the last battle's, renewed. A battle's data
// must be let go before the next configuration is made; a copy still held elsewhere is refused.
class RosterSeries {
public:
    RosterSeries() = default;
    // Each configuration's monster lookup refers to its series.
    RosterSeries(const RosterSeries&) = delete;
    RosterSeries& operator=(const RosterSeries&) = delete;

    std::shared_ptr<Game::BattleLogic::BattleConfig>
    Config(const std::vector<std::string>& playerKinds, const std::vector<std::string>& enemyKinds, int seed,
           bool createDump = false, Game::BattleLogic::DrawLog drawLog = Game::BattleLogic::DrawLog::Full);

private:
    // The copy on the place, made anew when the place's kind changed.
    static std::shared_ptr<Game::BattleLogic::IFighterData>
    Member(std::vector<std::shared_ptr<Game::BattleLogic::DFighterData>>& places, std::size_t place,
           const std::string& kind, int id);

    // As `Roster::MonsterLookup` numbers a battle's monsters, from 1000 on in every battle, without a lookup made
    // for each battle.
    std::shared_ptr<Game::BattleLogic::IFighterData>
    Monster(const std::string& kind, int level, std::optional<int> health, std::optional<Game::Position> hex);

    int nextMonsterId = 0;
    // By place in the team, as the ids are.
    std::vector<std::shared_ptr<Game::BattleLogic::DFighterData>> players;
    std::vector<std::shared_ptr<Game::BattleLogic::DFighterData>> enemies;
    std::shared_ptr<Game::HexBoard> board;
};

// The default 5v5 of the tests and benchmarks.
std::vector<std::string> DefaultPlayerKinds();
std::vector<std::string> DefaultEnemyKinds();

// A headless battle fought to its end under the logging performer, with its dump.
// The battle goes before its performer.
struct RecordedBattle {
    std::unique_ptr<Game::FastSimulation::BattlePerformerWithLogs> Performer;
    std::unique_ptr<Game::BattleLogic::Battle> Battle;
    Engine::Task<Game::BattleLogic::BattleResult> Task;
    std::shared_ptr<Game::BattleLogic::Debug::BattleDump> Dump;
    RecordedBattle() = default;
    RecordedBattle(RecordedBattle&&) = default;
    ~RecordedBattle();
};
RecordedBattle RecordBattle(const std::vector<std::string>& playerKinds, const std::vector<std::string>& enemyKinds,
                            int seed);

// A battle replayed from a stored dump under the logging performer that compares it with the dump, then
// checked against the dump. The reports of both go to the log; Differences counts them.
struct Replay {
    std::unique_ptr<Game::FastSimulation::BattlePerformerWithLogs> Performer;
    std::unique_ptr<Game::BattleLogic::Battle> Battle;
    std::shared_ptr<Game::BattleLogic::Debug::BattleDump> Dump;
    int Differences = 0;
    Replay() = default;
    Replay(Replay&&) = default;
    ~Replay();
};
Replay ReplayDump(const std::string& dumpJson);

} // namespace TestSupport
