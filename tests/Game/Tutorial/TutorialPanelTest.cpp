/*
 * Checks the tutorial overlay on real engine objects: the dark sides round a hole, the arrow, the
 * message box, the blockers of touches, and hiding and returning a model. A test hands a Model to
 * Display and then reads the rectangles and active flags the panel has set. Expected places are
 * computed from the canvas's width and height, so they hold for different screen sizes. The later
 * tests turn rectangles into areas of the canvas, to compare how they cover each other and whether
 * they stay on the screen.
 */
#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Tutorial/Comics.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/UI/Tutorial/TutorialPanelBuild.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Game::Tutorial::TutorialPanel;
using Model = TutorialPanel::Model;
using TypeBlock = TutorialPanel::TypeBlock;
using Align = TutorialPanel::AlignMessage;

// The overlay as the game builds it over a screen canvas, and a 200 x 100 control whose centre stands 100 right
// of and 300 above the canvas's centre.
class TutorialPanelTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject& root = *Engine::GameObject::Create("Canvas");
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>();
        canvas = root.GetComponent<Engine::RectTransform>();
        panel = &Game::Tutorial::TutorialPanelBuild::Create(root);
        // Anchors and pivot are in the middle, so the control reaches from 0 to 200 right of the
        // canvas's centre and from 250 to 350 above it.
        Engine::GameObject& control = Game::UiBuild::Child(
            root, "Control", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 300.0f}, {200.0f, 100.0f}});
        target = &control.GetTransform();
        Frame();
        // Read after a frame has run; the expected margins in the tests are built on these two
        // numbers.
        W = canvas->GetRect().width;
        H = canvas->GetRect().height;
    }

    Game::Tutorial::TutorialBlackoutTarget& Blackout() { return *panel->blackoutTarget; }
    Engine::RectTransform& Box() { return *panel->textTransform; }
    static bool Active(const Engine::RectTransform& rect) { return rect.GetGameObject().ActiveSelf(); }

    Engine::RectTransform* canvas = nullptr;
    TutorialPanel* panel = nullptr;
    Engine::Transform* target = nullptr;
    float W = 0.0f;
    float H = 0.0f;
};

TEST_F(TutorialPanelTest, ASelectionFramesTheControlExactlyAndPutsTheMessageAboveIt)
{
    // The control reaches 200 right of the centre and 350 above it. A canvas wider than 400 and
    // higher than 800 holds it whole, with all four margins above zero.
    ASSERT_GT(W, 400.0f);
    ASSERT_GT(H, 800.0f);
    panel->Display(Model("Tap here", false, TypeBlock::Selection, target, Align::Top, 200.0f, 135.0f, true));
    // Margins from the canvas's edges to the control. On a canvas of 1000 x 2000 they are l = 500,
    // t = 1000 - 350 = 650, r = 1000 - 200 - 500 = 300 and b = 2000 - 650 - 100 = 1250.
    const float l = W / 2 + 0.0f, t = H / 2 - 350.0f, r = W - 200.0f - l, b = H - t - 100.0f;
    Game::Tutorial::TutorialBlackoutTarget& blackout = Blackout();
    EXPECT_FLOAT_EQ(blackout.center->OffsetMin().x, l);
    EXPECT_FLOAT_EQ(blackout.center->OffsetMin().y, b);
    // Offsets of the upper right corner count inwards from the canvas's edge as negative numbers,
    // hence the signs.
    EXPECT_FLOAT_EQ(blackout.center->OffsetMax().x, -r);
    EXPECT_FLOAT_EQ(blackout.center->OffsetMax().y, -t);
    // Each side strip is as thick as the margin it fills: width for left and right, height for top
    // and bottom.
    EXPECT_FLOAT_EQ(blackout.left->SizeDelta().x, l);
    EXPECT_FLOAT_EQ(blackout.right->SizeDelta().x, r);
    EXPECT_FLOAT_EQ(blackout.top->SizeDelta().y, t);
    EXPECT_FLOAT_EQ(blackout.bottom->SizeDelta().y, b);
    for (auto* side : {blackout.left.Get(), blackout.right.Get(), blackout.top.Get(), blackout.bottom.Get()})
        EXPECT_TRUE(Active(*side));
    EXPECT_TRUE(blackout.arrow->ActiveSelf());
    EXPECT_NEAR(blackout.arrow->GetTransform().LocalEulerAngles().z, 135.0f, 0.01f);
    // The box's lower edge stands 200 above the hole.
    EXPECT_TRUE(Active(Box()));
    EXPECT_FLOAT_EQ(Box().AnchorMin().y, 0.0f);
    // Counted up from the canvas's lower edge: the margin under the hole, the hole's height of
    // 100, then the offset. With b = 1250 this is 1550, which is 200 above the hole's upper edge
    // at 1350.
    EXPECT_FLOAT_EQ(Box().AnchoredPosition().y, 200.0f + 100.0f + b);
    EXPECT_EQ(panel->message->GetText(), "Tap here");

    panel->Display(Model("Below", false, TypeBlock::Selection, target, Align::Bottom, 50.0f, 45.0f, true));
    EXPECT_FLOAT_EQ(Box().AnchorMin().y, 1.0f);
    // For a message below, the box hangs from the upper edge and counts down: past the margin t,
    // the hole's 100 and the offset of 50. With t = 650 this is -800.
    EXPECT_FLOAT_EQ(Box().AnchoredPosition().y, -t - 50.0f - 100.0f);
}

