/*
 * Plays animators built from controller JSON and checks the state callbacks, the clip events, the
 * poses written and the normalised times reported. Both probes append to the fixture's one list,
 * so callbacks and clip events stand in the order they came, and Take empties it between steps.
 * Make returns an animator on an inactive object, so time passes there when a test calls Update;
 * going through Frame needs an active object or a loaded scene. The probes have to be registered
 * before a controller is read, which SetUp sees to.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::AnimatorStateInfo;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Writes down the clip events that reach it.
class EventProbe final : public Engine::Component {
public:
    // Has to be set before an event arrives, since the methods below dereference it unchecked;
    // Make does so right after adding the component.
    std::vector<std::string>* journal = nullptr;
    void Mark(std::string name) { journal->push_back("Mark(" + name + ")"); }
    void Hit(int strength) { journal->push_back("Hit(" + std::to_string(strength) + ")"); }
    // SetUp adds no call under this name, so a clip event that names it finds no receiver even
    // though the method exists.
    void Unregistered() { journal->push_back("Unregistered"); }
};

// Writes down the state callbacks of the states that name it.
class StateProbe final : public Engine::AnimatorStateBehaviour {
public:
    // Static because the tests never hold an instance: a controller gets its probes through the
    // registered name "Probe". One pointer therefore serves them all.
    static inline std::vector<std::string>* journal = nullptr;
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override
    {
        journal->push_back("enter " + state.name + "@" + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int layer) override
    {
        journal->push_back("exit " + state.name + "@" + std::to_string(layer));
    }
};

class AnimatorTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the registrations below use the runtime.
        RuntimeTest::SetUp();
        StateProbe::journal = &events;
        // The name has to match the "behaviours" entries in the JSON; reading a controller with an
        // unregistered name throws.
        runtime->Animation().RegisterStateBehaviour<StateProbe>("Probe");
        runtime->Calls().For<EventProbe>().Add("Mark", &EventProbe::Mark).Add("Hit", &EventProbe::Hit);
    }
    void TearDown() override
    {
        // The runtime goes down while the journal pointer is still set, so an exit callback during
        // teardown would still have a list to write to. Clearing the pointer first would turn such
        // a callback into a null dereference.
        RuntimeTest::TearDown();
        StateProbe::journal = nullptr;
    }

    // An inactive object (nothing runs by itself) with an animator over the controller and an event probe.
    Animator& Make(const char* controllerJson)
    {
        GameObject* object = GameObject::Create("Panel");
        object->SetActive(false);
        auto* probe = object->AddComponent<EventProbe>();
        probe->journal = &events;
        auto* animator = object->AddComponent<Animator>();
        // A controller that does not read throws here, before the animator is given anything.
        // "Anim/Panel" is the place that error messages start with.
        animator->SetController(
            AnimatorController::Read(nlohmann::json::parse(controllerJson), "Anim/Panel", runtime->Animation()));
        return *animator;
    }
    // Hands over the list and leaves an empty one, so each expectation covers just what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

// "idle" loops for 1 s with a mark at 0.5; "show" lasts 1 s, moves x from 0 to 10 and goes on to "idle";
// "hide" lasts 0.5 s with an event at its end.
constexpr const char* panel = R"({"layers": [{"default": "idle", "states": [
    {"name": "idle", "loop": true, "behaviours": ["Probe"], "clip": {"length": 1, "events": [
        {"time": 0.5, "method": "Mark", "string": "idle.half"}]}},
    {"name": "show", "next": "idle", "behaviours": ["Probe"], "clip": {"curves": [
        {"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 10]], "tangents": "linear"}], "events": [
        {"time": 0.25, "method": "Hit", "int": 1}, {"time": 0.5, "method": "Hit", "int": 2}]}},
    {"name": "hide", "behaviours": ["Probe"], "next": "idle", "clip": {"length": 0.5, "events": [
        {"time": 0.5, "method": "Mark", "string": "hide.end"}]}}]}]})";

// Entering a state and posing it are separate steps: Play calls the enter callback at once, while
// curves and events wait for the next Update.
TEST_F(AnimatorTest, AStatePlayedFromANormalisedTimeStartsThereAndCallsOnlyTheEventsAhead)
{
    Animator& animator = Make(panel);
    animator.Play("show", 0, 0.5f);
    // Hit(1) at 0.25 s lies before the start point and is skipped for good.
    EXPECT_THAT(Take(), ElementsAre("enter show@0"));
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("show"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("show"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_EQ(animator.GetTransform().LocalPosition().x, 0.0f); // the pose waits for an update

    animator.Update(0.0f); // the pose; the event at the start point is due
    // Halfway along the linear curve from 0 to 10 gives 5. A zero step is enough to write the
    // pose.
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_THAT(Take(), ElementsAre("Hit(2)"));
    animator.Update(0.25f);
    EXPECT_TRUE(Take().empty());
    // Past the end: on to "idle" with what was left of the step (0.25 s of it).
    animator.Update(0.5f);
    // The time was 0.75 s, so a step of 0.5 s overshoots the 1 s clip by 0.25 s. That rest is
    // played in "idle", where it ends short of the mark at 0.5 s, hence no Mark here.
    EXPECT_THAT(Take(), ElementsAre("exit show@0", "enter idle@0"));
    info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // The last pose of "show" was written at its end, not at 0.75 s, before the change of state.
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 10.0f); // "idle" does not move x
}

// Scrubbing sets the time directly, and an Update of zero then writes the pose for it.
TEST_F(AnimatorTest, AtSpeedZeroTheStateIsScrubbedByForcingItsTimeWithoutEvents)
{
    Animator& animator = Make(panel);
    animator.SetSpeed(0.0f);
    animator.Play("show", 0, 0.0f);
    animator.Update(0.0f);
    // Drops the enter callback, so the empty list at the end speaks for the scrubbing alone.
    Take();
    // The times go forwards and back: 0 to 0.3 passes Hit(1), 0.3 to 0.6 passes Hit(2), and 0.6 to
    // 0.1 passes both again. None of them may be called.
    for (float t : {0.3f, 0.6f, 0.1f}) {
        animator.ForceStateNormalizedTime(t);
        animator.Update(0.0f);
        EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 10.0f * t);
    }
    animator.Update(5.0f); // time stands still
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    EXPECT_TRUE(Take().empty());
}

// Every step moves the time by speed times delta, and an event fires when that move passes it, in
// either direction.
TEST_F(AnimatorTest, EventsFireOncePerCrossingAcrossLoopsAndSpeedChanges)
{
    Animator& animator = Make(panel);
    animator.Update(0.0f); // enters the default state
    // Taking the enter callback out here lets the loop below count marks by the size of the list.
    // Starting a new lap adds nothing to it: the step from 0.6 to 1.4 expects 0 entries.
    EXPECT_THAT(Take(), ElementsAre("enter idle@0"));
    struct Step {
        float speed;
        float delta;
        int marks;
    };
    // Times: 0.4, 0.6 (mark), 1.4 (mark at 1.5 not yet), 1.6 (mark), 3.6 (marks at 2.5, 3.5), back to 3.4 (mark).
    for (const Step& step : {Step{1, 0.4f, 0}, Step{1, 0.2f, 1}, Step{2, 0.4f, 0}, Step{0.5f, 0.4f, 1},
                             Step{4, 0.5f, 2}, Step{-1, 0.2f, 1}}) {
        animator.SetSpeed(step.speed);
        animator.Update(step.delta);
        EXPECT_EQ(Take().size(), static_cast<std::size_t>(step.marks)) << step.speed << " " << step.delta;
    }
    // The normalised time keeps counting over the laps instead of wrapping: three full laps and
    // 0.4 of the fourth.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.4f, 1e-4f);
}

// Two steps of 0.3 s reach 0.6 s and pass the end of "hide" at 0.5 s. Its event sits exactly on
// that end and still has to be called, before the exit.
TEST_F(AnimatorTest, TheExitOfAStateCarriesItsNameAfterTheEventsAtItsEnd)
{
    Animator& animator = Make(panel);
    std::vector<std::string> exits;
    auto watch = animator.StateExited().Subscribe(
        [&](Animator&, const AnimatorStateInfo& state, int) { exits.push_back(state.name); });
    // No Update came before this, so the default state was never entered and no "exit idle" is
    // expected.
    animator.Play("hide");
    animator.Update(0.3f);
    animator.Update(0.3f);
    EXPECT_THAT(Take(), ElementsAre("enter hide@0", "Mark(hide.end)", "exit hide@0", "enter idle@0"));
    EXPECT_THAT(exits, ElementsAre("hide"));
    // Playing the current state again goes out of it and in again.
    animator.Play("idle");
    // Both callbacks come from Play itself, with no Update in between.
    EXPECT_THAT(Take(), ElementsAre("exit idle@0", "enter idle@0"));
}

// A pose that switches its own object off: the disabling forgets the layers, but only once the whole pose is
// written (the address sanitizer stops here if the bindings being sampled go with them).
TEST_F(AnimatorTest, APoseThatSwitchesItsOwnObjectOffIsWrittenWholeAndThenTheStateIsForgotten)
{
    // The "active" curve stands before the position curve on purpose: the position can reach 3
    // only if sampling goes on after the object was switched off. The layer names no default, and
    // its one state is played.
    Animator& animator = Make(R"({"layers": [{"states": [{"name": "vanish", "clip": {"length": 1, "curves": [
        {"path": "", "property": "active", "keys": [[0, 0]], "tangents": "constant"},
        {"path": "", "property": "localPosition.x", "keys": [[0, 3]], "tangents": "constant"}]}}]}]})");
    // Make leaves the object inactive. It has to be active here, or the curve's 0 would switch
    // nothing off and no disabling would happen.
    animator.GetGameObject().SetActive(true);
    animator.Update(0.1f);
    EXPECT_FALSE(animator.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 3.0f) << "the curves after the flag still land";
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "") << "forgotten, as by any disabling";
}

// One step of 0.5 s passes all three events, so a failed one must not hold up those after it.
// "Hit" takes an int but is given a string, which is logged as an error and not called.
TEST_F(AnimatorTest, EventsReachOnlyRegisteredMethodsAndUnknownStatesChangeNothing)
{
    Animator& animator = Make(R"({"layers": [{"states": [{"name": "a", "clip": {"length": 1, "events": [
        {"time": 0.1, "method": "Unregistered"}, {"time": 0.2, "method": "Hit", "string": "strong"},
        {"time": 0.3, "method": "Mark", "string": "a"}]}}]}]})");
    // Starts capturing before the update, because the messages are logged while it runs.
    TestSupport::LogCapture log;
    animator.Update(0.5f);
    EXPECT_THAT(Take(), ElementsAre("Mark(a)"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Animation event 'Unregistered' has no receiver on 'Panel'"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Animation event 'Hit' on 'Panel'"));
    animator.Play("b");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "has no state 'b' on layer 0"));
    // The failed Play left "a" running.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("a"));
    // A layer that does not exist gives an empty info rather than an error.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(3).name, "");
}

// Here the runtime's own frames move the animator, so the object has to be active. The events on
// the list then prove which frames reached it.
TEST_F(AnimatorTest, TheAnimationPhaseRunsEnabledAnimatorsThatNoTrackDrivesAndDisablingForgetsTheState)
{
    Animator& animator = Make(panel);
    animator.GetGameObject().SetActive(true);
    Frame(0.25f);
    EXPECT_THAT(Take(), ElementsAre("enter idle@0"));
    animator.Play("show");
    Frame(0.25f);
    Frame(0.25f);
    // Two frames of 0.25 s after Play put "show" at 0.5 s, so x is 5. Each frame lands exactly on
    // an event, which counts as reached.
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_THAT(Take(), ElementsAre("exit idle@0", "enter show@0", "Hit(1)", "Hit(2)"));
    // While a driver is registered the frame leaves the animator alone: x stays at 5 instead of
    // going on to 7.5.
    animator.AddDriver();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 5.0f);
    animator.RemoveDriver();

    animator.SetKeepStateOnDisable(true);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Read without a frame in between, so the name can only come from the state that was kept.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("show"));
    animator.SetKeepStateOnDisable(false);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // After forgetting, a frame is needed before the default state is entered again.
    Frame(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

// Reading throws a SceneFormatError that names the place in the JSON. Messages are compared as
// substrings, so a case may give just the part that matters.
TEST_F(AnimatorTest, ControllersThatDoNotHoldTogetherAreRefusedWithThePlace)
{
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"layers": []})", "Anim/Panel.layers: expected an array of layers"},
             Case{R"({"layers": [{"states": [{"name": "a"}, {"name": "a"}]}]})",
                  "Anim/Panel.layers[0].states[1].name: the layer has another state 'a'"},
             Case{R"({"layers": [{"states": [{"name": "a", "next": "b"}]}]})",
                  "state 'a' goes on to 'b', which is not there"},
             Case{R"({"layers": [{"default": "z", "states": [{"name": "a"}]}]})",
                  "Anim/Panel.layers[0].default: no state 'z'"},
             Case{R"({"layers": [{"states": [{"name": "a", "behaviours": ["Nobody"]}]}]})",
                  "no state callback is registered as 'Nobody'"},
             Case{R"({"layers": [{"states": [{"name": "a", "clip": 3}]}]})", "expected a clip's path or a clip"},
             Case{R"({"layers": [{"states": [{"name": "a", "sped": 3}]}]})", "unknown setting \"sped\""},
         }) {
        try {
            AnimatorController::Read(nlohmann::json::parse(c.json), "Anim/Panel", runtime->Animation());
            // Reached only if the read did not throw.
            ADD_FAILURE() << c.json;
        } catch (const Engine::SceneFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(AnimatorTest, AScenesAnimatorPlaysItsControllerAssetWhoseClipsAreAssetsToo)
{
    runtime->Scenes().RegisterDescription("Blinking", Engine::SceneDescription::ParseText(R"({"objects": [
        {"name": "Badge", "components": [{"type": "Animator", "settings": {"controller": {"asset": "Animations/Panel"},
                                                                        "speed": 2}}, "CanvasGroup"],
         "children": [{"name": "Icon", "components": ["RectTransform", "Image"]}]}]})"));
    // Stops the test on failure, since the lines below dereference what they find in the scene.
    ASSERT_NE(runtime->Scenes().LoadScene("Blinking"), nullptr);
    auto* animator = GameObject::Find("Badge")->GetComponent<Animator>();
    auto* icon = GameObject::Find("Badge/Icon")->GetComponent<Engine::Image>();
    // The same pointer on both sides: loading the path again gives the controller the scene's
    // animator already holds.
    EXPECT_EQ(runtime->Assets().Load<AnimatorController>("Animations/Panel"), animator->Controller());
    Frame(0.0625f); // 0.125 s of the clip at speed 2
    EXPECT_FLOAT_EQ(icon->GetColor().a, 0.5f);
    // 0.1875 s at speed 2 is 0.375 s of the clip, which with the 0.125 s before makes 0.5 s.
    Frame(0.1875f); // its end: the event sets the group's alpha, and "rest" follows
    EXPECT_FLOAT_EQ(animator->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("rest"));
}

} // namespace
