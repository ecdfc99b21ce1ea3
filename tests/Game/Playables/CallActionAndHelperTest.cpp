/*
 * Tests clips that call back into code, and the helper that plays a director and tells how its
 * show ended. The clip tests let callbacks write into a trace and compare it after the director
 * has run. The helper tests put a helper next to a director, which then plays a copy of the
 * authored timeline with a short completion clip at its end. A run that gets to the end is
 * reported as completed, and one stopped before it as early.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Timeline/TrackKinds.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Helper/DirectorHelperDialogTimeline.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "PlayablesFixture.h"

using Game::Playables::AnimationPlayerArgs;
using Game::Playables::AnimationPlayerArgsComponent;
using Game::Playables::CallActionClip;
using Game::Playables::CallActionClipTag;
using Game::Playables::CallActionTrack;
using Game::Playables::PlayableDirectorHelper;
using ::testing::ElementsAre;
using namespace PlayablesTest;

namespace {

class CallActionTest : public PlayablesFixture {
protected:
    Trace trace;
};

TEST_F(CallActionTest, AClipMadeInCodeCallsItsStartThenItsCompletionOrItsStop)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    auto& track = timeline->CreateTrack<CallActionTrack>("Calls");
    // The callbacks are passed in the order start, stop, completion. Each run below ends in just
    // one of the last two.
    CallActionClip::Create(
        track, 1.0, [this] { trace.push_back("started"); }, [this] { trace.push_back("stopped"); },
        [this] { trace.push_back("completed"); });
    // Stretches the timeline to 2 s, so that 1.5 s lies past the tested clip but still inside the
    // timeline.
    timeline->CreateTrack<CallActionTrack>("Filler").CreateDefaultClip().SetDuration(2.0);
    Engine::Director& director = MakeDirector(timeline);
    director.Play();
    Run(director, 2.0, 0.5f);
    EXPECT_THAT(trace, ElementsAre("started", "completed"));

    trace.clear();
    // The same clip is played again, so the first run must not use up its callbacks. The jump from
    // 0.5 s to 1.5 s skips the clip's end, which calls the stop instead of the completion.
    director.Play();
    director.Advance(0.5f);
    director.SetTime(1.5);
    director.Advance(0.0f);
    EXPECT_THAT(trace, ElementsAre("started", "stopped"));
}

// The tag's action is asked for once per behaviour made, when the graph is built, and runs at the start.
TEST_F(CallActionTest, ATagsActionComesFromTheRunArgumentsOfTheDirectorsObject)
{
    const auto timeline = Engine::TimelineAsset::Read(
        nlohmann::json::parse(R"({"kind": "timeline", "tracks": [{"type": "CallAction", "clips": [
            {"start": 0, "duration": 1, "asset": {"tag": "AnimComplete"}},
            {"start": 1, "duration": 1, "asset": {"tag": "None"}}]}]})"),
        "Show", runtime->Animation().Tracks());
    Engine::Director& director = MakeDirector(timeline);
    // Without run arguments the clips play and call nothing.
    director.Play();
    Run(director, 2.0, 0.5f);
    EXPECT_TRUE(trace.empty());

    // Added between two runs: the arguments are looked for when Play builds the graph again, so
    // the same director now finds them.
    AnimationPlayerArgsComponent::Init(
        director, std::make_shared<AnimationPlayerArgs>(nullptr, [this](CallActionClipTag tag) {
            // Writes the tag's enum value: 10 for the first clip's AnimComplete, 0 for the second
            // clip's None.
            trace.push_back("asked " + std::to_string(static_cast<int>(tag)));
            // None gets an empty function, which the clip has to accept: the second clip starts at
            // 1 s and adds no entry.
            return tag == CallActionClipTag::AnimComplete ? std::function<void()>([this] { trace.push_back("run"); })
                                                          : std::function<void()>();
        }));
    director.Play();
    Run(director, 2.0, 0.5f);
    EXPECT_THAT(trace, ElementsAre("asked 10", "asked 0", "run"));
}

TEST_F(CallActionTest, RunArgumentsAreThoseOfTheDirectorsOwnObjectOnly)
{
    Engine::Director& director = MakeDirector(std::make_shared<Engine::TimelineAsset>());
    // Clearing an object that has no component is allowed and must not create one.
    AnimationPlayerArgsComponent::Clear(director);
    EXPECT_EQ(director.GetGameObject().GetComponent<AnimationPlayerArgsComponent>(), nullptr);
    // Null arguments still add the component, so having the component does not mean having
    // arguments; Of returns null here just as it does for an object without one.
    AnimationPlayerArgsComponent::Init(director, nullptr);
    auto* component = director.GetGameObject().GetComponent<AnimationPlayerArgsComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(AnimationPlayerArgsComponent::Of(director.GetGameObject()), nullptr);
    const auto first = std::make_shared<AnimationPlayerArgs>();
    const auto second = std::make_shared<AnimationPlayerArgs>();
    AnimationPlayerArgsComponent::Init(director, first);
    // A second Init replaces the arguments in the existing component. A second component would
    // leave two sets to choose from.
    AnimationPlayerArgsComponent::Init(director, second);
    EXPECT_EQ(director.GetGameObject().GetComponents<AnimationPlayerArgsComponent>().size(), 1u);
    EXPECT_EQ(AnimationPlayerArgsComponent::Of(director.GetGameObject()), second.get());
    EXPECT_FALSE(second->HasShootArgs());
    EXPECT_FALSE(second->FromTo.has_value());
    // The lookup does not climb to the parent, whose arguments are set at this point.
    Engine::GameObject* child = Engine::GameObject::Create("Child", director.GetTransform());
    EXPECT_EQ(AnimationPlayerArgsComponent::Of(*child), nullptr);
}

// Gives each test a helper whose events are written to the trace as played, stopped:completed or
// stopped:early.
class DirectorHelperTest : public PlayablesFixture {
protected:
    // A helper next to a director of one clip lasting `duration`.
    PlayableDirectorHelper& MakeHelper(double duration)
    {
        authored = std::make_shared<Engine::TimelineAsset>();
        // Set before the helper is added, because the copy takes its name from this one.
        authored->SetName("Show");
        authored->CreateTrack<CallActionTrack>("Track").CreateDefaultClip().SetDuration(duration);
        Engine::Director& director = MakeDirector(authored);
        // The director must already be on the object with its timeline: the helper works on that
        // director and gives it a copy to play.
        auto* helper = director.GetGameObject().AddComponent<PlayableDirectorHelper>();
        watch.push_back(helper->Stopped().Subscribe(
            [this](PlayableDirectorHelper&, const PlayableDirectorHelper::StoppedEventArgs& e) {
                trace.push_back(e.IsCompleted ? "stopped:completed" : "stopped:early");
            }));
        watch.push_back(helper->Played().Subscribe(
            [this](PlayableDirectorHelper&, const PlayableDirectorHelper::EventArgs&) { trace.push_back("played"); }));
        return *helper;
    }
    // The timeline of this director is the helper's copy, not `authored`.
    Engine::Director& DirectorOf(PlayableDirectorHelper& helper)
    {
        return *helper.GetGameObject().GetComponent<Engine::Director>();
    }

    // The timeline as it was before the helper, kept to check that it is left alone.
    std::shared_ptr<Engine::TimelineAsset> authored;
    std::vector<Engine::Subscription> watch;
    Trace trace;
};

TEST_F(DirectorHelperTest, TheDirectorPlaysACopyThatEndsWithTheCompletionClip)
{
    PlayableDirectorHelper& helper = MakeHelper(1.0);
    EXPECT_EQ(helper.State(), PlayableDirectorHelper::StateType::Paused);
    const auto& copy = DirectorOf(helper).Timeline();
    ASSERT_NE(copy, authored);
    EXPECT_EQ(copy->Name(), "Show (playmode)");
    // The completion track goes into the copy alone; the authored timeline keeps its single track.
    EXPECT_EQ(authored->TrackCount(), 1u);
    ASSERT_EQ(copy->TrackCount(), 2u);
    const auto* track = copy->GetOutputTracks()[1];
    EXPECT_EQ(track->Name(), "CallActionTrack (playmode)");
    // The completion clip lasts 0.1 s and is laid against the end, 1.0 - 0.1 = 0.9, so the
    // duration stays 1.0.
    EXPECT_NEAR(track->Clips()[0]->Start(), 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(copy->Duration(), 1.0);
}

TEST_F(DirectorHelperTest, ATimelineShorterThanTheCompletionClipLastsTheClip)
{
    // 0.05 - 0.1 would be a negative start, so the clip begins at 0 and its own 0.1 s become the
    // duration.
    PlayableDirectorHelper& helper = MakeHelper(0.05);
    EXPECT_NEAR(helper.Duration(), 0.1, 1e-6);
    EXPECT_DOUBLE_EQ(DirectorOf(helper).Timeline()->GetOutputTracks()[1]->Clips()[0]->Start(), 0.0);
}

// The state and the whole trace are compared after `drive` returns. As `drive` is a plain function
// pointer, its lambdas can't capture anything.
struct HelperCase {
    const char* name;
    void (*drive)(PlayableDirectorHelper&, Engine::Director&);
    PlayableDirectorHelper::StateType state;
    std::vector<std::string> expected;
};

class DirectorHelperStates : public DirectorHelperTest, public ::testing::WithParamInterface<HelperCase> {};

TEST_P(DirectorHelperStates, TheStopTellsWhetherTheTimelineRanToItsEnd)
{
    PlayableDirectorHelper& helper = MakeHelper(1.0);
    GetParam().drive(helper, DirectorOf(helper));
    EXPECT_EQ(helper.State(), GetParam().state);
    EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectorHelperStates,
    ::testing::Values(HelperCase{"ToItsEnd",
                                 [](PlayableDirectorHelper& h, Engine::Director& d) {
                                     h.Play();
                                     // Running 1.2 s leaves room past the 1 s end for rounding in
                                     // the 0.1 s steps.
                                     PlayablesFixture::Run(d, 1.2, 0.1f);
                                 },
                                 PlayableDirectorHelper::StateType::Completed,
                                 {"played", "stopped:completed"}},
                      HelperCase{"StoppedHalfway",
                                 [](PlayableDirectorHelper& h, Engine::Director& d) {
                                     h.Play();
                                     PlayablesFixture::Run(d, 0.5, 0.1f);
                                     h.Stop();
                                 },
                                 PlayableDirectorHelper::StateType::Stopped,
                                 {"played", "stopped:early"}},
                      HelperCase{"Paused",
                                 [](PlayableDirectorHelper& h, Engine::Director& d) {
                                     h.Play();
                                     d.Advance(0.5f);
                                     // The pause goes to the director, not through the helper,
                                     // whose state must follow all the same. A pause is not a
                                     // stop, so no stop is written.
                                     d.Pause();
                                 },
                                 PlayableDirectorHelper::StateType::Paused,
                                 {"played"}},
                      // Held at the end, the completion is forgotten by a pause; the stop that follows is an early one.
                      HelperCase{"CompletedThenPaused",
                                 [](PlayableDirectorHelper& h, Engine::Director& d) {
                                     // Hold keeps the director from stopping by itself at the end,
                                     // so no stopped:completed is written. The second played comes
                                     // from the resume.
                                     d.SetWrapMode(Engine::DirectorWrapMode::Hold);
                                     h.Play();
                                     PlayablesFixture::Run(d, 1.2, 0.1f);
                                     d.Pause();
                                     d.Resume();
                                     h.Stop();
                                 },
                                 PlayableDirectorHelper::StateType::Stopped,
                                 {"played", "played", "stopped:early"}}),
    [](const ::testing::TestParamInfo<HelperCase>& info) { return std::string(info.param.name); });

TEST_F(DirectorHelperTest, AHelperWithoutADirectorWarnsOnceAndDoesNothing)
{
    // Opened before the component is added, so the warning is counted whether adding or a later
    // call raises it.
    TestSupport::LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("Lonely");
    auto* helper = object->AddComponent<PlayableDirectorHelper>();
    helper->Play();
    helper->Stop();
    EXPECT_DOUBLE_EQ(helper->Duration(), 0.0);
    EXPECT_EQ(helper->State(), PlayableDirectorHelper::StateType::Unset);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

// The dialog base's hook: a show played by the helper, and its stop with whether it completed.
TEST_F(DirectorHelperTest, ADialogsTimelineHookPlaysTheHelperAndHearsItsStop)
{
    PlayableDirectorHelper& helper = MakeHelper(1.0);
    EXPECT_EQ(Game::Playables::DirectorHelperDialogTimeline::For(nullptr), nullptr);
    const auto hook = Game::Playables::DirectorHelperDialogTimeline::For(&helper);
    std::vector<bool> stops;
    // The hook reduces the helper's stop event to one bool, true here because 1.2 s runs past the
    // 1 s show.
    auto heard = hook->Stopped().Subscribe([&](bool completed) { stops.push_back(completed); });
    hook->Play();
    Run(DirectorOf(helper), 1.2, 0.1f);
    EXPECT_THAT(stops, ElementsAre(true));
}

} // namespace
