/*
 * Checks how timelines come into being, in memory, by cloning and from JSON, and how a director
 * turns one into a graph. The fixture registers a recording track kind whose clip assets write to
 * a shared trace, so the JSON tests can use it by name and the in-memory tests can point their
 * tracks at the same trace. The trace collects lines from the moment a clip is added, so a test
 * that wants playback lines alone clears it first. Expected durations and starts follow from where
 * clips end on their track.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TrackKinds.h"
#include "Support/EngineTestSupport.h"
#include "Support/TimelineRecording.h"

using Engine::ClipExtrapolation;
using Engine::TimelineAsset;
using Engine::TimelineClip;
using ::testing::ElementsAre;
using TestSupport::RecordingClipAsset;
using TestSupport::RecordingTrack;

namespace {

// The members are shared by the tests of both anonymous namespace blocks below; each test gets a
// fresh fixture and so an empty trace.
class TimelineContentTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next statement already uses the runtime's
        // track registry.
        RuntimeTest::SetUp();
        // The factory captures the fixture and hands out the address of its trace, so assets read
        // through this kind must not record after the fixture is gone.
        runtime->Animation().Tracks().Register<RecordingTrack>("Recording", [this](const Engine::ComponentSettings& s) {
            return std::make_shared<RecordingClipAsset>(&trace, s.String("tag"));
        });
    }
    // Parses the text and reads it with the runtime's own registry. The resource name given here
    // is the start of the path in reading errors, as in "Timelines/Test.tracks[0].type", so the
    // expected messages below depend on it.
    std::shared_ptr<TimelineAsset> Read(const char* json)
    {
        return TimelineAsset::Read(nlohmann::json::parse(json), "Timelines/Test", runtime->Animation().Tracks());
    }

    TestSupport::TimelineTrace trace;
};

TEST_F(TimelineContentTest, ClipsMadeInMemoryFollowTheTrackAndTheTrackHearsOfThem)
{
    TimelineAsset timeline;
    auto& track = timeline.CreateTrack<RecordingTrack>("Calls");
    track.trace = &trace;
    // The last argument of Add is the end time, not the length. The default clip made next starts
    // where this one ends, at 0.5.
    TimelineClip& first = track.Add("a", 0, 0.5);
    TimelineClip& second = track.CreateDefaultClip();
    EXPECT_EQ(second.Start(), 0.5);
    EXPECT_EQ(second.ParentTrack(), &track);
    EXPECT_THAT(trace, ElementsAre("Calls.ClipCreated(RecordingClip, on track: yes)",
                                   "Calls.ClipCreated(RecordingClip, on track: yes)"));

    // An animation clip lasts the animation's length and is named after it.
    auto animation = std::make_shared<Engine::AnimationClip>();
    animation->SetName("atk");
    animation->SetLength(0.75f);
    auto& body = timeline.CreateTrack<Engine::AnimationTrack>("Body");
    TimelineClip& attack = body.CreateClip(animation);
    EXPECT_EQ(attack.Duration(), 0.75);
    EXPECT_EQ(attack.DisplayName(), "atk");
    EXPECT_EQ(body.CreateDefaultClip().Duration(), TimelineClip::defaultDuration); // no animation yet
    // The longest track decides. Body holds [0, 0.75] and a default clip of length 1 after it,
    // which ends at 1.75; Calls ends earlier, at 1.5.
    EXPECT_EQ(timeline.Duration(), 1.75);

    first.SetEaseInDuration(0.2);
    first.SetTimeScale(2.0);
    // The weight rises linearly over the ease-in: 0.1 of 0.2 gives 0.5. At 0.4 the ease-in is over
    // and the weight is 1.
    EXPECT_FLOAT_EQ(first.WeightAt(0.1), 0.5f);
    EXPECT_FLOAT_EQ(first.WeightAt(0.4), 1.0f);
    // Local time is the time since the clip's start multiplied by its time scale: (0.3 - 0) * 2 =
    // 0.6.
    EXPECT_DOUBLE_EQ(first.LocalTimeAt(0.3), 0.6);
    EXPECT_EQ(first.PostExtrapolation(), ClipExtrapolation::None);
}

TEST_F(TimelineContentTest, ACopyIsDeepAndItsTracksKnowWhereTheyCameFrom)
{
    TimelineAsset timeline;
    timeline.SetName("Show");
    auto& track = timeline.CreateTrack<RecordingTrack>("Calls");
    track.Add("a", 0, 1).SetPostExtrapolation(ClipExtrapolation::Hold);
    auto& controls = timeline.CreateTrack<Engine::ControlTrack>("Controls");
    // The cast is unchecked and relies on a control track making control assets for its default
    // clips.
    auto* control = static_cast<Engine::ControlClipAsset*>(controls.CreateDefaultClip().Asset().get());
    control->sourceGameObject.exposedName = "birth";

    const auto copy = timeline.Clone();
    EXPECT_EQ(copy->Name(), "Show");
    ASSERT_EQ(copy->TrackCount(), 2u);
    Engine::TrackAsset& copied = *copy->GetOutputTracks()[0];
    EXPECT_EQ(copied.Kind(), "Recording");
    // The relation runs from the copy to its origin and not back. The next lines check that it
    // holds across two generations and does not extend to another track of the same timeline.
    EXPECT_TRUE(copied.IsCopyOf(track));
    EXPECT_TRUE(copy->Clone()->GetOutputTracks()[0]->IsCopyOf(track)); // through copies of copies
    EXPECT_FALSE(track.IsCopyOf(copied));
    EXPECT_FALSE(copy->GetOutputTracks()[1]->IsCopyOf(track));
    const TimelineClip& clip = *copied.Clips()[0];
    EXPECT_EQ(clip.PostExtrapolation(), ClipExtrapolation::Hold);
    EXPECT_EQ(clip.ParentTrack(), &copied);
    // Both the pointer and the instance id must differ: a copy sharing its asset with the original
    // would let a change to one show up in the other.
    EXPECT_NE(clip.Asset(), track.Clips()[0]->Asset());
    EXPECT_NE(clip.Asset()->InstanceId(), track.Clips()[0]->Asset()->InstanceId());
    auto* copiedControl = static_cast<Engine::ControlClipAsset*>(copy->GetOutputTracks()[1]->Clips()[0]->Asset().get());
    EXPECT_EQ(copiedControl->sourceGameObject.exposedName, "birth");

    // Changing the copy leaves the original as it was.
    static_cast<RecordingTrack&>(copied).Add("b", 1, 3);
    // The added clip spans [1, 3], so the copy now ends at 3. The original still ends at 1, where
    // both its recording clip and its default control clip end.
    EXPECT_EQ(copy->Duration(), 3.0);
    EXPECT_EQ(timeline.Duration(), 1.0);
}

TEST_F(TimelineContentTest, ContentTimelinesReadTheirTracksClipsAndTheKindsSettings)
{
    // Several settings are left out on purpose of the checks below: the lunge clip has no
    // duration, the recording track no name, one recording clip no duration and the other no
    // asset.
    const auto timeline = Read(R"({"name": "Shot", "tracks": [
        {"type": "Control", "name": "ControlTrack", "clips": [
            {"start": 0, "duration": 1, "name": "birth", "asset": {"source": {"exposed": "birth"}, "updateParticle": false}}]},
        {"type": "Animation", "name": "Body", "clips": [
            {"start": 0.5, "easeIn": 0.2, "timeScale": 2, "postExtrapolation": "hold",
             "asset": {"clip": {"name": "lunge", "length": 0.4}}}]},
        {"type": "Recording", "clips": [{"start": 2, "asset": {"tag": "r"}}, {"start": 3, "duration": 0.5}]}]})");
    EXPECT_EQ(timeline->Name(), "Shot");
    const auto tracks = timeline->GetOutputTracks();
    ASSERT_EQ(tracks.size(), 3u);
    const TimelineClip& birth = *tracks[0]->Clips()[0];
    EXPECT_EQ(birth.DisplayName(), "birth");
    auto* control = dynamic_cast<Engine::ControlClipAsset*>(birth.Asset().get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->sourceGameObject.exposedName, "birth");
    EXPECT_FALSE(control->updateParticle);
    const TimelineClip& lunge = *tracks[1]->Clips()[0];
    // The time scale of 2 does not shorten the clip: its duration is the animation's 0.4, not 0.2.
    // The values are compared as floats because 0.4 and 0.2 have no exact binary form.
    EXPECT_FLOAT_EQ(static_cast<float>(lunge.Duration()), 0.4f); // the animation's length
    EXPECT_FLOAT_EQ(static_cast<float>(lunge.EaseInDuration()), 0.2f);
    EXPECT_EQ(lunge.TimeScale(), 2.0);
    EXPECT_EQ(lunge.PostExtrapolation(), ClipExtrapolation::Hold);
    EXPECT_EQ(dynamic_cast<Engine::AnimationPlayableAsset*>(lunge.Asset().get())->clip->Name(), "lunge");
    // A track without a name in the content is called after its track type.
    EXPECT_EQ(tracks[2]->Name(), "RecordingTrack");
    EXPECT_EQ(static_cast<RecordingClipAsset*>(tracks[2]->Clips()[0]->Asset().get())->tag, "r");
    // This clip has no "asset" object, so its tag is the default one rather than an error.
    EXPECT_EQ(static_cast<RecordingClipAsset*>(tracks[2]->Clips()[1]->Asset().get())->tag, "default");
    // The last clip decides, 3 + 0.5. The one before it takes the default length of 1 and ends at
    // 3.
    EXPECT_EQ(timeline->Duration(), 3.5);
    EXPECT_TRUE(trace.empty()) << "content makes no clip-created calls";

    struct Case {
        const char* json;
        const char* message;
    };
    // Each text has one mistake, and the expected message names the place in the content where it
    // sits. The comparison looks for a part of the message, so some cases leave out the start of
    // the path.
    for (const Case& c : {
             Case{R"({"tracks": [{"type": "Shoot"}]})",
                  "Timelines/Test.tracks[0].type: no track kind is registered as 'Shoot'"},
             Case{R"({"tracks": [{"type": "Control", "clips": [{"duration": -1}]}]})",
                  "Timelines/Test.tracks[0].clips[0].duration: a duration is not negative"},
             Case{R"({"tracks": [{"type": "Control", "clips": [{"postExtrapolation": "bounce"}]}]})",
                  "clips[0].postExtrapolation: expected one of none, hold, loop, pingPong, continue"},
             Case{R"({"tracks": [{"type": "Control", "clips": [{"asset": {"source": {"exposed": "a"}, "x": 1}}]}]})",
                  "Timelines/Test.tracks[0].clips[0].asset: unknown setting \"x\""},
             Case{R"({"tracks": [{"type": "Control", "mute": true}]})",
                  "Timelines/Test.tracks[0]: unknown setting \"mute\""},
             Case{R"({"tracks": [{"type": "Animation", "clips": [{"asset": {"clip": "Animations/None"}}]}]})",
                  "there is no resource 'Animations/None.json'"},
         }) {
        try {
            Read(c.json);
            // Reached when the reading did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.json;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(TimelineContentTest, ADirectorBuildsTheGraphWhenItFirstPlaysAndTearsItDownWhenItStops)
{
    auto timeline = std::make_shared<TimelineAsset>();
    auto& calls = timeline->CreateTrack<RecordingTrack>("Calls");
    calls.trace = &trace;
    calls.Add("a", 0, 1);
    calls.Add("b", 1, 2);
    auto& more = timeline->CreateTrack<RecordingTrack>("More");
    more.trace = &trace;
    more.Add("c", 0, 3);
    more.CreateClip(std::make_shared<RecordingClipAsset>()); // an asset that makes no node
    // Adding clips has already written clip-created lines; they are dropped so that the next check
    // sees the building of the graph alone.
    trace.clear();

    Engine::GameObject* object = Engine::GameObject::Create("Owner");
    object->SetActive(false);
    auto* director = object->AddComponent<Engine::Director>();
    director->SetTimeline(timeline);
    EXPECT_EQ(director->Graph(), nullptr);
    // The owner is still inactive here; an explicit play builds the graph all the same.
    director->Play();
    // Per track its hook, then one node per clip, whose created callback comes inside its creation; then the
    // graph starts.
    EXPECT_THAT(trace, ElementsAre("Calls.Hook(Owner,2)", "a.Create", "a.Init(Owner)", "b.Create", "b.Init(Owner)",
                                   "More.Hook(Owner,2)", "c.Create", "c.Init(Owner)", "a.GraphStart", "b.GraphStart",
                                   "c.GraphStart"));
    ASSERT_NE(director->Graph(), nullptr);
    // There are four clips but three nodes. The hook of More still reports 2, since it counts
    // clips, while the asset without a node adds nothing to the graph.
    EXPECT_EQ(director->Graph()->NodeCount(), 3u);
    // Nodes are numbered by track and then by clip: a is 0, b is 1 and c is 2. Node 1 lasts 1.0
    // because b spans [1, 2].
    EXPECT_EQ(director->Graph()->GetNode(2)->Clip(), more.Clips()[0].get());
    EXPECT_DOUBLE_EQ(director->Graph()->GetNode(1)->Duration(), 1.0);
    trace.clear();
    director->Stop();
    // Every graph stop comes before the first destroy, so a behaviour hears its stop while the
    // others still exist. No pause is sent, because without an evaluation no clip had started to
    // play.
    EXPECT_THAT(trace, ElementsAre("a.GraphStop", "b.GraphStop", "c.GraphStop", "a.Destroy", "b.Destroy", "c.Destroy"));
    EXPECT_EQ(director->Graph(), nullptr);
}

} // namespace

namespace {

// Reads three control clips that differ in their "postPlayback" setting. The third leaves it out
// and must come out as Inactive, so content written without the setting keeps that behaviour; an
// unknown word is an error that names the clip and the setting.
TEST_F(TimelineContentTest, ControlClipsChooseWhatTheirSourceIsLeftAsAndKeepTodaysDefault)
{
    const auto timeline = Read(R"({"tracks": [{"type": "Control", "clips": [
        {"asset": {"source": {"exposed": "a"}, "postPlayback": "revert"}},
        {"asset": {"source": {"exposed": "b"}, "postPlayback": "active"}},
        {"asset": {"source": {"exposed": "c"}}}]}]})");
    const auto& clips = timeline->GetOutputTracks()[0]->Clips();
    const auto choice = [&](std::size_t i) {
        return static_cast<const Engine::ControlClipAsset&>(*clips[i]->Asset()).postPlayback;
    };
    EXPECT_EQ(choice(0), Engine::ControlPostPlayback::Revert);
    EXPECT_EQ(choice(1), Engine::ControlPostPlayback::Active);
    EXPECT_EQ(choice(2), Engine::ControlPostPlayback::Inactive);
    try {
        Read(R"({"tracks": [{"type": "Control", "clips": [{"asset": {"postPlayback": "keep"}}]}]})");
        ADD_FAILURE() << "an unknown choice is read";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("clips[0].asset.postPlayback: expected one of"), std::string::npos)
            << error.what();
    }
}

} // namespace
