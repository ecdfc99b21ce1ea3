// Headless 5v5 battles of the shipped roster fought to their results in virtual time, on one core: battles per
// second and heap allocations per battle (counted by this program's operator new), bare and under the logging
// performer; and the dump of a typical battle written, read back and checked (dumps per second, megabytes per
// second). The balance series of 12 kinds in teams of 5 (8316 battles) is projected from the bare rate.
//
// Instructions per battle: run one benchmark under callgrind with --benchmark_min_time=0.01 (one iteration of
// 32 battles) and --toggle-collect='*MeasuredFight*', and divide the count by 32.
//
// One simulator and one headless performer serve every battle, reset in between, as the balance simulator
// runs its series; every iteration fights the same 32 battles (seeds 1 to 32).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Utils/Logger.h"
#include "Support/Battle/HeadlessBattles.h"

#include "CountingAllocator.h"

namespace {

using namespace Game::BattleLogic;
using namespace Game::FastSimulation;

// The balance simulator's default series: 12 kinds in teams of 5.
constexpr double SeriesBattles = 8316;
// Each iteration fights the same 32 battles (seeds 1 to 32), so that every run measures the same work.
constexpr int Seeds = 32;

struct Setup {
    Setup() { Game::Logger::LogEnabled = false; }
    TestSupport::ShippedFighterPositions positions;
    std::shared_ptr<DataContainer> data = TestSupport::ProjectDataContainer();
};

Setup& Shared()
{
    static Setup setup;
    return setup;
}

// The fighters' data copied once and arranged anew for each battle, as the balance series keeps its workers' copies.
struct Teams {
    std::vector<std::string> player = TestSupport::DefaultPlayerKinds();
    std::vector<std::string> enemy = TestSupport::DefaultEnemyKinds();
    TestSupport::RosterSeries series;
};

BattleResult FightOnce(BattlePerfomer& performer, IBattlePerformer& used, Teams& teams, int seed, bool record)
{
    // A bare battle keeps only the number of its draws, as the balance series' bare fights do.
    auto config =
        teams.series.Config(teams.player, teams.enemy, seed, record, record ? DrawLog::Full : DrawLog::CountOnly);
    Battle battle(config);
    auto task = battle.Start(used);
    performer.GetSimulator().Run();
    const BattleResult result = task.GetResult();
    performer.Reset();
    return result;
}

void Report(benchmark::State& state, long long before, long long wins, double seconds)
{
    const double battles = static_cast<double>(state.iterations()) * Seeds;
    state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["allocs_per_battle"] = static_cast<double>(Bench::allocations.load() - before) / battles;
    state.counters["win_share"] = static_cast<double>(wins) / battles;
    // Seconds the default balance series takes at this rate.
    state.counters["series_s"] = SeriesBattles * seconds / battles;
}

// The measured battles go through this one call, so that an instruction count can be limited to them
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFight*'), leaving out the loading and the warm-up.
template <class Fight>
[[gnu::noinline]] BattleResult MeasuredFight(Fight& fight, int seed)
{
    return fight(seed);
}

template <class Fight>
void Series(benchmark::State& state, Fight&& fight)
{
    long long wins = 0;
    fight(1); // loads the timing files and fills the animation pool
    const long long before = Bench::allocations.load();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int seed = 1; seed <= Seeds; ++seed) {
            const BattleResult result = MeasuredFight(fight, seed);
            if (result == BattleResult::Win) ++wins;
            benchmark::DoNotOptimize(result);
        }
    }
    Report(state, before, wins, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void BM_Headless_FiveAgainstFive(benchmark::State& state)
{
    Setup& setup = Shared();
    Simulator simulator(false);
    BattlePerfomer performer(simulator, setup.data);
    Teams teams;
    Series(state, [&](int seed) { return FightOnce(performer, performer, teams, seed, false); });
}
BENCHMARK(BM_Headless_FiveAgainstFive)->Unit(benchmark::kMillisecond);

void BM_Headless_FiveAgainstFive_Logged(benchmark::State& state)
{
    Setup& setup = Shared();
    Simulator simulator(true);
    BattlePerfomer performer(simulator, setup.data);
    Teams teams;
    Series(state, [&](int seed) {
        Debug::BattleDebugPerformer<BattlePerfomer> logging(performer, nullptr);
        return FightOnce(performer, logging, teams, seed, true);
    });
}
BENCHMARK(BM_Headless_FiveAgainstFive_Logged)->Unit(benchmark::kMillisecond);

struct TypicalDump {
    TypicalDump()
        : battle(TestSupport::RecordBattle(TestSupport::DefaultPlayerKinds(), TestSupport::DefaultEnemyKinds(), 7)),
          dump(battle.Dump), text(dump->Serialize())
    {
    }
    TestSupport::RecordedBattle battle;
    std::shared_ptr<Debug::BattleDump> dump;
    std::string text;
};

TypicalDump& Typical()
{
    static TypicalDump typical;
    return typical;
}

void Throughput(benchmark::State& state, std::size_t bytes)
{
    const double count = static_cast<double>(state.iterations());
    state.counters["dumps_per_s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
    state.counters["MB_per_s"] =
        benchmark::Counter(count * static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
    state.counters["dump_kB"] = static_cast<double>(bytes) / 1e3;
}

void BM_Dump_Write(benchmark::State& state)
{
    Shared();
    TypicalDump& typical = Typical();
    for (auto _ : state) {
        auto text = typical.dump->Serialize();
        benchmark::DoNotOptimize(text);
    }
    Throughput(state, typical.text.size());
    state.counters["records"] = static_cast<double>(typical.dump->Logs->size());
}
BENCHMARK(BM_Dump_Write)->Unit(benchmark::kMillisecond);

void BM_Dump_Read(benchmark::State& state)
{
    Shared();
    TypicalDump& typical = Typical();
    const auto& roster = TestSupport::ProjectRoster();
    for (auto _ : state) {
        auto dump = Debug::BattleDump::Deserialize(typical.text, roster.MonsterLookup(), roster.StateLookup());
        benchmark::DoNotOptimize(dump);
    }
    Throughput(state, typical.text.size());
}
BENCHMARK(BM_Dump_Read)->Unit(benchmark::kMillisecond);

// A replay of the dump under the comparing performer, then the dump's checks.
void BM_Dump_Check(benchmark::State& state)
{
    Shared();
    TypicalDump& typical = Typical();
    int differences = 0;
    for (auto _ : state) {
        auto replay = TestSupport::ReplayDump(typical.text);
        differences += replay.Differences;
    }
    Throughput(state, typical.text.size());
    state.counters["differences"] = differences;
}
BENCHMARK(BM_Dump_Check)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
