/*
 * Checks how a clip's behaviour turns the director's graph callbacks into one start, some ticks
 * and one stop. Recording clips write what they are told into a trace, and the tests compare whole
 * traces, so order and count matter as much as content. A test builds a timeline, gives it to a
 * director, binds the track and only then plays or evaluates. The behaviour can be looked up only
 * after that step, which builds the graph. The last tests cover missing run arguments and one
 * timeline shared by two owners.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayablesFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace PlayablesTest;

namespace {

struct LifeCycleCase {
    const char* name;
    double duration;
    double timeScale;
    std::function<void(Engine::Director&)> drive;
    // Matched in order and length up to the moment `drive` returns; entries the teardown writes
    // later are not part of it.
    std::vector<std::string> expected;
};

class LifeCycleTest : public PlayablesFixture, public ::testing::WithParamInterface<LifeCycleCase> {
protected:
    // Outlives the runtime, whose teardown may still reach the behaviours.
    Trace trace;
};

// The clip lies at 0..duration of a timeline that goes on to 2 s, on a track bound to the owner.
TEST_P(LifeCycleTest, TheSequencersCallbacksBecomeOneStartTicksAndOneStop)
{
    const LifeCycleCase& c = GetParam();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    auto& track = timeline->CreateTrack<RecordingTrack>("Track");
    track.Add(trace, 0.0, c.duration, c.timeScale);
    // The filler keeps the graph running after the tested clip ends, so the clip's stop can be
    // told from the graph's. Its fresh asset replaces the one tied to the trace, which keeps its
    // own callbacks out of the expected lists.
    timeline->CreateTrack<RecordingTrack>("Filler").Add(trace, 0.0, 2.0).SetAsset(std::make_shared<RecordingClip>());
    Engine::Director& director = MakeDirector(timeline);
    director.SetGenericBinding(track, &director.GetGameObject());
    TestSupport::LogCapture log;
    director.Play();
    c.drive(director);
    EXPECT_THAT(trace, ElementsAreArray(c.expected));
}

// For cases that cross a 1 s clip in steps of 0.5 s: progress 0.50, then 1.00 together with the
// completion. graphStop and destroyed follow when the 2 s timeline runs out.
const std::vector<std::string> completedAtHalfAndEnd{"graphStart",     "start",     "tick@0.50", "tick@1.00",
                                                     "stop:completed", "graphStop", "destroyed"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LifeCycleTest,
    ::testing::Values(
        LifeCycleCase{"PlayedThrough", 1.0, 1.0, [](Engine::Director& d) { PlayablesFixture::Run(d, 2.0, 0.5f); },
                      completedAtHalfAndEnd},
        // The node's duration holds the time scale: half speed and double speed still complete at the end.
        LifeCycleCase{"HalfSpeed", 1.0, 0.5, [](Engine::Director& d) { PlayablesFixture::Run(d, 2.0, 0.5f); },
                      completedAtHalfAndEnd},
        LifeCycleCase{"DoubleSpeed", 1.0, 2.0, [](Engine::Director& d) { PlayablesFixture::Run(d, 2.0, 0.5f); },
                      completedAtHalfAndEnd},
        // A clip that lasts no time is at its end at once.
        LifeCycleCase{"ZeroLength",
                      0.0,
                      1.0,
                      [](Engine::Director& d) { PlayablesFixture::Run(d, 2.0, 0.5f); },
                      {"graphStart", "start", "tick@1.00", "stop:completed", "graphStop", "destroyed"}},
        LifeCycleCase{"JumpedOut",
                      1.0,
                      1.0,
                      [](Engine::Director& d) {
                          // 1.5 s is past the clip's end but short of the timeline's 2 s, and the
                          // zero advance processes that time without moving on. Jumping over the
                          // end is no completion: the last progress is ticked again and the stop
                          // is an interruption. The graph still runs when the case returns, hence
                          // no graphStop.
                          d.Advance(0.5f);
                          d.SetTime(1.5);
                          d.Advance(0.0f);
                      },
                      {"graphStart", "start", "tick@0.50", "tick@0.50", "stop:interrupted"}},
        // A director paused inside the clip stops nothing, and its resume starts nothing.
        LifeCycleCase{"PausedAndResumed",
                      1.0,
                      1.0,
                      [](Engine::Director& d) {
                          // The advances reach 0.50 and 0.75 of the 1 s clip. Each value appears
                          // twice because the pause and the stop repeat the last progress. Stop
                          // takes the graph down first, so the interruption comes after destroyed.
                          d.Advance(0.5f);
                          d.Pause();
                          d.Resume();
                          d.Advance(0.25f);
                          d.Stop();
                      },
                      {"graphStart", "start", "tick@0.50", "tick@0.50", "tick@0.75", "tick@0.75", "graphStop",
                       "destroyed", "stop:interrupted"}}),
    [](const ::testing::TestParamInfo<LifeCycleCase>& info) { return std::string(info.param.name); });

class BaseBehaviourTest : public PlayablesFixture {
protected:
    // What Build sets up. The clips go on writing into `trace`, so a Played must stay in place
    // from Build until the runtime is gone.
    struct Played {
        Trace trace;
        std::shared_ptr<Engine::TimelineAsset> timeline;
        Engine::Director* director = nullptr;
        Engine::TimelineClip* clip = nullptr;
    };
    // Outlive the runtime, whose teardown may still reach the behaviours.
    Played p;
    Trace trace;
    void Build(Played& played, double duration = 2.0)
    {
        played.timeline = std::make_shared<Engine::TimelineAsset>();
        auto& track = played.timeline->CreateTrack<RecordingTrack>("Track");
        played.clip = &track.Add(played.trace, 0.0, duration);
        played.director = &MakeDirector(played.timeline);
        played.director->SetGenericBinding(track, &played.director->GetGameObject());
    }
};

TEST_F(BaseBehaviourTest, ASecondProcessingOfOneFrameIsRefusedWithAWarning)
{
    Build(p);
    p.director->Play();
    p.director->Advance(0.5f);
    auto* behaviour = BehaviourOf<RecordingBehaviour>(*p.clip);
    ASSERT_NE(behaviour, nullptr);
    // Opened after the regular frame, so the warning can come only from the direct call below.
    TestSupport::LogCapture log;
    Engine::TimelineNode& node = *behaviour->Container()->CreatedPlayable;
    Engine::FrameData frame;
    frame.frameId = behaviour->LastFrameId();
    behaviour->ProcessFrame(node, frame, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "TryTick for old frame id, checkFrameId=true"));
    EXPECT_THAT(p.trace, ElementsAre("graphStart", "start", "tick@0.25"));
}

TEST_F(BaseBehaviourTest, SimulationStartsTicksAndEndsWithoutTheSequencer)
{
    Build(p);
    // Evaluate builds the graph without playing it: the behaviour exists, yet the trace has no
    // graphStart.
    p.director->Evaluate();
    auto* behaviour = BehaviourOf<RecordingBehaviour>(*p.clip);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->SimulateStart());
    EXPECT_FALSE(behaviour->SimulateStart());
    // The argument is progress: 0.5 of 2 s puts the node at 1.0 s, and the delta is 1.0 s because
    // the node came from 0. No director frame takes part, so the last frame id stays 0.
    behaviour->SimulateTick(0.5f);
    EXPECT_DOUBLE_EQ(behaviour->Container()->CreatedPlayable->Time(), 1.0);
    EXPECT_EQ(behaviour->LastFrameId(), 0u);
    EXPECT_FLOAT_EQ(behaviour->LastDeltaTime(), 1.0f);
    // Ending a simulation counts as a completion, even at half progress.
    behaviour->SimulateEnd();
    EXPECT_FALSE(behaviour->IsPlaying());
    EXPECT_THAT(p.trace, ElementsAre("start", "tick@0.50", "stop:completed"));
}

// The owner goes with its director: the clip is torn down and stops as interrupted, once.
TEST_F(BaseBehaviourTest, DestroyingTheOwnerStopsThePlayingClipAsInterrupted)
{
    Build(p);
    p.director->Play();
    p.director->Advance(0.5f);
    auto* behaviour = BehaviourOf<RecordingBehaviour>(*p.clip);
    ASSERT_NE(behaviour, nullptr);
    int stops = 0;
    auto watch = behaviour->BehaviourStopped().Subscribe(
        [&](Game::Playables::BehaviourCore&, const Game::Playables::StoppedEventArgs& e) {
            EXPECT_FALSE(e.IsCompleted);
            ++stops;
        });
    // The director and the behaviour must not be used after this; the checks read only the counter
    // and the trace, which the test owns.
    Engine::Object::DestroyImmediate(&p.director->GetGameObject());
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(p.trace, ElementsAre("graphStart", "start", "tick@0.25", "tick@0.25", "graphStop", "destroyed",
                                     "stop:interrupted"));
}

// A kind that needs run arguments gets no behaviour without them in play mode; the node made stays in the graph
// uninitialised and its teardown does nothing. Outside play mode it gets zeroed arguments.
TEST_F(BaseBehaviourTest, RunArgumentsMissingInPlayModeLeaveTheClipWithoutItsWork)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    Engine::TimelineClip& clip = timeline->CreateTrack<PointsTrack>("Points").CreateDefaultClip();
    Engine::Director& director = MakeDirector(timeline);
    TestSupport::LogCapture log;
    director.Play();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cannot CreatePlayable, stop, because not argsInited"));
    auto* asset = static_cast<PointsClip*>(clip.Asset().get());
    EXPECT_FALSE(asset->HasBehaviour());
    // The asset knows of no behaviour, so this one is reached through the graph's node, and before
    // Stop, since it is read again afterwards.
    const auto orphan = director.Graph()->GetNode(0)->GetBehaviour<PointsBehaviour>();
    ASSERT_NE(orphan, nullptr);
    EXPECT_FALSE(orphan->Inited());
    director.Advance(0.5f);
    EXPECT_FALSE(orphan->IsPlaying());
    EXPECT_EQ(orphan->LastFrameId(), 0u);
    int destroyedHeard = 0;
    auto heard = orphan->PlayableDestroyed().Subscribe([&](Game::Playables::BehaviourCore&) { ++destroyedHeard; });
    director.Stop();
    EXPECT_FALSE(orphan->IsPlaying());
    EXPECT_EQ(orphan->teardowns, 0);
    EXPECT_EQ(destroyedHeard, 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);

    // The next Play builds the graph anew and finds these arguments. To.x is 1 so that it differs
    // from the zeroed value checked at the end.
    Game::Playables::AnimationPlayerArgsComponent::Init(
        director,
        std::make_shared<Game::Playables::AnimationPlayerArgs>(nullptr, Game::Playables::GetActionByCallActionClipTag{},
                                                               Game::Playables::FromToArgs{{0, 0, 0}, {1, 0, 0}}));
    director.Play();
    ASSERT_TRUE(asset->HasBehaviour());
    EXPECT_FLOAT_EQ(static_cast<PointsBehaviour*>(asset->Behaviour())->Args().To.x, 1.0f);
    director.Stop();

    Engine::RuntimeSettings preview;
    preview.playMode = false;
    // The former director is not used past this point. The preview part works on a new one, with a
    // clone whose clip has to be found through the clone's own track.
    Remake(preview);
    auto again = timeline->Clone();
    Engine::Director& previewing = MakeDirector(again);
    previewing.Evaluate();
    auto* made = BehaviourOf<PointsBehaviour>(*again->GetOutputTracks()[0]->Clips()[0]);
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->Args().To.x, 0.0f);
}

// The same timeline on two owners: a behaviour per owner; `Behaviour` is the newest until it goes.
TEST_F(BaseBehaviourTest, TwoOwnersHaveABehaviourEachAndARebindingReachesTheLiveOnes)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    auto& track = timeline->CreateTrack<RecordingTrack>("Track");
    Engine::TimelineClip& clip = track.Add(trace, 0.0, 1.0);
    Engine::Director& first = MakeDirector(timeline, "First");
    Engine::Director& second = MakeDirector(timeline, "Second");
    first.Play();
    second.Play();
    auto* asset = static_cast<RecordingClip*>(clip.Asset().get());
    ASSERT_EQ(asset->BehavioursOf(first.GetGameObject()).size(), 1u);
    ASSERT_EQ(asset->BehavioursOf(second.GetGameObject()).size(), 1u);
    auto* secondBehaviour = asset->BehavioursOf(second.GetGameObject())[0];
    EXPECT_EQ(asset->Behaviour(), secondBehaviour);

    Engine::GameObject* target = Engine::GameObject::Create("Target");
    second.SetGenericBinding(track, target);
    // Init carries the changed binding to the behaviour already made for this director. The first
    // director was given no binding, so its behaviour must keep null.
    track.Init(&second);
    EXPECT_EQ(static_cast<RecordingBehaviour*>(secondBehaviour)->TrackBinding(), &target->GetTransform());
    EXPECT_EQ(static_cast<RecordingBehaviour*>(asset->BehavioursOf(first.GetGameObject())[0])->TrackBinding(), nullptr);

    // Stopping the older owner drops only its own behaviour, so the newest one stays in
    // `Behaviour`.
    first.Stop();
    EXPECT_TRUE(asset->BehavioursOf(first.GetGameObject()).empty());
    EXPECT_EQ(asset->Behaviour(), secondBehaviour);
    second.Stop();
    EXPECT_FALSE(asset->HasBehaviour());
}

} // namespace
