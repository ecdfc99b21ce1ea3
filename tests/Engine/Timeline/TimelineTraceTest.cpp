// The sequencer's callback contract, row by row: a timeline of recording clips is driven through a script of
// director calls and the callbacks it gets are compared with the expected sequence. Code that watches clips
// decides from this order whether a clip completed or was interrupted, so every order here is deliberate.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Support/EngineTestSupport.h"
#include "Support/TimelineRecording.h"

using Engine::Director;
using Engine::DirectorWrapMode;
using Engine::GameObject;
using Engine::TimelineAsset;
using TestSupport::RecordingTrack;

namespace {

// The steps a row's script can take. State and NestedState do not drive anything: they add a line
// about a director to the trace, so its state is checked at that exact point between the
// callbacks.
enum class Do { Play, Evaluate, Advance, Pause, Resume, Stop, SetTime, DestroyOwner, State, NestedState };
struct Op {
    Do what;
    // Read for Advance as seconds and for SetTime as the target time; the other steps ignore it.
    double value = 0.0;
};
constexpr Op play{Do::Play};
constexpr Op evaluate{Do::Evaluate};
// Five of these steps take the standard timeline from 0 to its end at 1.5, and the evaluated times
// are 0.3, 0.6, 0.9, 1.2 and 1.5.
constexpr Op step{Do::Advance, 0.3}; // the manual steps of a tick group
constexpr Op pause{Do::Pause};
constexpr Op resume{Do::Resume};
constexpr Op stop{Do::Stop};
constexpr Op destroyOwner{Do::DestroyOwner};
constexpr Op state{Do::State};
constexpr Op nestedState{Do::NestedState};
constexpr Op JumpTo(double time)
{
    return {Do::SetTime, time};
}

// Names the timelines Build can make. A new shape needs a case there, or its rows run on an empty
// timeline.
enum class Shape { Standard, Short, Held, ZeroLength, Control };

struct Row {
    // The part before the colon becomes the test's name, so it must be unique among the rows and
    // hold nothing but letters and digits; the rest is explanation for the reader.
    const char* name;
    Shape shape;
    DirectorWrapMode wrap;
    std::vector<Op> ops;
    std::vector<std::string> expected;
};

// GoogleTest finds this through the namespace of Row and prints the name in its messages, instead
// of the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// Builds timelines and directors, runs scripts on them and gathers what they report. Clips and
// directors write to the same trace, which is what makes the order between a clip's callback and a
// director's event visible.
class TimelineTraceTest : public TestSupport::RuntimeTest {
protected:
    RecordingTrack& Track(TimelineAsset& timeline, const char* name)
    {
        auto& track = timeline.CreateTrack<RecordingTrack>(name);
        // The trace is set before any clip is added, so the clip-created lines land in it too; the
        // row test clears them away before its script runs.
        track.trace = &trace;
        return track;
    }

