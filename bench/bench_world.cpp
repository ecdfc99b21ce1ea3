// The world's hot paths: a frame of many particle systems, an instance of a held template by address, ray casts
// against many colliders, the main camera among many objects, and the world part of the draw list over many stand-ins.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldDrawing.h"

namespace {

Engine::RuntimeSettings Settings(const char* name)
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / name;
    return settings;
}

// 50 looping systems, each holding 100 particles (100 a second living 1 second), stepped by whole frames.
void BM_Particles50x100PerFrame(benchmark::State& state)
{
    Engine::Runtime runtime(Settings("hm-bench-world"));
    std::vector<Engine::ParticleSystem*> systems;
    for (int i = 0; i < 50; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Sparks");
        object->GetTransform().SetPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->SetSeed(static_cast<std::uint32_t>(i));
        auto& main = system->Main();
        main.loop = true;
        main.startLifetime = 1.0f;
        main.gravityModifier = 0.3f;
        main.maxParticles = 200;
        system->Emission().rateOverTime = 100.0f;
        system->Shape().type = Engine::ParticleSystem::ShapeType::Sphere;
        system->Play();
        systems.push_back(system);
    }
    auto& frames = static_cast<Engine::HeadlessBackend&>(runtime.GetBackend());
    for (int i = 0; i < 120; ++i) frames.Step(1.0f / 60.0f);
    for (auto _ : state) frames.Step(1.0f / 60.0f);
    int alive = 0;
    for (const auto* system : systems) alive += system->ParticleCount();
    state.counters["particles"] = static_cast<double>(alive);
}
BENCHMARK(BM_Particles50x100PerFrame)->Unit(benchmark::kMicrosecond);

// A template of 30 objects (a root and 29 parts with stand-ins) held already, instantiated by address and given
// back: the path of a pool's first fill once the bundle is there.
void BM_InstantiateHeld30ObjectTemplate(benchmark::State& state)
{
    const auto root = std::filesystem::temp_directory_path() / "hm-bench-world-resources";
    std::filesystem::create_directories(root / "Characters");
    {
        std::ofstream catalog(root / "AssetCatalog.json");
        catalog << R"({"version": 1, "bundles": [{"name": "local", "entries": [
            {"address": "Characters/big", "type": "object"}]}]})";
        std::ofstream made(root / "Characters" / "big.json");
        made << R"({"kind": "object", "children": [)";
        for (int i = 0; i < 29; ++i)
            made << (i ? "," : "") << R"({"name": "Part)" << i << R"(", "position": [0, )" << i * 0.1
                 << R"(, 0], "components": [{"type": "ShapeRenderer", "settings": {"shape": "box"}}]})";
        made << "]}";
    }
    const std::filesystem::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    {
        Engine::Runtime runtime(Settings("hm-bench-world"));
        auto& frames = static_cast<Engine::HeadlessBackend&>(runtime.GetBackend());
        Engine::AssetSystem& assets = runtime.AssetsByAddress();
        auto held = assets.LoadAssetAsync<Engine::ObjectTemplate>("Characters/big");
        while (!held.IsDone()) frames.Step(1.0f / 60.0f);
        int made = 0;
        for (auto _ : state) {
            auto instance = assets.InstantiateAsync("Characters/big");
            benchmark::DoNotOptimize(instance.Result().Get());
            assets.ReleaseInstance(instance.Result().Get());
            if (++made % 64 == 0) {
                state.PauseTiming();
                frames.Step(1.0f / 60.0f);
                state.ResumeTiming();
            }
        }
    }
    Engine::Resources::SetRoot(previous);
}
BENCHMARK(BM_InstantiateHeld30ObjectTemplate)->Unit(benchmark::kMicrosecond);

// 200 boxes over a 40 x 40 floor, a ray from above at a random point (the floor tap's ray).
void BM_Raycast200Colliders(benchmark::State& state)
{
    Engine::Runtime runtime(Settings("hm-bench-world"));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> at(-20.0f, 20.0f);
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Box");
        object->GetTransform().SetPosition({at(random), 0.0f, at(random)});
        object->GetTransform().SetEulerAngles({0.0f, at(random) * 9.0f, 0.0f});
        object->AddComponent<Engine::BoxCollider>()->SetSize({1.5f, 1.0f, 1.5f});
    }
    std::size_t hits = 0;
    for (auto _ : state) {
        const Engine::Ray ray({at(random), 20.0f, at(random) - 10.0f}, {0.0f, -1.0f, 0.5f});
        Engine::RaycastHit hit;
        hits += Engine::Physics::Raycast(ray, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit.distance);
    }
    state.counters["hits/ray"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast200Colliders);

// The main camera asked of a scene of 2000 objects, as the floor, the labels and the flying texts ask it each
// frame; every 100th question follows a camera switched off and on again.
void BM_MainCameraOf2000Objects(benchmark::State& state)
{
    Engine::Runtime runtime(Settings("hm-bench-world"));
    for (int i = 0; i < 2000; ++i) Engine::GameObject::Create("Prop")->AddComponent<Engine::BoxCollider>();
    Engine::Camera* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    int asked = 0;
    for (auto _ : state) {
        if (++asked % 100 == 0) {
            camera->SetEnabled(false);
            camera->SetEnabled(true);
        }
        benchmark::DoNotOptimize(Engine::Camera::Main());
    }
}
BENCHMARK(BM_MainCameraOf2000Objects);

// The same with two cameras marked main, which is looked up in the scenes' order at each question: the cost of
// a question without the kept answer.
void BM_MainCameraOfTwoMarkedAmong2000Objects(benchmark::State& state)
{
    Engine::Runtime runtime(Settings("hm-bench-world"));
    for (int i = 0; i < 2000; ++i) Engine::GameObject::Create("Prop")->AddComponent<Engine::BoxCollider>();
    for (int i = 0; i < 2; ++i)
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Camera::Main());
}
BENCHMARK(BM_MainCameraOfTwoMarkedAmong2000Objects)->Unit(benchmark::kMicrosecond);

// 300 stand-ins in view (capsules with labels, boxes and spheres) seen by one camera.
void BM_WorldDrawList300StandIns(benchmark::State& state)
{
    Engine::Runtime runtime(Settings("hm-bench-world"));
    Engine::GameObject* eye = Engine::GameObject::Create("Eye");
    eye->GetTransform().SetPosition({0.0f, 20.0f, -25.0f});
    eye->GetTransform().SetEulerAngles({40.0f, 0.0f, 0.0f});
    eye->AddComponent<Engine::Camera>();
    for (int i = 0; i < 300; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Unit");
        object->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 1.5f - 15.0f, 0.0f, static_cast<float>(i / 20) * 1.5f - 10.0f});
        auto* shape = object->AddComponent<Engine::ShapeRenderer>();
        switch (i % 3) {
        case 0:
            shape->SetShape(Engine::ShapeRenderer::Shape::Capsule);
            shape->SetSize({0.8f, 1.6f, 0.8f});
            shape->SetLabel("en_bandit_melee");
            break;
        case 1:
            shape->SetShape(Engine::ShapeRenderer::Shape::Box);
            break;
        default:
            shape->SetShape(Engine::ShapeRenderer::Shape::Sphere);
            break;
        }
    }
    Engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        Engine::WorldDrawing::Append(list, runtime);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_WorldDrawList300StandIns)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
