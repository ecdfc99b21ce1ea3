/*
 * Runs character views whose objects are loaded from templates and lent by a shared pool, from
 * creation through swaps and walks to the return of the object. Loading ends only after some
 * frames, so tests start a task and let frames pass until it completes. The pool's in-use and free
 * counts show who holds an object, and the container shows whether the view is registered. Path
 * walks are driven by ticks and stream walks by frames, so a test has to move the right clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scenes/ComponentTypes.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Presentation/Views/CharacterPrefabsAsyncPool.h"
#include "Game/Presentation/Views/CharacterViewDebug.h"
#include "Game/Utils/Exceptions.h"
#include "Support/MathMatchers.h"
#include "Support/ResourcesSupport.h"
#include "CharacterViewFixture.h"

namespace {

using Game::Presentation::Views::CharacterPrefabsAsyncPoolSingleton;
using PresentationTest::CharacterView;
using Side = CharacterView::BattleSide;

// Characters from JSON templates ("pet_fox" with looks and a status target, "bandit" without looks) through the
// scene's character pool.
class CharacterViewPoolTest : public PresentationTest::CharacterViewFixture {
protected:
    // The types that the templates use have to be known before the first one is loaded, and they
    // are registered on the runtime that the base SetUp makes.
    void SetUp() override
    {
        CharacterViewFixture::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        runtime->Types().template Register<Game::Subsystems::ShaderEffects>("ShaderEffects");
    }
    template <class T>
    T Await(Engine::Task<T> task)
    {
        // Frames of zero length let loading go on without moving any walk. The limit of 20 turns a
        // task that never ends into a failed check instead of an endless loop.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame(0.0f);
        EXPECT_TRUE(task.IsCompleted());
        // A task with a value has its result read here. For a task without one only its completion
        // is checked, and a test that cares about its outcome has to look at the effects.
        if constexpr (!std::is_void_v<T>) return task.GetResult();
    }
    std::shared_ptr<CharacterView> Made(std::string kind, std::optional<std::int32_t> id = 4, Side side = Side::Unset)
    {
        return Await(CharacterView::CreateAsync(std::move(kind), *container, {}, id, Game::Position{2, 3}, side));
    }
    // The eased streams send on frames, timed by the World group's clock.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame(0.02f);
    }
    static auto& Pool() { return CharacterPrefabsAsyncPoolSingleton::Pool(); }

    TestSupport::ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "presentation"};
};

// A view made without a side has no outline at all, a player's is black and an enemy's is red.
// Each pass reuses id 4, which works only because Destroy removes the view from the container as
// well as handing its object back.
TEST_F(CharacterViewPoolTest, APooledViewStandsOnItsHexRegisteredAndOutlinedByItsSide)
{
    const struct {
        Side side;
        std::optional<Engine::Color> outline;
    } cases[] = {{Side::Unset, std::nullopt},
                 {Side::Player, Engine::Color(0, 0, 0, 1)},
                 {Side::Enemy, Engine::Color(1, 0, 0, 1)}};
    for (const auto& [side, outline] : cases) {
        SCOPED_TRACE(static_cast<int>(side));
        auto pet = Made("pet_fox", 4, side);
        EXPECT_EQ(container->GetCharacterView(4), pet);
        EXPECT_FALSE(pet->AutoManaged());
        EXPECT_EQ(pet->Transform()->Parent(), characters);
        EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(grid->HexToLocalPoint({2, 3})));
        ASSERT_NE(pet->ShaderEffects.Get(), nullptr);
        EXPECT_EQ(pet->ShaderEffects->OutlineColor(), outline);
        EXPECT_FLOAT_EQ(pet->MoveSpeed(), 4.0f);
        EXPECT_NE(pet->ShootTargetPoint.Get(), nullptr);
        EXPECT_EQ(Pool().InUseCount(), 1);
        pet->Destroy();
        EXPECT_EQ(Pool().InUseCount(), 0);
    }
}

// The value 7 is not one of the sides, and it is refused at once: the task is already faulted with
// no frame run. Neither the container nor the pool has been touched, so there is nothing to undo.
TEST_F(CharacterViewPoolTest, ASideOutsideTheThreeFailsBeforeAnythingIsTaken)
{
    auto made = CharacterView::CreateAsync("pet_fox", *container, {}, 4, std::nullopt, static_cast<Side>(7));
    ASSERT_TRUE(made.IsFaulted());
    try {
        made.GetResult();
    } catch (const Game::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "battleSide");
    }
    EXPECT_TRUE(container->All().empty());
    EXPECT_EQ(Pool().PoolsCount(), 0);
}

// Here the failure comes during loading, so frames have to run first. The message carries the
// address built from the kind, and id 4 must not stay registered for a view that never came to be.
TEST_F(CharacterViewPoolTest, AKindWithoutATemplateFailsNamingItsAddress)
{
    auto made = CharacterView::CreateAsync("nobody", *container, {}, 4);
    for (int i = 0; i < 20 && !made.IsCompleted(); ++i) Frame(0.0f);
    ASSERT_TRUE(made.IsFaulted());
    EXPECT_THAT([&] { made.GetResult(); },
                ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("Characters/nobody")));
    EXPECT_TRUE(container->All().empty());
}

TEST_F(CharacterViewPoolTest, AnEndedPooledViewGivesItsObjectBackForTheNextView)
{
    auto first = Made("bandit", 1);
    Engine::Ref<Engine::GameObject> object(&first->Transform()->GetGameObject());
    first->Destroy();
    // Destruction of objects shows only after a frame, so the reference is tested after one; still
    // being set then proves that the object went back to the pool.
    Frame();
    ASSERT_TRUE(object);
    EXPECT_EQ(Pool().FreeCount(), 1);
    auto second = Made("bandit", 2);
    EXPECT_EQ(&second->Transform()->GetGameObject(), object.Get());
    // A reused object carries the mark of its former view, so the id on it has to be rewritten
    // from 1 to 2.
    EXPECT_EQ(object->GetComponent<Game::Presentation::Views::CharacterViewDebug>()->ID, 2);
}

TEST_F(CharacterViewPoolTest, ReplacingKeepsPlaceFacingIdAndKindAndGivesTheOldObjectBack)
{
    auto pet = Made("pet_fox", 4);
    pet->SetLocalPosition({1, 0, 2});
    // From (1, 0, 2) this faces along x, a direction other than the starting one, so a swap that
    // lost the rotation would be noticed.
    pet->LookTo(Engine::Vector3{5, 0, 2});
    const Engine::Quaternion facing = pet->Transform()->Rotation();
    Engine::Ref<Engine::GameObject> old(&pet->Transform()->GetGameObject());
    Await(pet->ReplaceView("bandit"));
    EXPECT_NE(&pet->Transform()->GetGameObject(), old.Get());
    EXPECT_EQ(pet->Transform()->GetGameObject().Name(), "bandit");
    // The kind stays that of the view's creation, although the object now comes from another
    // template.
    EXPECT_EQ(pet->Kind(), "pet_fox");
    EXPECT_EQ(container->GetCharacterView(4), pet);
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(Engine::Vector3{1, 0, 2}));
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(facing));
    // The new template has no looks, so the reference must be cleared and not left pointing at the
    // effects of the object that went back.
    EXPECT_EQ(pet->ShaderEffects.Get(), nullptr);
    EXPECT_TRUE(old);
    EXPECT_EQ(Pool().FreeCount(), 1);
    EXPECT_EQ(Pool().InUseCount(), 1);
    pet->Destroy();
    EXPECT_EQ(Pool().InUseCount(), 0);
}

// A swap whose model comes when its view has ended, or after a later swap began, gives that model back.
TEST_F(CharacterViewPoolTest, ASwapLandingTooLateGivesItsModelBack)
{
    // First case: the view ends while its new model is still loading. The old object and the late
    // one both have to be returned, which leaves none in use.
    auto ended = Made("pet_fox", 1);
    auto late = ended->ReplaceView("bandit");
    ended->Destroy();
    Await(std::move(late));
    EXPECT_EQ(Pool().InUseCount(), 0);

    auto twice = Made("pet_fox", 2);
    // Second case: two swaps overlap and the later one wins whatever the order of landing. Of the
    // three objects involved only the last may stay in use.
    auto first = twice->ReplaceView("bandit");
    auto second = twice->ReplaceView("pet_fox");
    Await(std::move(first));
    Await(std::move(second));
    EXPECT_EQ(twice->Transform()->GetGameObject().Name(), "pet_fox");
    EXPECT_EQ(Pool().InUseCount(), 1);
}

TEST_F(CharacterViewPoolTest, APathWalkFacesEachStretchAndEndsFacingTheLastOne)
{
    auto pet = Made("pet_fox", 4);
    pet->SetLocalPosition({0, 0, 0});
    auto walk = pet->MoveByPathAsync({{2, 0, 0}, {2, 0, 2}});
    // At this point 0.8 of the first 2 units are walked, so the view still faces along x.
    Ticks(10); // 0.2 s at 4 units a second: on the first stretch
    EXPECT_FALSE(walk.IsCompleted());
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(Engine::Quaternion::LookRotation({1, 0, 0})));
    // The path is 4 units long and takes 1 s, or 50 ticks; 100 leave a wide margin.
    Ticks(100);
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_TRUE(walk.GetResult());
    EXPECT_FALSE(pet->IsMoving());
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(Engine::Vector3{2, 0, 2}));
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(Engine::Quaternion::LookRotation({0, 0, 1})));
}

// Unlike a cancelled move to a hex, which jumps to its target, a cancelled path walk keeps the
// place it reached, about 0.8 of 4 units. The task ends inside Cancel itself, with no tick needed.
TEST_F(CharacterViewPoolTest, AStoppedPathWalkStaysWhereItGotAndAnswersFalse)
{
    auto pet = Made("pet_fox", 4);
    pet->SetLocalPosition({0, 0, 0});
    Engine::CancellationTokenSource cancel;
    auto walk = pet->MoveByPathAsync({{4, 0, 0}}, CharacterView::MoveAnimation, cancel.Token());
    Ticks(10);
    cancel.Cancel();
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_FALSE(walk.GetResult());
    EXPECT_GT(pet->LocalPosition().x, 0.1f);
    EXPECT_LT(pet->LocalPosition().x, 3.9f);
}

TEST_F(CharacterViewPoolTest, AStreamWalkMovesWhileSubscribedAndStopsWhereItWasLeft)
{
    auto pet = Made("pet_fox", 4);
    pet->SetLocalPosition({0, 0, 0});
    std::vector<Engine::Vector3> seen;
    bool done = false;
    auto walk = pet->Move(Engine::Vector3{2, 0, 0}, true, false)
                    .Subscribe([&](const Engine::Vector3& p) { seen.push_back(p); }, nullptr, [&] { done = true; });
    // The turn happens on subscribing, before any frame has run.
    EXPECT_THAT(pet->Transform()->Rotation(), TestSupport::SameRotation(Engine::Quaternion::LookRotation({1, 0, 0})));
    // At 4 units a second the 2 units need about 0.5 s, and 60 frames give 1.2 s.
    Frames(60);
    EXPECT_TRUE(done);
    ASSERT_FALSE(seen.empty());
    EXPECT_THAT(seen.back(), TestSupport::NearVector(Engine::Vector3{2, 0, 0}));
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(Engine::Vector3{2, 0, 0}));

    auto left = pet->Move(Engine::Vector3{0, 0, 0}, true, false).Subscribe([](const Engine::Vector3&) {});
    Frames(10);
    // Disposing the subscription is the way to stop a stream walk. The 60 frames that follow would
    // be enough to finish it, so a position that has not changed proves that nothing drives it any
    // more.
    left.Dispose();
    const Engine::Vector3 there = pet->LocalPosition();
    Frames(60);
    EXPECT_THAT(pet->LocalPosition(), TestSupport::NearVector(there));
    EXPECT_GT(there.x, 0.1f);
    EXPECT_LT(there.x, 1.9f);
}

Game::BattleLogic::DFighterData Fighter(int id, std::string prefab, Game::Position hex)
{
    Game::BattleLogic::DFighterData fighter;
    fighter.id = id;
    // The kind is put together before the next line moves the string away; in the other order it
    // would be built from a moved-from string.
    fighter.kind = "un_" + prefab;
    fighter.prefabName = std::move(prefab);
    fighter.hexPosition = hex;
    return fighter;
}

TEST_F(CharacterViewPoolTest, AFighterGetsAViewOfItsTemplateOnItsHexOrItsOwnViewMovedThere)
{
    auto fox = Await(container->CreateCharacterView(Fighter(7, "pet_fox", {1, 1}), {}, Side::Player));
    EXPECT_EQ(fox->Kind(), "pet_fox");
    EXPECT_EQ(container->GetCharacterView(7), fox);
    EXPECT_EQ(fox->CurrentHex(), (Game::Position{1, 1}));

    // Fighter 7 already has a view, so the task is complete at once and no loading takes place.
    // Only the hex is taken from the new data: the template "bandit" and the enemy side are
    // ignored, and the view keeps its fox and its black outline.
    auto again = container->GetOrCreateCharacterView(Fighter(7, "bandit", {3, 2}), {}, Side::Enemy);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), fox);
    EXPECT_EQ(fox->CurrentHex(), (Game::Position{3, 2}));
    EXPECT_EQ(fox->Kind(), "pet_fox");
    EXPECT_EQ(fox->ShaderEffects->OutlineColor(), Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(Pool().InUseCount(), 1);

    // Id 8 is unknown to the container, so the same call now loads a template and has to be
    // awaited.
    auto bandit = Await(container->GetOrCreateCharacterView(Fighter(8, "bandit", {4, 4}), {}, Side::Enemy));
    EXPECT_EQ(bandit->Kind(), "bandit");
    EXPECT_EQ(container->All().size(), 2u);
}

} // namespace
