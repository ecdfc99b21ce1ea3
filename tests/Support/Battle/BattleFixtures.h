#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Support/Battle/VirtualPerformer.h"

namespace TestSupport {

// The folder of the battle fixtures (fighters and state configurations in their dump forms).
std::string BattleFixturesDir();
// The repository's resource folder (fighters_positions).
std::string ProjectResourcesDir();

// Fighters, state configurations and decks read from the fixture files: fighters.json (and every
// fighters_*.json) maps a name to a fighter in its dump form, states.json (and every states_*.json) lists state
// configurations, every decks_*.json maps a name to a special-card deck in its dump form (with its cards). A
// name or a kind given twice is refused.
class BattleFixtures {
public:
    using Team = Game::BattleLogic::BattleConfig::Team;

    explicit BattleFixtures(const std::string& dir = BattleFixturesDir());

    // A copy of the named fighter with the given id and hex; its abilities and passives are its own.
    std::shared_ptr<Game::BattleLogic::DFighterData> Fighter(const std::string& name, int id,
                                                             Game::Position hex = {}) const;
    const std::map<std::string, std::shared_ptr<Game::BattleLogic::DFighterData>>& Fighters() const { return fighters; }
    // The named deck (shared: decks are only read).
    std::shared_ptr<const Game::BattleLogic::DOnyraData> Deck(const std::string& name) const;
    // The configured kinds; any other kind gets a negative configuration without tags or params.
    Game::BattleLogic::BattleConfig::GetStateConfigFunc StateLookup() const;
    // A fixture fighter whose kind matches, at the given level, health and hex, numbered from firstId on.
    Game::BattleLogic::BattleConfig::GetMonsterDataFunc MonsterLookup(int firstId = 1000) const;
    // A configuration of the two teams (placed at their hexes) with a fixed seed, and the player's deck when
    // one is given; its draw log keeps what `drawLog` says.
    std::shared_ptr<Game::BattleLogic::BattleConfig>
    Config(Team playerTeam, Team enemyTeam, int seed, bool createDump = false,
           std::shared_ptr<const Game::BattleLogic::IOnyraData> deck = nullptr,
           Game::BattleLogic::DrawLog drawLog = Game::BattleLogic::DrawLog::Full) const;

private:
    std::map<std::string, std::shared_ptr<Game::BattleLogic::DFighterData>> fighters;
    std::map<Game::BattleLogic::StateKind, std::shared_ptr<const Game::BattleLogic::StateConfig>> states;
    std::map<std::string, std::shared_ptr<const Game::BattleLogic::DOnyraData>> decks;
};

// A battle started on its own virtual-time performer and held at the end of its preparation: the performer
// is set and the fighters are activated, but their loops start only when the start wait (500 ms) is stepped
// through. Tests act on the fighters directly in between. Dropping it stops the battle, lets its loops end
// and disposes it.
class PreparedBattle {
public:
    explicit PreparedBattle(std::shared_ptr<Game::BattleLogic::BattleConfig> config,
                            VirtualPerformer::Timings timings = {});
    PreparedBattle(const PreparedBattle&) = delete;
    PreparedBattle& operator=(const PreparedBattle&) = delete;
    ~PreparedBattle();

    Game::BattleLogic::CFighter& Fighter(int id) const;
    // Steps through the start wait: every loop runs from now on.
    void StartLoops();
    bool RunToEnd(std::int64_t maxMs = 600000);

    std::shared_ptr<Game::BattleLogic::BattleConfig> Config;
    VirtualPerformer Performer;
    std::unique_ptr<Game::BattleLogic::Battle> Battle;
    Engine::Task<Game::BattleLogic::BattleResult> Task;
};

// The journal lines of one operation ("Shoot", "AddState") by one fighter, without their time, operation and id.
std::vector<std::string> JournalLines(const PreparedBattle& battle, const std::string& operation, int fighterId);

// The first seed from 1 on whose first draws in [0, 1) pass the test, so that a test can ask for a miss, a
// critical hit or a failed chance without depending on a particular generator value.
int SeedWhere(const std::function<bool(const std::vector<double>& draws)>& test, int draws);

// Starts the battle on the performer and ticks until it ends (or maxMs of battle time passed).
struct BattleRun {
    Engine::Task<Game::BattleLogic::BattleResult> Task;
    bool Finished = false;
    Game::BattleLogic::BattleResult Result = Game::BattleLogic::BattleResult::None;
};
BattleRun RunBattle(Game::BattleLogic::Battle& battle, VirtualPerformer& performer, std::int64_t maxMs = 600000);
// Stops a running battle and ticks until its loops have ended.
void StopBattle(Game::BattleLogic::Battle& battle, VirtualPerformer& performer, BattleRun& run);

} // namespace TestSupport
