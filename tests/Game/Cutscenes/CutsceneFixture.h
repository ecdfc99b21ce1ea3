/*
 * Builds a cutscene on a manually updated director, moves time by hand and records the start and
 * stop events as text. A test adds its tracks to `timeline` and then calls `Build`, which creates
 * the objects, binds the lifecycle track and the tracks collected by `CallTrack`, and subscribes
 * to the events; after that the test runs the scene and passes time with `Tick` or `Run`. A call
 * track has to be made before `Build`, since that is where it gets its binding. `HeldServices`
 * lets a test decide when a comic or a conversation closes and whether a battle fails.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Playables/Clips/CallMethod.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace CutscenesTest {

using Game::Cutscenes::ObjectAnimationsBinding;
using Game::Cutscenes::SimpleCutsceneLogic::SimpleCutscene;
using Trace = std::vector<std::string>;

// A standard cutscene on its own object with a director (manual, not playing on awake) whose timeline holds the
// lifecycle track, one clip [0, `length`] bound to the cutscene, and whatever a test adds before `Build`.
class CutsceneFixture : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base goes first because the registrations are written into the runtime it sets up.
        RuntimeTest::SetUp();
        SetUpRegistrations();
    }
    void SetUpRegistrations()
    {
        Game::Playables::RegisterPlayables(*runtime);
        // Clips name their method as text, so the cutscene's calls must be registered before a
        // clip can reach one.
        SimpleCutscene::RegisterCalls(runtime->Calls());
        // With this group on manual, time passes for the cutscene only when a test calls `Tick`.
        Game::TickableManagerSingleton::Component().MoveGroupToManual(1);
        timeline = std::make_shared<Engine::TimelineAsset>();
        // The name is the cutscene's own constant, so the fixture and the cutscene agree on which
        // track is the lifecycle one.
        lifecycle = &timeline->CreateTrack<Game::Playables::CallMethodTrack>(
            std::string(Game::Cutscenes::CutsceneBase::LifecycleTrack));
    }
    void TearDown() override
    {
        // The services sit in a singleton that outlives the test, so null is installed to keep one
        // test's fake from reaching the next.
        Game::Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Install(nullptr);
        RuntimeTest::TearDown();
    }

    // A call-method clip on `track` calling `method` (with text arguments) when it starts.
    static Engine::TimelineClip& Call(Game::Playables::CallMethodTrack& track, double start, double duration,
                                      std::string method, std::vector<std::string> args = {})
    {
        auto asset = std::make_shared<Game::Playables::CallMethodClip>();
        asset->onStartedUse = true;
        asset->onStarted.methodName = std::move(method);
        // The text goes into the second member of each parameter and the first stays at its
        // default. Moving out of `args` is fine, as it is this function's own copy.
        for (auto& arg : args) asset->onStarted.methodParameters.push_back({{}, std::move(arg)});
        Engine::TimelineClip& clip = track.CreateClip(asset);
        clip.SetStart(start);
        clip.SetDuration(duration);
        return clip;
    }

    // Without `lifecycleClip` the lifecycle track stays empty (a timeline of fakes fast-forwarded by hand).
    SimpleCutscene& Build(double length = 4.0, bool lifecycleClip = true)
    {
        if (lifecycleClip) AddLifecycleClip(length);
        return BuildObject();
    }
    void AddLifecycleClip(double length)
    {
        auto asset = std::make_shared<Game::Playables::CallMethodClip>();
        // All three calls are switched on, so the cutscene hears of the clip's start, of its end
        // and of being cut short. A clip of length 2.0 therefore completes the run at 2.0.
        asset->onStartedUse = asset->onCompletedUse = asset->onInterruptedUse = true;
        asset->onStarted.methodName = "OnStarted";
        asset->onCompleted.methodName = "OnCompleted";
        asset->onInterrupted.methodName = "OnInterrupted";
        Engine::TimelineClip& clip = lifecycle->CreateClip(asset);
        clip.SetStart(0.0);
        clip.SetDuration(length);
    }
    SimpleCutscene& BuildObject()
    {
        object = Engine::GameObject::Create("Cutscene");
        // The object is inactive while its components are added and wired, and is switched on only
        // when the director, the container and the bindings are in place.
        object->SetActive(false);
        director = object->AddComponent<Engine::Director>();
        director->SetPlayOnAwake(false);
        director->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->SetTimeline(timeline);
        visuals = Engine::GameObject::Create("Visuals", object->GetTransform());
        // Hidden from the start, so that a test can see a run switch the visuals on.
        visuals->SetActive(false);
        stub = object->AddComponent<Game::Cutscenes::SimpleCutsceneLogic::RunArgsComponent>();
        cutscene = object->AddComponent<SimpleCutscene>();
        cutscene->mainPlayable = Engine::Ref<Engine::Director>(director);
        cutscene->visualContainer = Engine::Ref<Engine::Transform>(&visuals->GetTransform());
        director->SetGenericBinding(*lifecycle, cutscene);
        // `CallTrack` is called before the cutscene exists, so the tracks it collected can be
        // bound only here.
        for (auto& [track, bound] : callTracks) director->SetGenericBinding(*track, cutscene);
        object->SetActive(true);
        // Cleared before subscribing, so the trace holds only what this cutscene raises from here
        // on.
        events = {};
        started = cutscene->Started().Subscribe([this](Game::Cutscenes::ICutscene&) { events.push_back("Started"); });
        stopped = cutscene->Stopped().Subscribe(
            [this](Game::Cutscenes::ICutscene&, const Game::Cutscenes::StoppedEventArgs& e) {
                events.push_back(e.IsCompleted() ? "Stopped:completed" : "Stopped:interrupted");
            });
        return *cutscene;
    }

    // A call-method track bound to the cutscene once it is built.
    Game::Playables::CallMethodTrack& CallTrack(std::string name = "Calls")
    {
        auto& track = timeline->CreateTrack<Game::Playables::CallMethodTrack>(std::move(name));
        callTracks.push_back({&track, nullptr});
        return track;
    }

    // A character with its animations, for the run's bindings.
    static ObjectAnimationsBinding Character(std::string id, bool setParentOnCompleted = false)
    {
        Engine::GameObject* character = Engine::GameObject::Create(id);
        auto* animations = character->AddComponent<Game::Playables::ObjectAnimations>();
        // The id is moved out last, after it has served as the object's name.
        return {std::move(id), Engine::Ref<Game::Playables::ObjectAnimations>(animations), setParentOnCompleted};
    }
    // `parent` is the transform that flagged characters are put under when a run completes.
    static std::shared_ptr<Game::Cutscenes::SimpleCutsceneLogic::RunArgs>
    Args(std::vector<ObjectAnimationsBinding> bindings, Engine::Transform* parent = nullptr)
    {
        return std::make_shared<Game::Cutscenes::SimpleCutsceneLogic::RunArgs>(parent, std::move(bindings));
    }

    void Tick(float seconds) { Game::TickableManagerSingleton::Component().ManualUpdate(seconds); }
    // Ticks group 1 in steps of `step` for `seconds`.
    void Run(float seconds, float step = 0.1f)
    {
        // The margin keeps rounding in the summed floats from adding a step: `Run(0.5f)` is five
        // ticks of 0.1. A remainder is ticked as a whole step, so `Run(0.25f)` moves time by 0.3.
        for (float t = 0.0f; t + 1e-4f < seconds; t += step) Tick(step);
    }

    std::shared_ptr<Engine::TimelineAsset> timeline;
    Game::Playables::CallMethodTrack* lifecycle = nullptr;
    std::vector<std::pair<Game::Playables::CallMethodTrack*, void*>> callTracks;
    // This pointer and those to the other built objects are null until `Build` fills them, and the
    // fixture does not delete what they point at.
    Engine::GameObject* object = nullptr;
    Engine::GameObject* visuals = nullptr;
    Engine::Director* director = nullptr;
    Game::Cutscenes::SimpleCutsceneLogic::RunArgsComponent* stub = nullptr;
    SimpleCutscene* cutscene = nullptr;
    Trace events;
    Engine::Subscription started;
    Engine::Subscription stopped;
};

// Services that hold each wait until the test lets it go.
class HeldServices final : public Game::Cutscenes::SimpleCutsceneLogic::ICutsceneServices {
public:
    bool DisplayConversation(const std::string&, const std::string&,
                             const std::vector<Game::Playables::ObjectAnimations*>&, Callback onHidden) override
    {
        // The callback is kept even when the answer is false, so a test can tell whether the
        // cutscene went on by itself or because the wait was let go.
        held.push_back(std::move(onHidden));
        return showConversation;
    }
    bool RunComic(const std::string&, Callback onClosed) override
    {
        held.push_back(std::move(onClosed));
        return runComic;
    }
    Engine::Task<> StartBattle() override { return Battle(); }
    Engine::Task<> DoBattleTestMode(std::vector<ObjectAnimationsBinding>, std::vector<std::string>) override
    {
        return Battle();
    }

    // Kept in the order the waits began. Calling an entry does not remove it, so `held[1]` stays
    // the second wait after `held[0]` has been let go.
    std::vector<Callback> held;
    bool showConversation = true;
    bool runComic = true;
    bool failBattle = false;

private:
    Engine::Task<> Battle()
    {
        // Thrown inside a coroutine, the exception goes to the task's promise and not straight out
        // of the call, so it reaches the cutscene as a failed task.
        if (failBattle) throw std::runtime_error("no battle today");
        co_return;
    }
};

} // namespace CutscenesTest