    std::shared_ptr<TimelineAsset> Build(Shape shape)
    {
        auto timeline = std::make_shared<TimelineAsset>();
        switch (shape) {
        case Shape::Standard: {
            // a and b touch on one track; c overlaps both on another.
            auto& first = Track(*timeline, "T1");
            // As the last argument is the end time, a is [0, 1], b is [1, 1.5] and c below is
            // [0.5, 1.2].
            first.Add("a", 0.0, 1.0);
            first.Add("b", 1.0, 1.5);
            Track(*timeline, "T2").Add("c", 0.5, 1.2);
            break;
        }
        case Shape::Short:
            // The clip [0.35, 0.45] lies wholly between the evaluations at 0.3 and 0.6, so no
            // evaluation ever falls inside it.
            Track(*timeline, "T1").Add("x", 0.35, 0.45);
            break;
        case Shape::Held: {
            auto& track = Track(*timeline, "T1");
            // The gap from 0.5 to 1.0 before k is where the hold shows: h stays active there at
            // its end time.
            track.Add("h", 0.0, 0.5).SetPostExtrapolation(Engine::ClipExtrapolation::Hold);
            track.Add("k", 1.0, 1.5);
            break;
        }
        case Shape::ZeroLength:
            // The timeline's length is 0 as well, so the first evaluation already reaches the end.
            Track(*timeline, "T1").Add("z", 0.0, 0.0);
            break;
        case Shape::Control: {
            // The nested timeline: n [0, 0.6], on an inactive object; the outer control clip lasts [0.3, 1.2].
            auto inner = std::make_shared<TimelineAsset>();
            Track(*inner, "N").Add("n", 0.0, 0.6);
            // The nested director is made first, as the control clip needs its object. Other
            // shapes leave the pointer null, so a script may use NestedState with this shape
            // alone.
            nested = MakeDirector(inner, "Nested");
            // Starting inactive lets the rows see the control clip switch the object on at its
            // start and off again at its end.
            nested->GetGameObject().SetActive(false);
            auto& controls = timeline->CreateTrack<Engine::ControlTrack>("Controls");
            Engine::TimelineClip& clip = controls.CreateDefaultClip();
            clip.SetStart(0.3);
            clip.SetDuration(0.9);
            // The object is given directly as the reference's default, so the outer director needs
            // no binding for an exposed name.
            static_cast<Engine::ControlClipAsset&>(*clip.Asset()).sourceGameObject.defaultValue =
                &nested->GetGameObject();
            break;
        }
        }
        return timeline;
    }

    // A manual director whose events go to the trace as "<tag>.Played" and so on.
    Director* MakeDirector(std::shared_ptr<TimelineAsset> timeline, const char* name)
    {
        GameObject* object = GameObject::Create(name);
        auto* director = object->AddComponent<Director>();
        director->SetPlayOnAwake(false);
        director->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->SetTimeline(std::move(timeline));
        // The name is compared as a std::string because == on two C strings would compare
        // addresses. Any name but "Nested" gives the tag "director".
        const std::string tag = name == std::string("Nested") ? "nested" : "director";
        // The tag is captured by value, as the handler outlives this call, and the subscription is
        // stored in the fixture for the length of the test.
        subscriptions.push_back(
            director->Played().Subscribe([this, tag](Director&) { trace.push_back(tag + ".Played"); }));
        subscriptions.push_back(
            director->Paused().Subscribe([this, tag](Director&) { trace.push_back(tag + ".Paused"); }));
        subscriptions.push_back(
            director->Stopped().Subscribe([this, tag](Director&) { trace.push_back(tag + ".Stopped"); }));
        return director;
    }

    static std::string StateOf(const Director* director)
    {
        // The graph decides first: without one the director is stopped. With a graph that is not
        // playing the word is "paused", which also covers a stopped director that was merely
        // evaluated.
        const char* word = !director->Graph() ? "stopped" : (director->IsPlaying() ? "playing" : "paused");
        // Two decimals hide the rounding that builds up from adding 0.3 as a float.
        return fmt::format("state:{}@{:.2f}", word, director->Time());
    }

    // Takes the pointer by reference so that destroying the owner can also clear the caller's
    // copy. That step has to be the last one to use the director: a later one would go through a
    // null pointer.
    void Run(Director*& director, const std::vector<Op>& ops)
    {
        for (const Op& op : ops) {
            switch (op.what) {
            case Do::Play:
                director->Play();
                break;
            case Do::Evaluate:
                director->Evaluate();
                break;
            case Do::Advance:
                director->Advance(static_cast<float>(op.value));
                break;
            case Do::Pause:
                director->Pause();
                break;
            case Do::Resume:
                director->Resume();
                break;
            case Do::Stop:
                director->Stop();
                break;
            case Do::SetTime:
                director->SetTime(op.value);
                break;
            case Do::DestroyOwner:
                // The owner is destroyed at once rather than at the end of a frame, so the
                // teardown callbacks are in the trace before the script goes on.
                Engine::Object::DestroyImmediate(&director->GetGameObject());
                director = nullptr;
                break;
            case Do::State:
                trace.push_back(StateOf(director));
                break;
            case Do::NestedState:
                trace.push_back(std::string("nested:") +
                                (nested->GetGameObject().ActiveSelf() ? "active," : "inactive,") +
                                StateOf(nested).substr(6));
                break;
            }
        }
    }

