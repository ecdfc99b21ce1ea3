/*
 * Checks the fast-forward that brings a cutscene to a given time without playing it in real time.
 * Fake clips write a line to `trace` when they start, are ticked or end, so a test can read the
 * order in which `Simulate` went through them. Other tests cover when the fast-forward refuses,
 * stops early or fails, and that its running flag is down afterwards. The last two look at what
 * the timeline check reports.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "CutsceneFixture.h"
#include "FakeClips.h"
#include "Game/Playables/Clips/TransformClips.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using namespace CutscenesTest;

namespace {

// The timeline of the fixture without its call-method lifecycle track: fake clips only.
class CutsceneSimulationTest : public CutsceneFixture {
protected:
    FakeTrack& Track(std::string name)
    {
        // The timeline takes ownership and hands back its base type, so the cast only returns to
        // the type created here.
        return static_cast<FakeTrack&>(timeline->AddTrack(std::make_unique<FakeTrack>(std::move(name), trace)));
    }
    std::vector<std::string> Of(const std::string& clip) const
    {
        // Lines are matched on the clip's name followed by a space, so a name that merely begins
        // with the same letters is not picked up.
        std::vector<std::string> found;
        for (const auto& line : trace)
            if (line.starts_with(clip + " ")) found.push_back(line);
        return found;
    }
    Trace trace;
};

TEST_F(CutsceneSimulationTest, ClipsStartAtTheirStartAreTickedInTenthsAndEndExactlyAtTheirEnd)
{
    Track("Lifecycle Track").Add("L", 0, 10);
    // A spans 0 to 1 and B spans 0.5 to 2.0, so going to 1.5 ends A and leaves B under way.
    Track("Moves").Add("A", 0, 1).Add("B", 0.5, 1.5);
    SimpleCutscene& scene = Build(4.0, false);
    scene.Simulate(1.5);
    EXPECT_THAT(std::vector<std::string>(trace.begin(), trace.begin() + 2), ElementsAre("L start", "A start"));
    const auto a = Of("A");
    // The start, the eleven values from 0.00 to 1.00 and the end make 13 lines; further ticks in
    // between are allowed.
    ASSERT_GE(a.size(), 13u);
    EXPECT_EQ(a[1], "A 0.00");
    EXPECT_EQ(a[2], "A 0.10");
    EXPECT_EQ(a[a.size() - 2], "A 1.00");
    EXPECT_EQ(a.back(), "A end");
    const auto b = Of("B");
    EXPECT_EQ(b.front(), "B start");
    EXPECT_EQ(b[1], "B 0.00");
    // A tick's number is the share of the clip that has passed. At 1.5, B has done 1.0 of its 1.5
    // seconds, hence 0.67, and L has done 1.5 of 10, hence 0.15.
    EXPECT_EQ(b.back(), "B 0.67");
    EXPECT_THAT(trace, Not(Contains("B end")));
    EXPECT_THAT(trace, Not(Contains("L end")));
    EXPECT_EQ(Of("L").back(), "L 0.15");
    EXPECT_FALSE(scene.IsSimulationRunning());
}

TEST_F(CutsceneSimulationTest, AClipAlreadyPlayingIsNeverTickedOrEnded)
{
    Track("Lifecycle Track").Add("L", 0, 10);
    // The last argument marks C as already playing. Its start is still traced but nothing after
    // it, while A beside it goes on to its end.
    Track("Moves").Add("A", 0, 1).Add("C", 0.2, 0.5, true);
    Build(4.0, false).Simulate(1.0);
    EXPECT_THAT(Of("C"), ElementsAre("C start"));
    EXPECT_THAT(trace, Contains("A end"));
}

TEST_F(CutsceneSimulationTest, ClipsOfOneStartBeginInTheOrderOfTheirTracks)
{
    Track("First").Add("X", 0, 1);
    Track("Second").Add("Y", 0, 1);
    Build(4.0, false).Simulate(1.0);
    EXPECT_THAT(std::vector<std::string>(trace.begin(), trace.begin() + 2), ElementsAre("X start", "Y start"));
    // Both clips end at 1.0, and the one on the later track ends last.
    EXPECT_EQ(trace.back(), "Y end");
}

// Past every clip no step can be found: the fast-forward fails, and it leaves the flag down.
TEST_F(CutsceneSimulationTest, AFastForwardPastEveryClipFailsAndClearsTheFlag)
{
    // L covers 3.0, yet it does not save the fast-forward: once A has ended at 1 there is no step
    // left to take.
    Track("Lifecycle Track").Add("L", 0, 10);
    Track("Moves").Add("A", 0, 1);
    SimpleCutscene& scene = Build(4.0, false);
    try {
        scene.Simulate(3.0);
        FAIL() << "no failure";
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_THAT(std::string(e.what()), ::testing::StartsWith("bad deltaTime="));
    }
    // The flag has to come down on the way out of the exception too, or the cutscene would go on
    // reporting a fast-forward.
    EXPECT_FALSE(scene.IsSimulationRunning());
}

// A clip ending at 0 leaves the earliest end at 0: the fast-forward stops there instead of repeating the step.
TEST_F(CutsceneSimulationTest, AnEarliestEndNotAboveZeroEndsTheFastForward)
{
    // N spans -1 to 0, so its end is already reached at the starting time. A begins at 0.5, which
    // the fast-forward does not get to.
    Track("Moves").Add("N", -1, 1).Add("A", 0.5, 1);
    SimpleCutscene& scene = Build(4.0, false);
    TestSupport::LogCapture log;
    scene.Simulate(1.0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "bad minEndTime=0, curTime=0, toTime=1, ticks=1"));
    EXPECT_THAT(trace, Not(Contains("A start")));
    EXPECT_FALSE(scene.IsSimulationRunning());
}

TEST_F(CutsceneSimulationTest, AClipOfNoDurationIsLeftOutWithAnError)
{
    Track("Moves").Add("Z", 0.2, 0).Add("A", 0, 1);
    TestSupport::LogCapture log;
    Build(4.0, false).Simulate(1.0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "badClipRemoved=true, badClip="));
    // Not even a start may be traced for the clip that was left out.
    EXPECT_THAT(Of("Z"), ::testing::IsEmpty());
}

TEST_F(CutsceneSimulationTest, ARealRunIsNeverFastForwarded)
{
    Track("Moves").Add("A", 0, 1);
    // Built with the lifecycle clip this time, since the test needs a real run.
    SimpleCutscene& scene = Build();
    scene.Run(Args({}));
    TestSupport::LogCapture log;
    scene.Simulate(0.5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cannot Simulate for IsRealMode=true, toTime=0.5, stop"));
    // No tick has been given since the run began, so an empty trace shows that `Simulate` moved no
    // clip.
    EXPECT_THAT(trace, ::testing::IsEmpty());
}

TEST_F(CutsceneSimulationTest, SimulationTicksBelowOneAreRefused)
{
    SimpleCutscene& scene = Build();
    EXPECT_THROW(scene.SetSimulationTicks(0), Game::ArgumentOutOfRangeException);
    // The refused value leaves the setting at 10, which matches the tenths seen in the first test.
    EXPECT_EQ(scene.SimulationTicks(), 10);
}

// Played from the middle without a run, the cutscene starts itself with its stub and catches up to that time.
TEST_F(CutsceneSimulationTest, ATimelinePlayedFromTheMiddleStartsATestRunAndFastForwards)
{
    Track("Moves").Add("A", 0, 1).Add("B", 1.2, 2);
    SimpleCutscene& scene = Build(4.0);
    // 1.5 lies after A, which spans 0 to 1, and inside B, which spans 1.2 to 3.2, so catching up
    // has to end the one and start the other.
    director->SetTime(1.5);
    director->Play();
    Tick(0.0f);
    EXPECT_TRUE(scene.IsRunning());
    EXPECT_EQ(scene.RunArgsBase(), scene.StubRunArgsBase());
    EXPECT_THAT(events, ElementsAre("Started"));
    EXPECT_THAT(trace, Contains("A end"));
    EXPECT_THAT(trace, Contains("B start"));
    EXPECT_FALSE(scene.IsSimulationRunning());
}

TEST_F(CutsceneSimulationTest, TheCheckFindsTwoLifecycleTracks)
{
    // The fixture's set-up has already made a track of this name, so this one is the second.
    timeline->CreateTrack<Game::Playables::CallMethodTrack>("Lifecycle Track");
    SimpleCutscene& scene = Build();
    TestSupport::LogCapture log;
    scene.Assert_CheckTimeline();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop check because bad lifecycleTracks.Length=2"));
}

TEST_F(CutsceneSimulationTest, TheCheckDoubtsAWorldSpaceValueEvenWhenItsChangeIsOff)
{
    auto& moves = timeline->CreateTrack<Game::Playables::ChangeTransformTrack>("Moves");
    auto clip = std::make_shared<Game::Playables::ChangeTransformClip>();
    // Only the value's space is set and the scale change is left off; the check looks at the space
    // regardless.
    clip->DataField().scale.to.valueSpace = Game::Playables::ValueSpace::World;
    // No duration is set, so `e:2` in the warning is the start at 1 plus a default length of 1.
    moves.CreateClip(clip).SetStart(1.0);
    SimpleCutscene& scene = Build();
    TestSupport::LogCapture log;
    scene.Assert_CheckTimeline();
    // The clip's other values are left as they are and raise no doubt, so a single warning is
    // expected.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "doubtful"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "doubtful Scale.To=0, clip=[s:1, e:2], TrackBinding='null'"));
}

} // namespace
