/*
 * Checks how timeline clips drive an Animator, an ObjectAnimations component and a nested
 * Director. Play builds a track with one clip from JSON, and the tests then move the returned
 * director by hand and read the state of the bound object. A jump with SetTime is followed by
 * Advance(0), which evaluates the new position without moving on from it.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimationClip.h"
#include "Game/Playables/Characters/AnimationPlayers.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/AnimationClips.h"
#include "Game/Playables/Clips/CallAction.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;

namespace {

class AnimationClipsTest : public PlayablesFixture {
protected:
    // One track of the kind bound to `bound` with one clip of `assetJson` from 0 to `duration`, at `timeScale`;
    // a filler keeps the timeline going to 4 s.
    Engine::Director& Play(const char* kind, const char* assetJson, Engine::Object* bound, double duration = 2.0,
                           double timeScale = 1.0)
    {
        // Doubled braces come out of fmt as single ones, and assetJson is pasted in unquoted, so
        // it must be valid JSON itself. A default clip ends at 2 s of the 4 s timeline, which lets
        // tests jump to 3 s and find the clip over while the timeline goes on.
        return PlayTrack(kind,
                         fmt::format(R"([{{"start": 0, "duration": {}, "timeScale": {}, "asset": {}}}])", duration,
                                     timeScale, assetJson),
                         bound, 4.0);
    }
};

TEST_F(AnimationClipsTest, AnAnimatorStateIsScrubbedWithTheClipAndStandsStill)
{
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    auto* animator = panel->AddComponent<Engine::Animator>();
    // The default state is "idle", so finding "open" later shows that the clip switched it. "open"
    // moves x linearly from 0 to 10 within one second.
    animator->SetController(Engine::AnimatorController::Read(nlohmann::json::parse(R"({"layers": [{"default":
        "idle", "states": [{"name": "idle", "clip": {"length": 1}}, {"name": "open", "clip": {"curves": [{"path": "",
        "property": "localPosition.x", "keys": [[0, 0], [1, 10]], "tangents": "linear"}]}}]}]})"),
                                                             "Anim/Panel", runtime->Animation()));
    Engine::Director& director = Play("Animator", R"({"actionType": "Play", "stateName": "open"})", animator);
    director.Advance(1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "open");
    // One second into a two-second clip is half of the state, hence 0.5 here and x = 5 below. The
    // speed of 0 keeps the animator from adding its own time.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().x, 5.0f, 1e-4);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "it does not run by itself";

    TestSupport::LogCapture log;
    // Leaving out actionType reads as 0, which no action accepts: it is logged with the name of
    // the bound object.
    Engine::Director& unset = Play("Animator", R"({"stateName": "open"})", animator);
    unset.Advance(0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected ActionType:0, TrackBinding:Panel"));
}

TEST_F(AnimationClipsTest, ACharactersAnimationPlaysAtTheClipsSpeedAndGoesOnAtNormalSpeed)
{
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    hero->AddComponent<Engine::Animator>();
    auto* animations = hero->AddComponent<Game::Playables::ObjectAnimations>();
    for (const char* name : {"idle", "attack"}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        // Long enough not to run out: half a second at double speed uses one of the five seconds.
        clip->SetLength(5.0f);
        animations->simpleAnimations.emplace_back(name, Game::Playables::AnimationWrapMode::None, clip);
    }
    Engine::Director& director =
        Play("ObjectAnimations", R"({"actionType": "Play", "animationName": "attack", "speed": 2})", animations);
    director.Advance(0.5f);
    EXPECT_FLOAT_EQ(animations->TimeScale(), 2.0f);
    EXPECT_EQ(animations->RequestedName(), "attack");
    EXPECT_EQ(animations->CurrentAnimationName(), "attack");
    ASSERT_NE(animations->CurrentAnimation(), nullptr);
    EXPECT_FLOAT_EQ(animations->CurrentAnimation()->TimeScale(), 2.0f);
    // Three seconds is past the clip's end at 2 s, and leaving the clip sets the speed back to 1.
    director.SetTime(3.0);
    director.Advance(0.0f);
    EXPECT_FLOAT_EQ(animations->TimeScale(), 1.0f);
    // The current animation asked for again is played again.
    director.SetTime(0.0);
    director.Advance(0.0f);
    // One play for the first entry and one for coming back to 0, although "attack" was still the
    // current animation.
    EXPECT_EQ(animations->PlayCount(), 2);
}

// The nested timeline moves by the outer clip's steps: half as fast at half speed, not at all while paused.
TEST_F(AnimationClipsTest, ANestedDirectorFollowsTheOuterClipsTime)
{
    auto inner = std::make_shared<Engine::TimelineAsset>();
    // Longer than the outer clip, so the nested timeline cannot stop by reaching its own end.
    inner->CreateTrack<Game::Playables::CallActionTrack>("Inner").CreateDefaultClip().SetDuration(10.0);
    Engine::GameObject* child = Engine::GameObject::Create("Nested");
    auto* nested = child->AddComponent<Engine::Director>();
    nested->SetTimeline(inner);
    Engine::Director& director = Play("PlayableDirector", "{}", nested, 2.0, 0.5);
    // Already holds before the first Advance. In manual mode the nested director does not run by
    // itself and then get moved by the outer clip as well.
    EXPECT_EQ(nested->TimeUpdateMode(), Engine::DirectorUpdateMode::Manual);
    EXPECT_FALSE(nested->PlayOnAwake());
    director.Advance(1.0f);
    EXPECT_TRUE(nested->IsPlaying());
    // One outer second at time scale 0.5.
    EXPECT_NEAR(nested->Time(), 0.5, 1e-6);
    director.Pause();
    director.Advance(1.0f);
    // While the outer director is paused, neither its Advance nor a whole frame may move the
    // nested one.
    Frame(0.5f);
    EXPECT_NEAR(nested->Time(), 0.5, 1e-6);
    director.Resume();
    director.Advance(0.5f);
    // Half a second more at half speed adds 0.25 to the 0.5 reached before the pause.
    EXPECT_NEAR(nested->Time(), 0.75, 1e-6);
    director.SetTime(3.0);
    director.Advance(0.0f);
    // At 3 s the outer clip, which ends at 2 s, is over, and that stops the nested director.
    EXPECT_FALSE(nested->IsPlaying());
}

TEST_F(AnimationClipsTest, ANullBindingIsToldOnceAndDoesNoWork)
{
    TestSupport::LogCapture log;
    for (const char* kind : {"Animator", "ObjectAnimations", "PlayableDirector"}) {
        Engine::Director& director = Play(kind, R"({})", nullptr);
        Run(director, 4.0, 0.5f);
    }
    // One error for each of the three kinds, although each timeline is run in many half-second
    // steps.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 3u);
}

} // namespace
