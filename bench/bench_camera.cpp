// Camera, cutscenes and assets: handing out and taking back a model of a kind whose template is loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Pools/CharacterPrefabsAsyncPool.h"

namespace {

// The pool of one kind is loaded and holds a free model: each round asks for it (answered inside the call) and
// gives it back.
void BM_HandOutAndReturnALoadedKind(benchmark::State& state)
{
    const auto root = std::filesystem::temp_directory_path() / "hm-bench-camera-resources";
    std::filesystem::create_directories(root / "Characters");
    {
        std::ofstream catalog(root / "AssetCatalog.json");
        catalog << R"({"version": 1, "bundles": [{"name": "local", "entries": [
            {"address": "Characters/hero", "type": "object"}]}]})";
        std::ofstream made(root / "Characters" / "hero.json");
        made << R"({"kind": "object", "components": [{"type": "ShapeRenderer", "settings": {"shape": "capsule"}}],
            "children": [{"name": "bounds"}, {"name": "status"}]})";
    }
    const std::filesystem::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    {
        Engine::RuntimeSettings settings;
        settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-camera";
        Engine::Runtime runtime(settings);
        auto& frames = static_cast<Engine::HeadlessBackend&>(runtime.GetBackend());
        Game::CharacterPrefabsAsyncPoolOf<Engine::ShapeRenderer> pool(
            Engine::GameObject::Create("Characters")->GetTransform());
        auto first = pool.Get("hero");
        while (!first.IsCompleted()) frames.Step(1.0f / 60.0f);
        pool.Release(first.GetResult());
        for (auto _ : state) {
            auto model = pool.Get("hero");
            benchmark::DoNotOptimize(model.GetResult().Get());
            pool.Release(model.GetResult());
        }
        pool.Clear();
    }
    Engine::Resources::SetRoot(previous);
}
BENCHMARK(BM_HandOutAndReturnALoadedKind)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
