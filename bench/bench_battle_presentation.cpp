// What a battle on the scene costs a frame. A 5v5 battle of the shipped roster and character templates in the
// dev battle's scene (board, camera rig, status panels, floating texts), its World group at four times the
// speed, stepped at 1/60 s frames to its result: the mean and the worst frame of the whole battle, and the worst
// after its first second (which loads the characters), in ms. And a frame with 100 floating texts in flight on
// the World group (each ended one replaced at once).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Dev/BattleShowcase.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Messages/MessagesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float BattleSpeed = 4.0f;
constexpr int FlyingTexts = 100;

using Clock = std::chrono::steady_clock;

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-battle-presentation";
    return settings;
}

Engine::HeadlessBackend& Frames(Engine::Runtime& runtime)
{
    return static_cast<Engine::HeadlessBackend&>(runtime.GetBackend());
}

Game::TickableManager::Group& World()
{
    return Game::TickableManagerSingleton::Component().GetOrCreateGroup(
        Game::Presentation::BattlePerformer::WorldGroupId);
}

// The scene's singletons go with each run: the next run starts on a fresh scene.
void EndRun()
{
    Game::MonoSingletonsContainer::DestroyAll();
    Game::ObjectSingletonsContainer::ClearAll();
}

void BM_FiveAgainstFiveAtFourTimesTheSpeedPerFrame(benchmark::State& state)
{
    using Game::Presentation::Dev::BattleShowcase;
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    double totalSeconds = 0.0;
    double worstSeconds = 0.0;
    // The first second loads the characters' templates as they come on: the steady frames are those after it.
    double worstSteadySeconds = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine::Runtime runtime(Settings());
            Game::Playables::RegisterPlayables(runtime);
            Game::Elements::ElementTypes::Register(runtime.Types());
            Game::Presentation::StatusTypes::Register(runtime.Types());
            Game::Presentation::PresentationTypes::Register(runtime);
            BattleShowcase::Register(runtime.Scenes());
            runtime.Scenes().RegisterBuilder("Empty", [](Engine::Scene&) {});
            runtime.Scenes().LoadScene(std::string(BattleShowcase::sceneName));
            auto found = runtime.Scenes().FindObjectsOfTypeIncludingDisabled<BattleShowcase>();
            if (found.empty()) {
                state.SkipWithError("no dev battle");
                return;
            }
            BattleShowcase& showcase = *found.front();
            showcase.playerKinds = {"un_wolf", "un_bear", "un_sniper", "un_cat", "un_medic"};
            showcase.enemyKinds = {"en_bandit_melee", "en_bandit_range_toxic", "en_boss_toxic", "en_floozy",
                                   "en_bandit_bull"};
            // The battle starts in the first frame, at its own speed: the speed-up comes after.
            Frames(runtime).Step(FrameSeconds);
            World().SetTimeCoef(BattleSpeed);
            state.ResumeTiming();
            for (int i = 0; i < 60 * 60 * 10 && !showcase.Result(); ++i) {
                const Clock::time_point start = Clock::now();
                Frames(runtime).Step(FrameSeconds);
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                totalSeconds += seconds;
                worstSeconds = std::max(worstSeconds, seconds);
                if (i >= 60) worstSteadySeconds = std::max(worstSteadySeconds, seconds);
                ++frames;
            }
            state.PauseTiming();
            const bool ended = showcase.Result().has_value();
            if (!ended) state.SkipWithError(("the battle did not end: " + showcase.StatusText()).c_str());
            runtime.Scenes().LoadScene("Empty");
            EndRun();
            if (!ended) return;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = frames ? totalSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["worst_ms"] = worstSeconds * 1000.0;
    state.counters["worst_steady_ms"] = worstSteadySeconds * 1000.0;
}
BENCHMARK(BM_FiveAgainstFiveAtFourTimesTheSpeedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredFloatingTextsPerFrame(benchmark::State& state)
{
    using Game::Presentation::Messages::FlyingMessagesManager;
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    Engine::Runtime runtime(Settings());
    Game::Presentation::MessagesTypes::Register(runtime.Types());
    Engine::GameObject& root = *Engine::GameObject::Create("FlyingMessages");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Game::FlyingMessagesCanvas>()->Bind(
        Engine::Ref<Engine::Canvas>(root.AddComponent<Engine::Canvas>()));
    root.AddComponent<Game::FlyingMessagesCanvasSingleton>();
    FlyingMessagesManager& manager = FlyingMessagesManager::Singleton();
    if (!manager.Settings()) {
        state.SkipWithError("no floating-message settings");
        return;
    }
    std::vector<int> targets(10);
    const auto topUp = [&] {
        for (int i = manager.InUseCount(); i < FlyingTexts; ++i)
            manager.DisplayMessage(
                World(), &targets[static_cast<std::size_t>(i) % targets.size()],
                [] {
                    return Engine::Vector2{0.5f, 0.5f};
                },
                [] { return true; }, "-15", manager.SkinsBank().DamageSkin(), manager.EmitterSettingsBank().Damage());
    };
    manager.Prewarm(FlyingTexts);
    topUp();
    for (int i = 0; i < 30; ++i) Frames(runtime).Step(FrameSeconds);
    for (auto _ : state) {
        topUp();
        Frames(runtime).Step(FrameSeconds);
    }
    state.counters["in_flight"] = manager.InUseCount();
    EndRun();
}
BENCHMARK(BM_HundredFloatingTextsPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
