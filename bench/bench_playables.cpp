// The game's clip kinds per frame: a 30-clip timeline of the general kinds driven by tick group 1, the build
// and teardown of a 10-clip timeline (with the heap allocations it makes, counted by this program's operator
// new), and the cost of the behaviour base against a bare sequencer behaviour doing the same work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

#include "CountingAllocator.h"
#include "CountingTimeline.h"

namespace {

// Gives every Runtime in these benchmarks the same data folder under the system's temporary
// directory. Only the path is set here; this function does not create the folder.
Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-playables";
    return settings;
}

// Each kind's track with `count` clips of `asset`, one after another over the 3 s lap, shifted by `offset`.
std::string Track(std::string_view kind, const char* asset, int count, double offset)
{
    // The text is built as JSON, so `asset` has to be a valid JSON value already: it is pasted in
    // unquoted and unescaped. A count of 0 gives a track with an empty clip list.
    std::string clips;
    // Each clip fills 80% of its slot, so neighbours on a track never overlap and there is a gap
    // in which the kind stops. With count 2 and offset 0.1 the clips start at 0.1 and 1.6 and last
    // 1.2 s, the last ending at 2.8. The 3.0 comes first in both formulas, which keeps the
    // division in floating point.
    for (int i = 0; i < count; ++i)
        clips += fmt::format(R"({}{{"start": {}, "duration": {}, "asset": {}}})", i ? "," : "",
                             offset + 3.0 * i / count, 3.0 / count * 0.8, asset);
    // The kind serves as both type and name. Doubled braces are fmt's escape for a literal brace;
    // the single pairs take the arguments.
    return fmt::format(R"({{"type": "{}", "name": "{}", "clips": [{}]}})", kind, kind, clips);
}

// The objects that Bind hands to the tracks. These are plain pointers that the struct does not
// delete, and one left null simply leaves its tracks unbound.
struct Stage {
    Engine::GameObject* cube = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Animator* animator = nullptr;
    Game::Playables::ObjectAnimations* character = nullptr;
    Engine::ParticleSystem* particles = nullptr;
    Engine::Director* nested = nullptr;
    Engine::GameObject* marker = nullptr;
};

Stage MakeStage(Engine::Runtime& runtime)
{
    Stage stage;
    stage.cube = Engine::GameObject::Create("Cube");
    stage.cube->AddComponent<Engine::ShapeRenderer>();
    stage.camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    stage.animator = Engine::GameObject::Create("Panel")->AddComponent<Engine::Animator>();
    // The controller has a single state, "slide", moving x from 0 to 1 over one second. The
    // Animator clips in ThirtyClips ask for that state by name, so the two strings have to stay
    // equal.
    stage.animator->SetController(Engine::AnimatorController::Read(
        nlohmann::json::parse(R"({"layers": [{"default": "slide", "states": [{"name": "slide", "clip": {"length":
            1, "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]}}]}]})"),
        "Bench/Panel", runtime.Animation()));
    stage.character = Engine::GameObject::Create("Hero")->AddComponent<Game::Playables::ObjectAnimations>();
    stage.particles = Engine::GameObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
    // With looping and play on awake off, the system does not run by itself and the track's clips
    // decide when it plays. A rate of 50 a second over 0.2 s is about 10 particles a run.
    stage.particles->Main().loop = false;
    stage.particles->Main().playOnAwake = false;
    stage.particles->Main().duration = 0.2f;
    stage.particles->Emission().rateOverTime = 50.0f;
    auto inner = std::make_shared<Engine::TimelineAsset>();
    // Five seconds outlasts the 1.2 s clips of the PlayableDirector track, so the nested timeline
    // does not reach its end inside a clip.
    inner->CreateTrack<Engine::ControlTrack>("Inner").CreateDefaultClip().SetDuration(5.0);
    stage.nested = Engine::GameObject::Create("Nested")->AddComponent<Engine::Director>();
    stage.nested->SetTimeline(inner);
    stage.marker = Engine::GameObject::Create("Marker");
    return stage;
}

// Chooses a scene object for each output track by the track's kind. The director must already have
// its timeline, because the tracks are taken from it; both callers call SetTimeline first.
void Bind(Engine::Director& director, const Stage& stage)
{
    for (Engine::TrackAsset* track : director.Timeline()->GetOutputTracks()) {
        const std::string_view kind = track->Kind();
        Engine::Object* bound = nullptr;
        if (kind == "ChangeTransform" || kind == "ObjectSpeech" || kind == "SetActive") bound = stage.cube;
        // Has to stay below the line above, which also matches SetActive: the later assignment
        // wins and the track gets the marker. The cube, which other tracks animate, is then not
        // the object being switched on and off.
        if (kind == "SetActive") bound = stage.marker;
        if (kind == "Camera") bound = stage.camera;
        if (kind == "Animator") bound = stage.animator;
        if (kind == "ObjectAnimations") bound = stage.character;
        if (kind == "ParticleSystem") bound = stage.particles;
        if (kind == "PlayableDirector") bound = stage.nested;
        if (kind == "ChangeMaterialProperty" || kind == "ReplaceMaterial")
            bound = stage.cube->GetComponent<Engine::ShapeRenderer>();
        // Kinds that match no test, such as CallAction and CallMethod, keep a null `bound` and get
        // no binding.
        if (bound) director.SetGenericBinding(*track, bound);
    }
}

