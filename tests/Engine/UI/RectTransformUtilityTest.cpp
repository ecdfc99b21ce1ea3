/*
 * Checks the bounds of a rectangle with its children and the conversion from screen points to a
 * rectangle's local points. The conversion is tried without a camera, where a screen point is
 * taken as a world position, and with one, where the line of sight has to meet the rectangle's
 * plane. The fixture fixes the screen resolution for each test and puts it back afterwards.
 */
#include <gmock/gmock.h>

#include "Support/MathMatchers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::RectTransformUtility;
using Engine::Vector2;
using Engine::Vector3;

class RectTransformUtilityTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override
    {
        // The resolution is set through a static call and is not tied to the fixture, so it is
        // restored here for the tests that follow.
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
        RuntimeTest::TearDown();
    }

    RectTransform& MakeRect(const char* name, Vector2 size, Engine::Transform* parent = nullptr)
    {
        Engine::GameObject* object =
            parent ? Engine::GameObject::Create(name, *parent) : Engine::GameObject::Create(name);
        RectTransform& rect = *object->AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(RectTransformUtilityTest, RelativeBoundsHoldTheRootAndItsActiveChildrenInTheRootsSpace)
{
    RectTransform& root = MakeRect("Root", {100, 100});
    root.GetTransform().SetLocalPosition({1000, 0, 0});
    root.GetTransform().SetLocalScale({3, 3, 1});
    RectTransform& wide = MakeRect("Wide", {40, 20}, &root.GetTransform());
    wide.SetAnchoredPosition({70, 0});
    RectTransform& hidden = MakeRect("Hidden", {1000, 1000}, &root.GetTransform());
    hidden.GetGameObject().SetActive(false);

    // Wide spans 70 - 20 = 50 to 90 across, so the root's -50 to 50 grows to a width of 140, while
    // its height of 100 already covers the child. The root's own position and scale do not enter,
    // and the 1000 wide hidden child is left out.
    EXPECT_EQ(RectTransformUtility::CalculateRelativeRectTransformBounds(root.GetTransform()),
              (Rect{-50, -50, 140, 100}));
    // An object without a RectTransform gives an empty rect.
    EXPECT_EQ(
        RectTransformUtility::CalculateRelativeRectTransformBounds(Engine::GameObject::Create("Bare")->GetTransform()),
        Rect{});
}

TEST_F(RectTransformUtilityTest, OverlayScreenPointsAreWorldPixels)
{
    RectTransform& canvas = MakeRect("Canvas", {1080, 1920});
    canvas.GetTransform().SetLocalPosition({540, 960, 0});
    canvas.GetTransform().SetLocalScale({2, 2, 1});
    Vector2 local;
    // Undoing the canvas's position and scale gives ((600 - 540) / 2, (1000 - 960) / 2) = (30,
    // 20).
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas.GetTransform(), {600, 1000}, nullptr, local));
    EXPECT_THAT(Vector3(local), NearVector(Vector3{30, 20, 0}));
}

TEST_F(RectTransformUtilityTest, CameraScreenPointsLandOnTheRectanglesPlane)
{
    Engine::Camera& camera = *Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    RectTransform& board = MakeRect("Board", {10, 10});
    board.GetTransform().SetLocalPosition({0, 0, 10});
    board.GetTransform().SetLocalEulerAngles({0, 30, 0});

    // A round trip: a known point on the board is projected to the screen and must come back as
    // (1, 2). The screen depth is dropped on the way, and as the board is tilted its points differ
    // in depth, so the answer has to come from the plane itself.
    const Vector3 onBoard = board.GetTransform().TransformPoint({1, 2, 0});
    const Vector3 screen = camera.WorldToScreenPoint(onBoard);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(board.GetTransform(), {screen.x, screen.y},
                                                                         &camera, local));
    EXPECT_THAT(Vector3(local), NearVector(Vector3{1, 2, 0}));
}

TEST_F(RectTransformUtilityTest, ALineOfSightAlongThePlaneMissesIt)
{
    RectTransform& edgeOn = MakeRect("EdgeOn", {10, 10});
    edgeOn.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // Starts with values other than zero, so that the check below proves a miss writes zero to the
    // output.
    Vector2 local{7, 7};
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(edgeOn.GetTransform(), {3, 4}, nullptr, local));
    EXPECT_EQ(local, Vector2::Zero());
}

} // namespace
} // namespace TestSupport
