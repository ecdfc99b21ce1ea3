// The shell's per-tick and per-call hot paths: tween players moving transforms, director items advancing
// their directors, and the object pool's hand-out and return with many items in use.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Timeline/Director.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/AnimeTickable/Easing.h"
#include "Game/Subsystems/AnimeTickable/Translators.h"
#include "Game/Subsystems/Pools/ObjectPool.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

#include "CountingAllocator.h"

using Game::TickableManager;
using namespace Game::AnimeTickable;

namespace {

// Puts the runtime's data under the system temp directory. The name is fixed, so both runtime
// benchmarks below use the same path, one after the other.
Engine::RuntimeSettings BenchSettings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-shell";
    return settings;
}

// Must run after the timing loop, when state.iterations() holds the final count. The rate is
// inverted into time per item: 1000 items over 2000 iterations in 0.01 s is 2e8 items per second,
// which becomes 5e-9 s and prints as 5n.
void CountPerTick(benchmark::State& state, long before, double itemsPerTick)
{
    // The cast to double below keeps fractions: 500 allocations over 2000 iterations show as 0.25,
    // not 0.
    const long made = Bench::allocations.load() - before;
    state.counters["allocations_per_tick"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["ns_per_item"] = benchmark::Counter(itemsPerTick * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Players each easing a 3-vector into a transform's local position, all on one group.
void BM_PlayersMovingTransforms(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after the players and the group.
    Engine::Runtime runtime(BenchSettings());
    const int count = static_cast<int>(state.range(0));
    TickableManager::Group group(1);
    std::vector<std::shared_ptr<IPlayer>> players;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& object = *Engine::GameObject::Create("Moved");
        // The target's x is the index, so the players head for different points; player 0 changes
        // only y and z.
        auto animator =
            Easing::Create<InOutQuad>(Engine::Vector3(0, 0, 0), Engine::Vector3(static_cast<float>(i), 1, 2), 1.0e6f);
        players.push_back(Anime::CreatePlayer(animator, TranslateTo::LocalPosition(object)));
        (void)players.back()->Play(group);
    }
    group.SimpleTick(0.016f); // starts them

    // Read after the starting tick, so setup and start-up allocations stay out of the per-tick
    // figure.
    const long before = Bench::allocations.load();
    for (auto _ : state) group.SimpleTick(0.016f);
    CountPerTick(state, before, count);
}
BENCHMARK(BM_PlayersMovingTransforms)->Arg(1000);

// Director items advancing long timelines in manual time, all on one group.
void BM_DirectorItemsAdvancing(benchmark::State& state)
{
    Engine::Runtime runtime(BenchSettings());
    const int count = static_cast<int>(state.range(0));
    // One timeline asset is shared by all the directors, so the item count does not multiply the
    // tracks and clips.
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    // At 0.016 a tick, 1.0e6 takes 62.5 million ticks to cover, so the clip does not run out
    // during the measurement.
    timeline->CreateTrack<Engine::ControlTrack>("ControlTrack").CreateDefaultClip().SetDuration(1.0e6);
    TickableManager::Group group(1);
    std::vector<std::unique_ptr<Game::DirectorTickableItem>> items;
    for (int i = 0; i < count; ++i) {
        auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
        director->SetTimeline(timeline);
        // The vector owns the items through pointers. When it grows, only the pointers move, so
        // the references given to the group stay valid.
        items.push_back(TickableManager::CreateTickableItem(director, 1.0f, false, nullptr, "bench"));
        group.Add(*items.back());
    }
    group.SimpleTick(0.016f); // starts and plays them

    const long before = Bench::allocations.load();
    for (auto _ : state) group.SimpleTick(0.016f);
    CountPerTick(state, before, count);
}
BENCHMARK(BM_DirectorItemsAdvancing)->Arg(1000);

struct Thing {
    int value = 0;
};
using Pool = Game::Subsystems::Pools::ObjectPool<std::shared_ptr<Thing>>;

// The factory makes an item and its reference count in one allocation, which the counter sees if
// it happens inside a timed loop.
Pool MakePool()
{
    return Pool([] { return std::make_shared<Thing>(); });
}

// Returns an item from anywhere in the in-use list and takes one back, with `n` items in use.
void BM_PoolReleaseAndGet(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    Pool pool = MakePool();
    std::vector<std::shared_ptr<Thing>> held;
    for (std::size_t i = 0; i < n; ++i) held.push_back(pool.Get());
    // A fixed seed gives the same sequence of positions on every run, so results can be compared.
    std::uint32_t seed = 12345;
    const long before = Bench::allocations.load();
    for (auto _ : state) {
        // Unsigned arithmetic wraps at 2^32. From 12345 the first step gives 87628868, so with
        // 1000 items the first position is 868. The modulo needs n above zero.
        seed = seed * 1664525u + 1013904223u;
        const std::size_t at = seed % n;
        // The slot is refilled straight after the release, so held again lists exactly the n items
        // in use when the next iteration picks one, whichever item Get hands back.
        pool.Release(held[at]);
        held[at] = pool.Get();
    }
    state.counters["pairs_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_pair"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
// The sizes span a factor of 100, which shows whether the cost of a pair grows with the number of
// items in use.
BENCHMARK(BM_PoolReleaseAndGet)->Arg(1000)->Arg(10000)->Arg(100000);

// Returns every item in use, in hand-out order.
void BM_PoolReleaseAll(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    Pool pool = MakePool();
    std::vector<std::shared_ptr<Thing>> held;
    for (std::size_t i = 0; i < n; ++i) held.push_back(pool.Get());
    held.clear();
    for (auto _ : state) {
        // Handing out is not timed, only ReleaseAll is. Pausing and resuming has a cost of its
        // own, spread here over at least 10000 items.
        state.PauseTiming();
        for (std::size_t i = 0; i < n; ++i) (void)pool.Get();
        state.ResumeTiming();
        pool.ReleaseAll();
    }
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PoolReleaseAll)->Arg(10000)->Arg(100000);

} // namespace

// Defines main, so this file links as a program of its own.
BENCHMARK_MAIN();
