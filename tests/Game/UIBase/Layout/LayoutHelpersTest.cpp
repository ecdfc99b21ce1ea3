/*
 * Runs the layout helpers on small live scenes: switching objects along with an owner, scrolling a
 * list to an item, fitting a rectangle to its content and adjusting an anchored position. Each
 * group builds its objects, sets the component up, then triggers it by a direct call, by
 * activation, by a rebuild or by stepping frames of known length. The results are read from the
 * scene objects, from callback counters and from captured logs, so a failure to act shows as well
 * as a wrong value.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UIBase/Layout/ExtendedContentSizeFitter.h"
#include "Game/UIBase/Layout/RectTransformAdjuster.h"
#include "Game/UIBase/Layout/ScrollRectEnsureVisible.h"
#include "Game/UIBase/Layout/SetActiveHelper.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Ref;
using Engine::Vector2;
using Game::ExtendedContentSizeFitter;
using Game::RectTransformAdjuster;
using Game::ScrollRectEnsureVisible;
using Game::SetActiveHelper;

// The size is set as a size delta, which equals the real size only while the anchors sit together
// at one point, as the tests' plain rectangles rely on.
RectTransform* AddRect(GameObject& object, Vector2 size)
{
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

class SetActiveHelperTest : public RuntimeTest {};

TEST_F(SetActiveHelperTest, AnInvertedItemOwnedByItsOwnObjectFollowsItsActivationWhenAutoRefreshed)
{
    GameObject* owner = GameObject::Create("Owner");
    GameObject* target = GameObject::Create("Target");
    auto* helper = owner->AddComponent<SetActiveHelper>();
    helper->SetAutoRefresh(true);
    helper->SetItems({{Ref<GameObject>(target), SetActiveHelper::SetActiveMode::InvertAsScriptOwner}});

    // Refresh is never called here: switching the owner is enough, in both directions, because
    // auto refresh is on.
    owner->SetActive(false);
    EXPECT_TRUE(target->ActiveSelf());
    owner->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(SetActiveHelperTest, ACustomOwnerGivesItsOwnFlagNotItsPlaceInTheScene)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* owner = GameObject::Create("Owner", parent->GetTransform());
    GameObject* same = GameObject::Create("Same");
    GameObject* opposite = GameObject::Create("Opposite");
    auto* helper = GameObject::Create("Helper")->AddComponent<SetActiveHelper>();
    // The third field names the owner to follow. Items that leave it out, as in the other tests,
    // follow the object the helper sits on.
    helper->SetItems(
        {{Ref<GameObject>(same), SetActiveHelper::SetActiveMode::AsScriptOwner, Ref<GameObject>(owner)},
         {Ref<GameObject>(opposite), SetActiveHelper::SetActiveMode::InvertAsScriptOwner, Ref<GameObject>(owner)}});
    parent->SetActive(false);
    // Off in the scene through its parent, yet on by its own flag.
    helper->Refresh();
    EXPECT_TRUE(same->ActiveSelf());
    EXPECT_FALSE(opposite->ActiveSelf());

    // Without auto refresh, switching the helper's own object changes nothing in play mode.
    owner->SetActive(false);
    helper->GetGameObject().SetActive(false);
    // The item's owner is off by now, so a refresh would have switched this object off too.
    EXPECT_TRUE(same->ActiveSelf());
}

TEST_F(SetActiveHelperTest, AnItemWithoutAModeStopsTheRefreshThereNamingItsIndex)
{
    GameObject* first = GameObject::Create("First");
    GameObject* third = GameObject::Create("Third");
    // Starts off, so that finding it on afterwards proves the item before the bad one was applied.
    first->SetActive(false);
    auto* helper = GameObject::Create("Helper")->AddComponent<SetActiveHelper>();
    helper->SetItems({{Ref<GameObject>(first), SetActiveHelper::SetActiveMode::AsScriptOwner},
                      {Ref<GameObject>(GameObject::Create("Second")), SetActiveHelper::SetActiveMode::Unset},
                      {Ref<GameObject>(third), SetActiveHelper::SetActiveMode::InvertAsScriptOwner}});
    try {
        helper->Refresh();
        FAIL() << "no error";
    } catch (const Game::KeyNotFoundException& e) {
        // The index counts from zero, so the second item is "item 1".
        EXPECT_NE(std::string(e.what()).find("item 1"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(first->ActiveSelf());
    // The helper's object is active, so the inverted third item would have been switched off had
    // the refresh gone on. Items already applied are not rolled back.
    EXPECT_TRUE(third->ActiveSelf());
}

// A 400 x 1000 view at the world's origin over a list 3000 high (top at the view's top, scrolling vertically,
// clamped unless a case says otherwise); items are placed by their height above the list's middle.
class CenterOnItemTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        GameObject* viewObject = GameObject::Create("View");
        view = AddRect(*viewObject, {400, 1000});
        GameObject* listObject = GameObject::Create("List", viewObject->GetTransform());
        list = listObject->AddComponent<RectTransform>();
        // Anchored along the view's top edge with the pivot at its own top. The width delta of 0
        // therefore means as wide as the view, while the height delta is the full height.
        list->SetAnchorMin({0, 1});
        list->SetAnchorMax({1, 1});
        list->SetPivot({0.5f, 1});
        list->SetSizeDelta({0, 3000});
        scroll = viewObject->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(list);
        scroll->SetHorizontal(false);
        // Without inertia the list does not drift on by itself, so each change of position comes
        // from the helper under test.
        scroll->SetInertia(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        helper = viewObject->AddComponent<ScrollRectEnsureVisible>();
        helper->SetMaskTransform(view);
    }

    // The item keeps its default anchors, so its anchored position counts from the list's middle,
    // upwards for positive values. Being a child of the list, it moves along with the scrolling.
    RectTransform* Item(float aboveMiddle)
    {
        GameObject* object = GameObject::Create("Item", list->GetTransform());
        RectTransform* item = AddRect(*object, {100, 100});
        item->SetAnchoredPosition({0, aboveMiddle});
        return item;
    }

    RectTransform* view = nullptr;
    RectTransform* list = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    ScrollRectEnsureVisible* helper = nullptr;
};

struct SnapCase {
    const char* name;
    float aboveMiddle;
    Engine::ScrollRect::MovementType movement;
    // The normalized position, 1 at the top of the list and 0 at the bottom. The list can travel
    // 3000 - 1000 = 2000, so before any clamping this is 0.5 + aboveMiddle / 2000.
    float expected;
};

// The parameter is added in a class of its own, so that the TEST_F cases can use CenterOnItemTest
// without one.
class CenterOnItemSnapTest : public CenterOnItemTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(CenterOnItemSnapTest, SnapsTheItemToTheMasksCentreAsFarAsTheMovementAllows)
{
    const SnapCase& c = GetParam();
    scroll->SetMovementType(c.movement);
    int completed = 0;
    // The four halves bring the item's centre to the mask's centre, true asks for a snap, and
    // nullopt gives no time. A snap finishes inside the call: the position and the callback are
    // checked without stepping a frame.
    helper->CenterOnItem(*Item(c.aboveMiddle), 0.5f, 0.5f, 0.5f, 0.5f, true, std::nullopt, [&] { ++completed; });
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.expected, 1e-5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(helper->IsAnimating());
}

using Movement = Engine::ScrollRect::MovementType;
// An item 1400 above the middle asks for 0.5 + 1400 / 2000 = 1.2. Clamped movement cuts that to 1,
// and Elastic cuts -0.2 to 0 in the same way; Unrestricted keeps the value outside the range.
INSTANTIATE_TEST_SUITE_P(Cases, CenterOnItemSnapTest,
                         ::testing::Values(SnapCase{"Middle", 0, Movement::Clamped, 0.5f},
                                           // Already at the mask's centre: no shift, and the callback still runs.
                                           SnapCase{"AlreadyThere", 1000, Movement::Clamped, 1.0f},
                                           SnapCase{"NearTopClamped", 1400, Movement::Clamped, 1.0f},
                                           SnapCase{"NearBottomElastic", -1400, Movement::Elastic, 0.0f},
                                           SnapCase{"NearTopUnrestricted", 1400, Movement::Unrestricted, 1.2f},
                                           SnapCase{"NearBottomUnrestricted", -1400, Movement::Unrestricted, -0.2f}),
                         NamedCase());

TEST_F(CenterOnItemTest, AListAsTallAsTheViewHasNothingToScrollAndStaysAFiniteNumber)
{
    list->SetSizeDelta({0, 1000});
    // Unrestricted, so that no clamping can hide a bad value from the division by a scroll range
    // of zero.
    scroll->SetMovementType(Movement::Unrestricted);
    const float before = scroll->VerticalNormalizedPosition();
    int completed = 0;
    helper->CenterOnItem(*Item(-300), 0.5f, 0.5f, 0.5f, 0.5f, true, std::nullopt, [&] { ++completed; });
    // Compared exactly: NaN equals nothing, not even itself, so this also proves the number is
    // finite.
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), before);
    EXPECT_EQ(completed, 1);
}

TEST_F(CenterOnItemTest, TheSettingsSnapOrTheAnimationTimeApplyWhenNotGiven)
{
    // Snap and AnimTime are the fallbacks for the arguments a call leaves out.
    helper->Snap = true;
    helper->CenterOnItem(*Item(0));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);

    helper->Snap = false;
    helper->AnimTime = 0.2f;
    helper->CenterOnItem(*Item(1000));
    Frame(0.05f);
    // The item's target is 1.0 and the start is 0.5. One frame of 0.05 out of 0.2 covers a quarter
    // of the way, giving 0.625.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f + 0.5f * 0.25f, 1e-4f);
}

TEST_F(CenterOnItemTest, AnAnimatedScrollMovesLinearlyAndCallsBackOnceAtTheEnd)
{
    int completed = 0;
    helper->CenterOnItem(*Item(0), 0.5f, 0.5f, 0.5f, 0.5f, false, 0.15f, [&] { ++completed; });
    // The call itself moves nothing; the first step comes with the next frame.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Frame(0.05f);
    // A third of the time covers a third of the way from 1.0 to 0.5, so about 0.833.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 0.5f / 3, 1e-4f);
    Frame(0.05f);
    EXPECT_EQ(completed, 0);
    Frame(0.05f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_EQ(completed, 1);
    // One more frame after the end shows that the callback is not repeated.
    Frame(0.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(helper->IsAnimating());
}

TEST_F(CenterOnItemTest, ASecondCallStopsTheFirstWhereItIsAndStartsFromThere)
{
    int first = 0;
    int second = 0;
    helper->CenterOnItem(*Item(0), 0.5f, 0.5f, 0.5f, 0.5f, false, 0.15f, [&] { ++first; });
    Frame(0.05f);
    const float stopped = scroll->VerticalNormalizedPosition();
    // Bottom of the list: the clamped target is 0.
    helper->CenterOnItem(*Item(-1400), 0.5f, 0.5f, 0.5f, 0.5f, false, 0.15f, [&] { ++second; });
    // Starting the second scroll neither jumps to the first one's target nor goes back to its
    // start.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), stopped);
    Frame(0.05f);
    // A third of the way from the stopped position to 0 leaves two thirds of it: about 0.833
    // becomes 0.556.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), stopped * 2 / 3, 1e-4f);
    // Two frames would finish the scroll; the third is a margin.
    for (int i = 0; i < 3; ++i) Frame(0.05f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    // A scroll that is replaced never reports completion, so a caller must not count on its
    // callback always running.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CenterOnItemTest, DisablingTheComponentEndsItsScrollWithoutTheCallback)
{
    int completed = 0;
    helper->CenterOnItem(*Item(0), 0.5f, 0.5f, 0.5f, 0.5f, false, 0.15f, [&] { ++completed; });
    Frame(0.05f);
    const float stopped = scroll->VerticalNormalizedPosition();
    helper->SetEnabled(false);
    // Enabled again at once, to show that the scroll was dropped and not merely paused. The five
    // frames that follow exceed its whole duration.
    helper->SetEnabled(true);
    for (int i = 0; i < 5; ++i) Frame(0.05f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(helper->IsAnimating());
}

// A fitter on an object with a preferred size, inside a 300 x 300 parent.
class ExtendedContentSizeFitterTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        parent = AddRect(*GameObject::Create("Parent"), {300, 300});
        GameObject* object = GameObject::Create("Fitted", parent->GetTransform());
        own = AddRect(*object, {50, 50});
        element = object->AddComponent<Engine::LayoutElement>();
        // The preferred width, the minimum width and the starting width of 50 all differ, so the
        // resulting width tells which one was used.
        element->SetPreferredWidth(200);
        element->SetMinWidth(80);
        fitter = object->AddComponent<ExtendedContentSizeFitter>();
    }
    // Lays the object out at once. The test of the setters steps a frame instead, because it asks
    // whether a rebuild was requested at all.
    void Rebuild() { Engine::Layout::RebuildNow(*own); }

    RectTransform* parent = nullptr;
    RectTransform* own = nullptr;
    Engine::LayoutElement* element = nullptr;
    ExtendedContentSizeFitter* fitter = nullptr;
};

TEST_F(ExtendedContentSizeFitterTest, PreferredSizeWithAnExtentStaysWithinTheParent)
{
    fitter->SetHorizontalFit(ExtendedContentSizeFitter::FitMode::PreferredSize);
    fitter->SetExtent({20, 0});
    fitter->SetSizeLimit(ExtendedContentSizeFitter::SizeLimitType::FitParent);
    Rebuild();
    // The extent is added to the preferred width: 200 + 20 = 220, still below the parent's 300.
    // The height keeps its 50, as no vertical fit is set.
    EXPECT_FLOAT_EQ(own->GetRect().width, 220);
    EXPECT_FLOAT_EQ(own->GetRect().height, 50);
    // The fitter marks the axis it controls as driven.
    EXPECT_TRUE(Engine::Any(own->Driven() & Engine::DrivenProperty::SizeDeltaX));

    element->SetPreferredWidth(400);
    Rebuild();
    // 400 + 20 = 420 is cut to the parent's width, so the limit applies after the extent is added.
    EXPECT_FLOAT_EQ(own->GetRect().width, 300);

    fitter->SetHorizontalFit(ExtendedContentSizeFitter::FitMode::MinSize);
    Rebuild();
    // The extent counts for the minimum size as well: 80 + 20.
    EXPECT_FLOAT_EQ(own->GetRect().width, 100);
}

TEST_F(ExtendedContentSizeFitterTest, ACustomTargetTakesTheOwnRectanglesSizeAndIsReleasedWhenDisabled)
{
    RectTransform* other = AddRect(*GameObject::Create("Other", parent->GetTransform()), {10, 10});
    fitter->SetTargetType(ExtendedContentSizeFitter::TargetType::Custom);
    fitter->SetTarget(other);
    fitter->SetVerticalFit(ExtendedContentSizeFitter::FitMode::RectTransformSize);
    fitter->SetExtent({0, 5});
    Rebuild();
    // The fitter's own height of 50 plus the extent of 5 goes to the target. The target's width
    // and the fitter's own rectangle stay as they were.
    EXPECT_FLOAT_EQ(other->GetRect().height, 55);
    EXPECT_FLOAT_EQ(other->GetRect().width, 10);
    EXPECT_FLOAT_EQ(own->GetRect().height, 50);
    EXPECT_EQ(fitter->CurrentTarget(), other);
    EXPECT_TRUE(Engine::Any(other->Driven() & Engine::DrivenProperty::SizeDeltaY));

    fitter->SetEnabled(false);
    // Disabling must release the target, or its height would stay marked as driven by a fitter
    // that no longer works.
    EXPECT_FALSE(Engine::Any(other->Driven()));
}

TEST_F(ExtendedContentSizeFitterTest, ASetterMarksTheLayoutOnlyWhenItsValueChanges)
{
    RectTransform* other = AddRect(*GameObject::Create("Other", parent->GetTransform()), {10, 10});
    fitter->SetTargetType(ExtendedContentSizeFitter::TargetType::Custom);
    fitter->SetTarget(other);
    fitter->SetHorizontalFit(ExtendedContentSizeFitter::FitMode::PreferredSize);
    // The frame carries out the layout the setters asked for, leaving nothing pending before the
    // width is changed by hand.
    Frame();
    EXPECT_FLOAT_EQ(other->GetRect().width, 200);

    // Moved by hand: the same values ask for no rebuild, so the hand's width stays.
    other->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 33);
    fitter->SetExtent({0, 0});
    fitter->SetTarget(other);
    fitter->SetHorizontalFit(ExtendedContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_FLOAT_EQ(other->GetRect().width, 33);

    // A real change asks for a rebuild again, and that overwrites the hand's width with 200 + 1.
    fitter->SetExtent({1, 0});
    Frame();
    EXPECT_FLOAT_EQ(other->GetRect().width, 201);
}

TEST_F(ExtendedContentSizeFitterTest, ASettingItCannotFollowIsAWarningNamingTheObjectAndNothingChanges)
{
    LogCapture log;
    fitter->SetHorizontalFit(ExtendedContentSizeFitter::FitMode::PreferredSize);
    // The target type is Custom but no target is given. The fitter does not fall back to its own
    // rectangle, which keeps its 50.
    fitter->SetTargetType(ExtendedContentSizeFitter::TargetType::Custom);
    Rebuild();
    EXPECT_FLOAT_EQ(own->GetRect().width, 50);
    ASSERT_TRUE(log.Contains(Engine::LogType::Warning, "null target"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Fitted"));

    // Fitting a parent that has no rectangle.
    LogCapture parentless;
    // Created without a parent, so there is no rectangle to limit the size by. The fit is then
    // skipped as a whole: the width stays 50 rather than growing to the preferred 200.
    GameObject* lone = GameObject::Create("Lone");
    RectTransform* loneRect = AddRect(*lone, {50, 50});
    lone->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(200);
    auto* loneFitter = lone->AddComponent<ExtendedContentSizeFitter>();
    loneFitter->SetHorizontalFit(ExtendedContentSizeFitter::FitMode::PreferredSize);
    loneFitter->SetSizeLimit(ExtendedContentSizeFitter::SizeLimitType::FitParent);
    Engine::Layout::RebuildNow(*loneRect);
    EXPECT_FLOAT_EQ(loneRect->GetRect().width, 50);
    EXPECT_TRUE(parentless.Contains(Engine::LogType::Warning, "no rect parent"));
    EXPECT_TRUE(parentless.Contains(Engine::LogType::Warning, "Lone"));
}

class RectTransformAdjusterTest : public RuntimeTest {};

TEST_F(RectTransformAdjusterTest, MovesOnlyTheFlaggedAxesToAValueOrATarget)
{
    GameObject* object = GameObject::Create("Adjusted");
    // Kept inactive during the setup, so that activating it later applies the finished settings
    // without a call to Refresh.
    object->SetActive(false);
    RectTransform* rect = AddRect(*object, {10, 10});
    rect->SetAnchoredPosition3D({1, 2, 3});
    auto* adjuster = object->AddComponent<RectTransformAdjuster>();
    adjuster->anchoredPositionType = RectTransformAdjuster::AnchoredPositionType::Value;
    adjuster->anchoredPositionValue = {10, 20, 0};
    adjuster->isChangeAnchoredPositionX = true;
    object->SetActive(true);
    // Only x is flagged: the 20 and the 0 in the value are ignored, and y and z keep their 2 and
    // 3.
    EXPECT_EQ(rect->AnchoredPosition3D(), (Engine::Vector3{10, 2, 3}));

    RectTransform* other = AddRect(*GameObject::Create("Other"), {10, 10});
    other->SetAnchoredPosition3D({7, 8, 9});
    adjuster->anchoredPositionType = RectTransformAdjuster::AnchoredPositionType::Target;
    adjuster->anchoredPositionTarget = Ref<RectTransform>(other);
    adjuster->isChangeAnchoredPositionX = false;
    adjuster->isChangeAnchoredPositionZ = true;
    adjuster->Refresh();
    // z comes from the target. x keeps the 10 from the earlier step, since clearing a flag does
    // not restore the old position.
    EXPECT_EQ(rect->AnchoredPosition3D(), (Engine::Vector3{10, 2, 9}));

    adjuster->anchoredPositionType = RectTransformAdjuster::AnchoredPositionType::None;
    // The target is still set, so x would become 7 here if None were treated as Target.
    adjuster->isChangeAnchoredPositionX = true;
    adjuster->Refresh();
    EXPECT_EQ(rect->AnchoredPosition3D(), (Engine::Vector3{10, 2, 9}));
}

TEST_F(RectTransformAdjusterTest, AMissingTargetWarnsAndAnUnsetTypeIsAnError)
{
    LogCapture log;
    RectTransform* rect = AddRect(*GameObject::Create("Adjusted"), {10, 10});
    rect->SetAnchoredPosition({1, 2});
    auto* adjuster = rect->GetGameObject().AddComponent<RectTransformAdjuster>();
    adjuster->anchoredPositionType = RectTransformAdjuster::AnchoredPositionType::Target;
    adjuster->isChangeAnchoredPositionX = true;
    adjuster->Refresh();
    // With no target the flagged axis keeps its value instead of dropping to zero.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{1, 2}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "null anchoredPositionTarget"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Adjusted"));

    adjuster->anchoredPositionType = RectTransformAdjuster::AnchoredPositionType::Unset;
    adjuster->Refresh();
    // An unset type is logged as an error and Refresh returns, whereas an unset mode in
    // SetActiveHelper throws.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "unexpected anchoredPositionType=Unset, this=Adjusted"));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{1, 2}));
}

} // namespace
} // namespace TestSupport
