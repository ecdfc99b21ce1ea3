// Path searches on the battle's 7 x 7 board between random free hexes, with a few hexes occupied.
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Game/Common/Hexes/HexBoard.h"

namespace {

using Game::HexBoard;
using Game::Position;

struct Scenario {
    std::vector<Position> occupied;
    std::vector<std::pair<Position, Position>> trips;
};

// A fixed set of obstacles and of (from, to) pairs on free hexes, the same for every run.
Scenario MakeScenario(int occupiedCount, int tripCount)
{
    // The constant seed is what makes the results of two runs comparable. Changing it, or the
    // order of the draws below, changes every obstacle and trip.
    std::mt19937 random(1234);
    auto anyHex = [&] { return Position(static_cast<int>(random() % 7), static_cast<int>(random() % 7)); };
    Scenario scenario;
    // A hex drawn twice is dropped and drawn again, so the list ends with exactly occupiedCount
    // distinct hexes. The board has 49, so a larger count would never finish; the largest used
    // here is 12.
    while (static_cast<int>(scenario.occupied.size()) < occupiedCount) {
        const Position p = anyHex();
        if (std::find(scenario.occupied.begin(), scenario.occupied.end(), p) == scenario.occupied.end())
            scenario.occupied.push_back(p);
    }
    HexBoard board(7, 7, false, scenario.occupied);
    while (static_cast<int>(scenario.trips.size()) < tripCount) {
        const Position from = anyHex(), to = anyHex();
        // Both ends must be free and different, which needs at least two free hexes. Whether a
        // path joins them is not checked, so a search that finds none may be timed as well.
        if (from != to && board.IsHexFree(from) && board.IsHexFree(to)) scenario.trips.emplace_back(from, to);
    }
    return scenario;
}

void BM_FindPathToNeighbour(benchmark::State& state)
{
    // The benchmark argument is the number of occupied hexes; the trips are drawn anew for each
    // count.
    const Scenario scenario = MakeScenario(static_cast<int>(state.range(0)), 256);
    HexBoard board(7, 7, false, scenario.occupied);
    std::size_t next = 0;
    for (auto _ : state) {
        // The trips are used in turn: with 256 of them, iteration 256 starts again at trip 0. The
        // binding is a reference, so no positions are copied.
        const auto& [from, to] = scenario.trips[next++ % scenario.trips.size()];
        benchmark::DoNotOptimize(board.FindPathToNeighbour(from, to));
    }
    state.counters["paths/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindPathToNeighbour)->Arg(0)->Arg(4)->Arg(8)->Arg(12);

void BM_FindPathToDistance(benchmark::State& state)
{
    const Scenario scenario = MakeScenario(6, 256);
    HexBoard board(7, 7, false, scenario.occupied);
    // Here the argument is the wanted distance, while the obstacles stay at six.
    const int distance = static_cast<int>(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [from, to] = scenario.trips[next++ % scenario.trips.size()];
        benchmark::DoNotOptimize(board.FindPathToDistance(from, to, distance));
    }
    state.counters["paths/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindPathToDistance)->Arg(2)->Arg(4);

// The world map's smooth walk: the same trips on the fine grid of a board built with smooth path finding.
void BM_FindSmoothPath(benchmark::State& state)
{
    // With the same seed and obstacle count as BM_FindPathToDistance, these are the first 64 of
    // its 256 trips.
    const Scenario scenario = MakeScenario(6, 64);
    HexBoard board(7, 7, true, scenario.occupied);
    // Argument 0 times the search with the optimize flag off, argument 1 with it on.
    const bool optimize = state.range(0) != 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [from, to] = scenario.trips[next++ % scenario.trips.size()];
        benchmark::DoNotOptimize(board.FindSmoothPath(from, to, optimize));
    }
    state.counters["paths/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindSmoothPath)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