    // The trace without the lines of the graph's building (the content test covers those).
    std::vector<std::string> Trace() const
    {
        std::vector<std::string> kept;
        for (const std::string& line : trace)
            if (line.find(".Create") == std::string::npos && line.find(".Init(") == std::string::npos &&
                line.find(".Hook(") == std::string::npos)
                kept.push_back(line);
        return kept;
    }

    TestSupport::TimelineTrace trace;
    // Declared after the trace and so destroyed before it, which matters because the handlers
    // write to the trace.
    std::vector<Engine::Subscription> subscriptions;
    Director* nested = nullptr;
};

// The lists below are built before the rows that use them, since objects in one source file are
// initialised in the order of their definitions. Keep them above the rows.
const std::vector<std::string> started = {"a.GraphStart", "b.GraphStart", "c.GraphStart", "director.Played"};
// The stops of all clips come before the first destroy, in track and clip order.
const std::vector<std::string> torn = {"a.GraphStop", "b.GraphStop", "c.GraphStop",
                                       "a.Destroy",   "b.Destroy",   "c.Destroy"};

// The standard timeline stepped from 0 to 1.2, the end passed by the last step.
std::vector<std::string> UpTo12()
{
    // Times are local to the clip. At 0.6 c is at 0.6 - 0.5 = 0.1. The step to 1.2 passes the ends
    // of a and c, which pause at their own lengths, 1.00 and 0.70, and not at the time reached.
    // Both pauses come before b's play, even though c is on the later track: what ends is told
    // before what begins.
    std::vector<std::string> lines = started;
    for (const char* line :
         {"a.Play@0.00", "a.Process@0.00", "a.Process@0.30", "a.Process@0.60", "c.Play@0.10", "c.Process@0.10",
          "a.Process@0.90", "c.Process@0.40", "a.Pause@1.00,end", "c.Pause@0.70,end", "b.Play@0.20", "b.Process@0.20"})
        lines.emplace_back(line);
    return lines;
}

// Takes the first list by value, so appending leaves the shared lists as they are and calls can be
// nested.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A pause line ends with its reason: "end" for a completed clip, "left" when time jumped out of
// it, "paused" and "stopped" for what was done to the director. In the paused row the step taken
// while paused processes in place at 0.60, and after resuming the next step plays the clips again
// at 0.90. In the control row the outer clip starts at 0.3, so outer time 0.9 is nested time 0.6,
// the nested end; the outer clip lasts until 1.2, yet the nested timeline does not start again.
const std::vector<Row> rows = {
    {"ToTheEndWrapNone: the last step evaluates the end, then the stop",
     Shape::Standard,
     DirectorWrapMode::None,
     {play, evaluate, step, step, step, step, step, state},
     Join(Join(UpTo12(), {"b.Pause@0.50,end"}), Join(torn, {"director.Stopped", "state:stopped@0.00"}))},
    {"ToTheEndWrapHold: stays at the end, playing",
     Shape::Standard,
     DirectorWrapMode::Hold,
     {play, evaluate, step, step, step, step, step, step, state, stop},
     Join(Join(UpTo12(), {"b.Pause@0.50,end", "state:playing@1.50"}), Join(torn, {"director.Stopped"}))},
    {"ToTheEndWrapLoop: wraps and the first clip enters again",
     Shape::Standard,
     DirectorWrapMode::Loop,
     {play, evaluate, step, step, step, step, step, state},
     Join(UpTo12(), {"b.Pause@0.50,end", "a.Play@0.00", "a.Process@0.00", "state:playing@0.00"})},
    {"PausedInsideAndResumed: pause with the time inside, evaluation in place, play again",
     Shape::Standard,
     DirectorWrapMode::None,
     {play, evaluate, step, step, pause, step, resume, step, state},
     Join(started,
          {"a.Play@0.00", "a.Process@0.00", "a.Process@0.30", "a.Process@0.60", "c.Play@0.10", "c.Process@0.10",
           "a.Pause@0.60,paused", "c.Pause@0.10,paused", "director.Paused", "a.Process@0.60", "c.Process@0.10",
           "director.Played", "a.Play@0.90", "a.Process@0.90", "c.Play@0.40", "c.Process@0.40", "state:playing@0.90"})},
    {"JumpedOut: paused short of its end; the clip jumped into plays",
     Shape::Standard,
     DirectorWrapMode::None,
     {play, evaluate, step, JumpTo(1.3), evaluate, stop},
     Join(Join(started, {"a.Play@0.00", "a.Process@0.00", "a.Process@0.30", "a.Pause@0.30,left", "b.Play@0.30",
                         "b.Process@0.30", "b.Pause@0.30,stopped"}),
          Join(torn, {"director.Stopped"}))},
    {"StoppedMidClipAndPlayedAgain: the clips' pause, graph stop, teardown, the event; then a new graph",
     Shape::Standard,
     DirectorWrapMode::None,
     {play, evaluate, step, step, stop, state, play, evaluate},
     Join(Join(Join(started, {"a.Play@0.00", "a.Process@0.00", "a.Process@0.30", "a.Process@0.60", "c.Play@0.10",
                              "c.Process@0.10", "a.Pause@0.60,stopped", "c.Pause@0.10,stopped"}),
               Join(torn, {"director.Stopped", "state:stopped@0.00"})),
          Join(started, {"a.Play@0.00", "a.Process@0.00"}))},
    {"OwnerDestroyed: the clips hear a stop, nobody hears the director's",
     Shape::Standard,
     DirectorWrapMode::None,
     {play, evaluate, step, destroyOwner},
     Join(Join(started, {"a.Play@0.00", "a.Process@0.00", "a.Process@0.30", "a.Pause@0.30,stopped"}), torn)},
    {"EvaluatedWithoutAdvancing: a new frame each time; a stopped director builds the graph and only processes",
     Shape::Standard,
     DirectorWrapMode::None,
     {play, evaluate, evaluate, state, stop, evaluate, state, play, evaluate},
     Join(Join(Join(started,
                    {"a.Play@0.00", "a.Process@0.00", "a.Process@0.00", "state:playing@0.00", "a.Pause@0.00,stopped"}),
               Join(torn, {"director.Stopped", "a.Process@0.00", "state:paused@0.00"})),
          Join(started, {"a.Play@0.00", "a.Process@0.00"}))},
    {"ShortClipInsideOneStep: entered and completed in that evaluation",
     Shape::Short,
     DirectorWrapMode::None,
     {play, evaluate, step, step},
     {"x.GraphStart", "director.Played", "x.Play@0.00", "x.Pause@0.10,end", "x.GraphStop", "x.Destroy",
      "director.Stopped"}},
    {"HeldPastItsEnd: active at its end until the next clip of its track; a pause leaves it alone",
     Shape::Held,
     DirectorWrapMode::None,
     {play, evaluate, step, step, pause, resume, step, step},
     {"h.GraphStart", "k.GraphStart", "director.Played", "h.Play@0.00", "h.Process@0.00", "h.Process@0.30",
      "h.Process@0.50", "director.Paused", "director.Played", "h.Process@0.50", "h.Pause@0.50,end", "k.Play@0.20",
      "k.Process@0.20"}},
    {"ZeroLength: ends in the evaluation that starts it",
     Shape::ZeroLength,
     DirectorWrapMode::Hold,
     {play, evaluate, state},
     {"z.GraphStart", "director.Played", "z.Play@0.00", "z.Pause@0.00,end", "z.GraphStop", "z.Destroy",
      "director.Stopped", "state:stopped@0.00"}},
    {"ControlClip: the nested director plays by the clip's local time and ends by itself",
     Shape::Control,
     DirectorWrapMode::None,
     {nestedState, play, evaluate, step, nestedState, step, step, step, nestedState},
     {"nested:inactive,stopped@0.00", "director.Played", "n.GraphStart", "nested.Played", "n.Play@0.00",
      "n.Process@0.00", "nested:active,playing@0.00", "n.Process@0.30", "n.Pause@0.60,end", "n.GraphStop", "n.Destroy",
      "nested.Stopped", "director.Stopped", "nested:inactive,stopped@0.00"}},
    {"ControlClipPaused: the outer pause pauses the nested timeline, resuming resumes it",
     Shape::Control,
     DirectorWrapMode::None,
     {play, evaluate, step, step, pause, nestedState, resume, step},
     {"director.Played", "n.GraphStart", "nested.Played", "n.Play@0.00", "n.Process@0.00", "n.Process@0.30",
      "n.Pause@0.30,paused", "nested.Paused", "director.Paused", "nested:active,paused@0.30", "director.Played",
      "nested.Played", "n.Pause@0.60,end", "n.GraphStop", "n.Destroy", "nested.Stopped"}},
};

class TimelineTraceRows : public TimelineTraceTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TimelineTraceRows, TheCallbacksComeInTheContractsOrder)
{
    const Row& row = GetParam();
    // Build runs before the outer director is made, so a nested director already exists by then.
    Director* director = MakeDirector(Build(row.shape), "Owner");
    director->SetWrapMode(row.wrap);
    // Drops the clip-created lines. Trace() would keep them, because its ".Create" filter does not
    // match ".ClipCreated(".
    trace.clear();
    Run(director, row.ops);
    // Compares number, text and order, so one extra callback fails the row just as a swapped one
    // does.
    EXPECT_THAT(Trace(), ::testing::ElementsAreArray(row.expected)) << row.name;
}