// A room object or a world canvas's control, as the main camera sees it: the hole round its projection, an
// object's clamped at the screen's edges, a control's moved 10 right and 10 down and then clamped.
TEST_F(TutorialPanelTest, TheHoleRoundAnObjectOrAWorldCanvasControlFollowsItsProjection)
{
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    // Each margin as a part of the screen's width or height and a shift.
    struct Margin {
        // A margin is part times the screen's size plus shift: {0.25, 10} on a width of 1000 is
        // 260.
        float part, shift;
    };
    struct Case {
        const char* name;
        TypeBlock kind;
        Engine::Vector2 from, to; // the target's viewport corners at depth 10
        Margin l, r, t, b;
    };
    // Viewport corners give the margins: from x = 0.25 to 0.5 leaves 0.25 on the left and 0.5 on
    // the right. An object starting at -0.2 has its left margin held at 0. For the control on the
    // edges the shift comes before the clamp: on the right 0 - 10 becomes 0, while on the left 0 +
    // 10 stays 10.
    const Case cases[] = {
        {"object inside",
         TypeBlock::Selection3D,
         {0.25f, 0.4f},
         {0.5f, 0.6f},
         {0.25f, 0},
         {0.5f, 0},
         {0.4f, 0},
         {0.4f, 0}},
        {"object off left and bottom",
         TypeBlock::Selection3D,
         {-0.2f, -0.1f},
         {0.3f, 0.5f},
         {0, 0},
         {0.7f, 0},
         {0.5f, 0},
         {0, 0}},
        {"object off right and top",
         TypeBlock::Selection3D,
         {0.6f, 0.7f},
         {1.3f, 1.2f},
         {0.6f, 0},
         {0, 0},
         {0, 0},
         {0.7f, 0}},
        {"control inside",
         TypeBlock::SelectionInWorldCanvas,
         {0.25f, 0.4f},
         {0.5f, 0.6f},
         {0.25f, 10},
         {0.5f, -10},
         {0.4f, 10},
         {0.4f, -10}},
        {"control on the edges",
         TypeBlock::SelectionInWorldCanvas,
         {0, 0},
         {1, 0.5f},
         {0, 10},
         {0, 0},
         {0.5f, 10},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes backwards from the wanted projection: the viewport corners become world points, and
        // the target is built between them.
        const Engine::Vector3 lo = camera->ViewportToWorldPoint({c.from.x, c.from.y, 10.0f});
        const Engine::Vector3 hi = camera->ViewportToWorldPoint({c.to.x, c.to.y, 10.0f});
        const Engine::Vector3 middle = (lo + hi) * 0.5f;
        Engine::Transform* target = nullptr;
        if (c.kind == TypeBlock::Selection3D) {
            Engine::GameObject& object = *Engine::GameObject::Create("Crate");
            object.GetTransform().SetPosition(middle);
            // No thickness, so the whole object lies at one depth and its projection ends at the
            // chosen corners.
            object.AddComponent<Engine::ShapeRenderer>()->SetSize({hi.x - lo.x, hi.y - lo.y, 0.0f});
            target = &object.GetTransform();
        } else {
            Engine::GameObject& world = *Engine::GameObject::Create("WorldCanvas");
            world.AddComponent<Engine::RectTransform>();
            world.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::Canvas::RenderMode::World);
            // The control sits in the middle of this canvas with the size between the two corners,
            // so it covers the same stretch as an object would.
            world.GetTransform().SetPosition(middle);
            Engine::GameObject& control = Game::UiBuild::Child(
                world, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {hi.x - lo.x, hi.y - lo.y}});
            target = &control.GetTransform();
        }
        panel->Display(Model("", false, c.kind, target, Align::Top, 0.0f, 45.0f, true));
        const Engine::RectTransform& hole = *Blackout().center;
        // The tolerance allows for rounding on the way from viewport to world and back to canvas
        // units.
        EXPECT_NEAR(hole.OffsetMin().x, c.l.part * W + c.l.shift, 0.05f);
        EXPECT_NEAR(-hole.OffsetMax().x, c.r.part * W + c.r.shift, 0.05f);
        EXPECT_NEAR(-hole.OffsetMax().y, c.t.part * H + c.t.shift, 0.05f);
        EXPECT_NEAR(hole.OffsetMin().y, c.b.part * H + c.b.shift, 0.05f);
        EXPECT_TRUE(Active(*Blackout().left));
    }
}

