/*
 * Plays timelines through a Director and checks what reaches the bound objects, the clips and the
 * scene. Most tests build a timeline, give it to a director in manual mode, call Play and then
 * move it with Evaluate or Advance; the ones about game time and loaded scenes step whole frames
 * instead. Recording clips write their callbacks into one trace shared by the fixture, which is
 * how the order of play, pause and teardown is checked. Cloning, the reference table and settings
 * read from scene text are covered along the same way, with error logs captured where a setting
 * must be refused.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/TimelineRecording.h"

using Engine::Director;
using Engine::GameObject;
using Engine::TimelineAsset;
using ::testing::ElementsAre;
using TestSupport::RecordingClipAsset;
using TestSupport::RecordingTrack;

namespace {

// Builds directors that move by hand and tracks whose clips report into one trace, so callbacks
// from several tracks can be compared in a single order.
class DirectorFeaturesTest : public TestSupport::RuntimeTest {
protected:
    // The object stays inactive until the director is fully set up, so the component does not wake
    // with half its settings. With play on awake off and manual time, activating it starts
    // nothing; a test has to call Play.
    Director& MakeDirector(std::shared_ptr<TimelineAsset> timeline, const char* name = "Owner")
    {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* director = object->AddComponent<Director>();
        director->SetPlayOnAwake(false);
        director->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->SetTimeline(std::move(timeline));
        object->SetActive(true);
        return *director;
    }
    RecordingTrack& Track(TimelineAsset& timeline, const char* name)
    {
        auto& track = timeline.CreateTrack<RecordingTrack>(name);
        // The track keeps a plain pointer to the fixture's trace, so the track must not report
        // after the fixture is gone.
        track.trace = &trace;
        return track;
    }
    // Gives the behaviour made last for a clip, so it must be called after Play and again after
    // each new Play. The asset holds it weakly: once the graph has destroyed the behaviour the
    // result is null. The cast holds just for clips of a RecordingTrack.
    static std::shared_ptr<TestSupport::RecordingBehaviour> BehaviourOf(const Engine::TimelineClip& clip)
    {
        return static_cast<RecordingClipAsset&>(*clip.Asset()).behaviours.back().lock();
    }

    TestSupport::TimelineTrace trace;
};

TEST_F(DirectorFeaturesTest, BindingsReachTheClipsOfTheirTrackFollowCopiesAndClones)
{
    auto timeline = std::make_shared<TimelineAsset>();
    Track(*timeline, "Bound").Add("a", 0, 1);
    Track(*timeline, "Free").Add("b", 0, 1);
    Director& director = MakeDirector(timeline);
    // The target sits under the director's own object, so that cloning the director further down
    // copies the target too.
    GameObject* target = GameObject::Create("Target", director.GetTransform());
    director.SetGenericBinding(*timeline->GetOutputTracks()[0], target);
    director.Play();
    // Evaluate runs the clips at time 0 without moving the time; this is when the binding is
    // handed to them. The track without a binding hands over null.
    director.Evaluate();
    EXPECT_EQ(BehaviourOf(*timeline->GetOutputTracks()[0]->Clips()[0])->lastBinding, target);
    EXPECT_EQ(BehaviourOf(*timeline->GetOutputTracks()[1]->Clips()[0])->lastBinding, nullptr);

    // A copy of the timeline keeps the binding on its copy of the track; a track of another timeline is refused.
    const auto copy = timeline->Clone();
    director.SetTimeline(copy);
    EXPECT_EQ(director.GetGenericBinding(*copy->GetOutputTracks()[0]), target);
    // Bindings are looked up by track, and after the switch the old timeline's track no longer
    // belongs to this director.
    EXPECT_EQ(director.GetGenericBinding(*timeline->GetOutputTracks()[0]), nullptr);
    TestSupport::LogCapture log;
    director.SetGenericBinding(*timeline->GetOutputTracks()[1], target);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the track 'Free' is not on the timeline of 'Owner'"));

    // A clone binds its own copy of an object under the original.
    Director& clone = Engine::ObjectCloner::Clone(director);
    // The clone still plays the same timeline, so its binding is asked for with the same track,
    // yet the answer is another object: the copy whose parent is the clone.
    Engine::Object* cloned = clone.GetGenericBinding(*copy->GetOutputTracks()[0]);
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, target);
    EXPECT_EQ(static_cast<GameObject*>(cloned)->GetTransform().Parent(), &clone.GetTransform());
    EXPECT_EQ(clone.WrapMode(), director.WrapMode());
}

TEST_F(DirectorFeaturesTest, TheReferenceTableResolvesExposedNamesElseTheDefault)
{
    Director& director = MakeDirector(std::make_shared<TimelineAsset>());
    GameObject* fallback = GameObject::Create("Fallback");
    GameObject* named = GameObject::Create("Named");
    // A reference carries a name to look up in the director's table and a default for when the
    // table lacks that name.
    Engine::ExposedReference<GameObject> reference{"birth", fallback};
    EXPECT_EQ(director.Resolve(reference), fallback);
    director.SetReferenceValue("birth", named);
    EXPECT_EQ(director.Resolve(reference), named);
    // A name that is present with the wrong kind of object gives null and does not fall back to
    // the default; clearing the name brings the default back.
    director.SetReferenceValue("birth", named->AddComponent<Engine::CanvasGroup>());
    EXPECT_EQ(director.Resolve(reference), nullptr) << "the name is there, but not as an object";
    director.ClearReferenceValue("birth");
    EXPECT_EQ(director.Resolve(reference), fallback);
    // An empty name goes straight to the default.
    EXPECT_EQ(director.Resolve(Engine::ExposedReference<GameObject>{"", named}), named);
}

TEST_F(DirectorFeaturesTest, GameTimeDirectorsAdvanceByScaledTimeInTheAnimationPhaseUnlessDriven)
{
    auto timeline = std::make_shared<TimelineAsset>();
    Track(*timeline, "T").Add("a", 0, 10);
    Director& director = MakeDirector(timeline);
    director.SetTimeUpdateMode(Engine::DirectorUpdateMode::GameTime);
    director.Play();
    // At half speed a frame of 0.2 s moves the director by 0.1 s.
    Engine::Time::SetTimeScale(0.5f);
    Frame(0.2f);
    EXPECT_NEAR(director.Time(), 0.1, 1e-6);
    // While a parent drives it, the director leaves its time to that parent, so the next frame
    // must not add to it.
    director.AddParentDriver(); // a control clip drives it now
    Frame(0.2f);
    EXPECT_NEAR(director.Time(), 0.1, 1e-6);
    director.RemoveParentDriver();
    director.GetGameObject().SetActive(false); // inactive: the frames leave it alone
    Frame(0.2f);
    EXPECT_NEAR(director.Time(), 0.1, 1e-6);
    // Being inactive only held the time: the director goes on from 0.1 and reaches 0.2, neither
    // restarted nor caught up with the skipped frame.
    director.GetGameObject().SetActive(true);
    Frame(0.2f);
    EXPECT_NEAR(director.Time(), 0.2, 1e-6);
    // The scale is set by a static call and not on the director, so the test puts it back itself.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DirectorFeaturesTest, AStopOrADestructionFromInsideAClipEndsThatEvaluationAndComesInsideIt)
{
    auto timeline = std::make_shared<TimelineAsset>();
    Track(*timeline, "T1").Add("a", 0, 1);
    Track(*timeline, "T2").Add("b", 0, 1);
    Director& director = MakeDirector(timeline);
    auto stopped = director.Stopped().Subscribe([&](Director&) { trace.push_back("director.Stopped"); });
    director.Play();
    BehaviourOf(*timeline->GetOutputTracks()[0]->Clips()[0])->onNote = [&](const std::string& line) {
        if (line == "a.Play@0.00") {
            director.Stop();
            trace.push_back(director.IsPlaying() ? "still playing" : "not playing");
        }
    };
    // Drops the lines written by Play, so the expected list begins with the evaluation.
    trace.clear();
    // Stop returns inside the callback with IsPlaying already false, but the graph is torn down
    // only as the evaluation unwinds: "not playing" comes before the pause and destroy lines, and
    // the Stopped event still comes before Evaluate returns. Clip b gets no pause line because it
    // was never played, though its graph stop and destroy do come.
    director.Evaluate();
    trace.push_back("evaluated");
    // b is never played: the stop ends the evaluation at a's callback.
    EXPECT_THAT(trace, ElementsAre("a.Play@0.00", "not playing", "a.Pause@0.00,stopped", "a.GraphStop", "b.GraphStop",
                                   "a.Destroy", "b.Destroy", "director.Stopped", "evaluated"));

    // Destroyed from inside: the teardown comes when the evaluation unwinds, no stop event.
    director.Play();
    // The second Play made new behaviours, so the hook is set on the new one of b; the hook set
    // earlier on a went with the old play.
    BehaviourOf(*timeline->GetOutputTracks()[1]->Clips()[0])->onNote = [&](const std::string& line) {
        // By the time b is processed both clips are playing, so this time both are paused in the
        // teardown.
        if (line == "b.Process@0.00") Engine::Object::DestroyImmediate(&director.GetGameObject());
    };
    trace.clear();
    director.Evaluate();
    EXPECT_THAT(trace,
                ElementsAre("a.Play@0.00", "a.Process@0.00", "b.Play@0.00", "b.Process@0.00", "a.Pause@0.00,stopped",
                            "b.Pause@0.00,stopped", "a.GraphStop", "b.GraphStop", "a.Destroy", "b.Destroy"));
}

TEST_F(DirectorFeaturesTest, AnAnimationTrackPlaysItsClipOnTheBoundAnimatorBlendingItIn)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(1.0f);
    // A straight line from 0 to 10 over one second, so x is ten times the clip's time.
    clip->AddCurve("", Engine::AnimatedProperty::LocalPositionX, Engine::AnimationCurve::Linear(0, 0, 1, 10));
    auto timeline = std::make_shared<TimelineAsset>();
    auto& body = timeline->CreateTrack<Engine::AnimationTrack>("Body");
    // The weight climbs from 0 to 1 over the first half second of the clip.
    body.CreateClip(clip).SetEaseInDuration(0.5);
    Director& director = MakeDirector(timeline);
    GameObject* model = GameObject::Create("Model");
    model->GetTransform().SetLocalPosition({4, 0, 0});
    auto* animator = model->AddComponent<Engine::Animator>();
    director.SetGenericBinding(body, animator);

    director.Play();
    director.Advance(0.25f);
    // From the pose it had (x 4) to the clip's (2.5) by the weight 0.5.
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().x, 3.25f);
    EXPECT_TRUE(animator->IsDriven());
    // At 0.75 s the ease in is over, so the clip's value of 7.5 stands alone and the starting x of
    // 4 no longer counts.
    director.Advance(0.5f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().x, 7.5f);
    // The time would be 1.25, past the one second of the clip; x must still land on the clip's
    // last value of 10 before the director stops, instead of staying at 7.5.
    director.Advance(0.5f); // the end: the end pose, then the animator is let go
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().x, 10.0f);
    EXPECT_FALSE(animator->IsDriven());
    EXPECT_FALSE(director.IsPlaying());
}

// Whoever asks a driven animator where it stands hears the clip the track plays and how far into it the track is,
// on its first layer even without a controller; once let go it reports its own (here: none).
TEST_F(DirectorFeaturesTest, ADrivenAnimatorReportsTheTracksClipAndTime)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName("wave");
    clip->SetLength(2.0f);
    clip->AddCurve("", Engine::AnimatedProperty::LocalPositionX, Engine::AnimationCurve::Linear(0, 0, 2, 10));
    auto timeline = std::make_shared<TimelineAsset>();
    auto& body = timeline->CreateTrack<Engine::AnimationTrack>("Body");
    // The clip begins one second into the timeline, so time on the track and time in the clip
    // differ by 1.
    body.CreateClip(clip).SetStart(1.0);
    Director& director = MakeDirector(timeline);
    auto* animator = GameObject::Create("Model")->AddComponent<Engine::Animator>();
    director.SetGenericBinding(body, animator);

    director.Play();
    // At 1.5 s the clip is 0.5 s in, and 0.5 of its 2 s length is a normalized time of 0.25. The
    // next step, to 2.5 s, gives 1.5 / 2 = 0.75.
    director.Advance(1.5f);
    Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.name, "wave");
    EXPECT_EQ(state.nameHash, Engine::Animator::StringToHash("wave"));
    EXPECT_FLOAT_EQ(state.length, 2.0f);
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.25f);
    // Only layer 0 stands for the track's clip. Another index, a negative one included, gives an
    // empty state.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(-1).name, "");
    director.Advance(1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // The time passes 3 s, where the clip and with it the timeline end, so the animator is
    // released.
    director.Advance(1.0f);
    EXPECT_FALSE(animator->IsDriven());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "");
}

TEST_F(DirectorFeaturesTest, AScenesDirectorReadsItsTimelineBindingsReferencesAndModes)
{
    // The bindings are keyed by track name and the references by exposed name. A binding that
    // names a component is bound to that component, not to the object carrying it.
    runtime->Scenes().RegisterDescription("Show", Engine::SceneDescription::ParseText(R"({"objects": [
        {"name": "Badge", "components": ["Animator", "CanvasGroup"],
         "children": [{"name": "Icon", "components": ["RectTransform", "Image"]}]},
        {"name": "Light", "active": false},
        {"name": "Show", "components": [{"type": "Director", "settings": {
            "timeline": {"asset": "Timelines/Show"}, "wrapMode": "hold",
            "bindings": {"Body": {"ref": "/Badge", "component": "Animator"}},
            "references": {"light": {"ref": "/Light"}}}}]}]})"));
    ASSERT_NE(runtime->Scenes().LoadScene("Show"), nullptr);
    auto* director = GameObject::Find("Show")->GetComponent<Director>();
    GameObject* light = nullptr;
    // Light starts inactive; going through the root objects finds it whatever its active state.
    for (GameObject* root : GameObject::Find("Show")->GetScene()->GetRootGameObjects())
        if (root->Name() == "Light") light = root;
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(director->IsPlaying()); // plays on awake, in game time
    EXPECT_EQ(director->WrapMode(), Engine::DirectorWrapMode::Hold);
    // The frames add up to 0.125, 0.375, 0.625 and 0.875 s. Each check below belongs to one of
    // these times, so changing one step shifts all the later ones.
    Frame(0.125f);
    EXPECT_FLOAT_EQ(GameObject::Find("Badge/Icon")->GetComponent<Engine::Image>()->GetColor().a, 0.5f);
    EXPECT_FALSE(light->ActiveSelf());
    Frame(0.25f); // inside the control clip: its source is active
    EXPECT_TRUE(light->ActiveSelf());
    Frame(0.25f); // the clip's end event sets the group's alpha; the control clip is still on
    EXPECT_FLOAT_EQ(GameObject::Find("Badge")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.25f);
    Frame(0.25f);
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_TRUE(director->IsPlaying()) << "hold";

    runtime->Scenes().RegisterDescription("Broken", Engine::SceneDescription::ParseText(R"({"objects": [
        {"name": "Show", "components": [{"type": "Director", "settings": {
            "timeline": {"asset": "Timelines/Show"}, "bindings": {"Legs": {"ref": "."}}}}]}]})"));
    // The capture has to exist before the scene is loaded, since the error is logged while the
    // settings are read.
    TestSupport::LogCapture log;
    runtime->Scenes().LoadScene("Broken");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "settings.bindings.Legs: the timeline has no track 'Legs'"));
}

// Clip assets name materials as they name objects: the table holds asset entries too, read from a scene's
// references as {"asset": PATH}; a name the table lacks resolves to the reference's default, and so do copies.
TEST_F(DirectorFeaturesTest, TheReferenceTableHoldsAssetsByNameBesideObjects)
{
    auto flash = std::make_shared<Engine::Material>();
    // The material is registered under its path before the scene is loaded, as the scene's
    // references name it by that path.
    runtime->Assets().Add("Materials/Flash", flash);
    runtime->Scenes().RegisterDescription("Refs", Engine::SceneDescription::ParseText(R"({"objects": [
        {"name": "Show", "components": [{"type": "Director", "settings": {"playOnAwake": false,
            "references": {"flash": {"asset": "Materials/Flash"}, "self": {"ref": "."}}}}]}]})"));
    ASSERT_NE(runtime->Scenes().LoadScene("Refs"), nullptr);
    auto* director = GameObject::Find("Show")->GetComponent<Director>();
    auto fallback = std::make_shared<Engine::Material>();
    // Shared pointers are compared, so it must be the very material that was registered; an equal
    // one would fail.
    EXPECT_EQ(director->Resolve(Engine::ExposedAssetReference<Engine::Material>{"flash", fallback}), flash);
    EXPECT_EQ(director->Resolve(Engine::ExposedAssetReference<Engine::Material>{"other", fallback}), fallback);
    EXPECT_EQ(director->Resolve(Engine::ExposedAssetReference<Engine::Material>{"", fallback}), fallback);
    bool found = false;
    EXPECT_EQ(director->GetReferenceValue("self", found), &director->GetGameObject());
    EXPECT_TRUE(found);
    // Objects and assets are looked up apart: "self" names an object, so asking for an asset of
    // that name finds nothing. The flag was true from the call before, so the lookup has to write
    // false itself.
    director->GetReferenceAsset("self", found);
    EXPECT_FALSE(found);

    GameObject* copy = &Engine::ObjectCloner::Clone(director->GetGameObject());
    // The default is null here, so the material can only come from the table the copy took over.
    EXPECT_EQ(
        copy->GetComponent<Director>()->Resolve(Engine::ExposedAssetReference<Engine::Material>{"flash", nullptr}),
        flash);
    // Clearing the entry makes the same name resolve to the default again.
    director->ClearReferenceAsset("flash");
    EXPECT_EQ(director->Resolve(Engine::ExposedAssetReference<Engine::Material>{"flash", fallback}), fallback);
}

} // namespace
