/*
 * Drives one charges button through its displays, appearance animation, clicks and alert shake.
 * The fixture builds the button and counts its Appeared events from before the first display, so
 * each test can compare the scale with the number of appearances. Animations advance only as the
 * tests step frames, which makes the halfway and finished states repeatable.
 */
#include <gmock/gmock.h>

#include "Engine/UI/Button.h"
#include "Game/UI/Elements/Boosters/BoosterChargesButton.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::BoosterChargesButton;

// The alert sits at a non-zero anchoredPosition, so that a shake which ended at the origin instead
// of its own place would show.
constexpr const char* buttonJson = R"({"name": "Charges", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button"},
    {"type": "BoosterChargesButton", "settings": {"button": {"ref": ".", "component": "Button"},
        "icon": {"ref": "Icon", "component": "Image"}, "text": {"ref": "Text", "component": "Text"},
        "alert": {"ref": "Alert", "component": "Image"}, "hasChargesTextColor": "#FFFFFF",
        "noChargesTextColor": "#FF0000"}}],
  "children": [
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Alert", "components": [{"type": "RectTransform", "settings": {"anchoredPosition": [40, 20]}},
        {"type": "Image"}]}]})";

class BoosterChargesButtonTest : public ElementsTest {
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        button = Build(buttonJson).GetComponent<BoosterChargesButton>();
        watch.push_back(button->Appeared().Subscribe(
            [this](BoosterChargesButton&, const BoosterChargesButton::AppearedEventArgs&) { ++appeared; }));
    }
    float ScaleY() const { return button->GetTransform().LocalScale().y; }

    BoosterChargesButton* button = nullptr;
    int appeared = 0;
    // Declared last and so destroyed first: the handles go before the counter that the Appeared
    // callback changes.
    std::vector<Engine::Subscription> watch;
};

TEST_F(BoosterChargesButtonTest, TheCountAndItsAlert)
{
    struct Case {
        int count;
        const char* color;
        bool alert;
    };
    // The colour and the alert switch between 0 and 1, and a negative count looks like an empty
    // one. The text isn't clamped: -2 is shown as "-2".
    const Case cases[] = {{0, "#FF0000", true}, {1, "#FFFFFF", false}, {7, "#FFFFFF", false}, {-2, "#FF0000", true}};
    for (const Case& c : cases) {
        button->Display(BoosterChargesButton::Model{c.count});
        EXPECT_EQ(TextOf(*button, "Text"), std::to_string(c.count));
        EXPECT_EQ(Part(*button, "Text").GetComponent<Engine::Text>()->GetColor(), *Engine::Color::FromHex(c.color))
            << c.count;
        EXPECT_EQ(Part(*button, "Alert").ActiveSelf(), c.alert) << c.count;
    }
}

TEST_F(BoosterChargesButtonTest, ItGrowsInOncePerDisplay)
{
    button->Display(BoosterChargesButton::Model{2});
    // The scale is already 0 before any frame has run, so the button can't flash at full size
    // ahead of its animation. Within 25 frames it has reached 1.
    EXPECT_FLOAT_EQ(ScaleY(), 0.0f);
    Frames(25);
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    EXPECT_EQ(appeared, 1);

    // Refresh is called through the interface and must leave the finished animation alone. One
    // frame is enough to tell, because a replay would have brought the scale down from 1.
    static_cast<Game::IAbstractView&>(*button).Refresh();
    Frame();
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f) << "a later refresh of the same display replayed the appearance";
    EXPECT_EQ(appeared, 1);

    // Hiding ends the display, so the next one animates again and raises the count to 2.
    button->Hide();
    button->Display(BoosterChargesButton::Model{3});
    Frame();
    EXPECT_LT(ScaleY(), 0.9f);
    Frames(25);
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    EXPECT_EQ(appeared, 2);
}

TEST_F(BoosterChargesButtonTest, AClickTellsTheModelAndTheAlertShakesBackToItsPlace)
{
    button->Display(BoosterChargesButton::Model{0});
    // Starts at -1 because 0 is the count the click must report.
    int clickedWith = -1;
    watch.push_back(button->Clicked().Subscribe(
        [&clickedWith](BoosterChargesButton&, const BoosterChargesButton::ClickedEventArgs& e) {
            clickedWith = e.Model.ChargesCount;
        }));
    button->GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(clickedWith, 0);

    Engine::Transform& alert = Part(*button, "Alert").GetTransform();
    const Engine::Vector3 start = alert.LocalPosition();
    // The second round starts where the first one ended, so a drift would show. After 5 frames the
    // alert must be off its place, and after 60 more back on it exactly: the comparison has no
    // tolerance.
    for (int round = 0; round < 2; ++round) {
        button->PlayAlertBounce();
        Frames(5);
        EXPECT_NE(alert.LocalPosition().x, start.x) << round;
        Frames(60);
        EXPECT_EQ(alert.LocalPosition().x, start.x) << round;
        EXPECT_EQ(alert.LocalPosition().y, start.y) << round;
    }
}

} // namespace
} // namespace TestSupport
