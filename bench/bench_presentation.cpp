// 200 character timelines (body clip, shots, call actions: the shipped attack of a pet) looping on the World
// tick group at 60 ticks a second: the mean time of a tick, and the heap allocations a steady tick makes (counted
// by this program's operator new). The characters and their timelines come from the shipped templates. Without a
// battle's run arguments each shot is a stub flight, which allocates: about one allocation a shot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Timeline/Director.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

#include "CountingAllocator.h"

namespace {

constexpr int TimelineCount = 200;
constexpr float Tick = 1.0f / 60.0f;

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-presentation";
    return settings;
}

void BM_TwoHundredCharacterTimelinesOnWorldPerTick(benchmark::State& state)
{
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    Engine::Runtime runtime(Settings());
    Game::Playables::RegisterPlayables(runtime);
    Game::Presentation::PresentationTypes::Register(runtime);
    const auto wolf = Engine::ObjectTemplate::Load("Characters/un_wolf");
    if (!wolf) {
        state.SkipWithError("no shipped character template");
        return;
    }
    const int world = static_cast<int>(Game::GlobalTickableGroupIds::World);
    Game::TickableManager::Group group(world);
    std::vector<std::unique_ptr<Game::DirectorTickableItem>> items;
    for (int i = 0; i < TimelineCount; ++i) {
        Engine::GameObject& character = wolf->Instantiate();
        Engine::Transform* attack = character.GetTransform().Find("Timelines/atk_m1");
        auto* director = attack ? attack->GetGameObject().GetComponent<Engine::Director>() : nullptr;
        if (!director) {
            state.SkipWithError("the character has no attack timeline");
            return;
        }
        director->SetWrapMode(Engine::DirectorWrapMode::Loop);
        items.push_back(std::make_unique<Game::DirectorTickableItem>(Engine::Ref<Engine::Director>(director), 1.0f,
                                                                     false, nullptr, "bench"));
        group.Add(*items.back());
    }
    // A lap of the attack first, so every clip kind has started once and the steady state is measured.
    for (int i = 0; i < 120; ++i) group.SimpleTick(Tick);
    const long long before = Bench::allocations.load();
    for (auto _ : state) group.SimpleTick(Tick);
    state.counters["allocs_per_tick"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
    int playing = 0;
    for (const auto& item : items)
        if (Engine::Director* director = item->PlayableDirector(); director && director->IsPlaying()) ++playing;
    state.counters["playing"] = playing;
}
BENCHMARK(BM_TwoHundredCharacterTimelinesOnWorldPerTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
