// A cutscene's fast-forward: 100 overlapping clips over a minute and a lifecycle clip over all of them,
// fast-forwarded to 60 s by hand (each clip started, ticked at least ten times and ended).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Playables/Base/PlayableTypes.h"

namespace {

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-cutscenes";
    return settings;
}

// Counts what it is asked, as a behaviour doing almost nothing would.
class CountingBehaviour final : public Game::Playables::IBaseBehaviour {
public:
    bool IsPlaying() const override { return false; }
    // Counts the start and reports success in one expression, since the raised count is above
    // zero. A clip that is started and ended once adds two to `calls`.
    bool SimulateStart() override { return ++calls > 0; }
    void SimulateTick(float normalizedTime) override { sum += normalizedTime; }
    void SimulateEnd() override { ++calls; }
    long calls = 0;
    double sum = 0.0;
};

// A clip fixed at construction, with its end computed as start + duration, so a start of 0.6 and a
// duration of 1.0 end at 1.6.
class Clip final : public Game::Playables::IBaseClip {
public:
    Clip(double start, double duration, const std::string& track) : start(start), duration(duration), track(track) {}
    double StartTime() const override { return start; }
    double EndTime() const override { return start + duration; }
    double ClipDuration() const override { return duration; }
    bool HasBehaviour() const override { return true; }
    Game::Playables::IBaseBehaviour* Behaviour() const override { return &behaviour; }
    const std::string& TrackName() const override { return track; }
    int InstanceID() const override { return 0; }

private:
    double start;
    double duration;
    // Held by reference, so the string must outlive the clip. `Track` passes its own name and also
    // owns its clips.
    const std::string& track;
    // Part of the clip itself, so the pointer from `Behaviour` is valid as long as the clip is. It
    // is mutable because that method is const but hands out a pointer through which the behaviour
    // can change.
    mutable CountingBehaviour behaviour;
};

// Plays two roles: the engine's timeline can own it as a track asset, and the game's playables can
// ask it for clips through `IBaseTrack`.
class Track final : public Engine::TrackAsset, public Game::Playables::IBaseTrack {
public:
    using TrackAsset::TrackAsset;
    void Add(double start, double duration) { clips.push_back(std::make_unique<Clip>(start, duration, Name())); }
    std::string_view Kind() const override { return "Counting"; }
    const std::string& TrackBindingId() const override { return bindingId; }
    // Builds a new list of plain pointers on each call, while the track keeps ownership. The clips
    // are allocated one by one, so adding more does not invalidate pointers handed out earlier.
    std::vector<Game::Playables::IBaseClip*> GetClips() const override
    {
        std::vector<Game::Playables::IBaseClip*> found;
        for (const auto& clip : clips) found.push_back(clip.get());
        return found;
    }
    void Init(Engine::Director*) override {}

protected:
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override { return nullptr; }
    std::string DefaultClipName() const override { return "Clip"; }
    // Carries over the name only; the copy starts without clips.
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override { return std::make_unique<Track>(Name()); }

private:
    std::string bindingId;
    std::vector<std::unique_ptr<Clip>> clips;
};

void BM_FastForwardOfAHundredClipsToSixtySeconds(benchmark::State& state)
{
    Engine::Runtime runtime(Settings());
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    // The timeline takes ownership and returns the base type. The cast back is valid because the
    // object passed in is a `Track`.
    auto& lifecycle = static_cast<Track&>(timeline->AddTrack(std::make_unique<Track>("Lifecycle Track")));
    lifecycle.Add(0.0, 100.0);
    auto& moves = static_cast<Track&>(timeline->AddTrack(std::make_unique<Track>("Moves")));
    // Clips start 0.6 s apart and last 1 s, so neighbours overlap by 0.4 s. The last one starts at
    // 59.4 s, just before the 60 s mark, and ends at 60.4 s, well within the lifecycle clip.
    for (int i = 0; i < 100; ++i) moves.Add(0.6 * i, 1.0);
    Engine::GameObject* object = Engine::GameObject::Create("Cutscene");
    // Kept inactive while it is put together, so that the components are activated only once the
    // timeline and the main playable are set.
    object->SetActive(false);
    auto* director = object->AddComponent<Engine::Director>();
    director->SetPlayOnAwake(false);
    director->SetTimeline(timeline);
    auto* cutscene = object->AddComponent<Game::Cutscenes::SimpleCutsceneLogic::SimpleCutscene>();
    cutscene->mainPlayable = Engine::Ref<Engine::Director>(director);
    object->SetActive(true);
    // One iteration is one whole fast-forward. No frames are stepped, so the call alone does the
    // work that is timed, on the same cutscene each time.
    for (auto _ : state) cutscene->Simulate(60.0);
}
BENCHMARK(BM_FastForwardOfAHundredClipsToSixtySeconds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