TEST_F(TutorialPanelTest, FreeTouchesLeaveTheDarkOffAndNoTargetKeepsTheHole)
{
    // The last argument is false here, where the selections above pass true and get their dark
    // sides.
    panel->Display(Model("", false, TypeBlock::Selection, target, Align::Top, 200.0f, 45.0f, false));
    Game::Tutorial::TutorialBlackoutTarget& blackout = Blackout();
    EXPECT_FALSE(Active(*blackout.left));
    EXPECT_FALSE(Active(Box())) << "an empty message hides the box";
    const Engine::Vector2 hole = blackout.center->OffsetMin();
    // Without a target there is nothing to measure, so the offsets of the previous hole must stay
    // as they are and only the arrow goes.
    panel->Display(Model("", false, TypeBlock::Selection, nullptr));
    EXPECT_FALSE(blackout.arrow->ActiveSelf());
    EXPECT_FLOAT_EQ(blackout.center->OffsetMin().x, hole.x);
    EXPECT_FLOAT_EQ(blackout.center->OffsetMin().y, hole.y);
}

TEST_F(TutorialPanelTest, EachKindShowsItsOwnBlocker)
{
    struct Case {
        TypeBlock kind;
        bool all, hud, blackout;
    };
    const Case cases[] = {{TypeBlock::None, false, false, false},
                          {TypeBlock::All, true, false, false},
                          {TypeBlock::Hud, false, true, false},
                          {TypeBlock::Selection, false, false, true}};
    // The one panel goes through all the kinds in turn, so each case also shows that the blocker
    // of the kind before was switched off.
    for (const Case& c : cases) {
        panel->Display(Model("m", true, c.kind, target));
        EXPECT_EQ(panel->AllBlock->ActiveSelf(), c.all) << static_cast<int>(c.kind);
        EXPECT_EQ(panel->HudBlock->ActiveSelf(), c.hud) << static_cast<int>(c.kind);
        EXPECT_EQ(Blackout().GetGameObject().ActiveSelf(), c.blackout) << static_cast<int>(c.kind);
        EXPECT_TRUE(panel->arrowAnimation->ActiveSelf());
    }
    // Called while the selection's blocker is showing: AllBlock has to come on, and
    // arrowAnimation, on for all the models above, has to go off.
    panel->BlockTouches();
    EXPECT_TRUE(panel->AllBlock->ActiveSelf());
    EXPECT_FALSE(panel->arrowAnimation->ActiveSelf());
}

