// The start-up on the shipped content in local mode, as the client runs it: from the main scene's load to the
// first screen of a new player (the intro room shown on the room map), one frame of 1/60 s after another on the
// headless runtime. The time is the code's (the loading screen's visual delays are frame time, not waited for);
// the counters give the frames it took, the slowest frame, the main scene's build and the code's time per phase
// (phase -1: before the first phase and after the last, the game mode's start and the first room).

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/GamePlay/Dungeons/DungeonController.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/LocalServer/LocalAnswers.h"
#include "Game/Main/GameTypes.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/Main.h"
#include "Game/Rooms/Boosters/BoosterDialogsWorld.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Patrols/PatrolSceneSide.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "HeadlessRuntime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxFrames = 3000;

Game::Main* FindMain()
{
    const auto found = Game::ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Game::Main>();
    return found.empty() ? nullptr : found.front();
}

bool FirstScreenShown(const Game::Main* main)
{
    if (!main || !main->IsModeDone()) return false;
    if (!Game::Rooms::IsInScenes<Game::Rooms::Map::MainMapSingleton>()) return false;
    return Game::Rooms::Map::MainMapSingleton::Component().IsActive();
}

void BM_LaunchToFirstScreen(benchmark::State& state)
{
    double frames = 0;
    double slowestMs = 0;
    double sceneMs = 0;
    std::map<int, double> phaseMs;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = Bench::QuietShippedRuntime("startup");
        std::error_code ignored;
        std::filesystem::remove_all(runtime->Settings().dataPath, ignored);
        Game::LocalAnswers::Install();
        Game::GameTypes::Register(*runtime);
        // What the client's local start-up installs beside the server.
        Game::Quests::QuestsController::Install()->SetScreen(Game::Quests::QuestScreenOnScene(nullptr));
        Game::Rooms::RoomsController::Install();
        Game::Rooms::PatrolSceneSide::Install();
        Game::Dungeons::DungeonController::Install(Game::Rooms::BoosterDungeonSide());
        Game::Rooms::GlobalMap::GlobalMapSceneSide::Install();
        auto& backend = static_cast<Engine::HeadlessBackend&>(runtime->GetBackend());
        state.ResumeTiming();

        const auto built = Clock::now();
        runtime->Scenes().LoadScene("Main");
        sceneMs += std::chrono::duration<double, std::milli>(Clock::now() - built).count();
        // Looked up once: the search walks every object of the scenes.
        const Engine::Ref<Game::Main> main(FindMain());
        int frame = 0;
        for (; frame < MaxFrames && !FirstScreenShown(main.Get()); ++frame) {
            const Game::LoadingScreen* screen = main ? main->loadingScreen.Get() : nullptr;
            const int phase = screen ? screen->CurPhaseIndex() : -1;
            const auto start = Clock::now();
            backend.Step(1.0f / 60.0f);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (ms > slowestMs) slowestMs = ms;
            phaseMs[phase] += ms;
        }

        state.PauseTiming();
        if (frame == MaxFrames) state.SkipWithError("the first screen did not come");
        frames += frame;
        Game::MonoSingletonsContainer::DestroyAll();
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["scene_build_ms"] = benchmark::Counter(sceneMs, benchmark::Counter::kAvgIterations);
    for (const auto& [phase, ms] : phaseMs)
        state.counters["phase_" + std::to_string(phase) + "_ms"] =
            benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
