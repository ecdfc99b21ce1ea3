/*
 * Checks the players that run animations through a Director: simple ones made from data, looped
 * ones that join an entry pass to a loop, and complex ones over an existing timeline. Make creates
 * a player under the container and writes its Stopped events down as text, Tick moves time by
 * hand, and TakeEvents hands over what has gathered since the last look. Players and Tick have to
 * use the same tickable group, or no time would pass for the players.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Characters/AnimationData.h"
#include "Game/Playables/Characters/AnimationPlayers.h"
#include "Game/Playables/Characters/AnimatorHelper.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Engine::GameObject;
using Game::Playables::AnimationWrapMode;
using Game::Playables::ComplexAnimationPlayer;
using Game::Playables::IAnimationPlayer;
using Game::Playables::SimpleAnimationData;
using Game::Playables::SimpleAnimationPlayer;

// Cast once here because the players and the tickable manager take the group id as a plain int.
constexpr int World = static_cast<int>(Game::GlobalTickableGroupIds::World);

std::shared_ptr<Engine::AnimationClip> ClipOf(float length)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(length);
    return clip;
}

// A character: its animator on the model, and the container its simple animations' directors go under.
class AnimationPlayersTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // Comes first, because the objects below are created in the runtime that the base fixture
        // prepares.
        RuntimeTest::SetUp();
        character = GameObject::Create("Hero");
        animator = GameObject::Create("Model", character->GetTransform())->AddComponent<Engine::Animator>();
        container = &GameObject::Create("Animations", character->GetTransform())->GetTransform();
    }
    std::unique_ptr<IAnimationPlayer> Make(const std::string& name, AnimationWrapMode mode, float length = 1.0f)
    {
        // With the Loop mode this gives a LoopedPlayer, which Looped relies on.
        auto player =
            SimpleAnimationPlayer::Create(*container, SimpleAnimationData(name, mode, ClipOf(length)), World, animator);
        // The sender's name goes into the text, so an event leaking out of the inner "idle_start"
        // player would be told from one of the looped player itself.
        subscriptions.push_back(
            player->Stopped().Subscribe([this](IAnimationPlayer& sender, const Game::StopedEventArgs& e) {
                events.push_back(sender.AnimationName() + (e.Completed ? ":completed" : ":stopped"));
            }));
        return player;
    }
    void Tick(float delta, int times = 1)
    {
        // Separate steps and not one large delta, so that the ends of clips are met as in real
        // frames: six times 0.25 makes 1.5 s.
        for (int i = 0; i < times; ++i)
            Game::TickableManagerSingleton::Component().GetOrCreateGroup(World).SimpleTick(delta);
    }
    // Leaves the list empty, so each check sees just the events since the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    static const SimpleAnimationPlayer::LoopedPlayer& Looped(const IAnimationPlayer& player)
    {
        // A cast to a reference throws std::bad_cast for a player that is not looped, so a wrong
        // mode fails the test instead of giving a null.
        return dynamic_cast<const SimpleAnimationPlayer::LoopedPlayer&>(player);
    }
    static double EaseInOf(const SimpleAnimationPlayer& player)
    {
        // Needs a timeline with at least one output track that holds a clip.
        return player.PlayableDirector()->Timeline()->GetOutputTracks().front()->Clips().front()->EaseInDuration();
    }

    GameObject* character = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Transform* container = nullptr;
    std::vector<std::string> events;
    // Declared after the events its callbacks write to, so the subscriptions are destroyed first.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(AnimationPlayersTest, ALoopingClipPlaysAnEntryPassThenLoopsReportingPlayedOnce)
{
    auto player = Make("idle", AnimationWrapMode::Loop);
    const auto& looped = Looped(*player);
    EXPECT_EQ(player->AnimationName(), "idle");
    EXPECT_EQ(looped.StartPlayer().AnimationName(), "idle_start");
    // One looping animation makes two objects, the entry pass before the loop, and the loop
    // carries the plain name.
    ASSERT_EQ(container->ChildCount(), 2);
    EXPECT_EQ(container->GetChild(0)->GetGameObject().Name(), "idle_start");
    EXPECT_EQ(container->GetChild(1)->GetGameObject().Name(), "idle");

    int played = 0;
    auto onPlayed = player->SubscribePlayed([&] { ++played; });
    player->Play();
    Tick(0.25f, 40); // ten seconds: the entry pass and many laps
    // Forty steps are ten clip lengths, yet the later laps do not report Played again.
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(player->IsPlayed());
    EXPECT_EQ(&looped.CurrentPlayer(), &looped.LoopPlayer());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AnimationPlayersTest, StoppingALoopedPlayerReportsOnceAndLeavesTheEntryPassNext)
{
    // With a clip of 1 s, two steps stop at 0.5 s, inside the entry pass, and eight stop at 2 s,
    // beyond it.
    for (const int ticks : {2, 8}) { // in the entry pass, in the loop
        auto player = Make("idle", AnimationWrapMode::Loop);
        const auto& looped = Looped(*player);
        player->Play();
        Tick(0.25f, ticks);
        player->Stop();
        // Two inner players are involved, but one event comes out, under the looped player's own
        // name.
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"idle:stopped"}) << ticks;
        EXPECT_EQ(&looped.CurrentPlayer(), &looped.StartPlayer()) << ticks;
        EXPECT_TRUE(player->IsStopped()) << ticks;
    }
}

TEST_F(AnimationPlayersTest, ALoopMadeToEndCompletesAfterTheEntryAndOneLap)
{
    auto player = Make("idle", AnimationWrapMode::Loop);
    // Set on the finished player, which turns its loop into a single lap after the entry pass.
    player->SetPlayableDirectorExtrapolationMode(AnimationWrapMode::None);
    player->Play();
    Tick(0.25f, 6); // the entry pass (1 s) and the loop started
    // At 1.5 s the entry pass has ended without an event: its end is not the end of the animation.
    EXPECT_TRUE(TakeEvents().empty());
    Tick(0.25f, 6);
    // Now at 3 s, past the 2 s that the entry pass and one lap take together.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"idle:completed"});
    Tick(0.25f, 8);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AnimationPlayersTest, OnlyAClipPlayedOnceEasesIn)
{
    // A setting and a mode with the ease-in length expected on the timeline clip, in seconds.
    struct Case {
        bool useEasyIn;
        AnimationWrapMode mode;
        double easeIn;
    };
    for (const Case& c : {Case{true, AnimationWrapMode::None, 0.2}, Case{true, AnimationWrapMode::Hold, 0.2},
                          Case{false, AnimationWrapMode::None, 0.0}}) {
        SimpleAnimationData data("hit", c.mode, ClipOf(1.0f));
        data.SetUseEasyIn(c.useEasyIn);
        // Built directly and not through Create, because EaseInOf needs the concrete type.
        SimpleAnimationPlayer player(*container, data, World, animator);
        EXPECT_DOUBLE_EQ(EaseInOf(player), c.easeIn) << c.useEasyIn << static_cast<int>(c.mode);
        EXPECT_EQ(player.PlayableDirectorExtrapolationMode(), c.mode);
    }
    auto looped = Make("idle", AnimationWrapMode::Loop);
    // The entry pass eases in like a clip played once, while the loop that takes over from it does
    // not.
    EXPECT_DOUBLE_EQ(EaseInOf(Looped(*looped).StartPlayer()), 0.2);
    EXPECT_DOUBLE_EQ(EaseInOf(Looped(*looped).LoopPlayer()), 0.0);
}

TEST_F(AnimationPlayersTest, AClipPlayedOnceCompletesAndAStopOutsideAPlayStillReports)
{
    auto player = Make("hit", AnimationWrapMode::None);
    EXPECT_DOUBLE_EQ(player->Duration(), 1.0);
    // The player has not been started yet, and the stop is still reported.
    player->Stop();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"hit:stopped"});
    player->Play();
    // 1.5 s is more than the clip's one second, so it ends by itself and reports a completion
    // instead of a stop.
    Tick(0.25f, 6);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"hit:completed"});
    EXPECT_TRUE(player->IsCompleted());
}

TEST_F(AnimationPlayersTest, OnlyATimelinePlayerTakesRunArguments)
{
    auto simple = Make("hit", AnimationWrapMode::None);
    // The arguments are accepted but dropped: no component carrying them appears on the player's
    // object.
    simple->Play(std::make_shared<Game::Playables::AnimationPlayerArgs>());
    EXPECT_EQ(simple->TickableObject()->GetGameObject().GetComponent<Game::Playables::AnimationPlayerArgsComponent>(),
              nullptr);

    GameObject* timelineObject = GameObject::Create("atk", character->GetTransform());
    auto* director = timelineObject->AddComponent<Engine::Director>();
    director->SetPlayOnAwake(false);
    // Set before the player is made, which takes its mode from the director and its name from the
    // object.
    director->SetWrapMode(AnimationWrapMode::Hold);
    director->SetTimeline(std::make_shared<Engine::TimelineAsset>());
    ComplexAnimationPlayer complex(*director, World);
    EXPECT_EQ(complex.AnimationName(), "atk");
    EXPECT_EQ(complex.AnimationData().ExtrapolationMode(), AnimationWrapMode::Hold);
    auto args = std::make_shared<Game::Playables::AnimationPlayerArgs>();
    complex.Play(args);
    // The component holds the very object that was passed, not a copy.
    EXPECT_EQ(Game::Playables::AnimationPlayerArgsComponent::Of(*timelineObject), args.get());
    complex.Stop();
    // By the time both Stop and Clear have run, the arguments must be gone from the object.
    complex.Clear();
    EXPECT_EQ(Game::Playables::AnimationPlayerArgsComponent::Of(*timelineObject), nullptr);
    EXPECT_EQ(complex.ToString(), "<ComplexAnimationPlayer:atk>");
}

TEST_F(AnimationPlayersTest, TheEventsCheckNamesHandlersLeftBehind)
{
    TestSupport::LogCapture logs;
    // Not created through Make, which subscribes to Stopped: the check on an untouched player
    // would then already find a handler.
    auto fresh = SimpleAnimationPlayer::Create(
        *container, SimpleAnimationData("hit", AnimationWrapMode::None, ClipOf(1.0f)), World, animator);
    fresh->CheckOnEmptyForEvents("Hero", true);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, ""), 0);

    // Both handles are kept in variables so that the handlers are still subscribed when the check
    // runs again.
    auto onPlayed = fresh->SubscribePlayed([] {});
    auto onStopped = fresh->Stopped().Subscribe([](IAnimationPlayer&, const Game::StopedEventArgs&) {});
    fresh->CheckOnEmptyForEvents("Hero", true);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Hero:anim:hit - Played"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Hero:hit - Stopped"));
}

TEST_F(AnimationPlayersTest, MissingPartsAreRefusedAndAMissingAnimatorLeavesNoObject)
{
    // A missing name or clip is refused by the data itself, before any player exists; a missing
    // animator is refused by Create.
    EXPECT_THROW(SimpleAnimationData("", AnimationWrapMode::None, ClipOf(1.0f)), Game::ArgumentNullException);
    EXPECT_THROW(SimpleAnimationData("hit", AnimationWrapMode::None, nullptr), Game::ArgumentNullException);
    EXPECT_THROW(SimpleAnimationPlayer::Create(
                     *container, SimpleAnimationData("hit", AnimationWrapMode::None, ClipOf(1.0f)), World, nullptr),
                 Game::ArgumentNullException);
    // The refused player must not leave a director object behind under the container.
    EXPECT_EQ(container->ChildCount(), 0);
}

// Uses no fixture, as it works on plain data without a character or ticks.
TEST(AnimationDataTest, ValuesNeverSavedTakeTheirDefaults)
{
    TestSupport::LogCapture logs;
    // The two nullopt values stand for a mode and an ease-in setting that were not saved; reading
    // gives None and true.
    auto data = SimpleAnimationData::Loaded("hit", std::nullopt, ClipOf(1.0f), std::nullopt);
    EXPECT_TRUE(data.UseEasyIn());
    EXPECT_EQ(data.ExtrapolationMode(), AnimationWrapMode::None);
    EXPECT_FALSE(data.IsExtrapolationModeInited());
    // Saving is what fixes the default: the mode counts as set from here on, and the log tells of
    // it.
    data.OnBeforeSerialize();
    EXPECT_TRUE(data.IsExtrapolationModeInited());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "Set extrapolationMode to default, this:"));

    auto saved = SimpleAnimationData::Loaded("idle", AnimationWrapMode::Loop, ClipOf(1.0f), false);
    // A saved false wins over the default of true.
    EXPECT_FALSE(saved.UseEasyIn());
    EXPECT_EQ(saved.ExtrapolationMode(), AnimationWrapMode::Loop);
}

TEST_F(AnimationPlayersTest, TheHelperPlaysStatesOnItsOwnAnimator)
{
    auto* helper = animator->GetGameObject().AddComponent<Game::Playables::AnimatorHelper>();
    EXPECT_EQ(helper->Animator(), animator);
    // An object without an animator gives the helper a null, and Play must then do nothing instead
    // of throwing.
    auto* bare = GameObject::Create("Prop")->AddComponent<Game::Playables::AnimatorHelper>();
    EXPECT_EQ(bare->Animator(), nullptr);
    EXPECT_NO_THROW(bare->Play("idle"));
}

} // namespace