TEST_F(TutorialPanelTest, TheMessageStandsAtTheEdgeWithoutATarget)
{
    // Without a target the box hangs from the screen's edge, and a positive offset moves it
    // inwards: 120 from the upper edge is y = -120.
    panel->Display(Model("Top", false, TypeBlock::All, nullptr, Align::Top, 120.0f));
    EXPECT_FLOAT_EQ(Box().AnchorMax().y, 1.0f);
    EXPECT_FLOAT_EQ(Box().AnchoredPosition().y, -120.0f);
    panel->Display(Model("Bottom", false, TypeBlock::None, nullptr, Align::Bottom, std::nullopt));
    EXPECT_FLOAT_EQ(Box().AnchorMax().y, 0.0f);
    EXPECT_FLOAT_EQ(Box().AnchoredPosition().y, 0.0f) << "an unset offset counts as 0";
    // EXPECT_THROW checks only the type of the exception, so the inner catch compares the text and
    // throws it on.
    EXPECT_THROW(
        {
            try {
                panel->Display(Model("x", false, TypeBlock::None, nullptr, static_cast<Align>(7)));
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "Unknown aligment : 7");
                throw;
            }
        },
        std::out_of_range);
}

TEST_F(TutorialPanelTest, ATargetOfTheWrongSortIsAnErrorWithTouchesFree)
{
    TestSupport::LogCapture log;
    // It has a transform but no renderer, so there is no size to project. The panel logs that and
    // does not throw, and it leaves both blockers off, so touches are not held up by a hole that
    // could not be placed.
    Engine::GameObject& plain = *Engine::GameObject::Create("Crate");
    panel->Display(Model("", false, TypeBlock::Selection3D, &plain.GetTransform()));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'Crate' has no renderer"));
    EXPECT_FALSE(Blackout().GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->AllBlock->ActiveSelf());
}

TEST_F(TutorialPanelTest, ForceHideKeepsTheShownModelOnlyAndReturnLastModelShowsItOnce)
{
    // Hiding before anything was shown must not store a model, or ReturnLastModel would open an
    // empty panel.
    panel->ForceHide();
    panel->ReturnLastModel();
    EXPECT_FALSE(panel->IsActive()) << "nothing was shown, nothing comes back";
    // Held by a shared pointer so that the check of CurrentModel below compares pointers: the very
    // same model has to come back, not an equal one.
    auto model = std::make_shared<const Model>("Kept", false, TypeBlock::Hud, nullptr);
    panel->Display(model);
    panel->ForceHide();
    EXPECT_FALSE(panel->IsActive());
    panel->ForceHide();
    EXPECT_TRUE(panel->HasLastModel()) << "a hidden panel's second ForceHide keeps the first model";
    panel->ReturnLastModel();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->CurrentModel(), model);
    EXPECT_TRUE(panel->HudBlock->ActiveSelf());
    // Returning the model uses it up, so a second ReturnLastModel has nothing to show.
    EXPECT_FALSE(panel->HasLastModel());
}

TEST_F(TutorialPanelTest, AMissingComicIsAnErrorAndLeavesTheOverlayAlone)
{
    // Makes the overlay active first; otherwise the last check could not tell whether the failed
    // call had touched it.
    panel->BlockTouches();
    try {
        Game::Tutorial::Comics::RunNew("no_such_comic", [] {});
        // Reached only when RunNew returns normally; FAIL records the failure and leaves the test.
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "null comicsPrefab, path='Comics/no_such_comic'");
    }
    EXPECT_TRUE(panel->IsActive());
}

} // namespace

