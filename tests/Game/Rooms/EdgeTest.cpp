/*
 * Covers two pieces of screen interface: a button that follows a scene object and sticks to the
 * screen's edge when the object leaves sideways, and a label that scrolls when its text is too
 * wide. The button tests move the cube, call Refresh and read the anchors, the side and the raised
 * events; nothing is updated between those calls. The label tests step whole frames instead and
 * follow the text's local x.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Rooms/Edge/HomeLocationButton.h"
#include "Game/Rooms/Edge/RunningText.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Rooms::Edge::HomeLocationButton;
using Game::Rooms::Edge::RunningText;
using Side = HomeLocationButton::Side;

// A camera ten units before the origin looking along z, and a button over a cube it can move.
class EdgeButtonTest : public RuntimeTest {
protected:
    // The base SetUp comes first because the objects need its runtime. At the origin the cube is
    // ten units ahead of the camera, in the middle of the view.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        cube = &Engine::GameObject::Create("Cube")->GetTransform();
        Engine::GameObject* object = Engine::GameObject::Create("Button");
        // Added before the button component, and Rect() dereferences it without a check, so each
        // button here must have one.
        object->AddComponent<Engine::RectTransform>();
        button = object->AddComponent<HomeLocationButton>();
        // The content is a child object, so hiding it leaves the button's own object active.
        button->content = &Engine::GameObject::Create("Content", object->GetTransform())->GetTransform();
        button->SetOwner(cube);
        button->SetOwnerCamera(camera);
        button->SetStickToEdges(true);
        // In the tests below, 0.9 is the highest anchor y, and 20 and -20 are the x offsets at the
        // left and right edges, both pointing into the screen.
        button->stickToEdgesSettings = {0.1f, 0.9f, {20.0f, -20.0f, 0.0f, 0.0f}};
        sticks = button->Sticked().Subscribe([this](HomeLocationButton&) { events.push_back("sticked"); });
        frees = button->Unsticked().Subscribe([this](HomeLocationButton&) { events.push_back("unsticked"); });
    }
    Engine::RectTransform& Rect() const { return *button->GetComponent<Engine::RectTransform>(); }
    bool ContentShown() const { return button->content->GetGameObject().ActiveSelf(); }

    Engine::Camera* camera = nullptr;
    Engine::Transform* cube = nullptr;
    HomeLocationButton* button = nullptr;
    std::vector<std::string> events;
    Engine::Subscription sticks;
    Engine::Subscription frees;
};

// The rows run in order on one button, so each row's events depend on the row before. The second
// moves the cube but stays on the left and raises nothing; the third goes straight from left to
// right and raises "sticked" again, with no "unsticked" between.
TEST_F(EdgeButtonTest, OffScreenSidewaysTheButtonSticksToThatEdgeAndSaysSoOncePerChange)
{
    const struct {
        float x, y;
        std::optional<Side> side;
        float anchorX;
        float offsetX;
        std::vector<std::string> events;
    } cases[] = {
        {-100.0f, 40.0f, Side::Left, 0.0f, 20.0f, {"sticked"}},
        {-90.0f, 40.0f, Side::Left, 0.0f, 20.0f, {}},
        {100.0f, 0.0f, Side::Right, 1.0f, -20.0f, {"sticked"}},
        {0.0f, 0.0f, std::nullopt, 0.5f, 0.0f, {"unsticked"}},
    };
    // Lifts the followed point far above the view in each row. Anchor y is therefore held at 0.9
    // throughout, even in the last row, which has no side: leaving over the top does not count as
    // sticking.
    button->offsetY = 40.0f;
    for (const auto& [x, y, side, anchorX, offsetX, raised] : cases) {
        SCOPED_TRACE(x);
        // Emptied for each row, so that raised holds the events of this one Refresh.
        events.clear();
        cube->SetPosition({x, y, 0});
        button->Refresh();
        EXPECT_EQ(button->CurrentStickingSide(), side);
        EXPECT_FLOAT_EQ(Rect().AnchorMin().x, anchorX);
        EXPECT_EQ(Rect().AnchorMin(), Rect().AnchorMax());
        EXPECT_FLOAT_EQ(Rect().AnchorMin().y, 0.9f)
            << "the owner's point is taken at the button's height, above the view";
        EXPECT_FLOAT_EQ(Rect().AnchoredPosition().x, offsetX);
        EXPECT_EQ(events, raised);
    }
}

// With sticking off the anchor is not limited and leaves the range 0 to 1 on both axes: below 0 on
// the left and above 1 at the top.
TEST_F(EdgeButtonTest, WithoutStickingTheButtonFollowsItsOwnerOffScreen)
{
    button->SetStickToEdges(false);
    button->offsetY = 40.0f;
    cube->SetPosition({-100, 0, 0});
    button->Refresh();
    EXPECT_LT(Rect().AnchorMin().x, 0.0f);
    EXPECT_GT(Rect().AnchorMin().y, 1.0f);
    EXPECT_EQ(button->CurrentStickingSide(), std::nullopt);
    EXPECT_TRUE(events.empty());
}

TEST_F(EdgeButtonTest, TheContentHidesBehindTheCameraAndComesBackUnlessHiddenFromOutside)
{
    // At z -20 the cube is ten units behind the camera, which stands at -10.
    cube->SetPosition({0, 0, -20});
    button->Refresh();
    EXPECT_FALSE(ContentShown());
    cube->SetPosition({0, 0, 0});
    button->Refresh();
    EXPECT_TRUE(ContentShown());
    // The cube is in front again, so a Refresh alone would show the content. HideContent has to
    // outlast it, until Show brings the content back without a further Refresh.
    button->HideContent();
    button->Refresh();
    EXPECT_FALSE(ContentShown());
    button->Show();
    EXPECT_TRUE(ContentShown());
}

// The side is the one found by the last Refresh, so each move of the cube needs one before the
// tap. On screen the tap carries an empty side.
TEST_F(EdgeButtonTest, ATapCarriesTheSideItSticksTo)
{
    std::vector<std::optional<Side>> taps;
    auto tap = button->Tapped().Subscribe([&](HomeLocationButton&, const HomeLocationButton::TappedEventArgs& e) {
        taps.push_back(e.CurrentStickingSide);
    });
    Engine::PointerEventData data;
    cube->SetPosition({100, 0, 0});
    button->Refresh();
    button->OnPointerClick(data);
    cube->SetPosition({0, 0, 0});
    button->Refresh();
    button->OnPointerClick(data);
    EXPECT_EQ(taps, (std::vector<std::optional<Side>>{Side::Right, std::nullopt}));
    // Drops the listeners, so the third tap adds nothing and the count stays at 2.
    button->ClearTapped();
    button->OnPointerClick(data);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(EdgeButtonTest, WithoutAnOwnerNothingMovesAndItIsSaid)
{
    button->SetOwner(nullptr);
    // A position that Refresh would not produce by itself, so finding it unchanged shows that
    // Refresh stopped before moving anything.
    Rect().SetAnchoredPosition({7, 7});
    LogCapture log;
    button->Refresh();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Failed Refresh, stop, because null owner, this:Button"));
    EXPECT_EQ(Rect().AnchoredPosition(), (Engine::Vector2{7, 7}));
}

// ---- The running text ----

class RunningTextTest : public RuntimeTest {
protected:
    // The parent's width of 100 is the room the text has. Wrapping is off so that a long caption
    // stays on one line and is wider than that. Each call points label at the new text, so X()
    // reads the latest one only.
    RunningText& Make(const std::string& caption, float restX)
    {
        Engine::GameObject* parent = Engine::GameObject::Create("Label");
        parent->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 30});
        Engine::GameObject* object = Engine::GameObject::Create("Text", parent->GetTransform());
        object->AddComponent<Engine::RectTransform>();
        label = object->AddComponent<Engine::Text>();
        label->SetWordWrapping(false);
        label->SetText(caption);
        object->GetTransform().SetLocalPosition({restX, 2, 0});
        return *object->AddComponent<RunningText>();
    }
    float X() const { return label->GetTransform().LocalPosition().x; }

    Engine::Text* label = nullptr;
    ScopedResourcesRoot shipped{ShippedResources()};
};

// Run starts the scrolling only if the text doesn't fit: "ab" stays at its resting x of 5, while
// sixty letters move by speed, 4 units, on each frame.
TEST_F(RunningTextTest, AFittingTextRestsAndAWiderOneScrollsByItsSpeedThenStartsOver)
{
    RunningText& fits = Make("ab", 5.0f);
    fits.Run();
    EXPECT_FALSE(fits.IsRun());
    Frame();
    EXPECT_FLOAT_EQ(X(), 5.0f);

    RunningText& wide = Make(std::string(60, 'W'), 5.0f);
    wide.speed = 4.0f;
    wide.Run();
    ASSERT_TRUE(wide.IsRun());
    EXPECT_FLOAT_EQ(wide.DiffX(), 100.0f - label->PreferredWidth() - 15.0f);
    EXPECT_FLOAT_EQ(X(), 5.0f) << "the resting place is taken when the text is first looked up";
    float expected = 5.0f;
    for (int frame = 0; frame < 400; ++frame) {
        Frame();
        expected -= 4.0f;
        // Mirrors the restart rule. If the text were 600 wide, DiffX would be 100 - 600 - 15 =
        // -515 and the text would restart once x fell below -520. Starting at 5 in steps of 4, it
        // passes -519 and at -523 goes back to 5 within the same frame.
        if (expected - 5.0f + 10.0f < wide.DiffX()) expected = 5.0f;
        ASSERT_FLOAT_EQ(X(), expected) << frame;
    }
}

} // namespace
} // namespace TestSupport
