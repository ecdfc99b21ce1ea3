// 5v5 battles fought to their result on the virtual-time performer (10 ms steps, no journal): battles per
// second on one core, and the heap allocations one battle makes (counted by this program's operator new).
// The seed changes from battle to battle, so the figure is an average over different fights. The plain teams
// measure the engine; the enemy, toxic and boss teams add their abilities and the states those put on the
// player team (bleeding, poison, weakness, stun, sleep, vulnerability, falls, heal block, the boss's kill).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Support/Battle/BattleFixtures.h"

namespace {

std::atomic<long long> allocations{0};

} // namespace

// The counting allocator hands out malloc'ed memory, so its deletes free it; GCC cannot see the pairing once
// the calls are inlined into the standard containers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

#pragma GCC diagnostic pop

namespace {

using namespace Game::BattleLogic;

struct Setup {
    Setup()
    {
        std::ifstream in(TestSupport::ProjectResourcesDir() + "/fighters_positions.json");
        std::stringstream text;
        text << in.rdbuf();
        BattleSettings::Init(FightersPositions::Parse(text.str()));
    }
    TestSupport::BattleFixtures fixtures;
};

using Names = std::vector<const char*>;

// The player team is the same in every benchmark; the enemy team is named.
BattleResult FightOnce(const TestSupport::BattleFixtures& fixtures, const Names& enemies, int seed, bool& finished)
{
    TestSupport::BattleFixtures::Team player{fixtures.Fighter("melee", 1), fixtures.Fighter("range", 2),
                                             fixtures.Fighter("melee", 3), fixtures.Fighter("range", 4),
                                             fixtures.Fighter("melee", 5)};
    TestSupport::BattleFixtures::Team enemy;
    int id = 11;
    for (const char* name : enemies) enemy.push_back(fixtures.Fighter(name, id++));
    auto config = fixtures.Config(std::move(player), std::move(enemy), seed);
    config->ArrangeFighters();
    Battle battle(config);
    TestSupport::VirtualPerformer performer;
    performer.Recording = false;
    auto run = TestSupport::RunBattle(battle, performer);
    if (!run.Finished) TestSupport::StopBattle(battle, performer, run);
    finished = run.Finished && run.Result != BattleResult::None;
    battle.Dispose();
    return run.Result;
}

void RunBattles(benchmark::State& state, const Names& enemies)
{
    static Setup setup;
    int seed = 1;
    long long wins = 0;
    long long unfinished = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        bool finished = false;
        const BattleResult result = FightOnce(setup.fixtures, enemies, seed++, finished);
        if (result == BattleResult::Win) ++wins;
        if (!finished) ++unfinished;
        benchmark::DoNotOptimize(result);
    }
    const double battles = static_cast<double>(state.iterations());
    state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["allocs_per_battle"] = static_cast<double>(allocations.load() - before) / battles;
    state.counters["win_share"] = static_cast<double>(wins) / battles;
    state.counters["unfinished"] = static_cast<double>(unfinished);
}

void BM_Battle_FiveAgainstFive(benchmark::State& state)
{
    RunBattles(state, {"enemy_melee", "enemy_melee", "enemy_range", "enemy_melee", "enemy_range"});
}
BENCHMARK(BM_Battle_FiveAgainstFive)->Unit(benchmark::kMillisecond);

void BM_Battle_Enemies(benchmark::State& state)
{
    RunBattles(state, {"bandit_melee", "bandit_bull", "robospider", "dron", "alien"});
}
BENCHMARK(BM_Battle_Enemies)->Unit(benchmark::kMillisecond);

void BM_Battle_EnemiesRobotsAndFloozy(benchmark::State& state)
{
    RunBattles(state, {"robodog", "bandit_range", "floozy", "robospider", "dron"});
}
BENCHMARK(BM_Battle_EnemiesRobotsAndFloozy)->Unit(benchmark::kMillisecond);

void BM_Battle_ToxicBandits(benchmark::State& state)
{
    RunBattles(state,
               {"bandit_melee_toxic", "bandit_bull_toxic", "bandit_range_toxic", "floozy_toxic", "bandit_melee_toxic"});
}
BENCHMARK(BM_Battle_ToxicBandits)->Unit(benchmark::kMillisecond);

void BM_Battle_ToxicBoss(benchmark::State& state)
{
    RunBattles(state,
               {"bandit_melee_toxic", "bandit_range_toxic", "boss_toxic", "bandit_range_toxic", "bandit_melee_toxic"});
}
BENCHMARK(BM_Battle_ToxicBoss)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
