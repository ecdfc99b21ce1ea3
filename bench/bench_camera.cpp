// Camera, cutscenes and assets: handing out and taking back a model of a kind whose template is loaded; a frame of
// the camera rig with a released drag gliding on and a state transition running on a group at four times speed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Pools/CharacterPrefabsAsyncPool.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/InertiaMoveProvider.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"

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

std::shared_ptr<Game::Camera::CameraStateData> Pose(float fieldOfView, float pitch, float yaw)
{
    return std::make_shared<Game::Camera::CameraStateData>(
        fieldOfView, Game::Camera::TransformBaseData({0, 10, -9}, {pitch, 0, 0}, {1, 1, 1}),
        Game::Camera::TransformBaseData({}, {0, yaw, 0}, {1, 1, 1}));
}

// One frame of a running scene holding only the rig: the inertia provider's step turns the pivot, and group 1 (at
// coefficient 4) ticks a one-second transition between two bank states, started again whenever one ends.
void BM_RigFrameWithInertiaAndTransition(benchmark::State& state)
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-camera-rig";
    Engine::Runtime runtime(settings);
    auto& frames = static_cast<Engine::HeadlessBackend&>(runtime.GetBackend());
    Game::TickableManagerSingleton::Component().GetOrCreateGroup(1).SetTimeCoef(4.0f);
    Engine::GameObject* rigObject = Engine::GameObject::Create("Rig");
    rigObject->SetActive(false);
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot", rigObject->GetTransform());
    auto* camera = Engine::GameObject::Create("Eye", pivot->GetTransform())->AddComponent<Engine::Camera>();
    auto* inertia = rigObject->AddComponent<Game::Camera::InertiaMoveProvider>();
    auto* rig = rigObject->AddComponent<Game::Camera::CameraController>();
    Game::Camera::CameraController::Settings rigSettings;
    rigSettings.stateDataBank =
        std::make_shared<Game::Camera::CameraStateDataBank>(Pose(60, 45, 0), Pose(40, 50, 90), Pose(55, 70, 180));
    rigSettings.cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
    rigSettings.cameraMain = Engine::Ref<Engine::Camera>(camera);
    rigSettings.inertiaMoveProvider = Engine::Ref<Game::Camera::InertiaMoveProvider>(inertia);
    rigSettings.rotationType = Game::Camera::RotationType::Block;
    rig->Configure(rigSettings);
    rigObject->SetActive(true);
    auto glide = inertia->OnProcess().Subscribe(
        [rig](const Game::Camera::InertialEvent& step) { rig->TurnStep(step.Rotation); });
    frames.Step(1.0f / 60.0f);
    Game::Camera::CameraStatesControllerInternal& states = rig->StatesController();
    bool toBattle = true;
    for (auto _ : state) {
        if (!inertia->IsRun()) inertia->StartMove({0, 0.4f, 0, 1});
        if (!states.IsRunning()) {
            const auto& target =
                toBattle ? rigSettings.stateDataBank->BattleState() : rigSettings.stateDataBank->DefaultState();
            states.ApplyState(rig, Game::Camera::StateItem(target, rig), 1.0f, false);
            toBattle = !toBattle;
        }
        frames.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_RigFrameWithInertiaAndTransition)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
