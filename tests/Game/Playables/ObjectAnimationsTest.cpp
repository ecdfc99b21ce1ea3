/*
 * Puts the ObjectAnimations component through its playing, its layers and its reading from a
 * template. In the playing tests SetUp gives a hero clips and timelines, Play or PlayAsync starts
 * one of them, Tick moves time on, and a subscription records how each animation ended until
 * TakeEvents collects it. The layer test needs a bare hierarchy and one frame. The reading tests
 * splice settings into a JSON template, instantiate it, and check either the values that arrive or
 * the place and reason named by the failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Playables/Characters/AnimationPlayers.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "PlayablesFixture.h"
#include "Support/LogCapture.h"

namespace {

using Engine::GameObject;
using Game::Playables::AnimationWrapMode;
using Game::Playables::ObjectAnimations;

// Tick advances this group alone, so an animation that ran in another group would stand still in
// these tests.
constexpr int World = static_cast<int>(Game::GlobalTickableGroupIds::World);

// A character with looping idles ("idle", "idle_stun"), one-second clips ("hit", "atk") and a container of
// timelines ("atk", hidden by the clip of that name, and "ult").
class ObjectAnimationsTest : public TestSupport::RuntimeTest {
protected:
    // The container and the clips are in place before a test plays anything, because the players
    // are built from them at first use.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        hero = GameObject::Create("Hero");
        hero->AddComponent<Engine::Animator>();
        GameObject* timelines = GameObject::Create("Timelines", hero->GetTransform());
        for (const char* name : {"atk", "ult"}) {
            auto* director = GameObject::Create(name, timelines->GetTransform())->AddComponent<Engine::Director>();
            // A timeline has to wait until the component plays it by name.
            director->SetPlayOnAwake(false);
            auto timeline = std::make_shared<Engine::TimelineAsset>();
            // The single control clip makes the timeline one second long, which is the duration
            // later read back for "ult".
            timeline->CreateTrack<Engine::ControlTrack>("Control").CreateDefaultClip().SetDuration(1.0);
            director->SetTimeline(timeline);
        }
        animations = hero->AddComponent<ObjectAnimations>();
        // The names of this container's children, "atk" and "ult", become animation names.
        animations->complexAnimationsContainer = Engine::Ref<Engine::Transform>(&timelines->GetTransform());
        // The order of these four calls is the order in which AnimationNames lists the clips.
        Add("idle", AnimationWrapMode::Loop);
        Add("idle_stun", AnimationWrapMode::Loop);
        Add("hit", AnimationWrapMode::None);
        Add("atk", AnimationWrapMode::None);
        // Completed separates an animation that reached its end from one that was cut short; the
        // tests compare the two words recorded here.
        stopped = animations->AnimationStopped().Subscribe([this](ObjectAnimations&, const Game::StopedEventArgs& e) {
            events.push_back(e.Completed ? "completed" : "stopped");
        });
    }
    void Add(const char* name, AnimationWrapMode mode)
    {
        auto clip = std::make_shared<Engine::AnimationClip>();
        // With this length, two ticks of 0.25 reach the middle of a clip and six (1.5 s) pass its
        // end.
        clip->SetLength(1.0f);
        animations->simpleAnimations.emplace_back(name, mode, clip);
    }
    // Sends the time in equal steps instead of one jump, so the group sees the moments before a
    // clip's end as well as the one past it.
    void Tick(float delta, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Game::TickableManagerSingleton::Component().GetOrCreateGroup(World).SimpleTick(delta);
    }
    // Hands over the events and leaves the list empty, so the next check sees just what happened
    // since this one.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    GameObject* hero = nullptr;
    ObjectAnimations* animations = nullptr;
    Engine::Subscription stopped;
    std::vector<std::string> events;
};

// The third argument of Play is the force flag. Without it, asking for the animation that already
// runs changes nothing; with it, the run is stopped, which raises one "stopped", and the same name
// starts again.
TEST_F(ObjectAnimationsTest, ARunningAnimationGoesOnUnlessForcedAndAForcedOneRestartsAfterOneStop)
{
    animations->Play("hit", nullptr, false);
    Tick(0.25f, 2);
    animations->Play("hit", nullptr, false);
    EXPECT_TRUE(TakeEvents().empty());
    // Two ticks have passed, and the time is still above zero after the second, unforced Play: the
    // run was kept, not begun anew.
    const double time = animations->CurrentAnimationTickableObject()->Time();
    EXPECT_GT(time, 0.0);
    animations->Play("hit", nullptr, true);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"stopped"});
    EXPECT_EQ(animations->CurrentAnimationName(), "hit");
    EXPECT_TRUE(animations->IsPlayed());
}

// The idle in force is the custom one if set, otherwise "idle". A change of it shows at once while
// an idle plays, but waits for the fallback while something else does.
TEST_F(ObjectAnimationsTest, AnEndedAnimationFallsBackToTheIdleInForce)
{
    animations->Play("hit");
    // Six ticks make 1.5 s, past the one-second clip. The fallback to the idle adds no event of
    // its own, so a single "completed" is expected.
    Tick(0.25f, 6);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"completed"});
    EXPECT_EQ(animations->CurrentAnimationName(), "idle");

    animations->SetCustomIdle("idle_stun"); // the idle plays: switched at once
    EXPECT_EQ(animations->CurrentAnimationName(), "idle_stun");
    animations->Play("hit");
    animations->SetCustomIdle("idle"); // something else plays: switched at the fallback
    EXPECT_EQ(animations->CurrentAnimationName(), "hit");
    // Set twice during one "hit", the custom idle takes its last value: the fallback goes to
    // "idle_stun", not to the "idle" set before.
    animations->SetCustomIdle("idle_stun");
    Tick(0.25f, 6);
    EXPECT_EQ(animations->CurrentAnimationName(), "idle_stun");
    // An idle is playing here, so the return to the default needs no tick.
    animations->ClearCustomIdle();
    EXPECT_EQ(animations->CurrentAnimationName(), "idle");
}

// The result is true just for a play that reached its end. Being replaced, stopped or cancelled
// gives false as an ordinary result, not as an exception.
TEST_F(ObjectAnimationsTest, AnAwaitedPlayTellsAnEndFromAReplacementAStopAndACancel)
{
    auto ended = animations->PlayAsync("hit");
    Tick(0.25f, 6);
    // The ASSERT leaves the test before GetResult is asked of a task that has not completed; the
    // same guard precedes the other results.
    ASSERT_TRUE(ended.IsCompleted());
    EXPECT_TRUE(ended.GetResult());

    auto replaced = animations->PlayAsync("hit");
    // The replaced task completes inside this call, with no tick in between.
    animations->Play("atk");
    ASSERT_TRUE(replaced.IsCompleted());
    EXPECT_FALSE(replaced.GetResult());

    auto stoppedPlay = animations->PlayAsync("hit");
    animations->Stop();
    ASSERT_TRUE(stoppedPlay.IsCompleted());
    EXPECT_FALSE(stoppedPlay.GetResult());

    Engine::CancellationTokenSource source;
    auto cancelled = animations->PlayAsync("hit", nullptr, source.Token());
    Tick(0.25f);
    // The clip is at 0.25 s of 1 s. Cancel ends the play within the call, and the character falls
    // back to its idle as after a Stop.
    source.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.GetResult());
    EXPECT_EQ(animations->CurrentAnimationName(), "idle");
}

// A fighter's loop asks for its next animation as soon as the last one ends. Ended by a replacement or a finish,
// it is answered once the switch is over: asked for in the middle, the next animation was refused ("SetCurrent
// ... while waitStop") and the loop died.
Engine::Task<void> PlayHitThen(ObjectAnimations& animations, std::string next, std::vector<bool>& results)
{
    // The coroutine is suspended here while "hit" runs. It holds its own copy of the next name,
    // because the temporary string made from the caller's literal is gone by the time it resumes;
    // the component and the results are references and must outlive the task.
    results.push_back(co_await animations.PlayAsync("hit"));
    animations.Play(next);
}

// In both halves the awaiter's own Play has the last word, so the name checked at the end is the
// one that the coroutine asked for.
TEST_F(ObjectAnimationsTest, AnAwaiterOfAReplacedOrFinishedPlayPlaysNextOnceTheSwitchIsOver)
{
    std::vector<bool> results;
    Engine::Task<void> replaced = PlayHitThen(*animations, "atk", results);
    // Replaces "hit", which resumes the coroutine with false; its Play("atk") then takes over from
    // "idle_stun", hence "atk" below.
    animations->Play("idle_stun");
    ASSERT_TRUE(replaced.IsCompleted());
    // An exception thrown inside the coroutine is stored in its task and surfaces here, so a
    // refused Play would fail this line.
    EXPECT_NO_THROW(replaced.GetResult());
    EXPECT_EQ(animations->CurrentAnimationName(), "atk");

    Engine::Task<void> finished = PlayHitThen(*animations, "idle_stun", results);
    // Finish by itself leaves nothing playing, so the "idle_stun" found afterwards can come just
    // from the resumed coroutine.
    animations->Finish();
    ASSERT_TRUE(finished.IsCompleted());
    EXPECT_NO_THROW(finished.GetResult());
    EXPECT_EQ(animations->CurrentAnimationName(), "idle_stun");
    // Neither "hit" reached its end, so both awaits gave false.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

// Both calls end the current animation early; they differ in what follows. Code that wants the
// character to go on idling has to call Stop.
TEST_F(ObjectAnimationsTest, FinishLeavesNoIdleWhereStopFallsBackToIt)
{
    animations->Play("hit");
    animations->Finish();
    EXPECT_EQ(animations->CurrentAnimation(), nullptr);
    animations->Play("hit");
    animations->Stop();
    EXPECT_EQ(animations->CurrentAnimationName(), "idle");
}

TEST_F(ObjectAnimationsTest, ADisabledComponentRefusesToPlayUntilEnabledAgain)
{
    animations->Play("hit");
    // Disabling ends the running animation without a fallback to the idle, leaving no current
    // animation at all.
    animations->SetEnabled(false);
    EXPECT_EQ(animations->CurrentAnimation(), nullptr);
    // The refusal is an exception, so a caller that may meet a disabled component has to check or
    // catch.
    EXPECT_THROW(animations->Play("hit"), ObjectAnimations::AnimationException);
    animations->SetEnabled(true);
    animations->Play("hit");
    EXPECT_EQ(animations->CurrentAnimationName(), "hit");
}

TEST_F(ObjectAnimationsTest, ANameNoPlayerHasFailsAndTheCurrentAnimationStays)
{
    animations->Play("hit");
    // Caught by hand because the message is checked too, which EXPECT_THROW would not do.
    try {
        animations->Play("nope");
        // FAIL returns from the test instead of throwing what the catch below expects.
        FAIL() << "no failure";
    } catch (const Game::Logger::AssertException& e) {
        EXPECT_NE(std::string(e.what()).find("Can't find animation 'nope' on "), std::string::npos) << e.what();
    }
    // The failed lookup comes before the running animation is touched, so "hit" goes on.
    EXPECT_EQ(animations->CurrentAnimationName(), "hit");
}

TEST_F(ObjectAnimationsTest, AClipHidesATimelineOfTheSameNameAndTimelinesFollowTheClips)
{
    // The list keeps duplicates: the first "atk" is the clip, the second the timeline that it
    // hides.
    EXPECT_EQ(animations->AnimationNames(),
              (std::vector<std::string>{"idle", "idle_stun", "hit", "atk", "atk", "ult"}));
    // The cast gives null because the lookup by name finds the clip's player first.
    EXPECT_EQ(dynamic_cast<Game::Playables::ComplexAnimationPlayer*>(animations->GetAnimation("atk")), nullptr);
    EXPECT_NE(dynamic_cast<Game::Playables::ComplexAnimationPlayer*>(animations->GetAnimation("ult")), nullptr);
    EXPECT_EQ(animations->GetAnimationDuration("ult"), 1.0);
    // An unknown name gives an empty duration here, whereas Play fails on it.
    EXPECT_FALSE(animations->GetAnimationDuration("nope").has_value());
}

TEST_F(ObjectAnimationsTest, PlayersBuiltKeepTheirGroup)
{
    // The players must exist before the group changes, since the test is about those already
    // built.
    animations->AllAnimationPlayers();
    // Had the new id reached the built players, the ticks below would not move "hit" and no
    // "completed" would come.
    animations->SetTickableGroupId(3);
    animations->Play("hit");
    Tick(0.25f, 6); // group 1 alone runs it to its end
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"completed"});
}

TEST_F(ObjectAnimationsTest, ALeftoverContainerIsReplacedAtFirstUse)
{
    // Stands for a container left from earlier, under the name that the component gives its own.
    GameObject::Create(ObjectAnimations::SimpleAnimationsContainerName, hero->GetTransform());
    animations->AllAnimationPlayers();
    // The new container becomes the first child, ahead of "Timelines", which was created long
    // before it.
    Engine::Transform* first = hero->GetTransform().GetChild(0);
    EXPECT_EQ(first->GetGameObject().Name(), ObjectAnimations::SimpleAnimationsContainerName);
    // The loops' entry passes and loops, then the clips played once.
    EXPECT_EQ(first->ChildCount(), 6u);
    int stale = 0;
    // The old container is found by its new name wherever it stands; no frame has run, and it is
    // still a child.
    for (std::size_t i = 0; i < hero->GetTransform().ChildCount(); ++i)
        stale += hero->GetTransform().GetChild(i)->GetGameObject().Name() == "DEL_Simple Animations Container";
    EXPECT_EQ(stale, 1);
}

TEST_F(ObjectAnimationsTest, ThePoolHandsOutAFreshCharacterKeepingItsPlayers)
{
    hero->GetTransform().SetLocalScale({1, 1, 1});
    // Built before the pool call, so the last check on the players tells kept ones from ones never
    // made.
    animations->AllAnimationPlayers();
    animations->SetTimeScale(3.0f);
    animations->SetIsPaused(true);
    animations->SetLocalScale({2, 2, 2});
    animations->SetCustomIdle("idle_stun");
    // Puts the time scale back to 1, lifts the pause and drops the custom idle, so a reused
    // character carries nothing of these over.
    animations->OnGetFromPool();
    EXPECT_FLOAT_EQ(animations->TimeScale(), 1.0f);
    EXPECT_FALSE(animations->IsPaused());
    EXPECT_FALSE(animations->CustomIdle().has_value());
    EXPECT_TRUE(animations->IsAllAnimationPlayersInitialized());
    // The kind is appended unchanged to "Characters/".
    EXPECT_EQ(ObjectAnimations::AddressOfKind("un_wolf"), "Characters/un_wolf");
}

TEST_F(ObjectAnimationsTest, APlayOnADestroyedCharacterAnswersFalseAtOnce)
{
    // Has to exist before the play, as the refusal shows in the log and not as an exception.
    TestSupport::LogCapture logs;
    // Whoever still holds the component after its character went (a late caller of a pooled view).
    auto keep = animations->shared_from_this();
    // The hero goes at once, but the shared pointer above keeps the component's memory valid for
    // the call that follows.
    Engine::Object::DestroyImmediate(hero);
    auto play = animations->PlayAsync("hit");
    ASSERT_TRUE(play.IsCompleted());
    // Unlike a disabled component, a destroyed one does not throw: the task completes with false
    // and an error is logged.
    EXPECT_FALSE(play.IsFaulted());
    EXPECT_FALSE(play.GetResult());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "stop because IsDestroyed"));
}

class ObjectAnimationsLayersTest : public TestSupport::RuntimeTest {};

TEST_F(ObjectAnimationsLayersTest, TheCharacterTouchesOnOneLayerAndDrawsOnAnother)
{
    // The first pass takes the default layers, the second hands over a callback that replaces
    // them.
    for (const bool custom : {false, true}) {
        GameObject* root = GameObject::Create("Hero");
        GameObject* body = GameObject::Create("Body", root->GetTransform());
        body->AddComponent<Engine::ShapeRenderer>();
        GameObject* sparks = GameObject::Create("Sparks", root->GetTransform());
        // Inactive on purpose: the layer has to reach hidden children too.
        sparks->SetActive(false);
        sparks->AddComponent<Engine::ParticleSystem>();
        GameObject* bone = GameObject::Create("Bone", root->GetTransform());
        auto* component = root->AddComponent<ObjectAnimations>();
        bool ranCustom = false;
        // Given before the frame, after which the layers are checked.
        if (custom) component->InitLayers_Custom([&] { ranCustom = true; });
        Frame();
        EXPECT_EQ(ranCustom, custom);
        // The object with the shape renderer gets 13, the others 10, particles included. The
        // callback sets no layer, so with it they all stay at 0. The streamed flag names the pass
        // that failed.
        EXPECT_EQ(body->Layer(), custom ? 0 : 13) << custom;
        EXPECT_EQ(sparks->Layer(), custom ? 0 : 10) << custom;
        EXPECT_EQ(bone->Layer(), custom ? 0 : 10) << custom;
        EXPECT_EQ(root->Layer(), custom ? 0 : 10) << custom;
    }
}

} // namespace

namespace {

class ObjectAnimationsReadTest : public PlayablesTest::PlayablesFixture {
protected:
    // The hero has its "bounds" marker unless told otherwise.
    Engine::GameObject& Build(const std::string& settings, const std::string& children = R"([{"name": "bounds"}])")
    {
        // Settings and children are pasted in as JSON text, so both must be valid JSON. A failure
        // in parsing or instantiating passes through to the test.
        auto made = std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(
                        R"({"name": "Hero", "components": [{"type": "ObjectAnimations", "settings": )" + settings +
                        R"(}], "children": )" + children + "}")));
        // Keeps the template alive as long as the fixture, beyond the use of the object made from
        // it.
        templates.push_back(made);
        return made->Instantiate();
    }
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
};

TEST_F(ObjectAnimationsReadTest, ATemplateGivesTheCharactersValues)
{
    auto* read = Build(R"({"moveSpeed": 3, "hasScale_Collection": true, "scale_Collection": 1.5,
                           "positionOffset_Collection": [0, 0.5, 0], "simpleAnimations": [],
                           "complexAnimationsContainer": {"ref": "Timelines"}})",
                       R"([{"name": "bounds"}, {"name": "Timelines", "children": [{"name": "idle"}]}])")
                     .GetComponent<ObjectAnimations>();
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->moveSpeed, 3.0f);
    // The setting is a single number, yet it is read back as a vector.
    EXPECT_FLOAT_EQ(read->Scale_Collection().y, 1.5f);
    EXPECT_FLOAT_EQ(read->PositionOffset_Collection().y, 0.5f);
    // The "idle" child satisfies the demand for an idle by its name; it has no components, and no
    // animation is listed for it.
    EXPECT_TRUE(read->AnimationNames().empty());
}

TEST_F(ObjectAnimationsReadTest, AnIdleTimelineIsEnoughForACharacter)
{
    // The clip list is left out altogether here, not given as empty.
    auto* read = Build(R"({"complexAnimationsContainer": {"ref": "Timelines"}})",
                       R"([{"name": "bounds"}, {"name": "Timelines", "children": [{"name": "idle"}]}])")
                     .GetComponent<ObjectAnimations>();
    EXPECT_NE(read, nullptr);
}

// Each row breaks one rule and expects the message to hold both the path of the faulty place and
// the name in question.
TEST_F(ObjectAnimationsReadTest, ACharacterWithoutItsIdleItsBoundsOrWithAnUnknownSettingFailsNamingItsPlace)
{
    // Gives the later rows a valid idle, so that they fail on the bounds or the unknown setting
    // instead.
    const std::string idle = R"([{"name": "idle", "clip": {"asset": "Animations/Blink"}}])";
    // A missing idle is reported at simpleAnimations even if the character has just timelines. The
    // fourth row has its "bounds" one level too deep: it must be a direct child of the character.
    const struct {
        std::string settings;
        std::string children;
        std::string place;
        std::string what;
    } cases[] = {
        {R"({"simpleAnimations": [{"name": "walk", "clip": {"asset": "Animations/Blink"}}]})",
         R"([{"name": "bounds"}])", "components[0].settings.simpleAnimations", "\"idle\""},
        {R"({"complexAnimationsContainer": {"ref": "Timelines"}})",
         R"([{"name": "bounds"}, {"name": "Timelines", "children": [{"name": "walk"}]}])",
         "components[0].settings.simpleAnimations", "\"idle\""},
        {R"({"simpleAnimations": )" + idle + "}", "[]", "components[0].settings", "\"bounds\""},
        {R"({"simpleAnimations": )" + idle + "}", R"([{"name": "Model", "children": [{"name": "bounds"}]}])",
         "components[0].settings", "\"bounds\""},
        {R"({"simpleAnimations": )" + idle + R"(, "moveSped": 2})", R"([{"name": "bounds"}])", "components[0].settings",
         "unknown setting \"moveSped\""},
    };
    for (const auto& c : cases) {
        try {
            Build(c.settings, c.children);
            // Unlike FAIL, this does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << "no failure for " << c.settings << " " << c.children;
        } catch (const Engine::SceneFormatError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.place)) << e.what();
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.what)) << e.what();
        }
    }
}

TEST_F(ObjectAnimationsReadTest, AnAnimationWithoutItsClipFailsNamingItsPlace)
{
    try {
        Build(R"({"simpleAnimations": [{"name": "idle"}]})");
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        // The index counts from zero, so the message points at the first entry of the list.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("simpleAnimations[0].clip")) << e.what();
    }
}

} // namespace