// 30 clips of the general kinds over a 3 s lap (the call kinds call nothing, so the cost is the framework's).
std::shared_ptr<Engine::TimelineAsset> ThirtyClips(Engine::Runtime& runtime)
{
    // The counts add up to the 30 of the name: 3+2+4+3+2+2+2+3+2+3+2+2. A change to one needs an
    // opposite change to another, or results stop being comparable. The small offsets keep some
    // tracks from starting their clips on the same tick as the rest.
    const std::vector<std::string> tracks{
        Track("CallAction", "{}", 3, 0.0),
        Track("CallMethod", "{}", 2, 0.1),
        Track("ChangeTransform",
              R"({"position": {"use": true, "to": {"provider": "Value", "value": [1, 0, 0]}},
                  "rotation": {"use": true, "to": {"provider": "Value", "value": [0, 90, 0]}}})",
              4, 0.0),
        Track("Animator", R"({"actionType": "Play", "stateName": "slide"})", 3, 0.0),
        Track("ObjectAnimations", R"({"actionType": "Play", "animationName": "idle"})", 2, 0.2),
        Track("PlayableDirector", "{}", 2, 0.0),
        Track("ParticleSystem", "{}", 2, 0.1),
        Track("Camera", R"({"fov": {"use": true, "from": {"provider": "Self"}, "to": {"provider": "Value", "value":
            40}}})",
              3, 0.0),
        Track("ObjectSpeech", R"({"textType": "RawText", "text": "hi"})", 2, 0.0),
        Track("ChangeMaterialProperty", R"({"property": "Glow", "minValue": 0, "maxValue": 1, "revertable": true})", 3,
              0.0),
        Track("ReplaceMaterial", "{}", 2, 0.0),
        Track("SetActive", R"({"onStarted": "Activate", "onCompleted": "Deactivate"})", 2, 0.0)};
    std::string list;
    // The comma goes in front of every track but the first, since JSON allows no trailing comma.
    for (const std::string& track : tracks) list += (list.empty() ? "" : ",") + track;
    return Engine::TimelineAsset::Read(nlohmann::json::parse(R"({"kind": "timeline", "tracks": [)" + list + "]}"),
                                       "Bench", runtime.Animation().Tracks());
}

