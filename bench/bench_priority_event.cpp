// The cost of raising a priority event with 10 handlers, and a count of the heap allocations a raise makes
// (there should be none): operator new is replaced in this program to count them.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"

#include "CountingAllocator.h"

using Game::BattleLogic::PriorityEvent;

namespace {

struct DamageLike {
    int value = 0;
};

void BM_Raise10Handlers(benchmark::State& state)
{
    PriorityEvent<DamageLike&> event;
    std::vector<Engine::Subscription> subscriptions;
    for (int i = 0; i < 10; ++i)
        subscriptions.push_back(event.Subscribe([i](DamageLike& damage) { damage.value += i; }, 100 + (i % 3) * 20));
    DamageLike damage;
    const long long before = Bench::allocations.load();
    for (auto _ : state) {
        event.Raise(damage);
        benchmark::DoNotOptimize(damage.value);
    }
    const long long made = Bench::allocations.load() - before;
    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["allocs_total"] = static_cast<double>(made);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raise10Handlers);

void BM_Raise10HandlersNoArgument(benchmark::State& state)
{
    PriorityEvent<> event;
    std::vector<Engine::Subscription> subscriptions;
    int counter = 0;
    for (int i = 0; i < 10; ++i) subscriptions.push_back(event.Subscribe([&counter] { ++counter; }, 100 - i));
    const long long before = Bench::allocations.load();
    for (auto _ : state) {
        event.Raise();
        benchmark::DoNotOptimize(counter);
    }
    state.counters["allocs_per_raise"] = benchmark::Counter(static_cast<double>(Bench::allocations.load() - before) /
                                                            static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Raise10HandlersNoArgument);

// Subscribing and dropping the handle again: where the allocations are (two per subscription), for
// comparison with a raise, which makes none.
void BM_SubscribeUnsubscribe(benchmark::State& state)
{
    PriorityEvent<int> event;
    for (auto _ : state) {
        auto subscription = event.Subscribe([](int) {});
        benchmark::DoNotOptimize(&subscription);
    }
}
BENCHMARK(BM_SubscribeUnsubscribe);

} // namespace

BENCHMARK_MAIN();
