/*
 * Tests character views on plain objects, without templates or a pool: registration in the
 * container, the end of a view, taps and clicks, facing, and the ways to walk. A view made with an
 * id enters the container and leaves it when destroyed, while a view without one stays outside.
 * Moves are tasks that advance with the ticks of one group and end with true when they arrive or
 * false when they are cut short. Several tests look at a task right after a call, with no tick
 * between, because ending at once is part of what they check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewDebug.h"
#include "Game/Presentation/Views/CharacterViewNotFound.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"
#include "CharacterViewFixture.h"

namespace {

using Game::Presentation::Views::CharacterView;
using Game::Presentation::Views::CharacterViewDebug;
using Game::Presentation::Views::CharacterViewNotFound;
using Game::Presentation::Views::CharacterViewsContainer;
using PresentationTest::CharacterViewFixture;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class CharacterViewTest : public CharacterViewFixture {};

TEST_F(CharacterViewTest, AViewHangsItsObjectUnderTheCharactersOnItsHexAndIsRegisteredByItsId)
{
    std::vector<std::shared_ptr<CharacterView>> announced;
    // The subscription comes before the view is made, because the view is announced during its
    // creation.
    auto seen = container->OnCharacterAdded().Subscribe([&](const auto& view) { announced.push_back(view); });
    auto pet = View("pet_fox", 4, Game::Position{2, 3});
    EXPECT_EQ(pet->Transform()->Parent(), characters);
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({2, 3})));
    // The object was made with a turn of 90 degrees, so creation has to reset its rotation.
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(Engine::Quaternion::Identity()));
    EXPECT_NE(pet->Collider.Get(), nullptr);
    EXPECT_NE(pet->ShootTargetPoint.Get(), nullptr);
    const auto* mark = pet->Transform()->GetGameObject().GetComponent<CharacterViewDebug>();
    EXPECT_EQ(mark->ID, 4);
    EXPECT_EQ(mark->Kind, "pet_fox");
    EXPECT_EQ(container->GetCharacterView(4), pet);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], pet);
    EXPECT_EQ(pet->CurrentHex(), (Game::Position{2, 3}));
}

// Two views share a kind, and the lookup by kind gives the one added first, with id 9, not the one
// with the smaller id. An unknown kind gives null, while an unknown id throws unless the Try form
// is used. The next id is the largest plus one, here 10.
TEST_F(CharacterViewTest, LookupsByIdAndByKind)
{
    auto first = View("bandit", 9);
    auto second = View("bandit", 3);
    auto loose = View("bandit", std::nullopt);
    EXPECT_EQ(container->GetCharacterView(std::string_view("bandit")), first);
    EXPECT_EQ(container->GetCharacterView(std::string_view("toxic_boss")), nullptr);
    EXPECT_THROW(container->GetCharacterView(5), CharacterViewNotFound);
    std::shared_ptr<CharacterView> found;
    EXPECT_FALSE(container->TryGetCharacterView(5, found));
    EXPECT_TRUE(container->TryGetCharacterView(3, found));
    EXPECT_EQ(found, second);
    EXPECT_EQ(container->GetMaxId(), 9);
    EXPECT_EQ(container->GetNextId(), 10);
    // The view without an id was never registered, so there is nothing to remove and the count
    // stays at two.
    EXPECT_FALSE(container->RemoveCharacterView(*loose));
    EXPECT_EQ(container->All().size(), 2u);
    EXPECT_THROW(View("bandit", 3), Game::ArgumentException);
}

TEST_F(CharacterViewTest, AnEmptyContainerHasNoLargestId)
{
    EXPECT_THROW(container->GetMaxId(), Game::InvalidOperationException);
}

TEST_F(CharacterViewTest, DestroyLeavesTheContainerAndDestroysAnObjectTheViewManages)
{
    auto pet = View("pet_fox", 4);
    Engine::Ref<Engine::GameObject> held(&pet->Transform()->GetGameObject());
    int ended = 0;
    auto watch = pet->OnDestroy().Subscribe([&](CharacterView&) { ++ended; });
    pet->Destroy();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pet->HasView());
    // The view lets go of its object at once, but the reference is checked only after a frame,
    // when the destruction has been carried out.
    Frame();
    EXPECT_FALSE(held);
    EXPECT_TRUE(container->All().empty());
    TestSupport::LogCapture log;
    // Ending a view a second time only logs a warning, and the destroy event is not raised again.
    pet->DestroyView();
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), ::testing::Contains(::testing::HasSubstr("No View, stop")));
    EXPECT_EQ(ended, 1);
}

// With auto-managing off the view still ends, but its object survives the next frame. Whoever
// turned it off is then responsible for the object.
TEST_F(CharacterViewTest, APooledViewLeavesItsObjectToWhoeverHandsItBack)
{
    auto pet = View("pet_fox", 4);
    pet->SetAutoManaged(false);
    Engine::Ref<Engine::GameObject> held(&pet->Transform()->GetGameObject());
    pet->Destroy();
    Frame();
    EXPECT_TRUE(held);
}

TEST_F(CharacterViewTest, ClearEndsEveryViewAndEmptiesTheContainer)
{
    // The vector keeps the views alive after the container has dropped them, so each can still be
    // asked whether it was really ended.
    std::vector<std::shared_ptr<CharacterView>> views{View("a", 1), View("b", 2), View("c", 3)};
    container->Clear();
    EXPECT_TRUE(container->All().empty());
    for (const auto& view : views) EXPECT_FALSE(view->HasView());
}

TEST_F(CharacterViewTest, LookingTurnsAboutTheVerticalAxisAndAMoveForgetsThePointFaced)
{
    auto pet = View("pet_fox", 4);
    pet->SetLocalPosition({0, 0, 0});
    // The target is 5 units up, but the height is ignored: the view turns to face along x and does
    // not tilt.
    pet->LookTo(Engine::Vector3{1, 5, 0});
    const Engine::Quaternion east = Engine::Quaternion::LookRotation({1, 0, 0});
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(east));
    // Setting a position resets the remembered point to the origin. Looking at the origin next
    // therefore counts as looking at the same point, and the view keeps facing along x; a turn
    // would have made it face the other way.
    pet->SetLocalPosition({2, 0, 0});
    pet->LookTo(Engine::Vector3{0, 0, 0}); // the remembered point is the origin again: no turn
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(east));
    pet->LookTo(Engine::Vector3{2, 0, 3});
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(Engine::Quaternion::LookRotation({0, 0, 1})));
}

// Two clicks 0.1 s apart make one double tap, and the first of them must not be reported as a tap
// as well. The counters grow only when the event carries this very view.
TEST_F(CharacterViewTest, ALoneTapAndADoubleTapReachTheViewsEvents)
{
    auto pet = View("pet_fox", 4);
    int taps = 0, doubleTaps = 0;
    auto a = pet->Tapped().Subscribe([&](CharacterView& view) { taps += &view == pet.get(); });
    auto b = pet->DoubleTapped().Subscribe([&](CharacterView& view) { doubleTaps += &view == pet.get(); });
    auto* doubleTap = pet->Transform()->GetGameObject().GetComponent<Game::Presentation::DoubleTap>();
    doubleTap->Click(1.0);
    doubleTap->Click(1.1);
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_EQ(taps, 0);
}

// This stream does not wait to tell single clicks from double ones, so two clicks in a row give
// two entries.
TEST_F(CharacterViewTest, EveryClickOnTheCharacterComesAtOnceAsTheView)
{
    auto pet = View("pet_fox", 4);
    std::vector<std::shared_ptr<CharacterView>> clicked;
    auto clicks = pet->OnPointerClickAsObservable().Subscribe([&](const auto& view) { clicked.push_back(view); });
    auto* trigger = pet->Transform()->GetGameObject().GetComponent<Engine::ObservablePointerClickTrigger>();
    ASSERT_NE(trigger, nullptr);
    Engine::PointerEventData click;
    trigger->OnPointerClick(click);
    trigger->OnPointerClick(click);
    EXPECT_EQ(clicked, (std::vector<std::shared_ptr<CharacterView>>{pet, pet}));
}

TEST_F(CharacterViewTest, DeactivatingHidesTheCharacterAndActivatingShowsItAgain)
{
    auto pet = View("pet_fox", 4);
    Engine::GameObject& object = pet->Transform()->GetGameObject();
    pet->Deactivate();
    EXPECT_FALSE(pet->IsVisible());
    EXPECT_FALSE(object.ActiveSelf());
    pet->Activate();
    // A second activation of a view that is already active must change nothing.
    pet->Activate();
    EXPECT_TRUE(pet->IsVisible());
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(CharacterViewTest, ThePositionStreamStartsWithWhereTheCharacterIsAndCarriesEverySetPosition)
{
    // The parent is moved 10 along z so that local and world positions differ: a local (1, 0, 0)
    // has to arrive in the stream as (1, 0, 10).
    characters->SetPosition({0, 0, 10});
    auto pet = View("pet_fox", 4);
    pet->SetLocalPosition({1, 0, 0});
    std::vector<Engine::Vector3> seen;
    auto first = pet->PositionObservable().Subscribe([&](const Engine::Vector3& p) { seen.push_back(p); });
    pet->SetLocalPosition({2, 0, 0});
    // Setting the same position again is still sent. That makes four values: the one at the start,
    // two equal ones and the world position.
    pet->SetLocalPosition({2, 0, 0});
    pet->SetPosition({5, 0, 5});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_THAT(seen[0], TestSupport::NearVector(Engine::Vector3{1, 0, 10}));
    EXPECT_THAT(seen[2], TestSupport::NearVector(Engine::Vector3{2, 0, 10}));
    EXPECT_THAT(seen[3], TestSupport::NearVector(Engine::Vector3{5, 0, 5}));
    Engine::Vector3 latest{};
    auto late = pet->PositionObservable().Subscribe([&](const Engine::Vector3& p) { latest = p; });
    EXPECT_THAT(latest, TestSupport::NearVector(Engine::Vector3{5, 0, 5}));
}

// The task is complete and true without a single tick, and the view never counts as moving.
TEST_F(CharacterViewTest, AMoveToTheHexAlreadyStoodOnEndsAtOnce)
{
    auto pet = View("pet_fox", 4, Game::Position{2, 3});
    auto move = pet->MoveAsync({2, 3}, std::nullopt, false);
    EXPECT_TRUE(Ended(move, true));
    EXPECT_FALSE(pet->IsMoving());
}

// After 3 ticks, or 0.06 s, the walk must still be under way; the 100 that follow are enough to
// finish it. The callback is only required to report the target last, so the test does not fix
// which hexes lie between.
TEST_F(CharacterViewTest, AMoveWalksToTheHexCentreOnTheWorldGroupAndTellsEveryHexOnTheWay)
{
    auto pet = View("pet_fox", 4, Game::Position{2, 3});
    std::vector<Game::Position> hexes;
    auto move =
        pet->MoveAsync({2, 5}, std::nullopt, false, true, {}, [&](Game::Position hex) { hexes.push_back(hex); });
    Ticks(3);
    EXPECT_FALSE(move.IsCompleted());
    Ticks(100);
    EXPECT_TRUE(Ended(move, true));
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({2, 5})));
    ASSERT_FALSE(hexes.empty());
    EXPECT_EQ(hexes.back(), (Game::Position{2, 5}));
}

// Starting a move ends the running one inside the same call: the first task answers false and the
// view is put on that move's target. The second walk thus sets out from the centre of (2, 5), not
// from somewhere between two hexes.
TEST_F(CharacterViewTest, ANewMoveStopsTheRunningOneWhichLandsOnItsOwnTarget)
{
    auto pet = View("pet_fox", 4, Game::Position{2, 3});
    auto first = pet->MoveAsync({2, 5}, std::nullopt, false);
    Ticks(3);
    auto second = pet->MoveAsync({4, 5}, std::nullopt, false);
    EXPECT_TRUE(Ended(first, false));
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({2, 5})));
    Ticks(100);
    EXPECT_TRUE(Ended(second, true));
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({4, 5})));
}

// Cancelling does not leave the view between hexes: it is set on the target at once, and only the
// false result tells this from an arrival.
TEST_F(CharacterViewTest, ACancelledMoveJumpsToItsTargetAndAnswersFalse)
{
    auto pet = View("pet_fox", 4, Game::Position{2, 3});
    Engine::CancellationTokenSource cancel;
    auto move = pet->MoveAsync({2, 5}, std::nullopt, false, true, cancel.Token());
    Ticks(2);
    cancel.Cancel();
    EXPECT_TRUE(Ended(move, false));
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({2, 5})));
}

TEST_F(CharacterViewTest, AMoveAtNoSpeedLandsAtOnceWithAWarning)
{
    // Zero and negative speeds are treated alike: the view lands straight away and the move counts
    // as done, with one warning. The views have no id, so the second pass does not clash with the
    // first in the container.
    for (int speed : {0, -3}) {
        SCOPED_TRACE(speed);
        auto pet = View("pet_fox", std::nullopt, Game::Position{2, 3});
        TestSupport::LogCapture log;
        auto move = pet->MoveAsync({2, 5}, speed, false);
        EXPECT_TRUE(Ended(move, true));
        EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({2, 5})));
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }
}

// An empty path is an ordinary case: the view stays at (1, 0, 1) and no warning is logged. With a
// speed of zero or less it jumps to the last point of the path, (3, 0, 4) in the second case, and
// warns once, not once for each point.
TEST_F(CharacterViewTest, APathWalkWithNothingToWalkOrNoSpeedEndsAtOnce)
{
    const struct {
        const char* name;
        std::vector<Engine::Vector3> path;
        std::optional<float> speed;
        Engine::Vector3 end;
        std::size_t warnings;
    } cases[] = {{"no points", {}, std::nullopt, {1, 0, 1}, 0},
                 {"no speed", {{3, 0, 1}, {3, 0, 4}}, 0.0f, {3, 0, 4}, 1},
                 {"backwards", {{3, 0, 1}}, -2.0f, {3, 0, 1}, 1}};
    for (const auto& [name, path, speed, end, warnings] : cases) {
        SCOPED_TRACE(name);
        auto pet = View("pet_fox", std::nullopt);
        pet->SetLocalPosition({1, 0, 1});
        TestSupport::LogCapture log;
        auto walk = pet->MoveByPathAsync(path, CharacterView::MoveAnimation, {}, speed);
        EXPECT_TRUE(Ended(walk, true));
        EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(end));
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), warnings);
    }
}

TEST_F(CharacterViewTest, AStreamWalkAtNoSpeedLandsOnItsFirstValue)
{
    auto pet = View("pet_fox", 4);
    pet->SetLocalPosition({0, 0, 0});
    TestSupport::LogCapture log;
    bool done = false;
    auto walk = pet->Move(Engine::Vector3{2, 0, 0}, true, false, 0)
                    .Subscribe([](const Engine::Vector3&) {}, nullptr, [&] { done = true; });
    // Three frames are far too few to walk 2 units at an ordinary pace, so reaching the end shows
    // that the stream skipped the walk.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(Engine::Vector3{2, 0, 0}));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

// The task has to be finished by the time Destroy returns, so that whoever awaits it gets false
// and is not left waiting.
TEST_F(CharacterViewTest, DestroyingAWalkingViewStopsItsMoveFirst)
{
    auto pet = View("pet_fox", 4, Game::Position{2, 3});
    auto move = pet->MoveAsync({2, 5}, std::nullopt, false);
    Ticks(2);
    pet->Destroy();
    EXPECT_TRUE(Ended(move, false));
    EXPECT_FALSE(pet->IsMoving());
    Frame();
    // The frame before this lets the object's destruction go through; a move still hooked to the
    // tick group would now run on an object that is gone.
    Ticks(100); // nothing of the view is touched any more
}

} // namespace