// One evaluation of the 30-clip timeline a tick, on tick group 1 at 60 ticks a second.
void BM_ThirtyClipsOfTheElevenKindsPerTick(benchmark::State& state)
{
    // Declared first and so destroyed last, after the group and the item that work on the stage's
    // objects.
    Engine::Runtime runtime(Settings());
    // Comes before any timeline is read, because the JSON refers to the game's track kinds only by
    // their names.
    Game::Playables::RegisterPlayables(runtime);
    const Stage stage = MakeStage(runtime);
    auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
    director->SetTimeline(ThirtyClips(runtime));
    director->SetWrapMode(Engine::DirectorWrapMode::Loop);
    Bind(*director, stage);
    Game::TickableManager::Group group(1);
    Game::DirectorTickableItem item(director, 1.0f, false, nullptr, "bench");
    group.Add(item);
    // One tick outside the measurement takes the cost of the first evaluation, so neither the time
    // nor the allocation count includes it.
    group.SimpleTick(1.0f / 60.0f);
    const long long before = Bench::allocations.load();
    // A 3 s lap is 180 ticks at this step, so a long run also passes through clip starts and
    // stops, and the results are averages over the whole lap rather than the cost of a quiet
    // frame.
    for (auto _ : state) group.SimpleTick(1.0f / 60.0f);
    // Both sides are cast to double because the average can be a fraction: 5 allocations in 10
    // ticks is 0.5, which integer division would turn into 0. The iteration count is complete only
    // after the loop.
    state.counters["allocs_per_tick"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThirtyClipsOfTheElevenKindsPerTick)->Unit(benchmark::kMicrosecond);

// A 10-clip timeline of the kinds: the graph built (track hooks, a behaviour per clip), started, and torn down.
void BM_TenClipTimelineBuildAndTeardown(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    Game::Playables::RegisterPlayables(runtime);
    const Stage stage = MakeStage(runtime);
    // The clips are 2+3+2+3 = 10. Parsing happens once, before the count is taken, so the loop
    // measures only the work on an asset that is already loaded.
    const auto timeline = Engine::TimelineAsset::Read(
        nlohmann::json::parse(
            R"({"kind": "timeline", "tracks": [)" + Track("CallAction", "{}", 2, 0.0) + "," +
            Track("ChangeTransform", R"({"scale": {"use": true}})", 3, 0.0) + "," +
            Track("Camera", R"({"fov": {"use": true, "from": {"provider": "Self"}, "to": {"provider": "Self"}}})", 2,
                  0.0) +
            "," + Track("SetActive", "{}", 3, 0.0) + "]}"),
        "Bench", runtime.Animation().Tracks());
    auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
    // Without play on awake and with manual time, the director is driven only by the Play and Stop
    // calls in the loop.
    director->SetPlayOnAwake(false);
    director->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    director->SetTimeline(timeline);
    Bind(*director, stage);
    const long long before = Bench::allocations.load();
    for (auto _ : state) {
        // Play and Stop form one iteration. The Stop is what makes the next Play build again
        // instead of meeting a director that is already playing.
        director->Play();
        director->Stop();
    }
    state.counters["allocs_per_build"] =
        static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenClipTimelineBuildAndTeardown)->Unit(benchmark::kMicrosecond);

// The same per-frame work as the counting kind of the animation benchmark: read the node's time, keep it.
class BasedBehaviour final
    : public Game::Playables::BaseBehaviour<Game::Playables::NullTrackBinding, Game::Playables::NullClipData,
                                            Game::Playables::NullArgs> {
public:
    int plays = 0;
    int pauses = 0;
    double last = 0.0;

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override
    {
        // The base version runs first, here and in OnBehaviourStopped, so its own work is part of
        // what is measured.
        BaseBehaviour::OnBehaviourStarted(node, frame);
        ++plays;
    }
    void OnBehaviourStopped(Engine::TimelineNode& node, const Game::Playables::StoppedEventArgs& e,
                            const Engine::FrameData* frame) override
    {
        // The frame arrives as a pointer here, not a reference, and is passed on without being
        // read, so a null needs no handling in this class.
        BaseBehaviour::OnBehaviourStopped(node, e, frame);
        ++pauses;
    }
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override
    {
        // Storing the sum in a member gives the read a lasting effect. Unlike the start and stop
        // hooks, this one does not call the base.
        last = node.Time() + static_cast<double>(frame.weight);
    }
};
class BasedClip final
    : public Game::Playables::BaseClip<Game::Playables::NullTrackBinding, Game::Playables::NullClipData, BasedBehaviour,
                                       Game::Playables::NullArgs> {
public:
    // Copies through the copy constructor, so a field added to this class is cloned without a
    // change here.
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<BasedClip>(*this); }

protected:
    Game::Playables::NullClipData GetClipData(Engine::TimelineGraph&, Engine::GameObject&) override { return {}; }
};
// Passes itself to its base as a template argument, and inherits the base's constructors rather
// than writing its own.
class BasedTrack final : public Game::Playables::BaseTrack<BasedTrack, Game::Playables::NullTrackBinding, BasedClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "Based";
};

// 5 tracks x 10 clips of 0.2 s, shifted (the animation benchmark's counting timeline); 50 directors a tick.
template <class TTrack>
void BaseOverhead(benchmark::State& state)
{
    // RegisterPlayables is not called: the timeline comes from the TTrack type and not from JSON
    // that names kinds. Everything but that type is the same for both benchmarks, so the
    // difference of their times is the price of the behaviour base.
    Engine::Runtime runtime(Settings());
    const auto timeline = Bench::CountingTimeline<TTrack>(5, 10);
    Game::TickableManager::Group group(1);
    // `items` is not read again, but what LoopingDirectors returns has to be held while the group
    // ticks. All 50 directors are given the same timeline asset.
    const auto items = Bench::LoopingDirectors(group, timeline, 50);
    group.SimpleTick(1.0f / 60.0f);
    for (auto _ : state) group.SimpleTick(1.0f / 60.0f);
}
void BM_50DirectorsBareBehaviour(benchmark::State& state)
{
    BaseOverhead<Bench::CountingTrack>(state);
}
void BM_50DirectorsBehaviourBase(benchmark::State& state)
{
    // Subtract the bare result and divide by 50 for the extra cost per director and tick.
    BaseOverhead<BasedTrack>(state);
}
BENCHMARK(BM_50DirectorsBareBehaviour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_50DirectorsBehaviourBase)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main. The BENCHMARK lines above register their functions during static initialisation,
// so they are known before main starts.
BENCHMARK_MAIN();
