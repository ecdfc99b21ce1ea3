/*
 * Builds configurations of roster fighters, fights them without a display under the logging
 * performer, and replays stored dumps to count the differences. The configuration builders ask
 * BattleSettings for the start-hex patterns, so a ShippedFighterPositions has to be alive when
 * they run. Recording and replaying follow the same path: the battle is started on its performer,
 * Run drives it, and a task still open afterwards is an error. The roster is shared through one
 * static object, while timing data is loaded into a new container for each performer.
 */
#include "Support/Battle/HeadlessBattles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Support/Battle/BattleFixtures.h"

namespace TestSupport {

using namespace Game::BattleLogic;

Game::FastSimulation::DataContainer::TextLoader ProjectResourcesLoader()
{
    return Game::FastSimulation::DataContainer::FolderLoader(ProjectResourcesDir());
}

std::shared_ptr<Game::FastSimulation::DataContainer> ProjectDataContainer()
{
    return std::make_shared<Game::FastSimulation::DataContainer>(ProjectResourcesLoader());
}

const Game::FastSimulation::Roster& ProjectRoster()
{
    // Loaded on the first call and kept until the program ends, so the references handed out stay
    // valid. If loading throws, the next call tries again.
    static const Game::FastSimulation::Roster roster(ProjectResourcesLoader());
    return roster;
}

ShippedFighterPositions::ShippedFighterPositions()
{
    std::ifstream in(ProjectResourcesDir() + "/fighters_positions.json");
    // Throwing here leaves BattleSettings as it was, since Init comes last; the destructor does
    // not run for an object whose constructor threw.
    if (!in) throw std::runtime_error("cannot read fighters_positions.json");
    std::stringstream text;
    text << in.rdbuf();
    BattleSettings::Init(FightersPositions::Parse(text.str()));
}

ShippedFighterPositions::~ShippedFighterPositions()
{
    // Clears the patterns instead of putting earlier ones back, so the end of one instance takes
    // them from any other still alive.
    BattleSettings::Init(nullptr);
}

std::shared_ptr<BattleConfig> RosterConfig(const std::vector<std::string>& playerKinds,
                                           const std::vector<std::string>& enemyKinds, int seed, bool createDump,
                                           DrawLog drawLog)
{
    const auto& roster = ProjectRoster();
    BattleConfig::Team player;
    BattleConfig::Team enemy;
    // Ids follow the place in the team: five a side gives players 1 to 5 and enemies 101 to 105.
    // The two ranges stay apart for up to 100 players.
    for (std::size_t i = 0; i < playerKinds.size(); ++i)
        player.push_back(roster.Fighter(playerKinds[i], static_cast<int>(i) + 1));
    for (std::size_t i = 0; i < enemyKinds.size(); ++i)
        enemy.push_back(roster.Fighter(enemyKinds[i], static_cast<int>(i) + 101));
    // Arranged before the configuration records its dump, which keeps the teams as they start.
    BattleSettings::FightersPositions()->ArrangeTeams(player, enemy);
    return BattleConfig::FromTeams(std::move(player), std::move(enemy), roster.MonsterLookup(), roster.StateLookup(),
                                   {}, nullptr, createDump, std::make_shared<BRandom>(seed, drawLog));
}

std::shared_ptr<Game::BattleLogic::IFighterData>
RosterSeries::Member(std::vector<std::shared_ptr<Game::BattleLogic::DFighterData>>& places, std::size_t place,
                     const std::string& kind, int id)
{
    // Grown before the reference below is taken, because a resize may move the elements.
    if (place >= places.size()) places.resize(place + 1);
    auto& copy = places[place];
    if (copy && copy->kind == kind) {
        // A count of one means the series alone holds the copy. Any other holder would see its
        // fighter rearranged for the next battle, so reuse is refused.
        if (copy.use_count() != 1)
            throw std::logic_error("the fighter " + kind + " of an earlier battle is still held");
        return copy;
    }
    // Another kind, or an empty place, gets a new copy, and the series lets go of the old one
    // without asking who else holds it. The id matters only here; a reused copy keeps the one it
    // was made with.
    copy = ProjectRoster().Fighter(kind, id);
    return copy;
}

std::shared_ptr<BattleConfig> RosterSeries::Config(const std::vector<std::string>& playerKinds,
                                                   const std::vector<std::string>& enemyKinds, int seed,
                                                   bool createDump, DrawLog drawLog)
{
    const auto& roster = ProjectRoster();
    BattleConfig::Team player = BattleConfig::KeptTeam(playerKinds.size());
    BattleConfig::Team enemy = BattleConfig::KeptTeam(enemyKinds.size());
    for (std::size_t i = 0; i < playerKinds.size(); ++i)
        player.push_back(Member(players, i, playerKinds[i], static_cast<int>(i) + 1));
    for (std::size_t i = 0; i < enemyKinds.size(); ++i)
        enemy.push_back(Member(enemies, i, enemyKinds[i], static_cast<int>(i) + 101));
    // Reused copies still carry the hexes of the last battle, so the teams are arranged again each
    // time.
    BattleSettings::FightersPositions()->ArrangeTeams(player, enemy);
    // A board some battle still holds is left to it.
    if (!board || board.use_count() != 1) board = std::make_shared<Game::HexBoard>(Config::BoardSize);
    // The lookups hold plain pointers in place: neither takes a heap block for each battle.
    nextMonsterId = 1000;
    // Captures a plain pointer to the series, which must therefore outlive the configuration and
    // any battle that calls up monsters through it.
    auto monsters = [series = this](const std::string& kind, int level, std::optional<int> health,
                                    std::optional<Game::Position> hex) {
        return series->Monster(kind, level, health, hex);
    };
    return BattleConfig::FromTeams(std::move(player), std::move(enemy), monsters, roster.StateLookupInPlace(), {},
                                   nullptr, createDump, Engine::MakePooled<BRandom>(seed, drawLog), board);
}

std::shared_ptr<IFighterData> RosterSeries::Monster(const std::string& kind, int level, std::optional<int> health,
                                                    std::optional<Game::Position> hex)
{
    // The counter starts at 1000 for each configuration, so the first monster gets 1000 and the
    // second 1001. An empty health overwrites the copied value too, whereas a missing hex leaves
    // the copied one.
    auto copy = ProjectRoster().Fighter(kind, nextMonsterId++);
    copy->level = level;
    copy->health = health;
    if (hex) copy->hexPosition = *hex;
    return copy;
}

std::vector<std::string> DefaultPlayerKinds()
{
    return {"un_bear", "un_sniper", "un_wolf", "un_pyromancer", "un_cat"};
}

std::vector<std::string> DefaultEnemyKinds()
{
    return {"en_bandit_melee", "en_bandit_bb", "en_bandit_bull", "un_naga", "en_bat"};
}

RecordedBattle::~RecordedBattle()
{
    // The performer is null in a default-made or moved-from object. Reset runs while the battle
    // still exists, as members are destroyed after this body, in reverse order of declaration.
    if (Performer) Performer->Performer().Reset();
}

RecordedBattle RecordBattle(const std::vector<std::string>& playerKinds, const std::vector<std::string>& enemyKinds,
                            int seed)
{
    RecordedBattle recorded;
    recorded.Battle = std::make_unique<Battle>(RosterConfig(playerKinds, enemyKinds, seed, true));
    recorded.Performer = std::make_unique<Game::FastSimulation::BattlePerformerWithLogs>(ProjectDataContainer());
    recorded.Task = recorded.Battle->Start(*recorded.Performer);
    recorded.Performer->Run();
    if (!recorded.Task.IsCompleted()) throw std::runtime_error("the recorded battle did not end");
    // Made after the end has been confirmed, since it takes in the finished battle and the
    // performer's log of ticks.
    recorded.Dump = std::make_shared<Debug::BattleDump>(Debug::BattleDump::DumpMode::FastSimulation, *recorded.Battle,
                                                        *recorded.Performer->TicksLog());
    return recorded;
}

Replay::~Replay()
{
    if (Performer) Performer->Performer().Reset();
}

Replay ReplayDump(const std::string& dumpJson)
{
    Replay replay;
    const auto& roster = ProjectRoster();
    replay.Dump = Debug::BattleDump::Deserialize(dumpJson, roster.MonsterLookup(), roster.StateLookup());
    replay.Battle = std::make_unique<Battle>(std::make_shared<BattleConfig>(replay.Dump->Config, false));
    // Handing the dump to the performer lets it compare while the battle runs; Check below
    // compares the battle once it has ended.
    replay.Performer =
        std::make_unique<Game::FastSimulation::BattlePerformerWithLogs>(ProjectDataContainer(), replay.Dump);
    auto task = replay.Battle->Start(*replay.Performer);
    replay.Performer->Run();
    if (!task.IsCompleted()) throw std::runtime_error("the replay did not end");
    // Both counts are added up: 2 from the check and 3 from the performer give 5.
    replay.Differences = replay.Dump->Check(*replay.Battle, false) + replay.Performer->ValidationErrors();
    return replay;
}

} // namespace TestSupport
