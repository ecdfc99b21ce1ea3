/*
 * Runs a director over two tracks, one whose clip throws from a chosen callback and one that
 * records what it hears, and checks that the throw stays contained. The test parameter is a
 * callback name: it goes into a clip asset and from there into the behaviour the asset makes, and
 * whichever of the two owns that callback throws. Two plays in a row show that nothing left by the
 * first failure blocks the second. The captured log is then searched for the description of the
 * fault.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/TimelineRecording.h"

using Engine::Director;
using Engine::GameObject;
using Engine::TimelineAsset;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Throws from the one callback it is told to, every time it gets it.
class ThrowingBehaviour final : public Engine::PlayableBehaviour {
public:
    explicit ThrowingBehaviour(std::string callback) : callback(std::move(callback)) {}
    void OnGraphStart(Engine::TimelineNode&) override { Throw("OnGraphStart"); }
    void OnGraphStop(Engine::TimelineNode&) override { Throw("OnGraphStop"); }
    void OnPlayableCreate(Engine::TimelineNode&) override { Throw("OnPlayableCreate"); }
    void OnPlayableDestroy(Engine::TimelineNode&) override { Throw("OnPlayableDestroy"); }
    void OnBehaviourPlay(Engine::TimelineNode&, const Engine::FrameData&) override { Throw("OnBehaviourPlay"); }
    void OnBehaviourPause(Engine::TimelineNode&, const Engine::FrameData&) override { Throw("OnBehaviourPause"); }
    void ProcessFrame(Engine::TimelineNode&, const Engine::FrameData&, Engine::Object*) override
    {
        Throw("ProcessFrame");
    }

private:
    void Throw(const char* name) const
    {
        // Comparing a std::string with a C string compares the text, not the pointers. A callback
        // whose name differs returns normally, so a behaviour has a single point of failure.
        if (callback == name) throw std::runtime_error("Unexpected state");
    }
    std::string callback;
};

// Its behaviour throws from one callback; with `CreatePlayable` the asset itself throws while the graph is built.
class ThrowingClipAsset final : public Engine::ClipAsset {
public:
    explicit ThrowingClipAsset(std::string callback) : callback(std::move(callback)) {}
    // The copy carries the callback name, so a clone of the timeline throws at the same point as
    // its original.
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<ThrowingClipAsset>(*this); }
    Engine::TimelineNode* CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject&,
                                         const Engine::TimelineClip& clip) override
    {
        // The throw comes before CreateNode, so this clip gets neither a node nor a behaviour, and
        // the graph has to be built without it.
        if (callback == "CreatePlayable") throw std::runtime_error("Unexpected args");
        return graph.CreateNode(std::make_shared<ThrowingBehaviour>(callback), clip.Duration());
    }

private:
    std::string callback;
};

class TimelineCallbackFaultTest : public TestSupport::RuntimeTest, public ::testing::WithParamInterface<const char*> {};

// Whichever callback throws, the other clips play their whole life-cycle, the director stops at the end, its
// next play starts afresh, and the fault is told with its clip and track, never as a wedged director.
TEST_P(TimelineCallbackFaultTest, AThrowingCallbackEndsOnlyItselfAndTheDirectorGoesOn)
{
    TestSupport::TimelineTrace trace;
    auto timeline = std::make_shared<TimelineAsset>();
    auto& faulty = timeline->CreateTrack<TestSupport::RecordingTrack>("Faulty");
    Engine::TimelineClip& boom = faulty.CreateClip(std::make_shared<ThrowingClipAsset>(GetParam()));
    boom.SetDisplayName("boom");
    boom.SetDuration(1.0);
    auto& healthy = timeline->CreateTrack<TestSupport::RecordingTrack>("Healthy");
    healthy.trace = &trace;
    healthy.Add("a", 0.0, 1.0);

    GameObject& object = *GameObject::Create("Owner");
    // The owner stays inactive until the director is fully set up. With play-on-awake off as well,
    // activating it starts nothing, and the first play is the one in the loop.
    object.SetActive(false);
    Director& director = *object.AddComponent<Director>();
    director.SetPlayOnAwake(false);
    director.SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    director.SetTimeline(timeline);
    object.SetActive(true);
    int stops = 0;
    auto watch = director.Stopped().Subscribe([&](Director&) { ++stops; });

    TestSupport::LogCapture log;
    // The second round needs a graph of its own, so it fails if the first throw left the director
    // playing or holding its old graph.
    for (int round = 0; round < 2; ++round) {
        director.Play();
        // Two advances of 0.5 add up to exactly 1.0, the end of both clips, since 0.5 has an exact
        // float form.
        director.Advance(0.5f);
        director.Advance(0.5f);
        EXPECT_FALSE(director.IsPlaying());
        EXPECT_EQ(director.Graph(), nullptr);
        // The count runs across both rounds: 1 after the first and 2 after the second, so a stop
        // event sent twice fails as well as one not sent.
        EXPECT_EQ(stops, round + 1);
    }
    // One completed life per round. The ",end" suffix matters: a healthy clip cut short by its
    // neighbour's fault would pause for another reason and not be counted.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Pause@1.00,end"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Destroy"), 2);
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_THAT(errors, Contains(HasSubstr(std::string(GetParam()) + " of ")));
    EXPECT_THAT(errors, Contains(HasSubstr("track 'Faulty'")));
    // The text stops at "Unexpected" because the asset throws "Unexpected args" and the behaviour
    // "Unexpected state"; the shared prefix fits both.
    EXPECT_THAT(errors, Contains(HasSubstr("of 'Owner' failed: Unexpected")));
    EXPECT_THAT(errors, Contains(HasSubstr("'boom'")));
    EXPECT_THAT(errors, Not(Contains(HasSubstr("from inside its own evaluation"))));
}

INSTANTIATE_TEST_SUITE_P(EachCallback, TimelineCallbackFaultTest,
                         ::testing::Values("CreatePlayable", "OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay",
                                           "ProcessFrame", "OnBehaviourPause", "OnGraphStop", "OnPlayableDestroy"));

} // namespace