// The global map's labels stand on a screen canvas although the lessons point at them as world canvas controls:
// the hole frames the control where it is drawn, moved 10 right and 10 down as a world canvas control's is.
TEST_F(TutorialPanelTest, AWorldCanvasSelectionOfAScreenCanvasControlFramesItWhereItIsDrawn)
{
    // The same control as in the plain selection, so the margins l, t, r and b are worked out in
    // the same way. The shift moves the hole without resizing it: on a canvas of 1000 x 2000 the
    // margins become 510 left, 290 right, 660 top and 1240 bottom.
    panel->Display(Model("", false, TypeBlock::SelectionInWorldCanvas, target, Align::Top, 0.0f, 45.0f, true));
    const float l = W / 2 + 0.0f, t = H / 2 - 350.0f, r = W - 200.0f - l, b = H - t - 100.0f;
    const Engine::RectTransform& hole = *Blackout().center;
    EXPECT_NEAR(hole.OffsetMin().x, l + 10.0f, 0.05f);
    EXPECT_NEAR(-hole.OffsetMax().x, r - 10.0f, 0.05f);
    EXPECT_NEAR(-hole.OffsetMax().y, t + 10.0f, 0.05f);
    EXPECT_NEAR(hole.OffsetMin().y, b - 10.0f, 0.05f);
}

namespace {

// A rectangle of the canvas in its units, origin at its lower left corner, cut to the canvas.
struct Area {
    float x0, y0, x1, y1;

    // Each side is held at zero before multiplying. Cutting {0, 0, 10, 10} with {20, 20, 30, 30}
    // gives {20, 20, 10, 10}, whose sides are both -10; their bare product would be an overlap of
    // 100.
    float Size() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
    Area Cut(const Area& other) const
    {
        // Areas that do not meet give an inverted result, with an end before its start; Size
        // counts that as zero.
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
};

Area AreaIn(const Engine::RectTransform& rect, const Engine::RectTransform& canvas)
{
    // Starts inside out, so the first corner sets all four bounds. It needs lowest, since min of a
    // float is the smallest positive number.
    Area area{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
              std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    const Engine::Rect size = canvas.GetRect();
    for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
        const Engine::Vector3 local = canvas.GetTransform().InverseTransformPoint(corner);
        // The local point counts from the canvas's centre, and half the size moves the origin to
        // the lower left corner. On a canvas of 1000 x 2000 the local point (0, 250) becomes (500,
        // 1250).
        area.x0 = std::min(area.x0, local.x + size.width / 2.0f);
        area.y0 = std::min(area.y0, local.y + size.height / 2.0f);
        area.x1 = std::max(area.x1, local.x + size.width / 2.0f);
        area.y1 = std::max(area.y1, local.y + size.height / 2.0f);
    }
    // Parts beyond the canvas are cut off, so Size measures only what is on the screen.
    return area.Cut({0.0f, 0.0f, size.width, size.height});
}

} // namespace

// The four dark rectangles tile the screen round the hole: no corner is darkened twice, none is left light, and a
// hole that stands past an edge leaves the strips reaching that edge.
TEST_F(TutorialPanelTest, TheDarkRectanglesTileTheScreenRoundTheHoleWithoutOverlap)
{
    struct Case {
        const char* name;
        Engine::Vector2 position; // of the 200 x 100 control's centre from the canvas's centre
    };
    // The second control is centred on the upper left corner, which leaves 100 x 50 of it on the
    // screen. The third ends 60 past the right edge and 30 past the bottom, which leaves 140 x 70.
    const Case cases[] = {
        {"inside", {100.0f, 300.0f}},
        {"past the left and top edges", {-W / 2, H / 2}},
        {"past the right and bottom edges", {W / 2 - 40.0f, -H / 2 + 20.0f}},
    };
    Engine::RectTransform& control = *target->GetGameObject().GetComponent<Engine::RectTransform>();
    Game::Tutorial::TutorialBlackoutTarget& blackout = Blackout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The control is moved before Display, which measures it to place the hole.
        control.SetAnchoredPosition(c.position);
        panel->Display(Model("", false, TypeBlock::Selection, target, Align::Top, 0.0f, 45.0f, true));
        const Area hole = AreaIn(*blackout.center, *canvas);
        const Area sides[] = {AreaIn(*blackout.left, *canvas), AreaIn(*blackout.right, *canvas),
                              AreaIn(*blackout.top, *canvas), AreaIn(*blackout.bottom, *canvas)};
        float dark = 0.0f;
        for (size_t i = 0; i < std::size(sides); ++i) {
            dark += sides[i].Size();
            EXPECT_NEAR(sides[i].Cut(hole).Size(), 0.0f, 0.5f) << "side " << i << " covers the hole";
            // Starting at i + 1 compares each pair of sides once and no side with itself.
            for (size_t j = i + 1; j < std::size(sides); ++j)
                EXPECT_NEAR(sides[i].Cut(sides[j]).Size(), 0.0f, 0.5f) << "sides " << i << " and " << j;
        }
        // The sum alone could hide a gap behind an equal overlap. As the checks above rule out
        // overlaps, a sum equal to the canvas means that nothing was left light.
        EXPECT_NEAR(dark + hole.Size(), W * H, 1.0f) << "every point outside the hole is dark";
    }
}

