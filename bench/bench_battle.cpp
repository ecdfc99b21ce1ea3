// A 5v5 battle fought to its result on the virtual-time performer (10 ms steps, no journal): battles per
// second on one core, and the heap allocations one battle makes (counted by this program's operator new).
// The seed changes from battle to battle, so the figure is an average over different fights.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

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

BattleResult FightOnce(const TestSupport::BattleFixtures& fixtures, int seed)
{
    TestSupport::BattleFixtures::Team player{fixtures.Fighter("melee", 1), fixtures.Fighter("range", 2),
                                             fixtures.Fighter("melee", 3), fixtures.Fighter("range", 4),
                                             fixtures.Fighter("melee", 5)};
    TestSupport::BattleFixtures::Team enemy{fixtures.Fighter("enemy_melee", 11), fixtures.Fighter("enemy_melee", 12),
                                            fixtures.Fighter("enemy_range", 13), fixtures.Fighter("enemy_melee", 14),
                                            fixtures.Fighter("enemy_range", 15)};
    auto config = fixtures.Config(std::move(player), std::move(enemy), seed);
    config->ArrangeFighters();
    Battle battle(config);
    TestSupport::VirtualPerformer performer;
    performer.Recording = false;
    auto run = TestSupport::RunBattle(battle, performer);
    battle.Dispose();
    return run.Result;
}

void BM_Battle_FiveAgainstFive(benchmark::State& state)
{
    static Setup setup;
    int seed = 1;
    long long wins = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        const BattleResult result = FightOnce(setup.fixtures, seed++);
        if (result == BattleResult::Win) ++wins;
        benchmark::DoNotOptimize(result);
    }
    const double battles = static_cast<double>(state.iterations());
    state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["allocs_per_battle"] = static_cast<double>(allocations.load() - before) / battles;
    state.counters["win_share"] = static_cast<double>(wins) / battles;
}
BENCHMARK(BM_Battle_FiveAgainstFive)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
