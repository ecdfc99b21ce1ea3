/*
 * Drives the stack of camera states through the rig's pivot and camera and checks the pose that
 * results. A request either completes inside the call or becomes a transition that Tick carries
 * forward; requests made meanwhile wait their turn. States stay on the stack with the address of
 * whoever asked for them, above a default that Init puts at the bottom. The controller lives in
 * the fixture, so a callback can destroy it in the middle of a tick. The angle helper and the
 * reading of states from JSON are checked on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Game/Camera/States/CameraStatesControllerInternal.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "../CameraRigFixture.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Camera::ApplyStateTickableItem;
using Game::Camera::CameraStatesControllerInternal;
using Game::Camera::StateItem;

// Angles in degrees for one axis, as handed to FixAngles and as expected afterwards.
struct AngleCase {
    float from, to, fixedFrom, fixedTo;
};

class FixAnglesTest : public ::testing::TestWithParam<AngleCase> {};

// FixAngles edits both arguments in place, so they are copied out of the parameter first.
TEST_P(FixAnglesTest, EachAxisTurnsTheShorterWayAndHugeAnglesEndAtOnce)
{
    float from = GetParam().from;
    float to = GetParam().to;
    ApplyStateTickableItem::FixAngles(from, to);
    EXPECT_FLOAT_EQ(from, GetParam().fixedFrom);
    EXPECT_FLOAT_EQ(to, GetParam().fixedTo);
}

// From 350 to 10 the target becomes 370, a turn of 20 instead of 340. Negative angles are raised
// first: -10 and 0 become 350 and 0, and then 0 becomes 360. An angle above 360 is not brought
// down: 400 stays and 10 rises to 370, a turn of 30.
INSTANTIATE_TEST_SUITE_P(Angles, FixAnglesTest,
                         ::testing::Values(AngleCase{350, 10, 350, 370}, AngleCase{10, 350, 370, 350},
                                           AngleCase{-10, 0, 350, 360}, AngleCase{-360, 90, 0, 90},
                                           AngleCase{400, 10, 400, 370}));

// Near 1e30 neighbouring floats lie far more than 360 apart, so adding 360 changes nothing and a
// loop that adds turns until the angle is positive would never end.
TEST(FixAnglesHugeTest, AnAngleFarBelowZeroIsRaisedInOneStep)
{
    float from = -1e30f;
    float to = -1e30f;
    ApplyStateTickableItem::FixAngles(from, to);
    EXPECT_GE(from, 0.0f);
    EXPECT_LT(from, 360.0f);
    EXPECT_EQ(from, to);
}

class CameraStatesControllerTest : public CameraRigFixture {
protected:
    // The two lambdas read globalY and offset whenever they are called, so a test can change
    // either field after the stack is made. A second call destroys the previous stack, and
    // references to it dangle from then on.
    CameraStatesControllerInternal& MakeStack(bool init = true)
    {
        stack = std::make_unique<CameraStatesControllerInternal>(
            pivot, camera, bank, 1, [this] { return globalY; }, [this] { return offset; });
        // Without Init there is no default state, which is how a test gets an empty stack.
        if (init) stack->Init();
        return *stack;
    }

    // Builds a state owned by `requester`; only the field of view, the pivot's yaw and the pivot's
    // place differ between tests.
    StateItem Target(float fieldOfView, float pivotYaw, Vector3 pivotAt = {})
    {
        return StateItem(State(fieldOfView, {0, 1, -1}, pivotYaw, pivotAt), &requester);
    }

    float globalY = 2.0f;
    Vector3 offset;
    // Only the address counts, as the identity of whoever asks; the value is not read.
    int requester = 0;
    // Declared last and so destroyed first, while globalY and offset, which its lambdas read
    // through `this`, still exist.
    std::unique_ptr<CameraStatesControllerInternal> stack;
};

TEST_F(CameraStatesControllerTest, InitSnapsToTheDefaultAtTheBoardsHeightAndKeepsItAtTheBottom)
{
    CameraStatesControllerInternal& states = MakeStack();
    EXPECT_FALSE(states.IsRunning());
    ASSERT_EQ(states.States().size(), 1u);
    // The default state is registered under the controller itself, which sets it apart from states
    // pushed by outside requesters.
    EXPECT_EQ(states.States()[0].Requester(), &states);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
    // The height is the value of globalY, delivered by the first callback.
    EXPECT_FLOAT_EQ(pivot->LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(camera->GetTransform().LocalPosition().z, -10.0f);
    states.Init();
    EXPECT_EQ(states.States().size(), 1u) << "a second Init does nothing";
}

TEST_F(CameraStatesControllerTest, MissingPartsAreRefusedByName)
{
    auto y = [] { return 0.0f; };
    auto at = [] { return Vector3{}; };
    EXPECT_THROW(CameraStatesControllerInternal(nullptr, camera, bank, 1, y, at), Game::ArgumentNullException);
    EXPECT_THROW(CameraStatesControllerInternal(pivot, nullptr, bank, 1, y, at), Game::ArgumentNullException);
    EXPECT_THROW(CameraStatesControllerInternal(pivot, camera, nullptr, 1, y, at), Game::ArgumentNullException);
    EXPECT_THROW(StateItem(nullptr, &requester), Game::ArgumentNullException);
    EXPECT_THROW(StateItem(State(60, {}, 0), nullptr), Game::ArgumentNullException);
}

// Zero, negative, NaN and infinite durations all count as immediate. NaN needs care because every
// ordered comparison with it is false, so a bare `duration <= 0` would let it through as a running
// transition.
TEST_F(CameraStatesControllerTest, AnImmediateStateCompletesInsideTheCallWithItsPushAndCallback)
{
    CameraStatesControllerInternal& states = MakeStack();
    for (float duration :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        int stopped = 0;
        states.ApplyState(&requester, Target(45, 90), duration, true, Engine::Ease::Linear, {}, false,
                          [&] { ++stopped; });
        EXPECT_EQ(stopped, 1) << duration;
        EXPECT_FALSE(states.IsRunning()) << duration;
        EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
        EXPECT_EQ(states.LastStateOrDefault()->Requester(), &requester);
    }
    // The default plus one push for each of the four durations; pushing the same requester again
    // adds another entry.
    EXPECT_EQ(states.States().size(), 5u);
}

TEST_F(CameraStatesControllerTest, ATransitionEasesOnGroupOneAndLandsExactlyOnTheTarget)
{
    CameraStatesControllerInternal& states = MakeStack();
    int changes = 0;
    auto subscription = states.OnChangeCamera().Subscribe([&] { ++changes; });
    states.ApplyState(&requester, Target(40, 90), 1.0f, true);
    EXPECT_TRUE(states.IsRunning());
    // Ticks until the camera first leaves 60, three times at most, so the test does not depend on
    // how many ticks pass before a new transition starts to move. The first moving step covers
    // half of the second: 60 to 40 gives 50.
    for (int i = 0; i < 3 && camera->FieldOfView() == 60.0f; ++i) Tick(0.5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f) << "halfway";
    EXPECT_NEAR(pivot->LocalEulerAngles().y, 45.0f, 1e-3);
    // Overshoots the remaining 0.5 on purpose: without a clamp the field of view would run on to
    // 36 instead of stopping at 40.
    Tick(0.7f);
    EXPECT_FALSE(states.IsRunning());
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_NEAR(pivot->LocalEulerAngles().y, 90.0f, 1e-3);
    // One notification for the halfway step and one for the last.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(states.States().size(), 2u) << "the push is made at completion";
}

TEST_F(CameraStatesControllerTest, RequestsWhileRunningWaitAndStartFromThePoseAtTheirRequest)
{
    CameraStatesControllerInternal& states = MakeStack();
    states.ApplyState(&requester, Target(40, 90), 1.0f, true);
    states.ApplyState(&requester, Target(20, 90), 1.0f, true);
    EXPECT_EQ(states.WaitingCount(), 1);
    // The tick of zero length lets the transition begin without using up time, so the next full
    // second completes it.
    Tick(0.0f);
    Tick(1.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_TRUE(states.IsRunning()) << "the second one started at the first one's completion";
    Tick(0.5f);
    // Starting from the pose at the moment it began, 40, the second transition would be at 30
    // here.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f) << "halfway from 60 (the pose at its request) to 20";
    Tick(0.5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 20.0f);
    EXPECT_EQ(states.States().size(), 3u);
}

// The stack holds 60, 40 and 20 from the bottom up. Both upper entries leave at once, but the
// camera travels to 40 and then to 60 in two transitions, the second waiting for the first.
TEST_F(CameraStatesControllerTest, PoppingDownToTheDefaultPassesThroughEveryStackedState)
{
    CameraStatesControllerInternal& states = MakeStack();
    states.ApplyState(&requester, Target(40, 90), 0.0f, true);
    states.ApplyState(&requester, Target(20, 180), 0.0f, true);
    ASSERT_EQ(states.States().size(), 3u);
    std::vector<float> stoppedAt;
    states.PopAndApplyNotDefaultStates(&requester, 1.0f, Engine::Ease::Linear, false,
                                       [&] { stoppedAt.push_back(camera->FieldOfView()); });
    EXPECT_EQ(states.States().size(), 1u) << "both removed at once";
    EXPECT_EQ(states.WaitingCount(), 1);
    Tick(0.0f);
    Tick(1.0f);
    EXPECT_EQ(stoppedAt, std::vector<float>{40.0f}) << "the callback belongs to the first transition";
    Tick(1.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
    EXPECT_FALSE(states.IsRunning());
}

TEST_F(CameraStatesControllerTest, PoppingTheLastEntryReappliesItAndAnEmptyStackWarns)
{
    CameraStatesControllerInternal& states = MakeStack();
    // Moves the camera off the default behind the controller's back, so that a reapplied state can
    // be told from no action.
    camera->SetFieldOfView(33.0f);
    states.PopAndApplyState(&requester, 0.0f);
    EXPECT_EQ(states.States().size(), 1u);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
    camera->SetFieldOfView(33.0f);

    LogCapture log;
    // This replaces the fixture's stack, so `states` must not be used below.
    CameraStatesControllerInternal& empty = MakeStack(false);
    empty.PopAndApplyState(&requester, 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "No states, stop"));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 33.0f);
}

// The room offset is taken off when a pose is stored and added when it is applied: 25 - 20 = 5 is
// stored, and 5 + 40 = 45 is applied under the new offset.
TEST_F(CameraStatesControllerTest, APushedPivotFollowsTheRoomOffsetOfItsReapplication)
{
    CameraStatesControllerInternal& states = MakeStack();
    offset = {20, 0, 0};
    pivot->SetLocalPosition({25, 2, 0});
    states.PushCurrentState(&requester);
    EXPECT_FLOAT_EQ(states.LastStateOrDefault()->PivotBaseData().Position().x, 5.0f) << "stored without the offset";
    offset = {40, 0, 0};
    states.ApplyState(&requester, *states.LastStateOrDefault(), 0.0f, false);
    EXPECT_FLOAT_EQ(pivot->LocalPosition().x, 45.0f);
}

TEST_F(CameraStatesControllerTest, NotChangingThePivotIsOnlyALogLine)
{
    CameraStatesControllerInternal& states = MakeStack();
    // The expected line belongs to this named logger, which is switched on before the capture
    // begins.
    Game::Logger::EnableLoggers({"CameraController"});
    LogCapture log;
    states.ApplyState(&requester, Target(40, 90), 0.0f, false, Engine::Ease::Linear, {}, true);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "ApplyState -> case notChangePivot, requester="), 1);
    // The pivot turns to 90 although the flag was passed; callers cannot rely on it to hold the
    // pivot still.
    EXPECT_NEAR(pivot->LocalEulerAngles().y, 90.0f, 1e-3);
}

TEST_F(CameraStatesControllerTest, ARequestFromAStopCallbackWaitsBehindTheQueuedOnes)
{
    CameraStatesControllerInternal& states = MakeStack();
    std::vector<float> started;
    bool twoAtOnce = false;
    auto watch = states.OnChangeCamera().Subscribe([&] {
        if (started.empty() || started.back() != camera->FieldOfView()) started.push_back(camera->FieldOfView());
    });
    // The callback asks for an immediate state while the request for 20 is still queued. Run on
    // the spot, it would be overtaken by 20 and the camera would end there; queued behind, it
    // gives 40, 20, 10.
    states.ApplyState(&requester, Target(40, 0), 1.0f, false, Engine::Ease::Linear, {}, false, [&] {
        states.ApplyState(&requester, Target(10, 0), 0.0f, false);
        // Records whether a transition was already running when the callback's request returned.
        twoAtOnce = twoAtOnce || states.IsRunning();
    });
    states.ApplyState(&requester, Target(20, 0), 0.0f, false);
    for (int i = 0; i < 3; ++i) Tick(1.0f);
    EXPECT_FALSE(twoAtOnce);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 10.0f) << "the callback's request came last";
    EXPECT_FALSE(states.IsRunning());
    EXPECT_EQ(states.WaitingCount(), 0);
}

TEST_F(CameraStatesControllerTest, AStopCallbackMayDestroyTheStackFromInsideItsTick)
{
    CameraStatesControllerInternal& states = MakeStack();
    bool stopped = false;
    states.ApplyState(&requester, Target(40, 0), 0.5f, true, Engine::Ease::Linear, {}, false, [&] {
        stopped = true;
        // The controller is still inside its own tick here, so after the callback returns it may
        // not touch its members. The remaining ticks run with no stack at all.
        stack.reset();
    });
    for (int i = 0; i < 3; ++i) Tick(0.5f);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(stack);
}

TEST_F(CameraStatesControllerTest, AChangeListenerMayDestroyTheStackInTheLastStep)
{
    CameraStatesControllerInternal& states = MakeStack();
    states.ApplyState(&requester, Target(40, 0), 0.5f, true);
    auto drop = states.OnChangeCamera().Subscribe([this] {
        // The condition waits for the target value, so the stack goes away in the notification of
        // the last step, before that step's completion work. The subscription handle then outlives
        // the controller it came from.
        if (camera->FieldOfView() == 40.0f) stack.reset();
    });
    for (int i = 0; i < 3; ++i) Tick(0.5f);
    EXPECT_FALSE(stack);
}

TEST(CameraStateDataTest, StatesWithNumbersThatAreNotFiniteFloatsAreRefusedNamingThePlace)
{
    auto json = nlohmann::json::parse(R"({"fieldOfView": 60,
        "base": {"position": [0, 10, -10], "rotation": [30, 0, 0], "scale": [1, 1, 1]},
        "pivot": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}})");
    EXPECT_FLOAT_EQ(Game::Camera::CameraStateData::FromJson(json, "default")->BaseData().Position().z, -10.0f);
    // 1e39 is a finite double but exceeds the largest float, about 3.4e38, so it must be refused
    // before it is narrowed.
    json["pivot"]["rotation"][1] = 1e39;
    try {
        (void)Game::Camera::CameraStateData::FromJson(json, "default");
        FAIL() << "a rotation beyond the float range was taken";
    } catch (const Game::ArgumentException& e) {
        // The message joins the name given by the caller with the path inside the JSON, so a bad
        // entry can be found among many states.
        EXPECT_NE(std::string(e.what()).find("default.pivot.rotation"), std::string::npos) << e.what();
    }
    json.erase("base");
    EXPECT_THROW((void)Game::Camera::CameraStateData::FromJson(json, "default"), Game::ArgumentException);
}

} // namespace
} // namespace TestSupport
