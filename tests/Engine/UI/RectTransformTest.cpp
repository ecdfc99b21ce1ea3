/*
 * Checks how anchors, offsets, pivot, size and anchored position of a RectTransform translate into
 * one another and into transform positions. Most tests hang a child under a 200 x 100 panel, set
 * some of these values and read the others back. The panel spans -100 to 100 and -50 to 50, and
 * the expected numbers are worked out from those edges.
 */
#include <gmock/gmock.h>

#include "Support/MathMatchers.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Compares each component with an absolute tolerance, as the values come out of float arithmetic.
MATCHER_P(NearVector2, expected, "")
{
    return std::abs(arg.x - expected.x) < 1e-4f && std::abs(arg.y - expected.y) < 1e-4f;
}

class RectTransformTest : public RuntimeTest {
protected:
    // Without a parent the object is created at the root. The returned reference belongs to the
    // new object and is valid as long as that lives.
    RectTransform& MakeRect(const char* name, Engine::Transform* parent = nullptr)
    {
        Engine::GameObject* object =
            parent ? Engine::GameObject::Create(name, *parent) : Engine::GameObject::Create(name);
        return *object->AddComponent<RectTransform>();
    }

    // A 200 x 100 panel centred on the origin.
    RectTransform& MakePanel()
    {
        RectTransform& panel = MakeRect("Panel");
        // There is no parent rect to stretch over, so the size delta is the whole size.
        panel.SetSizeDelta({200, 100});
        return panel;
    }
};

TEST_F(RectTransformTest, StretchedChildTakesTheParentSpanLessItsOffsets)
{
    RectTransform& panel = MakePanel();
    RectTransform& child = MakeRect("Child", &panel.GetTransform());
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    // Offsets count from the anchors, here the panel's corners: the lower left becomes (-100 + 10,
    // -50 + 20) = (-90, -30), the upper right (100 - 30, 50 - 40) = (70, 10).
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});

    EXPECT_THAT(child.GetRect().Size(), NearVector2(Vector2{160, 40}));
    // The corners run from the lower left by way of the upper left and upper right to the lower
    // right.
    const auto corners = child.GetWorldCorners();
    EXPECT_THAT(corners[0], NearVector(Vector3{-90, -30, 0}));
    EXPECT_THAT(corners[1], NearVector(Vector3{-90, 10, 0}));
    EXPECT_THAT(corners[2], NearVector(Vector3{70, 10, 0}));
    EXPECT_THAT(corners[3], NearVector(Vector3{70, -30, 0}));
}

