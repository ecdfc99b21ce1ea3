// The world map's patrols: generating one patrol of a 20-room level (start, twelve battle rooms of every kind, six
// supply rooms, the boss) from tables with variants and weighted prizes, the level's rooms given, as the local
// server does at each level-up and quest start.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"

namespace {

using Game::TypePatrolRoom;
using Game::Patrol::PatrolGenerator;
using Kind = Game::PatrolSupply::PatrolSupplyKind;

Game::Patrol::PatrolTables Tables()
{
    Game::Patrol::PatrolTables tables;
    for (const char* team : {"a", "b", "c", "d"})
        tables.enemyTeams[team] = {{"en_melee", 1}, {"en_range", 2}, {"en_bull", 3}};
    tables.enemyVariants = {{"en_melee", {"en_melee", "en_melee_toxic"}}, {"en_range", {"en_range", "en_range_toxic"}}};
    tables.prizes = {{"prize", {{"", 3}, {"cb_supply", 2}, {"cb_quest", 1}}}, {"patrol", {{"cb_patrol", 1}}}};
    tables.supplies = {{"heal", {{Kind::elixir, 30}, {Kind::elixir, 50}}}, {"charge", {{Kind::energy, 20}}}};
    return tables;
}

Game::Patrol::PatrolSetting Setting()
{
    Game::Patrol::PatrolSetting setting;
    setting.kind = "bandits";
    setting.difficult = 2;
    setting.patrolPattern = std::vector<std::string>{"level"};
    const std::vector<std::string> teams{"a", "b", "c", "d"};
    setting.easyEnemies = setting.mediumEnemies = setting.hardEnemies = setting.hardBossEnemies = teams;
    setting.easyBossEnemies = setting.mediumBossEnemies = setting.patrolBossEnemies = teams;
    setting.easyPrize = setting.mediumPrize = setting.hardPrize = setting.hardBossPrize = std::string("prize");
    setting.easyBossPrize = setting.mediumBossPrize = setting.patrolBossBattlePrize = std::string("prize");
    setting.patrolBossPrize = std::string("patrol");
    setting.elixir = std::string("heal");
    setting.energy = std::string("charge");
    return setting;
}

std::vector<PatrolGenerator::LevelRoom> TwentyRooms()
{
    std::vector<PatrolGenerator::LevelRoom> rooms{{"r0", TypePatrolRoom::PatrolStartRoom}};
    const std::vector<TypePatrolRoom> battles{
        TypePatrolRoom::PatrolEasyBattle,     TypePatrolRoom::PatrolMediumBattle,
        TypePatrolRoom::PatrolHardBattle,     TypePatrolRoom::PatrolHardBossBattle,
        TypePatrolRoom::PatrolEasyBossBattle, TypePatrolRoom::PatrolMediumBossBattle};
    for (int i = 0; i < 12; ++i) rooms.push_back({fmt::format("b{0}", i), battles[static_cast<std::size_t>(i % 6)]});
    const std::vector<TypePatrolRoom> supplies{TypePatrolRoom::PatrolSupplyHealRoom,
                                               TypePatrolRoom::PatrolSupplyEnergyRoom,
                                               TypePatrolRoom::PatrolSupplyHealAndEnergyRoom};
    for (int i = 0; i < 6; ++i) rooms.push_back({fmt::format("s{0}", i), supplies[static_cast<std::size_t>(i % 3)]});
    rooms.push_back({"boss", TypePatrolRoom::PatrolBoss});
    return rooms;
}

void GeneratePatrol(benchmark::State& state)
{
    const auto tables = Tables();
    const auto setting = Setting();
    const auto rooms = TwentyRooms();
    const PatrolGenerator generator(tables, [&rooms](const std::string&) { return rooms; });
    Engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(generator.GeneratePatrol(setting));
}
BENCHMARK(GeneratePatrol)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