// A message whose side of the hole has no room for it, or whose offset from the edge passes the screen, would
// stand off the screen: it goes to the other side of the hole when it fits there, else it is held on the screen.
TEST_F(TutorialPanelTest, TheMessageStaysOnTheScreenWhereItsSideOfTheHoleHasNoRoom)
{
    // AsPlaced and Above both expect the box over the hole: the first where the model asks for it,
    // the second where the model asks for below. Anywhere leaves the place open and asks only for
    // a box that is whole on the screen.
    enum class Where { AsPlaced, Above, Below, Anywhere };
    struct Case {
        const char* name;
        TypeBlock kind;
        Align align;
        float offset;
        Engine::Vector2 position, size; // of the control from the canvas's centre
        Where where;
    };
    // The hole near the top ends 150 - 50 = 100 under the upper edge, too little for an offset of
    // 200 and a box of 200, so the box goes below; the bottom case mirrors this. A hole of height
    // H leaves no room on either side. The case in the middle needs 50 + 200 + 200 = 450 above the
    // centre, so a canvas at least 900 high.
    const Case cases[] = {
        {"above a hole in the middle", TypeBlock::Selection, Align::Top, 200.0f, {0, 0}, {200, 100}, Where::AsPlaced},
        {"above a hole near the top",
         TypeBlock::Selection,
         Align::Top,
         200.0f,
         {0, H / 2 - 150},
         {200, 100},
         Where::Below},
        {"below a hole near the bottom",
         TypeBlock::Selection,
         Align::Bottom,
         200.0f,
         {0, -H / 2 + 150},
         {200, 100},
         Where::Above},
        {"beside a hole as tall as the screen",
         TypeBlock::Selection,
         Align::Top,
         200.0f,
         {0, 0},
         {200, H},
         Where::Anywhere},
        {"an edge offset past the screen", TypeBlock::All, Align::Top, H, {0, 0}, {200, 100}, Where::Anywhere},
        {"an edge offset past the screen, at the bottom",
         TypeBlock::All,
         Align::Bottom,
         H,
         {0, 0},
         {200, 100},
         Where::Anywhere},
    };
    Engine::RectTransform& control = *target->GetGameObject().GetComponent<Engine::RectTransform>();
    // The size the box must keep in all the cases: 80 narrower than the canvas and 200 high.
    // Shrinking it to fit would fail the check of its area.
    const float boxWidth = W - 80.0f, boxHeight = 200.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.SetAnchoredPosition(c.position);
        control.SetSizeDelta(c.size);
        panel->Display(Model("Read me", false, c.kind, target, c.align, c.offset, 45.0f, true));
        const Area box = AreaIn(Box(), *canvas);
        // AreaIn cuts the box to the canvas, so a part standing off the screen would make this
        // area smaller.
        EXPECT_NEAR(box.Size(), boxWidth * boxHeight, 1.0f) << "the whole box is on the screen";
        // Used only by the cases with a selection; those of kind All are Anywhere and do not look
        // at it.
        const Area hole = AreaIn(*Blackout().center, *canvas);
        switch (c.where) {
        case Where::AsPlaced:
            EXPECT_NEAR(box.y0, hole.y1 + c.offset, 0.05f);
            break;
        case Where::Below:
            // On the other side the offset is kept and measured from the hole's lower edge down to
            // the box's upper edge.
            EXPECT_NEAR(box.y1, hole.y0 - c.offset, 0.05f);
            break;
        case Where::Above:
            EXPECT_NEAR(box.y0, hole.y1 + c.offset, 0.05f);
            break;
        case Where::Anywhere:
            break;
        }
    }
}
