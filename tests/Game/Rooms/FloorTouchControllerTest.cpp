/*
 * Feeds pointer events to a floor surface and checks what FloorTouchController makes of them: a
 * tap on a hex, drag steps or the end of a drag. The controller is a singleton that listens to the
 * surface given to Init, finds the floor point through the main camera and asks the board for the
 * hex. Fifteen pixels separate a tap from a drag. Two blocks are told apart: SetBlocked silences
 * everything, SetMoveBlocked only the drag steps. The last test covers the starting values of
 * GlobalParams, which lives in the same singleton container.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::Vector2;
using Game::Position;
using Game::Rooms::FloorTouchController;
using Game::Rooms::GlobalParams;

// A camera looking straight down on a wide floor on layer 9, the room board on it, and the floor surface the
// controller reads.
class FloorTouchTest : public RuntimeTest {
protected:
    // The singletons are cleared before anything is made, so that the controller starts without
    // the floor, camera or blocks of an earlier test. Init comes after the board is set, and the
    // recorders subscribe to the controller, not to the surface.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        cameraObject = MakeCamera();
        Engine::GameObject* floorObject = Engine::GameObject::Create("Floor");
        floorObject->SetLayer(9);
        floorObject->AddComponent<Engine::BoxCollider>()->SetSize({200, 0.01f, 200});
        surface = floorObject->AddComponent<Game::Camera::TapSurface>();
        Engine::GameObject* boardObject = Engine::GameObject::Create("Board");
        // Inactive while its settings, rows and columns are given, so the grid is first activated
        // with its full size of 7 by 7.
        boardObject->SetActive(false);
        board = boardObject->AddComponent<Game::Camera::HexGrid>();
        board->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
        board->SetRows(7);
        board->SetColumns(7);
        boardObject->SetActive(true);
        Game::Camera::HexGridSingleton::SetBoard(board);
        FloorTouchController::Singleton().Init(*surface);
        subscriptions.push_back(Floor().OnHexTap().Subscribe([this](Position p) { taps.push_back(p); }));
        subscriptions.push_back(Floor().OnMovingTap().Subscribe([this](Vector2 d) { steps.push_back(d); }));
        subscriptions.push_back(Floor().OnEndTap().Subscribe([this](Vector2 p) { ends.push_back(p); }));
    }

    // Undoes SetUp in reverse: first the subscriptions to the controller, then the singletons, and
    // last the runtime that owns the scene objects.
    void TearDown() override
    {
        subscriptions.clear();
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // Turned by 90 degrees about x, the camera looks straight down from a height of 10. It must be
    // the main camera, because the controller is never handed one.
    static Engine::GameObject* MakeCamera()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->GetTransform().SetPosition({0, 10, 0});
        object->GetTransform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));
        object->AddComponent<Engine::Camera>()->SetMainCamera(true);
        return object;
    }

    static FloorTouchController& Floor() { return FloorTouchController::Singleton(); }

    // The assignment yields the member data, so the handler gets an event that lives on after the
    // call and not a temporary. The four helpers below do the same.
    void Press(Vector2 at) { surface->OnPointerDown(data = Engine::PointerEventData(at)); }
    void Release(Vector2 at) { surface->OnPointerUp(data = Engine::PointerEventData(at)); }
    void BeginDrag(Vector2 at) { surface->OnBeginDrag(data = Engine::PointerEventData(at)); }
    void DragTo(Vector2 at) { surface->OnDrag(data = Engine::PointerEventData(at)); }
    void EndDrag(Vector2 at) { surface->OnEndDrag(data = Engine::PointerEventData(at)); }

    Engine::GameObject* cameraObject = nullptr;
    Game::Camera::TapSurface* surface = nullptr;
    Game::Camera::HexGrid* board = nullptr;
    Engine::PointerEventData data;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Position> taps;
    std::vector<Vector2> steps;
    std::vector<Vector2> ends;
};

// release is measured against a press at (100, 100); tap tells whether the pair counts as one.
struct ReleaseCase {
    const char* name;
    Vector2 release;
    bool tap;
};

class FloorReleaseTest : public FloorTouchTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(FloorReleaseTest, AReleaseCloserThanFifteenPixelsToItsPressIsATapOnTheHexUnderIt)
{
    Press({100, 100});
    Release(GetParam().release);
    if (!GetParam().tap) {
        EXPECT_TRUE(taps.empty());
        return;
    }
    ASSERT_EQ(taps.size(), 1u);
    // The hex is the one under the release, not under the press, found by the same FloorPoint
    // lookup the controller offers to others.
    EXPECT_EQ(taps[0], board->HexFromPoint(Floor().FloorPoint(GetParam().release)));
}

// The limit itself is no tap: from (100, 100) to (112, 109) is 12 and 9 pixels, 144 + 81 = 225,
// exactly 15. The offset 10 and 8 gives about 12.8 and still taps.
INSTANTIATE_TEST_SUITE_P(Distances, FloorReleaseTest,
                         ::testing::Values(ReleaseCase{"same point", {100, 100}, true},
                                           ReleaseCase{"about 12.8 away", {110, 108}, true},
                                           ReleaseCase{"exactly 15 away", {112, 109}, false},
                                           ReleaseCase{"far away", {300, 100}, false}),
                         NamedCase{});

// Goes the opposite way round: from the centre of hex (2, 4) to its screen point, then back
// through a tap. The board is not moved after its creation, so its local point serves as a world
// point.
TEST_F(FloorTouchTest, ATapHitsTheHexBelowIt)
{
    Engine::Camera* camera = cameraObject->GetComponent<Engine::Camera>();
    const Engine::Vector3 centre = board->HexToLocalPoint({2, 4});
    const Engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    Press({screen.x, screen.y});
    Release({screen.x, screen.y});
    EXPECT_EQ(taps, (std::vector<Position>{{2, 4}}));
}

TEST_F(FloorTouchTest, ATapOffTheFloorIsSaidWithoutBreakingTheDispatchAndLaterTapsStillCount)
{
    // Turned to look straight up, so no ray from the screen can meet the floor.
    cameraObject->GetTransform().SetRotation(Engine::Quaternion::Euler(-90, 0, 0));
    // Another listener of the same release: a miss must not keep the release from it.
    int releases = 0;
    subscriptions.push_back(surface->PointerUp().Subscribe([&releases](const auto&) { ++releases; }));
    LogCapture log;
    Press({100, 100});
    EXPECT_NO_THROW(Release({100, 100}));
    EXPECT_TRUE(taps.empty()) << "no hex for a miss";
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Missed floor under finger"));
    // FloorPoint throws on a miss, but the release above did not: on the way of a tap the miss
    // ends up in the log.
    EXPECT_THROW(Floor().FloorPoint({100, 100}), Game::InvalidOperationException) << "the lookup itself still says it";
    cameraObject->GetTransform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(FloorTouchTest, ACameraThatWentIsReplacedByTheNextMainCamera)
{
    (void)Floor().FloorPoint({100, 100});
    // The lookup above made the controller use the first camera. That camera is destroyed at once,
    // so a controller that held on to it would fail at the tap below.
    Engine::Object::DestroyImmediate(cameraObject);
    cameraObject = MakeCamera();
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(taps.size(), 1u);
}

// blockedAtBegin covers only the begin of the drag; the block is lifted before the path is walked.
// steps holds the expected moves, each measured from the point before.
struct DragCase {
    const char* name;
    bool moveBlocked;
    bool blockedAtBegin;
    std::vector<Vector2> path;
    std::vector<Vector2> steps;
};

class FloorDragTest : public FloorTouchTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FloorDragTest, DragStepsCountOnlyBeyondFifteenPixelsFromTheStartAndTheEndAlways)
{
    // An earlier drag leaves its last point behind.
    BeginDrag({0, 0});
    DragTo({500, 500});
    EndDrag({500, 500});
    // Only the records are cleared. The controller keeps whatever the first drag left in it, which
    // must not leak into the steps of the second.
    steps.clear();
    ends.clear();

    Floor().SetMoveBlocked(GetParam().moveBlocked);
    Floor().SetBlocked(GetParam().blockedAtBegin);
    BeginDrag({100, 100});
    // From here the floor is free again, yet a drag begun under the block must still report no
    // steps, since its begin was not taken.
    Floor().SetBlocked(false);
    for (Vector2 at : GetParam().path) DragTo(at);
    EndDrag({200, 200});
    EXPECT_EQ(steps, GetParam().steps);
    // The end is reported in each case, also when no step was.
    EXPECT_EQ(ends, (std::vector<Vector2>{{200, 200}}));
}

// When leaving the start, (105, 100) is 5 pixels away and gives no step but is remembered. At
// (120, 100), 20 from the start, the step is therefore 15 and not 20, and the next one is 10. The
// point (110, 110) is about 14.1 away, still within the limit.
INSTANTIATE_TEST_SUITE_P(
    Drags, FloorDragTest,
    ::testing::Values(DragCase{"within the start", false, false, {{105, 105}, {110, 110}}, {}},
                      DragCase{
                          "leaving the start", false, false, {{105, 100}, {120, 100}, {130, 100}}, {{15, 0}, {10, 0}}},
                      DragCase{"move blocked", true, false, {{120, 100}, {140, 100}}, {}},
                      DragCase{"begun while blocked", false, true, {{120, 100}, {140, 100}}, {}}),
    NamedCase{});

// Unlike the drag begun while blocked, the block here lasts to the end, and so the end of the drag
// is swallowed too.
TEST_F(FloorTouchTest, WhileBlockedNothingIsReported)
{
    Floor().SetBlocked(true);
    Press({100, 100});
    Release({100, 100});
    BeginDrag({100, 100});
    DragTo({200, 100});
    EndDrag({200, 100});
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(FloorTouchTest, AMoveBlockedFloorStillTaps)
{
    Floor().SetMoveBlocked(true);
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(FloorTouchTest, ANewFloorReplacesTheOldOnesSubscriptions)
{
    // The fixture's helpers still press the old surface and its recorders still listen to the
    // controller, so an empty list means the controller itself has let go of the old floor.
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Game::Camera::TapSurface>();
    Floor().Init(*other);
    EXPECT_EQ(Floor().Floor(), other);
    Press({100, 100});
    Release({100, 100});
    EXPECT_TRUE(taps.empty()) << "the old floor is no longer read";
}

// Runs without a runtime or a board, which is why both grid lookups give null. ClearAll at the
// start forces a fresh instance; the one at the end comes after the last use of flags, which
// refers to that instance, and leaves nothing for later tests.
TEST(GlobalParamsTest, TheFlagsStartAsAFreshRunNeedsThem)
{
    Game::ObjectSingletonsContainer::ClearAll();
    const GlobalParams& flags = GlobalParams::Singleton();
    EXPECT_TRUE(flags.IsShowPlayer());
    EXPECT_TRUE(flags.NeedCheckMap());
    EXPECT_FALSE(flags.IsReturnToMap() || flags.IsDungeon() || flags.IsArena() || flags.IsPatrol() ||
                 flags.AnimateHide() || flags.WaitAutoExit());
    EXPECT_FALSE(flags.ArenaMap().has_value());
    EXPECT_TRUE(flags.LocationName().empty());
    EXPECT_TRUE(flags.QuestName().empty());
    EXPECT_EQ(GlobalParams::HexGrid(), nullptr);
    EXPECT_EQ(GlobalParams::HexGridContainer(), nullptr);
    Game::ObjectSingletonsContainer::ClearAll();
}

} // namespace
} // namespace TestSupport