TEST_F(RectTransformTest, OffsetsAndSizeDescribeTheSameCorners)
{
    struct Case {
        Vector2 pivot;
        Vector2 offsetMin;
        Vector2 offsetMax;
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
    };
    // The size delta is offsetMax - offsetMin, and the anchored position is offsetMin + sizeDelta
    // * pivot. In the last row that gives (5 + 5, 10 - 0) = (10, 10) and (-5 + 10 * 0.25, 0 + 10 *
    // 1) = (-2.5, 10).
    const Case cases[] = {
        {{0.5f, 0.5f}, {10, 20}, {-30, -40}, {-40, -60}, {-10, -10}},
        {{0, 0}, {10, 20}, {-30, -40}, {-40, -60}, {10, 20}},
        {{1, 1}, {10, 20}, {-30, -40}, {-40, -60}, {-30, -40}},
        {{0.25f, 1}, {-5, 0}, {5, 10}, {10, 10}, {-2.5f, 10}},
    };
    for (const Case& c : cases) {
        RectTransform& panel = MakePanel();
        RectTransform& child = MakeRect("Child", &panel.GetTransform());
        child.SetAnchorMin({0, 0});
        child.SetAnchorMax({1, 1});
        // The pivot has to come before the offsets: changing it later keeps the anchored position
        // and would move the corners.
        child.SetPivot(c.pivot);
        child.SetOffsetMin(c.offsetMin);
        child.SetOffsetMax(c.offsetMax);
        EXPECT_THAT(child.OffsetMin(), NearVector2(c.offsetMin));
        EXPECT_THAT(child.OffsetMax(), NearVector2(c.offsetMax));
        EXPECT_THAT(child.SizeDelta(), NearVector2(c.sizeDelta));
        EXPECT_THAT(child.AnchoredPosition(), NearVector2(c.anchoredPosition));
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes)
{
    RectTransform& panel = MakePanel();
    RectTransform& corner = MakeRect("Corner", &panel.GetTransform());
    corner.SetAnchorMin({0, 0});
    corner.SetAnchorMax({0, 0});
    corner.SetPivot({0, 0});
    corner.SetAnchoredPosition({5, 5});
    RectTransform& fill = MakeRect("Fill", &panel.GetTransform());
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    fill.SetSizeDelta({0, 0});
    RectTransform& inner = MakeRect("Inner", &fill.GetTransform());
    inner.SetAnchorMin({1, 1});
    inner.SetAnchorMax({1, 1});
    inner.SetAnchoredPosition({0, 0});

    // Resized after the children are in place, so their positions must follow without being set
    // again.
    panel.SetSizeDelta({400, 200});

    EXPECT_THAT(corner.AnchoredPosition(), NearVector2(Vector2{5, 5}));
    // The panel's lower left corner is now (-200, -100), and the anchored (5, 5) is added to it.
    EXPECT_THAT(corner.GetTransform().LocalPosition(), NearVector(Vector3{-195, -95, 0}));
    EXPECT_THAT(fill.GetRect().Size(), NearVector2(Vector2{400, 200}));
    // The grandchild sits on the upper-right corner of its stretched parent, wherever that went.
    EXPECT_THAT(inner.GetTransform().Position(), NearVector(Vector3{200, 100, 0}));
}

TEST_F(RectTransformTest, ThePlaceLivesInTheTransform)
{
    RectTransform& panel = MakePanel();
    RectTransform& child = MakeRect("Child", &panel.GetTransform());
    child.SetAnchorMin({1, 0});
    child.SetAnchorMax({1, 0});
    // The anchor is the panel's lower right corner, (100, -50), so this place reads back as (0,
    // 10). The z value has no anchor and passes through unchanged.
    child.GetTransform().SetLocalPosition({100, -40, 7});
    EXPECT_THAT(child.AnchoredPosition(), NearVector2(Vector2{0, 10}));
    EXPECT_THAT(child.AnchoredPosition3D(), NearVector(Vector3{0, 10, 7}));

    child.SetAnchoredPosition3D({1, 2, 3});
    // The same sum the other way: (100 + 1, -50 + 2).
    EXPECT_THAT(child.GetTransform().LocalPosition(), NearVector(Vector3{101, -48, 3}));
}

TEST_F(RectTransformTest, APivotChangeKeepsTheAnchoredPositionAndMovesTheRect)
{
    RectTransform& panel = MakePanel();
    RectTransform& child = MakeRect("Child", &panel.GetTransform());
    child.SetSizeDelta({20, 10});
    child.SetAnchoredPosition({3, 4});
    child.SetPivot({0, 0});
    EXPECT_THAT(child.AnchoredPosition(), NearVector2(Vector2{3, 4}));
    // With the pivot in the middle this corner was at (3 - 10, 4 - 5) = (-7, -1); now the pivot is
    // the corner itself.
    EXPECT_THAT(child.GetWorldCorners()[0], NearVector(Vector3{3, 4, 0}));
}

TEST_F(RectTransformTest, WithoutAParentRectTheParentCountsAsAnEmptyRectAtItsOrigin)
{
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    RectTransform& child = MakeRect("Child", &plain->GetTransform());
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    // Stretched anchors span nothing on an empty rect, so the size delta alone gives the size, and
    // the anchored position equals the local one.
    child.SetSizeDelta({30, 40});
    child.GetTransform().SetLocalPosition({5, 6, 0});
    EXPECT_THAT(child.GetRect().Size(), NearVector2(Vector2{30, 40}));
    EXPECT_THAT(child.AnchoredPosition(), NearVector2(Vector2{5, 6}));
    EXPECT_EQ(child.ParentRect(), Engine::Rect{});
}

TEST_F(RectTransformTest, WorldCornersFollowTheTransformsRotationAndScale)
{
    RectTransform& panel = MakePanel();
    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    panel.GetTransform().SetLocalPosition({10, 0, 5});
    // Lower left (-100, -50) turned a quarter anticlockwise and doubled: (100, -200), then moved.
    EXPECT_THAT(panel.GetWorldCorners()[0], NearVector(Vector3{110, -200, 5}));
}

} // namespace
} // namespace TestSupport
