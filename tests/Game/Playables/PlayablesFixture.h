/*
 * Supplies timeline kinds whose only job is to be observed, and a fixture that builds directors
 * for them. A test owns a Trace and hands its address to a clip through RecordingTrack::Add; the
 * clip passes it to each behaviour it makes, which appends a line per life-cycle call. The Points
 * kind instead takes its arguments from the owner object and counts teardowns. Directors from
 * MakeDirector are in manual mode, so time moves when the test calls Run or Advance.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace PlayablesTest {

using Trace = std::vector<std::string>;

// A kind over the bases that writes its life-cycle: "start", "tick@0.50" (normalised time), "stop:completed" or
// "stop:interrupted", "graphStart", "graphStop", "destroyed".
class RecordingBehaviour final : public Game::Playables::BaseBehaviour<Engine::Transform, Game::Playables::NullClipData,
                                                                       Game::Playables::NullArgs> {
public:
    // Not owned, and null means nothing is written. The Trace has to outlive the behaviour,
    // because even teardown writes a line.
    Trace* trace = nullptr;

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override
    {
        // The base handlers run before the line is written, so the recorded kind keeps the normal
        // start and stop handling.
        BaseBehaviour::OnBehaviourStarted(node, frame);
        Write("start");
    }
    // The frame comes as a pointer and is handed on without being read here.
    void OnBehaviourStopped(Engine::TimelineNode& node, const Game::Playables::StoppedEventArgs& e,
                            const Engine::FrameData* frame) override
    {
        BaseBehaviour::OnBehaviourStopped(node, e, frame);
        Write(e.IsCompleted ? "stop:completed" : "stop:interrupted");
    }
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData&) override
    {
        Write(fmt::format("tick@{:.2f}", GetNormalizedPassedTime(node)));
    }
    void OnGraphStartInternal(Engine::TimelineNode&) override { Write("graphStart"); }
    void OnGraphStopInternal(Engine::TimelineNode&) override { Write("graphStop"); }
    void OnPlayableDestroyInternal(Engine::TimelineNode&) override { Write("destroyed"); }

private:
    void Write(std::string line)
    {
        if (trace) trace->push_back(std::move(line));
    }
};

class RecordingClip final : public Game::Playables::BaseClip<Engine::Transform, Game::Playables::NullClipData,
                                                             RecordingBehaviour, Game::Playables::NullArgs> {
public:
    RecordingClip() { Watch(); }
    // The copy takes over the trace but subscribes afresh, because the callback captures `this`.
    // Sharing the original's subscription would leave the copy's behaviours without a trace.
    RecordingClip(const RecordingClip& other) : BaseClip(other), trace(other.trace) { Watch(); }

    Trace* trace = nullptr;
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<RecordingClip>(*this); }
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings&)
    {
        // Settings are ignored and the trace stays null, so a clip read from content records
        // nothing until a test sets its trace.
        return std::make_shared<RecordingClip>();
    }

protected:
    Game::Playables::NullClipData GetClipData(Engine::TimelineGraph&, Engine::GameObject&) override { return {}; }

private:
    // Every behaviour made writes to the clip's trace.
    void Watch()
    {
        // The trace is read when a behaviour is assigned, not when the clip subscribes. That is
        // why Add can set it after construction, and why changing it later does not reach a
        // behaviour already made. The static_cast holds because the base is instantiated with
        // RecordingBehaviour.
        watch = BehaviourFieldAssigned().Subscribe([this](ClipCore&, const Game::Playables::BaseClipEventArgs&) {
            static_cast<RecordingBehaviour*>(Behaviour())->trace = trace;
        });
    }
    // Kept in the clip because the callback uses the clip's `this`; the two must end together.
    Engine::Subscription watch;
};

class RecordingTrack final : public Game::Playables::BaseTrack<RecordingTrack, Engine::Transform, RecordingClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "Recording";

    // A recording clip from `start` lasting `duration`, writing to `trace`.
    Engine::TimelineClip& Add(Trace& trace, double start, double duration, double timeScale = 1.0)
    {
        // Held by its concrete type until the trace is set; CreateClip then gets a clip that is
        // ready to record.
        auto asset = std::make_shared<RecordingClip>();
        asset->trace = &trace;
        Engine::TimelineClip& clip = CreateClip(asset);
        clip.SetStart(start);
        clip.SetDuration(duration);
        clip.SetTimeScale(timeScale);
        return clip;
    }
};

// A kind that needs run arguments (the align kind's), to show the refusal without them.
class PointsBehaviour final
    : public Game::Playables::BaseBehaviour<Game::Playables::NullTrackBinding, Game::Playables::NullClipData,
                                            Game::Playables::FromToArgs> {
public:
    // A counter rather than a flag, so a second teardown of the same behaviour would show.
    int teardowns = 0;

protected:
    void OnPlayableDestroyInternal(Engine::TimelineNode&) override { ++teardowns; }
};
class PointsClip final
    : public Game::Playables::BaseClip<Game::Playables::NullTrackBinding, Game::Playables::NullClipData,
                                       PointsBehaviour, Game::Playables::FromToArgs> {
public:
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<PointsClip>(*this); }

protected:
    Game::Playables::NullClipData GetClipData(Engine::TimelineGraph&, Engine::GameObject&) override { return {}; }
    // Gives no value in two cases: the owner has no arguments component, or the component has no
    // FromTo set.
    std::optional<Game::Playables::FromToArgs> GetArgs(Engine::GameObject& owner) override
    {
        const auto* args = Game::Playables::AnimationPlayerArgsComponent::Of(owner);
        return args ? args->FromTo : std::nullopt;
    }
};
class PointsTrack final
    : public Game::Playables::BaseTrack<PointsTrack, Game::Playables::NullTrackBinding, PointsClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "Points";
};

// A runtime with the game's kinds registered, and directors stepped by hand.
class PlayablesFixture : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it provides the runtime that the kinds are registered
        // with.
        RuntimeTest::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
    }
    // Registration belongs to one runtime, so a replacement needs the kinds registered again
    // before any timeline can use them.
    void Remake(Engine::RuntimeSettings settings)
    {
        MakeRuntime(std::move(settings));
        Game::Playables::RegisterPlayables(*runtime);
    }

    // A director on its own object, manual, not playing on awake.
    Engine::Director& MakeDirector(std::shared_ptr<Engine::TimelineAsset> timeline, const char* name = "Owner")
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // Switched off while it is being set up, so that when the object becomes active the
        // director already has its manual mode, its timeline and play-on-awake turned off.
        object->SetActive(false);
        auto* director = object->AddComponent<Engine::Director>();
        director->SetPlayOnAwake(false);
        director->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->SetTimeline(std::move(timeline));
        object->SetActive(true);
        return *director;
    }

    // One track of `kind` named "T" with `clipsJson` (a JSON array of clips), bound to `bound`, and a call-action
    // clip keeping the timeline going for `length` seconds; read as content is, and playing.
    Engine::Director& PlayTrack(std::string_view kind, const std::string& clipsJson, Engine::Object* bound,
                                double length)
    {
        // Doubled braces are literal braces to fmt, and the three arguments are pasted in
        // unescaped, so clipsJson must be valid JSON by itself. The second track has one clip from
        // 0 to `length`: with a length of 2, the timeline lasts at least 2 seconds even if T's
        // clips end sooner.
        timeline = Engine::TimelineAsset::Read(
            nlohmann::json::parse(fmt::format(R"({{"kind": "timeline", "tracks": [{{"type": "{}", "name": "T",
                "clips": {}}}, {{"type": "CallAction", "clips": [{{"start": 0, "duration": {}}}]}}]}})",
                                              kind, clipsJson, length)),
            "Test", runtime->Animation().Tracks());
        Engine::Director& director = MakeDirector(timeline);
        // Index 0 is T because it is written first in the JSON. The binding is set before Play, so
        // the first evaluation already finds it.
        director.SetGenericBinding(*timeline->GetOutputTracks()[0], bound);
        director.Play();
        return director;
    }
    std::shared_ptr<Engine::TimelineAsset> timeline;

public:
    // Advances in steps of `step` until `seconds` have passed.
    static void Run(Engine::Director& director, double seconds, float step)
    {
        // The tolerance stops rounding in the sum from adding a step. One second in steps of 0.25
        // takes four advances; in steps of 0.3 it also takes four and ends at 1.2, so the last
        // step may overshoot. The step must be positive or the loop never ends.
        for (double t = 0.0; t + 1e-9 < seconds; t += step) director.Advance(step);
    }

protected:
    // The newest behaviour of the clip.
    template <class T>
    static T* BehaviourOf(const Engine::TimelineClip& clip)
    {
        // Gives null for an asset that is not a ClipCore, for a clip with no behaviour yet, and
        // for a behaviour of another type.
        auto* asset = dynamic_cast<Game::Playables::ClipCore*>(clip.Asset().get());
        return asset ? dynamic_cast<T*>(asset->Behaviour()) : nullptr;
    }
};

} // namespace PlayablesTest
