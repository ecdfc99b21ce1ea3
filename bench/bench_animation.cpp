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

namespace {

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-animation";
    return settings;
}

// What a typical game clip does per frame: reads its local time and keeps a little state.
class CountingBehaviour final : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(Engine::TimelineNode&, const Engine::FrameData&) override { ++plays; }
    void OnBehaviourPause(Engine::TimelineNode&, const Engine::FrameData&) override { ++pauses; }
    void ProcessFrame(Engine::TimelineNode& node, const Engine::FrameData& frame, Engine::Object*) override
    {
        last = node.Time() + static_cast<double>(frame.weight);
    }
    int plays = 0;
    int pauses = 0;
    double last = 0.0;
};

class CountingClip final : public Engine::ClipAsset {
public:
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<CountingClip>(*this); }
    Engine::TimelineNode* CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject&,
                                         const Engine::TimelineClip& clip) override
    {
        return graph.CreateNode(std::make_shared<CountingBehaviour>(), clip.Duration());
    }
};

class CountingTrack final : public Engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    std::string_view Kind() const override { return "Counting"; }

protected:
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override
    {
        return std::make_shared<CountingClip>();
    }
    std::string DefaultClipName() const override { return "CountingClip"; }
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override { return std::make_unique<CountingTrack>(Name()); }
};

// Tracks of clips one after another, each 0.2 s, the tracks shifted against each other so that clips keep
// entering and leaving.
std::shared_ptr<Engine::TimelineAsset> CountingTimeline(int tracks, int clips)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    for (int t = 0; t < tracks; ++t) {
        std::string name(1, 'T');
        name += std::to_string(t);
        auto& track = timeline->CreateTrack<CountingTrack>(std::move(name));
        for (int c = 0; c < clips; ++c) {
            Engine::TimelineClip& clip = track.CreateDefaultClip();
            clip.SetStart(0.05 * t + 0.2 * c);
            clip.SetDuration(0.2);
        }
    }
    return timeline;
}

// 200 directors of 5 tracks x 10 clips, looping, driven by one tick group at 60 ticks a second.
void BM_200DirectorsOneTick(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Game::TickableManager::Group group(1);
    const auto timeline = CountingTimeline(5, 10);
    std::vector<std::unique_ptr<Game::DirectorTickableItem>> items;
    for (int i = 0; i < 200; ++i) {
        auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
        director->SetTimeline(timeline);
        director->SetWrapMode(Engine::DirectorWrapMode::Loop);
        director->SetTime(0.01 * i);
        items.push_back(std::make_unique<Game::DirectorTickableItem>(director, 1.0f, false, nullptr, "bench"));
        group.Add(*items.back());
    }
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
        auto& work = timeline->CreateTrack<CountingTrack>("Work");
        work.CreateDefaultClip().SetDuration(0.4);
        work.CreateDefaultClip().SetDuration(0.5);
        auto& marker = timeline->CreateTrack<CountingTrack>("Marker");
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
