// Draws per second of the battle's generator with its replay log against the bare generator without one.
// A battle's generator lives for one battle, so the logged variants start a new generator every
// `DrawsPerBattle` draws (its log freed with it), as a simulator running battle after battle does.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/SubtractiveRandom.h"

using Game::BattleLogic::BRandom;
using Game::BattleLogic::SubtractiveRandom;

namespace {

constexpr int DrawsPerBattle = 1 << 12;

void BM_BareGenerator_Next(benchmark::State& state)
{
    auto random = std::make_unique<SubtractiveRandom>(12345);
    for (auto _ : state) benchmark::DoNotOptimize(random->Next(100));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareGenerator_Next);

void BM_BareGenerator_NextDouble(benchmark::State& state)
{
    auto random = std::make_unique<SubtractiveRandom>(12345);
    for (auto _ : state) benchmark::DoNotOptimize(random->NextDouble());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareGenerator_NextDouble);

void BM_BRandom_Range(benchmark::State& state)
{
    auto random = std::make_unique<BRandom>(12345);
    int draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random->Range(100));
        if (++draws == DrawsPerBattle) {
            random = std::make_unique<BRandom>(12345);
            draws = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BRandom_Range);

void BM_BRandom_RangeDouble(benchmark::State& state)
{
    auto random = std::make_unique<BRandom>(12345);
    int draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random->Range());
        if (++draws == DrawsPerBattle) {
            random = std::make_unique<BRandom>(12345);
            draws = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BRandom_RangeDouble);

// A probability check without a message, as most passives ask.
void BM_BRandom_Check(benchmark::State& state)
{
    auto random = std::make_unique<BRandom>(12345);
    int draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random->Check(0.3f));
        if (++draws == DrawsPerBattle) {
            random = std::make_unique<BRandom>(12345);
            draws = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BRandom_Check);

// A check with a message the caller has made (the damage checks name applier and target); the log copies
// its text into blocks of texts, so keeping it costs no allocation of its own.
void BM_BRandom_CheckWithMessage(benchmark::State& state)
{
    auto random = std::make_unique<BRandom>(12345);
    const std::string message = "[42] Damage.IsMiss un_fighter_7:12";
    int draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random->Check(0.3f, message));
        if (++draws == DrawsPerBattle) {
            random = std::make_unique<BRandom>(12345);
            draws = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BRandom_CheckWithMessage);

void BM_BRandom_Element(benchmark::State& state)
{
    auto random = std::make_unique<BRandom>(12345);
    const std::vector<int> team{1, 2, 3, 4, 5};
    int draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random->Element(team));
        if (++draws == DrawsPerBattle) {
            random = std::make_unique<BRandom>(12345);
            draws = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BRandom_Element);

// Reading the log back as texts, which the replay check does once per battle.
void BM_RandomCallLog_Places(benchmark::State& state)
{
    BRandom random(12345);
    for (int i = 0; i < 1000; ++i) random.Range(100);
    for (auto _ : state) benchmark::DoNotOptimize(random.RandomCalls().ToList());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RandomCallLog_Places);

} // namespace

BENCHMARK_MAIN();
