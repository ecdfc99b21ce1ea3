/*
 * Tests the camera rig from pointer input to the resulting pivot and camera values. Pointer events
 * are sent to a floor object, the controller turns them into rotations according to its rotation
 * type, and the tests read the yaw of the pivot or the events published on the way. Turns, moves
 * and state transitions take time, so their tests advance ticks and frames before reading the end
 * value. Other tests cover the inertia provider, the bank of camera states, the room board's
 * effect on height and movement, and the extra camera drawn before the UI.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/PreUIController.h"
#include "Game/Camera/Rig/DistortionAndBloom.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/InertiaMoveProvider.h"
#include "Game/Utils/Exceptions.h"
#include "../CameraRigFixture.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Camera::CameraController;
using Game::Camera::FloorLayer;
using Game::Camera::InertiaMoveProvider;
using Game::Camera::RotationType;

// Converts radians to degrees. A rotation written as (0, y, 0, 1) turns by 2 * atan(y) radians,
// which is how the expected yaws below are computed.
constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;

class CameraControllerTest : public CameraRigFixture {
protected:
    void SetUp() override
    {
        CameraRigFixture::SetUp();
        Engine::GameObject* floorObject = Engine::GameObject::Create("Floor");
        floorObject->SetLayer(FloorLayer::Layer);
        // A wide, nearly flat box gives the finger something to hit. Screen points that miss it
        // count as off the floor.
        floorObject->AddComponent<Engine::BoxCollider>()->SetSize({200, 0.01f, 200});
        floor = floorObject->AddComponent<FloorLayer>();
        floorObject->AddComponent<Game::Camera::FloorLayerSingleton>();
    }

    // Builds the rig around the pivot, camera and state bank, and stores its parts in the fixture.
    // Tests that use the inertia or controller member must call this first.
    CameraController& MakeController(RotationType type)
    {
        Engine::GameObject* rig = Engine::GameObject::Create("Rig");
        // The rig stays inactive until Configure has run, so the controller does not start without
        // its settings.
        rig->SetActive(false);
        inertia = rig->AddComponent<InertiaMoveProvider>();
        controller = rig->AddComponent<CameraController>();
        rig->AddComponent<Game::Camera::CameraControllerSingleton>();
        CameraController::Settings settings;
        settings.stateDataBank = bank;
        settings.cameraPivot = Engine::Ref<Engine::Transform>(pivot);
        settings.cameraMain = Engine::Ref<Engine::Camera>(camera);
        settings.inertiaMoveProvider = Engine::Ref<InertiaMoveProvider>(inertia);
        settings.rotationType = type;
        controller->Configure(settings);
        rig->SetActive(true);
        Frame();
        return *controller;
    }

    // Group 1 and the frames advance together, as in a running scene.
    void Run(float seconds, float step = 0.1f)
    {
        // Whole steps are run, so the time covered may exceed what was asked: 0.25 s in steps of
        // 0.1 runs three steps, 0.3 s in all.
        for (float t = 0; t < seconds; t += step) {
            Tick(step);
            Frame(step);
        }
    }

    // A swipe is just a press and a release at two points, with no drag events between them.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to)
    {
        Engine::PointerEventData down(from);
        floor->OnPointerDown(down);
        Engine::PointerEventData up(to);
        floor->OnPointerUp(up);
    }

    // Starts a new drag from (600, 900) and moves it once. The drag is not ended, so no
    // end-of-drag handling takes part in the result.
    void DragLeft(float pixels)
    {
        Engine::PointerEventData begin(Engine::Vector2{600, 900});
        floor->OnBeginDrag(begin);
        Engine::PointerEventData drag(Engine::Vector2{600 - pixels, 900});
        floor->OnDrag(drag);
    }

    // Reads the local yaw of the pivot, where a quarter turn to the left shows as 270 and not as
    // -90.
    float Yaw() const { return pivot->LocalEulerAngles().y; }

    FloorLayer* floor = nullptr;
    InertiaMoveProvider* inertia = nullptr;
    CameraController* controller = nullptr;
};

struct SwipeCase {
    const char* name;
    Engine::Vector2 direction;
    bool turns;
};

class SwipeCasesTest : public CameraControllerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeCasesTest, OnlySidewaysSwipesTurn)
{
    CameraController& rig = MakeController(RotationType::Swipes);
    // The direction is scaled to 200 pixels. Left, (-0.9, 0.43), ends at (320, 986), the same
    // swipe that the next test uses.
    Swipe({500, 900}, Engine::Vector2{500, 900} + GetParam().direction * 200.0f);
    EXPECT_EQ(rig.IsRotating(), GetParam().turns);
}

// Left is tilted about 25.5 degrees from the horizontal and still turns the rig, while the 45
// degree diagonal does not, so the limit lies between them.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeCasesTest,
                         ::testing::Values(SwipeCase{"Up", {0, 1}, false}, SwipeCase{"Down", {0, -1}, false},
                                           SwipeCase{"Diagonal", {0.7071f, 0.7071f}, false},
                                           SwipeCase{"None", {0, 0}, false}, SwipeCase{"Left", {-0.9f, 0.43f}, true},
                                           SwipeCase{"Right", {1, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControllerTest, ALeftSwipeTurnsANinetyDegreesAndASecondOneMeanwhileIsIgnored)
{
    CameraController& rig = MakeController(RotationType::Swipes);
    std::vector<float> published;
    auto watch = rig.OnRotateCamera().Subscribe([&](const Engine::Vector3& angles) { published.push_back(angles.y); });
    Swipe({500, 900}, {320, 986});
    Run(0.3f);
    // This comes 0.3 s into the first turn. If it were taken or queued, the yaw would end at 180
    // and not 270.
    Swipe({500, 900}, {320, 986});
    Run(1.0f);
    EXPECT_FALSE(rig.IsRotating());
    EXPECT_NEAR(Yaw(), 270.0f, 1e-2);
    ASSERT_FALSE(published.empty());
    // The last published angle must match the final pose, so listeners are not left with a value
    // from the middle of the turn.
    EXPECT_NEAR(published.back(), 270.0f, 1e-2);
}

TEST_F(CameraControllerTest, BlockModeListensToNothingAndABlockedRigTurnsOnlyWhenForced)
{
    CameraController& rig = MakeController(RotationType::Block);
    DragLeft(100);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4);
    // The mode now listens to drags, so what stops the next one is the block flag and not the
    // mode.
    rig.SetRotationType(RotationType::FingerScreen);
    rig.SetIsBlock(true);
    DragLeft(100);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4);
    rig.RotateCamera(90, 200, false);
    EXPECT_FALSE(rig.IsRotating());
    // The last argument forces the turn past the block, as the same call with false has just been
    // refused.
    rig.RotateCamera(90, 200, true);
    Run(1.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2);
}

TEST_F(CameraControllerTest, AStepIsClampedToTheLargestTurnAndAppliedInThePivotsFrame)
{
    CameraController& rig = MakeController(RotationType::Block);
    // The y part of 0.5 is cut to 0.15, so the pivot turns about 17.06 degrees and not the 53.13
    // that 0.5 would give.
    rig.TurnStep({0, 0.5f, 0, 1});
    EXPECT_NEAR(Yaw(), 2 * std::atan(0.15f) * Degrees, 1e-3);
}

TEST_F(CameraControllerTest, AScreenDragOfAHundredPixelsTurnsByATenthAndTellsTheUser)
{
    CameraController& rig = MakeController(RotationType::FingerScreen);
    int userTurns = 0;
    auto watch = rig.OnUserRotateCamera().Subscribe([&](const Engine::Vector3&) { ++userTurns; });
    DragLeft(100);
    // In this mode 100 pixels become a y part of 0.1, a thousandth per pixel, which is about 11.42
    // degrees.
    EXPECT_NEAR(Yaw(), 2 * std::atan(0.1f) * Degrees, 1e-3);
    EXPECT_EQ(userTurns, 1);
}

TEST_F(CameraControllerTest, AFloorDragTurnsTheFloorPointUnderTheFingerBack)
{
    MakeController(RotationType::Finger);
    DragLeft(300);
    // The exact angle depends on where the finger meets the floor in the camera's view, so only a
    // range is checked. Its upper end is the clamp of one step, about 17.06 degrees.
    EXPECT_GT(Yaw(), 0.5f) << "a drag to the left turns the pivot";
    EXPECT_LT(Yaw(), 2 * std::atan(0.15f) * Degrees + 1e-3);
}

TEST_F(CameraControllerTest, AStepOffTheFloorIsSkippedAndTheDragGoesOn)
{
    MakeController(RotationType::FingerScreen);
    LogCapture log;
    Engine::PointerEventData begin(Engine::Vector2{600, 900});
    floor->OnBeginDrag(begin);
    // This point is far up the screen, where no floor lies under the finger. The step is logged
    // and leaves the yaw alone, but must not end the drag.
    Engine::PointerEventData sky(Engine::Vector2{600, 1900});
    floor->OnDrag(sky);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Missed floor under finger"));
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4);
    Engine::PointerEventData next(Engine::Vector2{500, 900});
    floor->OnDrag(next);
    EXPECT_NEAR(Yaw(), 2 * std::atan(0.1f) * Degrees, 1e-3) << "from the last point on the floor";
}

TEST_F(CameraControllerTest, InertiaShrinksByCompoundingFactorsUntilTheTurnIsTiny)
{
    std::vector<float> steps;
    MakeController(RotationType::Block);
    auto watch = inertia->OnProcess().Subscribe(
        [&](const Game::Camera::InertialEvent& step) { steps.push_back(step.Rotation.y); });
    inertia->StartMove({0, 0.5f, 0, 1});
    // The provider is stepped by hand. The cap of 200 keeps the test finite should the motion
    // never stop.
    for (int i = 0; i < 200 && inertia->IsRun(); ++i) inertia->Step();
    ASSERT_GE(steps.size(), 3u);
    // The factor drops by 0.01 a step and multiplies the previous result: 0.5 * 0.99 = 0.495, then
    // * 0.98 = 0.4851, then * 0.97 = 0.470547.
    EXPECT_FLOAT_EQ(steps[0], 0.495f);
    EXPECT_FLOAT_EQ(steps[1], 0.4851f);
    EXPECT_NEAR(steps[2], 0.470547f, 1e-6);
    EXPECT_LT(std::abs(steps.back()), 0.01f);
    // The first step below 0.01 is still published and ends the motion, so all steps before it are
    // at or above the limit.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_GE(std::abs(steps[i]), 0.01f);
}

TEST_F(CameraControllerTest, TurnsOfNothingOrAtNoSpeedStartNoTween)
{
    CameraController& rig = MakeController(RotationType::Block);
    for (auto [angle, speed] : std::vector<std::pair<float, float>>{
             {0, 150}, {90, 0}, {90, -1}, {90, std::numeric_limits<float>::infinity()}, {NAN, 150}}) {
        // The turn is forced, so a refusal can come only from the angle or the speed and not from
        // a block.
        rig.RotateCamera(angle, speed, true);
        EXPECT_FALSE(rig.IsRotating()) << angle << " at " << speed;
    }
    // Shows that the refused values left no half-started turn behind that would block a valid one.
    rig.RotateCamera(90, 900, true);
    EXPECT_TRUE(rig.IsRotating()) << "a later turn is still taken";
}

TEST_F(CameraControllerTest, BankStatesStepThroughTheListAndNameThemselves)
{
    CameraController& rig = MakeController(RotationType::Block);
    // Before any state is applied the index is -1, so the first step of +1 lands on entry 0.
    EXPECT_EQ(rig.GetCameraCurModeText(), "NULL State, last appl st ind=-1");
    rig.ApplyCameraState(+1);
    EXPECT_EQ(rig.LastAppliedCameraStateIndex(), 0);
    EXPECT_EQ(rig.GetCameraCurModeText(), "Default");
    // The argument is an offset from the last index, clamped to the list: 0 + 5 stops at 2, the
    // last entry.
    rig.ApplyCameraState(+5);
    EXPECT_EQ(rig.GetCameraCurModeText(), "Global");
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
    rig.ApplyCameraState(+1);
    EXPECT_EQ(rig.LastAppliedCameraStateIndex(), 2) << "the last one again";
    rig.ApplyCameraState(-1);
    EXPECT_EQ(rig.GetCameraCurModeText(), "Battle");
}

TEST_F(CameraControllerTest, MovingThePivotDuringATransitionIsSaidEachTimeAndStillDone)
{
    CameraController& rig = MakeController(RotationType::Block);
    int changes = 0;
    auto watch = rig.OnMainCameraChanged().Subscribe([&](const Engine::Unit&) { ++changes; });
    rig.StatesController().ApplyState(&rig, Game::Camera::StateItem(bank->BattleState(), &rig), 1.0f, true);
    LogCapture log;
    rig.SetLocalPosition({3, 0, 0});
    rig.SetLocalPosition({4, 0, 0});
    // Each of the two moves logs twice. A change that drops or adds a check in SetLocalPosition
    // alters this count.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "states controller is running"), 2 * 2)
        << "the write and the height fix-up each look";
    EXPECT_FLOAT_EQ(pivot->LocalPosition().x, 4.0f);
    Tick(0.0f);
    Tick(1.0f);
    EXPECT_GE(changes, 1);
    // The position of 4 was written in the meantime, but the transition sets the pivot itself and
    // wins.
    EXPECT_FLOAT_EQ(pivot->LocalPosition().x, 0.0f) << "the transition overrides it";
}

TEST_F(CameraControllerTest, MovingToAHexSlidesThePivotToNineTenthsOfItsCentreAndStandsItOnTheBoard)
{
    CameraController& rig = MakeController(RotationType::Block);
    LogCapture log;
    // With no board set, the call leaves a warning and does not throw.
    rig.MoveCamera({6, 3}, 4.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no room board yet: MoveCamera"));

    Engine::GameObject* boardObject = Engine::GameObject::Create("Board");
    boardObject->SetActive(false);
    // The board is raised but not moved sideways, so the local x that HexToPoint gives can be
    // compared with the pivot's x directly.
    boardObject->GetTransform().SetPosition({0, 1.5f, 0});
    auto* board = boardObject->AddComponent<Game::Camera::HexGrid>();
    board->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
    board->SetRows(7);
    board->SetColumns(7);
    boardObject->SetActive(true);
    Game::Camera::HexGridSingleton::SetBoard(board);
    const float target = 0.9f * board->HexToPoint({6, 3}).x;
    rig.MoveCamera({6, 3}, 4.0f);
    // The time allowed grows with the distance, half a second per unit, plus half a second to
    // spare.
    Run(std::abs(target) / 2.0f + 0.5f);
    EXPECT_NEAR(pivot->LocalPosition().x, target, 1e-3);

    rig.SetLocalPosition({1, 0, 2});
    // The y of 0 passed above is replaced by the board's height of 1.5, so callers cannot set the
    // pivot's height this way.
    EXPECT_FLOAT_EQ(pivot->Position().y, 1.5f) << "the pivot stands at the board's height";
    // Cleared so that the tests which expect no board do not find this one.
    Game::Camera::HexGridSingleton::SetBoard(nullptr);
}

TEST_F(CameraControllerTest, WithoutABoardTheHeightIsZeroSaidOnce)
{
    // The capture starts before the rig is made, so a warning given during its start would count
    // towards the one allowed.
    LogCapture log;
    CameraController& rig = MakeController(RotationType::Block);
    EXPECT_EQ(rig.GlobalY(), 0.0f);
    EXPECT_EQ(rig.GlobalY(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no room board yet: GlobalY"), 1);
}

TEST_F(CameraControllerTest, TheRigGivesTheMainCameraItsScreenEffectAndRefusesUnknownModes)
{
    CameraController& rig = MakeController(RotationType::Block);
    EXPECT_NE(camera->GetComponent<Game::Camera::DistortionAndBloom>(), nullptr);
    // The getter must return the very component on the main camera, not a second one.
    EXPECT_EQ(rig.GetDistortionAndBloom(), camera->GetComponent<Game::Camera::DistortionAndBloom>());
    try {
        // The value 7 is no known mode. The exception is caught by hand because its message must
        // carry the number.
        rig.SetRotationType(static_cast<RotationType>(7));
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unknown rotation type:7");
    }
}

// Adds singleton cleanup to the rig fixture, as PreUIController lives in a singleton and its
// initialized state would otherwise reach the next test.
class PreUIControllerTest : public CameraControllerTest {
protected:
    // The singletons are cleared while the rig still exists, before the base class takes it down.
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        Game::ObjectSingletonsContainer::ClearAll();
        CameraControllerTest::TearDown();
    }

    // Stands in for the UI's camera. Its depth of 5 is what the depth of the new camera is
    // measured against.
    Engine::Camera& CanvasCamera()
    {
        auto* canvas = Engine::GameObject::Create("Canvas Camera")->AddComponent<Engine::Camera>();
        canvas->SetClearFlags(Engine::CameraClearFlags::Depth);
        canvas->SetDepth(5);
        return *canvas;
    }
};

TEST_F(PreUIControllerTest, ACameraBeforeTheUiFollowsTheMainCamerasFieldOfView)
{
    CameraController& rig = MakeController(RotationType::Block);
    auto& preUI = Game::Camera::PreUIController::Singleton();
    preUI.Init(CanvasCamera());
    Engine::Camera* made = preUI.PreUICamera();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "PreUICamera");
    EXPECT_EQ(made->GetTransform().Parent(), &camera->GetTransform());
    // 0x8000 has just bit 15 set, so this camera draws layer 15 alone.
    EXPECT_EQ(made->CullingMask(), 0x8000);
    // One below the canvas camera's 5, so it renders before the UI.
    EXPECT_EQ(made->Depth(), 4.0f);
    EXPECT_EQ(made->ClearFlags(), Engine::CameraClearFlags::Depth);
    EXPECT_EQ(made->GetGameObject().GetComponents<Engine::Component>().size(), 1u)
        << "its camera, beside the transform";
    rig.ApplyCameraState(bank->BattleState());
    // The field of view is changed on the main camera by the state, and the new camera has to take
    // it over without another Init.
    EXPECT_FLOAT_EQ(made->FieldOfView(), 40.0f);

    LogCapture log;
    preUI.Init(CanvasCamera());
    // A second Init is refused with a warning and does not throw.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop Init because IsInited=True"));
}

TEST_F(PreUIControllerTest, TheSoftRestartEndsItsHoldOnTheRig)
{
    CameraController& rig = MakeController(RotationType::Block);
    Game::Camera::PreUIController::Singleton().Init(CanvasCamera());
    Engine::Camera* made = Game::Camera::PreUIController::Singleton().PreUICamera();
    Game::ObjectSingletonsContainer::ClearAll();
    // A value that no state sets here: if the controller were still listening, applying the battle
    // state would change it to 40.
    made->SetFieldOfView(33.0f);
    rig.ApplyCameraState(bank->BattleState());
    EXPECT_FLOAT_EQ(made->FieldOfView(), 33.0f);
}

} // namespace
} // namespace TestSupport
