// The tick scheduler's hot paths: one group tick over many items with pending timers, timer throughput,
// and a coroutine suspended on a group wait and resumed by the tick.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"

#include "CountingAllocator.h"

using namespace std::chrono_literals;
using Game::TickableManager;

namespace {

// An item whose tick is one addition, so nearly all of the time measured belongs to the group. The
// sum is a public member, which leaves the work a visible result.
class CountingItem final : public TickableManager::Tickables::Item {
public:
    void Start() override {}
    void Tick(float deltaTime) override { sum += deltaTime; }
    std::string DebugInfo() const override { return "counting"; }
    float sum = 0;
};

void BM_GroupTick(benchmark::State& state)
{
    const int itemCount = static_cast<int>(state.range(0));
    TickableManager::Group group(1);
    std::vector<std::unique_ptr<CountingItem>> items;
    for (int i = 0; i < itemCount; ++i) {
        // The group is given a reference, so each item has its own allocation: its address stays
        // the same when the vector grows.
        items.push_back(std::make_unique<CountingItem>());
        group.Add(*items.back());
    }
    // 100 pending timers far in the future: the tick looks at the first one only.
    std::vector<std::shared_ptr<TickableManager::Group::ScheduledItemSimple>> timers;
    // Due from 1 h to 1 h and 99 ms. At 0.016 s a tick the first would need about 225,000 ticks.
    for (int i = 0; i < 100; ++i)
        timers.push_back(group.Schedule(std::chrono::hours(1) + std::chrono::milliseconds(i), [] {}));
    group.SimpleTick(0.016f); // starts the items

    // Read after the first tick, so the items' start is left out. The counter is the total over
    // all iterations, not a figure per tick.
    const long before = Bench::allocations.load();
    for (auto _ : state) group.SimpleTick(0.016f);
    const long made = Bench::allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
    // Rate and invert together give seconds per item: 10,000 items over 1,000 ticks in 0.2 s come
    // to 0.00000002, shown as 20n.
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(itemCount) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GroupTick)->Arg(10000);

void BM_ScheduleAndFireTimers(benchmark::State& state)
{
    TickableManager::Group group(1);
    long fired = 0;
    for (auto _ : state) {
        // The delays run from 0 to 15 ms, below the tick of 16 ms, so one tick is enough for the
        // whole thousand and none pile up for the next iteration.
        for (int i = 0; i < 1000; ++i) (void)group.Schedule(std::chrono::milliseconds(i % 16), [&fired] { ++fired; });
        group.SimpleTick(0.016f);
    }
    state.counters["timers_per_s"] = benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScheduleAndFireTimers)->Iterations(1000); // 1,000,000 timers

// The parameters are references kept in the suspended coroutine, so the group, the count and the
// flag must outlive it. The flag is read only after a resume.
Engine::Task<> WaitLoop(TickableManager::Group& group, long& resumed, const bool& stop)
{
    while (!stop) {
        co_await group.ScheduleAsync(1ms);
        ++resumed;
    }
}

void BM_AwaitGroupWait(benchmark::State& state)
{
    TickableManager::Group group(1);
    long resumed = 0;
    bool stop = false;
    auto loop = WaitLoop(group, resumed, stop);
    for (auto _ : state) group.SimpleTick(0.001f);
    stop = true;
    // One more tick resumes the coroutine so that it sees the flag and ends. This adds one untimed
    // resume to the count.
    group.SimpleTick(0.001f);
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(resumed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AwaitGroupWait);

} // namespace

BENCHMARK_MAIN();
