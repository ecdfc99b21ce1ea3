// What a frame of the character animation scene costs: its three characters attacking each other endlessly (the
// bear and the dog the bandit, the bandit the bear), each hit a rising number, with ten numbers kept in flight,
// stepped at 1/60 s frames, over the shipped character templates.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsDemo.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Tests::TestCharacterAnimations;

// Every step here uses this length, in the waits, the warm-up and the timed loop alike, so 60
// steps make one second of scene time.
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int FlyingNumbers = 10;

// Looks through the direct children of the container only and returns the first one with this
// name, or null when there is none; the caller has to check for that.
Engine::GameObject* Child(TestCharacterAnimations& scene, const std::string& name)
{
    Engine::Transform& container = *scene.objectsContainer;
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        if (container.GetChild(i)->GetGameObject().Name() == name) return &container.GetChild(i)->GetGameObject();
    return nullptr;
}

void BM_ThreeAttackersAndTenNumbersPerFrame(benchmark::State& state)
{
    auto runtime = Bench::QuietShippedRuntime("character-animations");
    auto& frames = static_cast<Engine::HeadlessBackend&>(runtime->GetBackend());
    // All types are registered before the scene is loaded, because loading is what builds the
    // objects that use them.
    Game::Playables::RegisterPlayables(*runtime);
    Game::Elements::ElementTypes::Register(runtime->Types());
    Game::Presentation::StatusTypes::Register(runtime->Types());
    Game::Presentation::PresentationTypes::Register(*runtime);
    auto init = runtime->AssetsByAddress().InitializeAsync();
    // The initialisation is given frames to finish in. The limit of 50 frames, about 0.83 s of
    // scene time, keeps the benchmark from waiting forever.
    for (int i = 0; i < 50 && !init.IsDone(); ++i) frames.Step(FrameSeconds);
    TestCharacterAnimations::Register(runtime->Scenes());
    // A scene without objects, loaded at the end to replace the character scene while the runtime
    // still exists.
    runtime->Scenes().RegisterBuilder("Empty", [](Engine::Scene&) {});
    runtime->Scenes().LoadScene(TestCharacterAnimations::sceneName);
    const auto found = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<TestCharacterAnimations>();
    if (found.empty()) {
        // Reporting the error does not leave the function by itself, so the return has to follow.
        state.SkipWithError("no character animation scene");
        return;
    }
    TestCharacterAnimations& scene = *found.front();
    // Detaches the demo components from the scene before any further frame is stepped, so that the
    // attacks are those chosen in the list below.
    for (auto* demo : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Game::Tests::TestCharacterAnimationsDemo>())
        demo->scene = {};
    // Waits at most 120 frames, two seconds of scene time, for the scene to report its start.
    for (int i = 0; i < 120 && !scene.IsStarted(); ++i) frames.Step(FrameSeconds);
    const std::vector<std::pair<const char*, const char*>> attacks{
        {"un_bear", "en_bandit_melee"}, {"un_dog", "en_bandit_melee"}, {"en_bandit_melee", "un_bear"}};
    for (const auto& [player, target] : attacks) {
        Engine::GameObject* attacker = Child(scene, player);
        Engine::GameObject* attacked = Child(scene, target);
        // The order of the tests matters: the attacker is dereferenced only after both lookups
        // have been found not to be null.
        if (!attacker || !attacked || !scene.SetCurrentPlayer(*attacker)) {
            state.SkipWithError("a stand-in is missing");
            return;
        }
        // The current player and target are state of the scene, so both must be set for a pair
        // before its attack is started, and the next pair then replaces them.
        scene.SetCurrentTarget(attacked);
        scene.SimulateAttack(0);
    }
    auto& manager = Game::Presentation::Messages::FlyingMessagesManager::Singleton();
    if (!manager.Settings()) {
        state.SkipWithError("no floating-message settings");
        return;
    }
    // Only the addresses of these elements are used, one for each number. The vector gets its full
    // size here and must not grow later, since that could move the elements.
    std::vector<int> targets(FlyingNumbers);
    const auto topUp = [&] {
        // Adds only what is lacking: with 7 numbers in use, i runs over 7, 8 and 9 and three are
        // added; with 10 in use nothing happens.
        for (int i = manager.InUseCount(); i < FlyingNumbers; ++i)
            manager.DisplayMessage(
                Game::TickableManagerSingleton::Component().GetOrCreateGroup(1), &targets[static_cast<std::size_t>(i)],
                [] {
                    return Engine::Vector2{0.5f, 0.5f};
                },
                [] { return true; }, "100", manager.SkinsBank().EnemyDamageSkin(),
                manager.EmitterSettingsBank().Damage());
    };
    // A second of frames first: the attacks' timelines and the numbers' views are made by then.
    for (int i = 0; i < 60; ++i) {
        topUp();
        frames.Step(FrameSeconds);
    }
    for (auto _ : state) {
        topUp();
        frames.Step(FrameSeconds);
    }
    // Both counters are read before the scene is replaced, while its simulations and numbers still
    // exist.
    state.counters["simulations"] = static_cast<double>(scene.RunningSimulations());
    state.counters["numbers"] = manager.InUseCount();
    // The scene goes first, then the component singletons, then the plain ones. The runtime is a
    // local variable and outlives all three steps.
    runtime->Scenes().LoadScene("Empty");
    Game::MonoSingletonsContainer::DestroyAll();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_ThreeAttackersAndTenNumbersPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
