/*
 * Covers a director's basic life: starting, advancing, pausing, ending, being cloned and being
 * given another timeline, and how a timeline lays out its clips. TimelineOf and MakeDirector build
 * the pieces, and the tests then either advance the director by hand or step frames in game time.
 * The last part builds on the same fixture and runs one control clip with each choice of what
 * becomes of its source object afterwards.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Timeline/Director.h"
#include "Support/EngineTestSupport.h"

using Engine::Director;
using Engine::DirectorUpdateMode;
using Engine::GameObject;
using Engine::TimelineAsset;

namespace {

// One control track of clips one after the other.
std::shared_ptr<TimelineAsset> TimelineOf(std::initializer_list<double> clipDurations)
{
    // A default clip starts where the track's last one ends, so each duration must be set before
    // the next clip is made: 1.0 and 2.0 would give clips at 0 and at 1, and a timeline of 3 s.
    auto timeline = std::make_shared<TimelineAsset>();
    auto& track = timeline->CreateTrack<Engine::ControlTrack>("ControlTrack");
    for (double duration : clipDurations) track.CreateDefaultClip().SetDuration(duration);
    return timeline;
}

class DirectorTest : public TestSupport::RuntimeTest {
protected:
    // A director on an inactive object, so nothing plays on awake until the test says so.
    Director& MakeDirector(std::shared_ptr<TimelineAsset> timeline, DirectorUpdateMode mode, bool playOnAwake)
    {
        // The object is returned still inactive. Play and Advance work on it all the same, so
        // tests that move it by hand need not activate it; for play on awake and for frames the
        // test activates it itself.
        GameObject& object = *GameObject::Create("Director");
        object.SetActive(false);
        Director& director = *object.AddComponent<Director>();
        director.SetTimeline(std::move(timeline));
        director.SetTimeUpdateMode(mode);
        director.SetPlayOnAwake(playOnAwake);
        return director;
    }
};

TEST(TimelineAssetTest, DefaultClipsFollowEachOtherAndTheLatestEndIsTheDuration)
{
    TimelineAsset timeline;
    // A timeline without tracks has a duration of 0.
    EXPECT_EQ(timeline.Duration(), 0.0);
    auto& track = timeline.CreateTrack<Engine::ControlTrack>("A");
    Engine::TimelineClip& first = track.CreateDefaultClip();
    first.SetDuration(0.5);
    // Made after the first clip was cut to 0.5 s, so it starts at 0.5. It keeps the default
    // duration and ends at 1.5.
    Engine::TimelineClip& second = track.CreateDefaultClip();
    EXPECT_EQ(first.Start(), 0.0);
    EXPECT_EQ(second.Start(), 0.5);
    EXPECT_EQ(second.Duration(), Engine::TimelineClip::defaultDuration);
    EXPECT_EQ(second.DisplayName(), "ControlClip");
    EXPECT_NE(dynamic_cast<Engine::ControlClipAsset*>(second.Asset().get()), nullptr);
    // Moved to 3.0, this clip ends one default second later, at 4.0. That is beyond the 1.5 of
    // track A, and the duration is the latest end over the tracks, not the sum of them.
    timeline.CreateTrack<Engine::ControlTrack>("B").CreateDefaultClip().SetStart(3.0);
    EXPECT_EQ(timeline.Duration(), 4.0);
    ASSERT_EQ(timeline.GetOutputTracks().size(), 2u);
    EXPECT_EQ(timeline.GetOutputTracks()[1]->Name(), "B");
}

TEST_F(DirectorTest, PlaysToItsEndWhenAdvancedByHandAndStops)
{
    Director& director = MakeDirector(TimelineOf({1.0}), DirectorUpdateMode::Manual, false);
    EXPECT_FALSE(director.IsPlaying());
    director.Advance(0.5f); // no graph yet
    EXPECT_EQ(director.Time(), 0.0);

    director.Play();
    ASSERT_TRUE(director.IsPlaying());
    ASSERT_NE(director.Graph(), nullptr);
    // Evaluating does not move the time but counts as a frame of the graph; the id of 1 shows that
    // Play had not evaluated anything by itself.
    director.Evaluate();
    EXPECT_EQ(director.Time(), 0.0);
    EXPECT_EQ(director.Graph()->FrameId(), 1u);
    director.Advance(0.25f);
    director.Advance(0.25f);
    // The graph's root follows the director's time, and its duration is that of the timeline.
    EXPECT_DOUBLE_EQ(director.Graph()->Root().Time(), 0.5);
    EXPECT_EQ(director.Graph()->Root().Duration(), 1.0);

    director.Pause();
    director.Advance(0.25f); // paused: evaluated in place
    EXPECT_DOUBLE_EQ(director.Time(), 0.5);
    director.Resume();
    // The time goes from 0.5 to 1.25 on a 1 s timeline. Reaching the end works like a stop: the
    // graph is gone and the time is back at 0, not left at the end.
    director.Advance(0.75f); // past the end: no wrap
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(director.Graph(), nullptr);
    EXPECT_EQ(director.Time(), 0.0);

    // Activated so that the frames would reach the director if its mode let them; what holds it
    // still is the manual mode alone.
    director.GetGameObject().SetActive(true);
    director.Play();
    Frame(0.5f); // manual: frames do not move it
    Frame(0.5f);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_EQ(director.Time(), 0.0);
    director.Stop();
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(DirectorTest, InGameTimeAPlayingDirectorAdvancesWithTheFrames)
{
    Director& director = MakeDirector(TimelineOf({1.0}), DirectorUpdateMode::GameTime, true);
    director.GetGameObject().SetActive(true); // plays on awake
    EXPECT_TRUE(director.IsPlaying());
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_GT(director.Time(), 0.0);
    // With the two frames before, this makes seven steps of 0.25 s, 1.75 s in all, well past the
    // end at 1 s.
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    EXPECT_FALSE(director.IsPlaying());

    Director& idle = MakeDirector(TimelineOf({1.0}), DirectorUpdateMode::GameTime, false);
    idle.GetGameObject().SetActive(true);
    EXPECT_FALSE(idle.IsPlaying());
    // Play on awake with no timeline is allowed and simply does not start.
    Director& empty = MakeDirector(nullptr, DirectorUpdateMode::GameTime, true);
    empty.GetGameObject().SetActive(true);
    EXPECT_FALSE(empty.IsPlaying()); // nothing to play
}

TEST_F(DirectorTest, AClonedDirectorSharesTheTimelineButNotThePlay)
{
    Director& director = MakeDirector(TimelineOf({2.0}), DirectorUpdateMode::Manual, false);
    director.Play();
    director.Advance(0.5f);
    // Cloned in the middle of a play, at 0.5 s. The copy takes the settings and points to the same
    // timeline asset, but starts stopped at time 0, so the two can play on their own.
    Director& copy = Engine::ObjectCloner::Clone(director);
    EXPECT_EQ(copy.Timeline(), director.Timeline());
    EXPECT_EQ(copy.TimeUpdateMode(), DirectorUpdateMode::Manual);
    EXPECT_FALSE(copy.PlayOnAwake());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Time(), 0.0);
}

TEST_F(DirectorTest, ANewTimelineStopsWhatPlayed)
{
    Director& director = MakeDirector(TimelineOf({2.0}), DirectorUpdateMode::Manual, false);
    director.Play();
    director.Advance(0.5f);
    // Replacing the timeline ends the running play and resets the time, and the duration comes
    // from the new timeline at once.
    director.SetTimeline(TimelineOf({3.0}));
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(director.Time(), 0.0);
    EXPECT_EQ(director.Duration(), 3.0);
}

} // namespace

namespace {

// A control clip over [0.5, 1.5] of a 2 s timeline, naming a source object by default value.
struct PostPlaybackCase {
    Engine::ControlPostPlayback postPlayback;
    // The source's state before the director plays; it matters for the result only with Revert.
    bool activeBefore;
    // The state expected after the clip is left, whether by running past its end or by a stop
    // inside it.
    bool activeAfter;
};

class ControlPostPlaybackTest : public DirectorTest, public ::testing::WithParamInterface<PostPlaybackCase> {};

TEST_P(ControlPostPlaybackTest, TheSourceIsActiveInsideTheClipAndLeftAsChosenAfterIt)
{
    const PostPlaybackCase c = GetParam();
    GameObject& source = *GameObject::Create("Source");
    source.SetActive(c.activeBefore);
    auto timeline = std::make_shared<TimelineAsset>();
    auto& track = timeline->CreateTrack<Engine::ControlTrack>("ControlTrack");
    Engine::TimelineClip& clip = track.CreateDefaultClip();
    clip.SetStart(0.5);
    // The default clips of a ControlTrack carry a ControlClipAsset, so the static cast holds.
    auto& asset = static_cast<Engine::ControlClipAsset&>(*clip.Asset());
    // The reference has no exposed name set and the director's table no entry, so the default
    // value is what the clip finds.
    asset.sourceGameObject.defaultValue = Engine::Ref<GameObject>(&source);
    asset.postPlayback = c.postPlayback;
    // This second clip has no source of its own, so it does not touch the object. It runs from 1.5
    // to 2.5, so at 1.75 the director is still playing.
    track.CreateDefaultClip().SetStart(1.5); // keeps the timeline going past the clip
    Director& director = MakeDirector(timeline, DirectorUpdateMode::Manual, false);

    director.Play();
    // At 0.75 the time is inside the clip, which runs from 0.5 to 1.5; the source must be active
    // whichever state it had before.
    director.Advance(0.75f);
    EXPECT_TRUE(source.ActiveSelf());
    director.Advance(1.0f); // past the clip's end, still inside the timeline
    // Had the director ended here, the check that follows would see the effect of the stop and not
    // of leaving the clip, so the test gives up in that case.
    ASSERT_TRUE(director.IsPlaying());
    EXPECT_EQ(source.ActiveSelf(), c.activeAfter);

    // Entered again from an activity of the clip's own making, revert goes back to what it was then.
    director.SetTime(0.75);
    director.Evaluate();
    EXPECT_TRUE(source.ActiveSelf());
    director.Stop();
    EXPECT_EQ(source.ActiveSelf(), c.activeAfter);
}

// Each choice is run from both starting states. With Revert the result equals the start; with
// Inactive and Active it is fixed, whatever the start was.
INSTANTIATE_TEST_SUITE_P(Choices, ControlPostPlaybackTest,
                         ::testing::Values(PostPlaybackCase{Engine::ControlPostPlayback::Revert, true, true},
                                           PostPlaybackCase{Engine::ControlPostPlayback::Revert, false, false},
                                           PostPlaybackCase{Engine::ControlPostPlayback::Inactive, true, false},
                                           PostPlaybackCase{Engine::ControlPostPlayback::Inactive, false, false},
                                           PostPlaybackCase{Engine::ControlPostPlayback::Active, true, true},
                                           PostPlaybackCase{Engine::ControlPostPlayback::Active, false, true}));

} // namespace
