/*
 * Checks how the avatar walks, idles and passes through portals on a real room board, with short
 * made-up clips in place of its model's animations. A walk is a task that moves on as ticks run,
 * and its result tells whether the walk was kept to its end or replaced by another. The tests
 * follow the callbacks, the hex, the animation names and the log to pin down what happens when
 * walks meet each other, a missing board or a cutscene. The last test reads the shipped characters
 * instead of the fixture's.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Resources/Resources.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/Presentation/CharacterViewFixture.h"
#include "Game/Rooms/Map/Player.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Position;
using Game::Presentation::Views::CharacterView;
using Game::Rooms::Map::Player;

// The avatar on a 7x7 room board, with the clips its walks, portals and idles play.
class PlayerTest : public PresentationTest::CharacterViewFixture {
protected:
    // The object gets its collider, animator, shoot point and clips before the view is created
    // from it, and the player gets the view before the board. The avatar starts at {3, 1}, the hex
    // from which the walks below are measured.
    void SetUp() override
    {
        CharacterViewFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("ch_onyra");
        object->AddComponent<Engine::BoxCollider>();
        object->AddComponent<Engine::Animator>();
        Engine::GameObject::Create(CharacterView::ShootTargetPointName, object->GetTransform());
        animations = object->AddComponent<Game::Playables::ObjectAnimations>();
        for (const char* name : {"idle", "walk", "move", "appear", "disappear", "wave"}) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->SetLength(0.5f);
            // Idle and wave loop, so they remain the current animation until something replaces
            // them; the others play once, which lets the portal animations come to an end.
            animations->simpleAnimations.emplace_back(name,
                                                      std::string(name) == "idle" || std::string(name) == "wave"
                                                          ? Game::Playables::AnimationWrapMode::Loop
                                                          : Game::Playables::AnimationWrapMode::None,
                                                      clip);
        }
        view = CharacterView::Create("ch_onyra", *animations, *container, std::nullopt, Position{3, 1});
        player = std::make_shared<Player>();
        player->Init(view);
        player->SetBoard(&room.Board());
    }

    // Runs the World group until the walk ends (at most ten seconds of play).
    void WalkUntil(const Engine::Task<bool>& walk)
    {
        for (int i = 0; i < 500 && !walk.IsCompleted(); ++i) Ticks(1);
    }

    Game::Playables::ObjectAnimations* animations = nullptr;
    std::shared_ptr<CharacterView> view;
    std::shared_ptr<Player> player;
    Game::Rooms::Room room{"r1", "city", "", std::nullopt, true};
};

// The requested animation is checked before any tick, since the walk has to choose it at the
// start. Both runs begin again from {3, 1} and take the same path, so their tick counts can be
// compared.
TEST_F(PlayerTest, AWalkGoesWithWalkAndARunWithMoveAndFaster)
{
    struct Case {
        const char* name;
        bool isWalk;
        const char* animation;
    };
    std::vector<int> ticks;
    for (const Case& c : {Case{"walk", true, "walk"}, Case{"run", false, "move"}}) {
        SCOPED_TRACE(c.name);
        player->Place({3, 1});
        int arrived = 0;
        auto walk = player->MoveAsync(
            {3, 5}, [&] { ++arrived; }, false, c.isWalk);
        EXPECT_EQ(animations->RequestedName(), c.animation);
        int count = 0;
        for (; count < 500 && !walk.IsCompleted(); ++count) Ticks(1);
        ticks.push_back(count);
        ASSERT_TRUE(walk.IsCompleted());
        EXPECT_TRUE(walk.GetResult());
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(player->Hex(), (Position{3, 5}));
        EXPECT_EQ(animations->CurrentAnimationName(), "idle");
        EXPECT_FALSE(player->MovingToHex());
    }
    // The same path at 5 instead of 3 units a second.
    EXPECT_NEAR(static_cast<double>(ticks[0]) / ticks[1], 5.0 / 3.0, 0.2);
}

// The second call joins the walk in progress: the position doesn't jump and both tasks end with
// true. The first callback is replaced, not added to, so a caller can't count on its callback when
// someone else asks for the same hex.
TEST_F(PlayerTest, TheSameTargetKeepsTheWalkAndRunsOnlyTheLaterCallback)
{
    std::vector<std::string> calls;
    auto first = player->MoveAsync(
        {3, 5}, [&] { calls.push_back("first"); }, false, true);
    Ticks(5);
    const Engine::Vector3 onTheWay = view->LocalPosition();
    auto second = player->MoveAsync(
        {3, 5}, [&] { calls.push_back("second"); }, false, true);
    EXPECT_EQ(view->LocalPosition(), onTheWay);
    EXPECT_EQ(animations->CurrentAnimationName(), "walk");
    WalkUntil(second);
    EXPECT_TRUE(first.IsCompleted() && first.GetResult());
    EXPECT_TRUE(second.IsCompleted() && second.GetResult());
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(PlayerTest, AWalkElsewhereTakesThePlaceOfTheOneInProgressWhichEndsWithoutItsCallback)
{
    std::vector<std::string> calls;
    int cancels = 0;
    auto cancelled = player->OnCancelMove().Subscribe([&](const Engine::Unit&) { ++cancels; });
    auto first = player->MoveAsync(
        {3, 5}, [&] { calls.push_back("first"); }, false, true);
    Ticks(5);
    auto second = player->MoveAsync(
        {1, 1}, [&] { calls.push_back("second"); }, false, true);
    // No tick has run since the second call, so the first walk is ended inside that call and its
    // result is false.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.GetResult());
    WalkUntil(second);
    EXPECT_TRUE(second.GetResult());
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(player->Hex(), (Position{1, 1}));
    EXPECT_EQ(cancels, 0); // no movement stream was held
}

TEST_F(PlayerTest, TheHexItStandsOnOrOneWithoutAPathFinishesAtOnceWithoutAnimation)
{
    struct Case {
        const char* name;
        Position target;
        bool blocked;
    };
    for (const Case& c : {Case{"standing", {3, 1}, false}, Case{"no path", {6, 6}, true}}) {
        SCOPED_TRACE(c.name);
        player->Place({3, 1});
        // The target {6, 6} is blocked together with hexes around it, so no path can reach it. The
        // board is handed to the player again after the change.
        if (c.blocked) room.SetBlockingHexes({{5, 6}, {6, 5}, {5, 5}, {6, 6}});
        player->SetBoard(&room.Board());
        view->PlayAnimation("wave", true);
        const int played = animations->PlayCount();
        int arrived = 0;
        auto walk = player->MoveAsync(
            c.target, [&] { ++arrived; }, false, true);
        // Having nowhere to go counts as success: the task is complete on return with true and the
        // callback runs once, although in the second case the avatar isn't at the target.
        EXPECT_TRUE(walk.IsCompleted() && walk.GetResult());
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(player->Hex(), (Position{3, 1}));
        EXPECT_NE(animations->RequestedName(), "walk");
        EXPECT_GE(animations->PlayCount(), played);
    }
}

// The null board takes the same way out as a missing path, so a caller waiting for the walk isn't
// left hanging; the single warning is the only sign of it.
TEST_F(PlayerTest, AWalkBeforeAnyRoomBoardFinishesWhereItStandsWithAWarning)
{
    player->SetBoard(nullptr);
    TestSupport::LogCapture log;
    int arrived = 0;
    auto walk = player->MoveAsync(
        {3, 5}, [&] { ++arrived; }, false, true);
    EXPECT_TRUE(walk.IsCompleted() && walk.GetResult());
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(player->Hex(), (Position{3, 1}));
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find("no room board yet"), std::string::npos);
}

TEST_F(PlayerTest, IdlingDuringACutsceneLeavesTheCutscenesAnimationAndSaysSo)
{
    std::string cutscene = "cs_intro";
    // The player asks this function each time it is about to idle. It captures the string by
    // reference, so clearing the string below ends the cutscene without setting the function
    // again.
    player->SetRunningCutscene([&] { return cutscene; });
    view->PlayAnimation("wave", true);
    TestSupport::LogCapture log;
    player->PlayIdleAnimation();
    EXPECT_EQ(animations->CurrentAnimationName(), "wave");
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Player.PlayIdleAnimation: stop because HasRunningCutscene cs_intro"));
    cutscene.clear();
    player->PlayIdleAnimation();
    EXPECT_EQ(animations->CurrentAnimationName(), "idle");
}

// The avatar has to be visible from the first moment of either animation, and is hidden only once
// the second has finished. At 0.02 seconds a tick a clip of 0.5 seconds takes about 25 ticks, so
// 100 leave ample room.
TEST_F(PlayerTest, ThePortalShowsTheAvatarBeforeItsAnimationAndHidesItAfter)
{
    player->Deactivate();
    auto appear = player->AppearFromPortal();
    EXPECT_TRUE(player->IsVisible());
    EXPECT_EQ(animations->CurrentAnimationName(), "appear");
    for (int i = 0; i < 100 && !appear.IsCompleted(); ++i) Ticks(1);
    EXPECT_TRUE(appear.IsCompleted());
    auto disappear = player->DisappearIntoPortal();
    EXPECT_TRUE(player->IsVisible());
    for (int i = 0; i < 100 && !disappear.IsCompleted(); ++i) Ticks(1);
    EXPECT_TRUE(disappear.IsCompleted());
    EXPECT_FALSE(player->IsVisible());
}

TEST(PlayerAvatarTest, TheAvatarWearsTheEclipseFromTheEndOfTheIntroAndBothModelsWalkRunAndUseThePortal)
{
    struct Case {
        int stage;
        const char* kind;
    };
    // The change falls exactly between 89 and 90; 0 and 350 check that nothing else switches
    // further away.
    for (const Case& c : {Case{0, "ch_onyra_no_eclipse"}, Case{89, "ch_onyra_no_eclipse"}, Case{90, "ch_onyra"},
                          Case{350, "ch_onyra"}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_STREQ(Player::AvatarKindForStage(static_cast<PStage>(c.stage)), c.kind);
    }
    const TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    for (const char* kind : {Player::AvatarKind, Player::AvatarKindNoEclipse}) {
        SCOPED_TRACE(kind);
        const auto text = Engine::Resources::LoadText(std::string("Characters/") + kind);
        ASSERT_TRUE(text);
        // The quotes are part of the searched text, so a longer word that merely contains "move"
        // doesn't count as the animation.
        for (const char* animation : {"\"idle\"", "\"walk\"", "\"move\"", "\"appear\"", "\"disappear\""})
            EXPECT_NE(text->find(animation), std::string::npos) << animation;
    }
}

} // namespace
