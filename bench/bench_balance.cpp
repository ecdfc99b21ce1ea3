// The balance series at the tool's default size: 12 kinds, teams of 5 (792 teams, 8,316 battles), one repeat,
// a fixed seed, on its workers with the calling thread polling as the tool does (one worker, and the machine's
// cores less one), and the same series on the calling thread alone. Heap allocations are counted by this program's
// operator new. The fighters are the roster's twelve pets (the shipped design tables hold too few pets with timing
// files for teams of five).
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/BattleSimulator/SimulationLogic.h"
#include "Game/Utils/Logger.h"

#include "CountingAllocator.h"

namespace {

using Game::BattleSimulator::SimulationEnvironment;
using Game::BattleSimulator::SimulationLogic;

const std::vector<std::string> Kinds = {"un_bear",      "un_dog",        "un_wolf",      "un_cat",
                                        "un_armadillo", "un_razor",      "un_sniper",    "un_medic",
                                        "un_naga",      "un_pyromancer", "un_boom_boom", "un_stingray"};

// Quiet: the series' records would otherwise dominate what is measured here.
class Silent final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
    void LogRecord(Engine::LogType, std::string_view, std::string_view) override {}
};

SimulationEnvironment Environment(const SimulationEnvironment::PetFactory& pets, const SimulationEnvironment& base)
{
    SimulationEnvironment environment = base;
    environment.createPet = pets;
    return environment;
}

struct Content {
    Content()
    {
        Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
        Game::Logger::LogEnabled = false;
        Game::BattleLogic::BattleSettings::InitFromResources();
        auto loader = Game::FastSimulation::DataContainer::ResourcesLoader();
        roster = std::make_shared<Game::FastSimulation::Roster>(loader);
        base.timings = std::make_shared<Game::FastSimulation::DataContainer>(loader);
        base.timings->LoadFighters(Kinds);
        for (const auto& kind : roster->Kinds())
            if (kind.starts_with("sm_")) base.timings->LoadFighters({kind});
        base.timings->LoadProjectiles();
        base.timings->LoadEffects();
        base.positions = Game::BattleLogic::BattleSettings::FightersPositions();
        base.monsters = roster->MonsterLookup();
        base.states = roster->StateLookup();
        base.seed = 20261227;
        auto next = std::make_shared<int>(1);
        auto fighters = roster;
        pets = [fighters, next](const std::string& kind, int, const std::vector<int>&,
                                const std::vector<int>&) -> std::shared_ptr<Game::BattleLogic::IFighterData> {
            return fighters->Fighter(kind, (*next)++);
        };
    }
    std::shared_ptr<Game::FastSimulation::Roster> roster;
    SimulationEnvironment base;
    SimulationEnvironment::PetFactory pets;
};

Content& Shared()
{
    static Content content;
    return content;
}

void Report(benchmark::State& state, std::int64_t battles, long long allocated, double seconds)
{
    state.counters["battles"] = static_cast<double>(battles);
    state.counters["battles/s"] = static_cast<double>(battles) / seconds;
    state.counters["allocs/battle"] = battles > 0 ? static_cast<double>(allocated) / static_cast<double>(battles) : 0;
}

// The tool's way: the workers fight, the calling thread waits on their end and drains the log every 0.5 s. Arg:
// the workers (0: the machine's cores less one).
void BM_DefaultSeriesOnWorkers(benchmark::State& state)
{
    auto& content = Shared();
    Silent silent;
    auto* previous = Engine::Debug::SetHandler(&silent);
    for (auto _ : state) {
        auto environment = Environment(content.pets, content.base);
        environment.workers = static_cast<int>(state.range(0));
        SimulationLogic logic(Kinds, 5, 1, environment);
        state.counters["workers"] = logic.Workers();
        const long long before = Bench::allocations.load();
        const auto started = std::chrono::steady_clock::now();
        logic.Run(24, 12, 8);
        while (logic.CurrentStatus() == SimulationLogic::Status::Started) {
            logic.WaitForEnd(std::chrono::milliseconds(500));
            logic.DrainLog();
            logic.CheckFinish();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (logic.RunOutcome() != SimulationLogic::Outcome::Completed)
            state.SkipWithError(logic.FailureMessage().c_str());
        Report(state, logic.BattlesSimulated(), Bench::allocations.load() - before, seconds);
    }
    Engine::Debug::SetHandler(previous);
}
BENCHMARK(BM_DefaultSeriesOnWorkers)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The same series on the calling thread. Arg 0: everything; 1: without the kept dumps; 2: without the statistics;
// 3: without recording (no battle log, so no dumps either). The differences give the shares of the dump copies,
// the statistics and the logging.
void BM_DefaultSeriesOnCallingThread(benchmark::State& state)
{
    auto& content = Shared();
    Silent silent;
    auto* previous = Engine::Debug::SetHandler(&silent);
    for (auto _ : state) {
        auto environment = Environment(content.pets, content.base);
        const auto variant = state.range(0);
        environment.keepDumps = variant == 0 || variant == 2;
        environment.collectStatistics = variant != 2;
        environment.recordBattles = variant != 3;
        SimulationLogic logic(Kinds, 5, 1, environment);
        const long long before = Bench::allocations.load();
        const auto started = std::chrono::steady_clock::now();
        logic.RunOnThisThread(24, 12, 8);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (logic.RunOutcome() != SimulationLogic::Outcome::Completed)
            state.SkipWithError(logic.FailureMessage().c_str());
        Report(state, logic.BattlesSimulated(), Bench::allocations.load() - before, seconds);
    }
    Engine::Debug::SetHandler(previous);
}
BENCHMARK(BM_DefaultSeriesOnCallingThread)
    ->ArgName("variant")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
