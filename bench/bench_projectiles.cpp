// Shots and effects per frame: one shot's run-time timeline built, flown and torn down (with the heap
// allocations it makes, counted by this program's operator new), 200 projectiles in flight on the World group at
// four times the speed, and a battle effect played from a warm pool and given back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"

#include "CountingAllocator.h"

namespace {

using namespace Game::Playables;

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-projectiles";
    return settings;
}

Engine::HeadlessBackend& Frames(Engine::Runtime& runtime)
{
    return static_cast<Engine::HeadlessBackend&>(runtime.GetBackend());
}

Muzzle& MakeMuzzle(float velocity)
{
    auto* muzzle = Engine::GameObject::Create("Gun")->AddComponent<Muzzle>();
    muzzle->SetVelocity(velocity);
    return *muzzle;
}

// A shot of half a second on tick group 1 in steps of 0.1 s, until its object is gone and it has reported.
void BM_ShotTimelineBuiltFlownTornDown(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    RegisterPlayables(runtime);
    Muzzle& muzzle = MakeMuzzle(10.0f);
    Game::TickableManager::Group& world = Game::TickableManagerSingleton::Component().GetOrCreateGroup(1);
    long long allocations = 0;
    int shots = 0;
    for (auto _ : state) {
        const long long before = Bench::allocations.load();
        bool completed = false;
        Projectile& projectile = Projectile::CreateInvisible();
        projectile.Run(muzzle,
                       std::make_shared<ProjectileTrajectory>(muzzle, Engine::Vector3(), Engine::Vector3(5, 0, 0)),
                       nullptr, {}, [&completed] { completed = true; });
        while (!completed) world.SimpleTick(0.1f);
        allocations += Bench::allocations.load() - before;
        if (++shots % 64 == 0) {
            state.PauseTiming();
            Frames(runtime).Step(0.0f);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_shot"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShotTimelineBuiltFlownTornDown)->Unit(benchmark::kMicrosecond);

// 200 projectiles with a stand-in each, on long flights at four times the speed: one frame of 1/60 s.
void BM_200ProjectilesInFlightAt4x(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    RegisterPlayables(runtime);
    Muzzle& muzzle = MakeMuzzle(1.0f);
    Game::TickableManagerSingleton::Component().GetOrCreateGroup(1).SetTimeCoef(4.0f);
    for (int i = 0; i < 200; ++i) {
        Projectile& projectile = Projectile::CreateInvisible();
        projectile.GetGameObject().AddComponent<Engine::ShapeRenderer>();
        const Engine::Vector3 from(static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20));
        projectile.Run(muzzle, std::make_shared<ProjectileTrajectory>(muzzle, from, from + Engine::Vector3(0, 0, 5000)),
                       nullptr, {}, {});
    }
    for (int i = 0; i < 10; ++i) Frames(runtime).Step(1.0f / 60.0f);
    for (auto _ : state) Frames(runtime).Step(1.0f / 60.0f);
}
BENCHMARK(BM_200ProjectilesInFlightAt4x)->Unit(benchmark::kMicrosecond);

// "heal_fx" played from its pool once it is warm, then stopped, which gives it back.
void BM_EffectFromAWarmPool(benchmark::State& state)
{
    const auto root = std::filesystem::temp_directory_path() / "hm-bench-projectiles-resources";
    std::filesystem::create_directories(root / "BattleEffects");
    std::filesystem::create_directories(root / "Timelines");
    {
        std::ofstream(root / "AssetCatalog.json") << R"({"version": 1, "bundles": [{"name": "local", "entries": [
            {"folder": "BattleEffects", "type": "object"}]}]})";
        std::ofstream(root / "Timelines" / "short.json") << R"({"kind": "timeline", "tracks": [{"type": "CallAction",
            "clips": [{"start": 0, "duration": 1}]}]})";
        std::ofstream(root / "BattleEffects" / "heal_fx.json") << R"({"kind": "object", "components": [
            {"type": "Effect"}, {"type": "Director", "settings": {"timeline": {"asset": "Timelines/short"},
            "playOnAwake": false}}]})";
    }
    const std::filesystem::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    {
        Engine::Runtime runtime(Settings());
        RegisterPlayables(runtime);
        EffectsManager& manager = EffectsManager::Singleton();
        auto warm = manager.Play("heal_fx");
        while (!warm.IsCompleted()) Frames(runtime).Step(1.0f / 60.0f);
        warm.GetResult()->Stop();
        for (auto _ : state) {
            auto played = manager.Play("heal_fx");
            played.GetResult()->Stop();
        }
        state.counters["instances"] = manager.TotalCount();
    }
    Engine::Resources::SetRoot(previous);
}
BENCHMARK(BM_EffectFromAWarmPool)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