// Cuts the row's name at the colon, so "ShortClipInsideOneStep: entered and ..." becomes
// "ShortClipInsideOneStep". GoogleTest does not accept spaces or punctuation in a test name.
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    const std::string name = info.param.name;
    return name.substr(0, name.find(':'));
}

INSTANTIATE_TEST_SUITE_P(Contract, TimelineTraceRows, ::testing::ValuesIn(rows), RowName);

// Follows clip a through a paused and resumed play and looks at the frame ids its behaviour noted.
// Callbacks of one evaluation share an id, and a later evaluation has a greater one, so code can
// tell by the id whether two callbacks belong together.
TEST_F(TimelineTraceTest, EveryEvaluationHasANewFrameIdThatPlayAndProcessShare)
{
    auto timeline = Build(Shape::Standard);
    auto* asset =
        static_cast<TestSupport::RecordingClipAsset*>(timeline->GetOutputTracks()[0]->Clips()[0]->Asset().get());
    Director* director = MakeDirector(timeline, "Owner");
    // The script stops at 1.2, short of the end at 1.5. The graph therefore still exists, which
    // the lock below and the last check both need.
    Run(director, {play, evaluate, step, step, pause, resume, step, step});
    // The asset holds weak references to the behaviours made from it; this one belongs to the
    // first and only graph here.
    const auto behaviour = asset->behaviours.at(0).lock();
    ASSERT_NE(behaviour, nullptr);
    const std::vector<std::uint64_t>& frames = behaviour->frames;
    // Play and the first processing, two more processings, the pause, play and processing again, the end.
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(frames[5], frames[6]);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // These two pairs, 0 with 1 and 5 with 6, are a play and its processing in the same
        // evaluation, checked as equal above. Between other neighbours the id must grow, the pause
        // at index 4 included.
        if (i == 1 || i == 6) continue;
        EXPECT_LT(frames[i - 1], frames[i]) << i;
    }
    // The last id noted is that of a's end at 1.2, which is also the graph's latest evaluation.
    EXPECT_EQ(director->Graph()->FrameId(), frames.back());
}

} // namespace
