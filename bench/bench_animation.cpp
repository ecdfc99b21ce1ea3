// The presentation's per-frame costs: many directors driven by a tick group, the timeline one battle shot builds,
// plays and tears down (with the heap allocations it makes, counted by this program's operator new), and many
// animators sampling their clips.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

#include "CountingAllocator.h"
#include "CountingTimeline.h"

namespace {

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-animation";
    return settings;
}

// 200 directors of 5 tracks x 10 clips, looping, driven by one tick group at 60 ticks a second.
void BM_200DirectorsOneTick(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Game::TickableManager::Group group(1);
    const auto timeline = Bench::CountingTimeline(5, 10);
    const auto items = Bench::LoopingDirectors(group, timeline, 200);
    group.SimpleTick(1.0f / 60.0f); // starts them
    const long long before = Bench::allocations.load();
    for (auto _ : state) group.SimpleTick(1.0f / 60.0f);
    state.counters["allocs_per_tick"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["clip_callbacks_per_tick"] = 200.0 * 5.0 * 10.0 * (1.0 / 60.0 / 0.2) + 200.0 * 5.0;
}
BENCHMARK(BM_200DirectorsOneTick)->Unit(benchmark::kMicrosecond);

// The timeline one shot builds at run time: three tracks and five clips (two animation clips, two clips of
// game work, a 0.1 s marker), played to its end at 60 frames a second, then torn down.
void BM_ShotTimelineBuildPlayTearDown(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(0.5f);
    clip->AddCurve("", Engine::AnimatedProperty::LocalPositionX, Engine::AnimationCurve::Linear(0, 0, 0.5f, 2));
    Engine::GameObject* shooter = Engine::GameObject::Create("Shooter");
    auto* animator = shooter->AddComponent<Engine::Animator>();
    Engine::GameObject* object = Engine::GameObject::Create("Shot");
    object->SetActive(false);
    auto* director = object->AddComponent<Engine::Director>();
    director->SetPlayOnAwake(false);
    director->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    object->SetActive(true);
    const long long before = Bench::allocations.load();
    for (auto _ : state) {
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        auto& body = timeline->CreateTrack<Engine::AnimationTrack>("Body");
        body.CreateClip(clip);
        body.CreateClip(clip);
        auto& work = timeline->CreateTrack<Bench::CountingTrack>("Work");
        work.CreateDefaultClip().SetDuration(0.4);
        work.CreateDefaultClip().SetDuration(0.5);
        auto& marker = timeline->CreateTrack<Bench::CountingTrack>("Marker");
        Engine::TimelineClip& last = marker.CreateDefaultClip();
        last.SetDuration(0.1);
        last.SetStart(timeline->Duration() - 0.1);
        director->SetTimeline(std::move(timeline));
        director->SetGenericBinding(body, animator);
        director->Play();
        director->Evaluate();
        while (director->IsPlaying()) director->Advance(1.0f / 60.0f);
        director->SetTimeline(nullptr);
    }
    state.counters["allocs_per_shot"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShotTimelineBuildPlayTearDown)->Unit(benchmark::kMicrosecond);

// 100 animators, each looping a state whose clip has three curves, updated as one frame does.
void BM_100AnimatorsThreeCurvesOneFrame(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(1.0f);
    clip->SetLooping(true);
    clip->AddCurve("", Engine::AnimatedProperty::LocalPositionY, Engine::AnimationCurve::EaseInOut(0, 0, 1, 0.5f));
    clip->AddCurve("", Engine::AnimatedProperty::LocalScaleX, Engine::AnimationCurve::Linear(0, 1, 1, 1.2f));
    clip->AddCurve("Head", Engine::AnimatedProperty::LocalRotationY, Engine::AnimationCurve::Linear(0, 0, 1, 90));
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    controller->AddState(layer, "idle", clip, true);
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Character");
        Engine::GameObject::Create("Head", object->GetTransform());
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        animator->Update(0.01f * static_cast<float>(i));
        animators.push_back(animator);
    }
    const long long before = Bench::allocations.load();
    for (auto _ : state)
        for (Engine::Animator* animator : animators) animator->Update(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_100AnimatorsThreeCurvesOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
