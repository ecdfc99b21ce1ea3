/*
 * Checks reading and changing the layout of UI rectangles: share of the parent, anchors, viewport
 * placement, world bounds, copying and paths. Most tests start from one panel with a badge at a
 * known spot, so the expected numbers follow from simple fractions of 200 by 100. Several compare
 * world corners or local positions as well as anchors, since the same place can be described by
 * different anchor and offset pairs.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "Support/MathMatchers.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Game::RectTransformExtension;
using TestSupport::NearVector;

// Matches when x, y, width and height each differ by less than the tolerance.
MATCHER_P(NearRect, expected, "")
{
    constexpr float tolerance = 1e-4f;
    return std::abs(arg.x - expected.x) < tolerance && std::abs(arg.y - expected.y) < tolerance &&
           std::abs(arg.width - expected.width) < tolerance && std::abs(arg.height - expected.height) < tolerance;
}

class RectTransformExtensionTest : public TestSupport::RuntimeTest {
protected:
    RectTransform& MakeRect(const char* name, Vector2 size, Engine::Transform* parent = nullptr)
    {
        // Without a parent the object becomes a root of its own.
        Engine::GameObject* object =
            parent ? Engine::GameObject::Create(name, *parent) : Engine::GameObject::Create(name);
        RectTransform& rect = *object->AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    // A 200 x 100 panel with a 50 x 20 badge whose lower-left corner is at the panel's centre.
    void MakePanelWithBadge()
    {
        panel = &MakeRect("Panel", {200, 100});
        badge = &MakeRect("Badge", {50, 20}, &panel->GetTransform());
        // This is half the badge's size: moving its centre by (25, 10) brings the lower-left
        // corner to the panel's centre.
        badge->SetAnchoredPosition({25, 10});
    }

    RectTransform* panel = nullptr;
    RectTransform* badge = nullptr;
};

TEST_F(RectTransformExtensionTest, NormalisedLocalRectIsAFractionOfTheParentsBounds)
{
    MakePanelWithBadge();
    // The size is 50 / 200 = 0.25 by 20 / 100 = 0.2.
    EXPECT_THAT(RectTransformExtension::GetNormalizedLocalRect(*badge), NearRect(Rect{0.5f, 0.5f, 0.25f, 0.2f}));

    // A child sticking out widens the bounds S: the anchors' share of S moves with it, so the badge's
    // fractions are no longer its true share of the bounds (0.4 from the left).
    RectTransform& wide = MakeRect("Wide", {100, 10}, &panel->GetTransform());
    // The child now spans x 50 to 150, so the bounds run from -100 to 150. The badge's width
    // becomes 50 / 250 = 0.2, while its x stays 0.5.
    wide.SetAnchoredPosition({100, 0});
    EXPECT_THAT(RectTransformExtension::GetNormalizedLocalRect(*badge), NearRect(Rect{0.5f, 0.5f, 0.2f, 0.2f}));
}

TEST_F(RectTransformExtensionTest, NormalisedLocalRectNeedsAParentWithSomeSize)
{
    RectTransform& alone = MakeRect("Alone", {10, 10});
    // The message is checked as well as the type, so the exception is caught by hand, and FAIL
    // covers the case where nothing is thrown.
    try {
        RectTransformExtension::GetNormalizedLocalRect(alone);
        FAIL() << "no parent";
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Not found parent");
    }
    // The parent is a bare object and its only rectangle has no height, so there is nothing to
    // divide by vertically.
    RectTransform& flat = MakeRect("Flat", {10, 0}, &Engine::GameObject::Create("Plain")->GetTransform());
    EXPECT_THROW(RectTransformExtension::GetNormalizedLocalRect(flat), Game::ArgumentException);
}

TEST_F(RectTransformExtensionTest, AdjustAnchorsKeepsThePlaceAndStretchesWithTheParent)
{
    MakePanelWithBadge();
    // The corners are copied here, before the anchors change, to compare the place afterwards.
    const auto before = badge->GetWorldCorners();
    RectTransformExtension::AdjustAnchors(*badge);

    EXPECT_THAT(Vector3(badge->AnchorMin()), NearVector(Vector3{0.5f, 0.5f, 0}));
    // The upper anchor is the lower one plus the normalised size: 0.5 + 0.25 and 0.5 + 0.2.
    EXPECT_THAT(Vector3(badge->AnchorMax()), NearVector(Vector3{0.75f, 0.7f, 0}));
    // Zero offsets mean the badge exactly fills its anchors, which is what lets it scale with the
    // panel.
    EXPECT_EQ(badge->OffsetMin(), Vector2::Zero());
    EXPECT_EQ(badge->OffsetMax(), Vector2::Zero());
    for (int i = 0; i < 4; ++i) EXPECT_THAT(badge->GetWorldCorners()[i], NearVector(before[i])) << i;

    panel->SetSizeDelta({400, 200});
    // Index 2 is the upper-right corner. On the doubled panel it sits at 0.75 * 400 - 200 = 100
    // and 0.7 * 200 - 100 = 40.
    EXPECT_THAT(badge->GetWorldCorners()[2], NearVector(Vector3{100, 40, 0}));
}

TEST_F(RectTransformExtensionTest, ViewportPlacementAnchorsAtThePoint)
{
    MakePanelWithBadge();
    RectTransformExtension::SetViewportPosition(*badge, {0.25f, 1.0f}, Vector2{3, -4});
    EXPECT_EQ(badge->AnchorMin(), (Vector2{0.25f, 1.0f}));
    EXPECT_EQ(badge->AnchorMax(), (Vector2{0.25f, 1.0f}));
    // The anchor point is (-50, 50) from the panel's centre, and the offset (3, -4) moves it to
    // (-47, 46).
    EXPECT_THAT(badge->GetTransform().LocalPosition(), NearVector(Vector3{-47, 46, 0}));

    // With no offset given, the earlier one must not linger.
    RectTransformExtension::SetViewportPosition(*badge, {0.5f, 0.5f});
    EXPECT_EQ(badge->AnchoredPosition(), Vector2::Zero());

    RectTransformExtension::SetViewportPosition2(*badge, {0.75f, 0.5f});
    // This variant keeps the anchors one full parent apart and centres them on the point: 0.75 -
    // 0.5 = 0.25 and 0.75 + 0.5 = 1.25.
    EXPECT_EQ(badge->AnchorMin(), (Vector2{0.25f, 0.0f}));
    EXPECT_EQ(badge->AnchorMax(), (Vector2{1.25f, 1.0f}));
    EXPECT_EQ(badge->AnchoredPosition(), Vector2::Zero());
}

TEST_F(RectTransformExtensionTest, WorldRectSpansTheTurnedCorners)
{
    RectTransform& card = MakeRect("Card", {20, 10});
    card.GetTransform().SetLocalPosition({5, 5, 2});
    card.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the sides, so the 20 by 10 card covers 10 by 20 around (5, 5): x from 0
    // to 10 and y from -5 to 15.
    EXPECT_THAT(RectTransformExtension::GetWorldRect(card), NearRect(Rect{0, -5, 10, 20}));
    EXPECT_THAT(RectTransformExtension::GetWorldRectCenter(card), NearVector(Vector3{5, 5, 2}));
}

TEST_F(RectTransformExtensionTest, ApplyValuesFromOtherCopiesTheWholeLayout)
{
    MakePanelWithBadge();
    // The copy shares the badge's parent, so equal anchors mean equal places.
    RectTransform& copy = MakeRect("Copy", {1, 1}, &panel->GetTransform());
    badge->SetPivot({0, 1});
    badge->SetAnchorMin({0.1f, 0.2f});
    badge->SetAnchorMax({0.3f, 0.4f});
    badge->SetAnchoredPosition3D({7, 8, 9});
    badge->GetTransform().SetLocalEulerAngles({0, 0, 30});
    badge->GetTransform().SetLocalScale({2, 3, 4});

    RectTransformExtension::ApplyValuesFromOther(copy, *badge);
    EXPECT_EQ(copy.Pivot(), badge->Pivot());
    EXPECT_EQ(copy.AnchorMin(), badge->AnchorMin());
    EXPECT_EQ(copy.AnchorMax(), badge->AnchorMax());
    EXPECT_EQ(copy.SizeDelta(), badge->SizeDelta());
    // Position and rotation are compared with a tolerance, the other values exactly.
    EXPECT_THAT(copy.AnchoredPosition3D(), NearVector(badge->AnchoredPosition3D()));
    EXPECT_THAT(copy.GetTransform().LocalRotation(), TestSupport::SameRotation(badge->GetTransform().LocalRotation()));
    EXPECT_EQ(copy.GetTransform().LocalScale(), badge->GetTransform().LocalScale());
}

TEST_F(RectTransformExtensionTest, PathNamesEveryObjectFromTheRoot)
{
    MakePanelWithBadge();
    // The path starts with a slash and goes from the root down.
    EXPECT_EQ(RectTransformExtension::GetPath(badge->GetTransform()), "/Panel/Badge");
    EXPECT_EQ(RectTransformExtension::GetPath(panel->GetTransform()), "/Panel");
}

} // namespace
} // namespace TestSupport
