/*
 * Tests the UI widgets the way a player reaches them: scenes are built from JSON, pointer events
 * are queued, and frames are run so that the widgets react. WidgetsTest supplies the canvas, the
 * gestures and a Counter that buttons call from content; ScrollTest and DropdownTest each add the
 * scene of one widget. The JSON places the widgets from the canvas centre while the gestures use
 * screen pixels, so canvas (0, 0) is screen (540, 960), with x and y growing the same way in both.
 */
#include <gmock/gmock.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Input/Input.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts what content calls on it.
class Counter : public Engine::Component {
public:
    int count = 0;
    // Reached from content by its registered name. The buttons of these tests pass 1, so the count
    // is the number of clicks that got through.
    void Add(int amount) { count += amount; }
};

class WidgetsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Content names the type and its method as strings, so both are registered before a scene
        // that uses them is loaded.
        runtime->Types().Register<Counter>("Counter");
        runtime->Calls().For<Counter>().Add("Add", &Counter::Add);
    }
    // An event system and a canvas holding `children`.
    void LoadWidgets(const std::string& children)
    {
        // The Counter sits on the canvas object itself, where the "/Ui" target written by ButtonAt
        // finds it.
        LoadUi(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
            {"name": "Ui", "components": ["Canvas", "CanvasRaycaster", "Counter"], "children": [)" +
               children + "]}]");
        Frame();
    }
    Engine::InputQueue& Queue() { return Engine::Input::Queue(); }
    void Tap(Vector2 at)
    {
        Queue().Tap(0, at);
        Frame();
        Frame();
    }
    // Presses at `from`, moves by `by` in `steps` frames (each step a frame), and lets go unless told not to.
    void Drag(Vector2 from, Vector2 by, int steps = 4, bool release = true)
    {
        // The press gets a frame of its own, so the widget has seen it before the first move
        // arrives.
        Queue().PointerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start, not from the last step, so the last one
            // is exactly `from + by`. A drag by (0, 240) in 4 steps visits 60, 120, 180 and 240.
            // The size of the first step matters to the scroll tests, where the list does not
            // follow it.
            Queue().PointerMove(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        // Without a release pointer 0 stays down, and the caller has to queue the PointerUp
        // itself.
        if (release) {
            Queue().PointerUp(0, from + by);
            Frame();
        }
    }
    int Count() { return Get<Counter>("Ui")->count; }
    static std::string ButtonAt(const std::string& name, float x, float y, const std::string& extra = "")
    {
        // The object is closed before `extra` is appended, so `extra` adds siblings and has to
        // begin with a comma.
        return R"({"name": ")" + name + R"(", "components": [)" + RectAt(x, y, 100, 100) + R"(, "Image",
            {"type": "Button", "settings": {"onClick": [{"target": {"ref": "/Ui", "component": "Counter"},
             "method": "Add", "arguments": [1]}]}}]})" +
               extra;
    }
};

TEST_F(WidgetsTest, AButtonClicksWhileInteractable)
{
    // "Ok" is at the screen's centre. "Inside" is 300 to the right, at screen x 840, under a
    // parent whose CanvasGroup starts out locked.
    LoadWidgets(ButtonAt("Ok", 0, 0) + R"(, {"name": "Locked", "components": [{"type": "CanvasGroup",
        "settings": {"interactable": false}}], "children": [)" +
                ButtonAt("Inside", 300, 0) + "]}");
    auto* ok = Get<Engine::Button>("Ui/Ok");
    std::vector<std::string> order;
    // The text is put together when the listener runs, so the count in it shows whether the
    // persistent call had already been made: 1 if it had, 0 if not.
    auto listener = ok->AddListener([&] { order.push_back("listener after " + std::to_string(Count())); });
    Tap({540, 960});
    EXPECT_EQ(Count(), 1);
    // The persistent calls of content run first, then the listeners of code.
    EXPECT_THAT(order, ElementsAre("listener after 1"));

    ok->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(Count(), 1);
    // A scripted click ignores the switch; removing the listeners keeps the persistent calls.
    ok->RemoveAllListeners();
    ok->Click();
    EXPECT_EQ(Count(), 2);
    // The count went up but the listener's record did not, which tells the two kinds of call
    // apart.
    EXPECT_EQ(order.size(), 1u);

    // Under a group that is not interactable, taps do nothing.
    Tap({840, 960});
    EXPECT_EQ(Count(), 2);
    // The button itself was not touched: opening the group alone is enough to let the next tap
    // through.
    Get<Engine::CanvasGroup>("Ui/Locked")->SetInteractable(true);
    Tap({840, 960});
    EXPECT_EQ(Count(), 3);
}

TEST_F(WidgetsTest, TogglesTurnOverAndAGroupKeepsOneOn)
{
    // Writes a toggle with a "Check" child as its graphic. The group is named by the absolute path
    // "/Ui", the graphic by a path relative to the toggle, so every copy finds its own check.
    auto toggle = [](const std::string& name, float x, bool on) {
        return R"({"name": ")" + name + R"(", "components": [)" + RectAt(x, 0, 100, 100) + R"(, "Image",
            {"type": "Toggle", "settings": {"isOn": )" +
               (on ? "true" : "false") + R"(,
             "group": {"ref": "/Ui", "component": "ToggleGroup"}, "graphic": {"ref": "Check", "component": "Image"}}}],
            "children": [{"name": "Check", "components": [)" +
               RectAt(0, 0, 50, 50) + R"(, "Image"]}]})";
    };
    // Built with LoadUi because the canvas object needs a ToggleGroup here, where LoadWidgets
    // would put a Counter. The toggles land at screen x 340, 540 and 740.
    LoadUi(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
        {"name": "Ui", "components": ["Canvas", "CanvasRaycaster", "ToggleGroup"], "children": [)" +
           toggle("A", -200, true) + ", " + toggle("B", 0, false) + ", " + toggle("C", 200, false) + "]}]");
    Frame();
    auto* a = Get<Engine::Toggle>("Ui/A");
    auto* b = Get<Engine::Toggle>("Ui/B");
    std::vector<std::string> changes;
    // The listeners are added after the load, so the record holds only changes made by taps. C has
    // none, so a change to it would not show here.
    for (auto* each : {a, b})
        each->OnValueChanged().AddListener([&changes, each](bool on) {
            changes.push_back(std::string(each->GetGameObject().Name()) + (on ? " on" : " off"));
        });
    EXPECT_TRUE(Get<Engine::Image>("Ui/A/Check")->Enabled());
    EXPECT_FALSE(Get<Engine::Image>("Ui/B/Check")->Enabled());

    Tap({540, 960});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    EXPECT_FALSE(Get<Engine::Image>("Ui/A/Check")->Enabled());
    EXPECT_TRUE(Get<Engine::Image>("Ui/B/Check")->Enabled());

    // The group allows no switching off: its last toggle on stays on.
    Tap({540, 960});
    EXPECT_TRUE(b->IsOn());
    // The same tap that did nothing above now turns B off, so the refusal came from the group and
    // not from the toggle.
    Get<Engine::ToggleGroup>("Ui")->SetAllowSwitchOff(true);
    Tap({540, 960});
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(Get<Engine::ToggleGroup>("Ui")->AnyTogglesOn());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAlongItsArea)
{
    // 400 wide round the centre: from x 340 to 740 on the screen.
    LoadWidgets(R"({"name": "S", "components": [)" + RectAt(0, 0, 400, 40) + R"(, "Image",
        {"type": "Slider", "settings": {"minValue": 10, "maxValue": 20, "value": 12,
         "fillRect": {"ref": "Fill", "component": "RectTransform"},
         "handleRect": {"ref": "Area/Handle", "component": "RectTransform"}}}],
        "children": [{"name": "Fill", "components": [{"type": "RectTransform", "settings": {"anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, "Image"]},
        {"name": "Area", "components": [{"type": "RectTransform", "settings": {"anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
         "children": [{"name": "Handle", "components": [)" +
                RectAt(0, 0, 20, 40) + R"(, "Image"]}]}]})");
    auto* slider = Get<Engine::Slider>("Ui/S");
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    // The value 12 in the range 10 to 20 is a fifth of the way, so the fill ends and the handle
    // sits at anchor 0.2.
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Ui/S/Fill")->AnchorMax().x, 0.2f);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Ui/S/Area/Handle")->AnchorMin().x, 0.2f);

    // Screen x 440 is 100 of the 400 pixels along, a quarter: 10 + 0.25 * 10 = 12.5.
    Tap({440, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    // A drag follows from its first move, whatever the threshold.
    Drag({440, 960}, {100, 0}, 2);
    EXPECT_FLOAT_EQ(slider->Value(), 15.0f);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Ui/S/Fill")->AnchorMax().x, 0.5f);
    // Ends at x 940, well past the right end at 740, and the value stops at the maximum.
    Drag({540, 960}, {400, 0}, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 20.0f);

    slider->SetWholeNumbers(true);
    slider->SetDirection(Engine::Slider::Direction::RightToLeft);
    // Forgets the values reported so far, so that the list checked below holds only what the next
    // tap reports.
    values.clear();
    // From right to left the same point is three quarters along: 17.5, which whole numbers round
    // to 18. The fill then covers the right 0.8 of the slider, so it is its left anchor that
    // moves, to 1 - 0.8 = 0.2.
    Tap({440, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 18.0f);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Ui/S/Fill")->AnchorMin().x, 0.2f);
    EXPECT_THAT(values, ElementsAre(18.0f));
    // Below the minimum, so the value is held to 10. It does change from 18, yet nothing is added
    // to the reported values.
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(values.size(), 1u);
}

// A 400 x 1000 view round the screen's centre (screen y 460 to 1460) over a 3000 high list, its top at the view's
// top, with a button on it.
class ScrollTest : public WidgetsTest {
protected:
    // `movement` goes into the JSON as it stands. Tests that check exact positions after a drag
    // turn inertia off, so that the list stays where the pointer left it.
    Engine::ScrollRect* LoadList(const std::string& movement, bool inertia = true)
    {
        LoadWidgets(R"({"name": "View", "components": [)" + RectAt(0, 0, 400, 1000) + R"(, "RectMask",
            {"type": "Image", "settings": {"color": "clear"}},
            {"type": "ScrollRect", "settings": {"content": {"ref": "List", "component": "RectTransform"},
             "horizontal": false, "movementType": ")" +
                    movement + R"(", "inertia": )" + (inertia ? "true" : "false") +
                    R"(}}],
            "children": [{"name": "List", "components": [{"type": "RectTransform", "settings": {
                "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 3000]}}],
             "children": [)" +
                    ButtonAt("Tile", 0, -300) + "]}]}");
        return Get<Engine::ScrollRect>("Ui/View");
    }
    // The list is anchored and pivoted at its top edge, so this is the distance scrolled: 0 at the
    // top and 3000 - 1000 = 2000 at the bottom. The normalized position runs the other way, 1 at
    // the top and 0 at the bottom.
    float ListTop() { return Get<Engine::RectTransform>("Ui/View/List")->AnchoredPosition().y; }
};

TEST_F(ScrollTest, ADragScrollsTheListAndTakesTheTapAwayFromWhatItPressed)
{
    Engine::ScrollRect* scroll = LoadList("clamped", false);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    std::vector<Vector2> reported;
    scroll->OnValueChanged().AddListener([&](Vector2 p) { reported.push_back(p); });

    // Pressed on the tile's button: the drag goes to the list, and the button does not click.
    Drag({540, 1160}, {0, 240});
    EXPECT_EQ(Count(), 0);
    // The drag begins once past the threshold: the list follows from there.
    EXPECT_NEAR(ListTop(), 240 - 60, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 180.0f / 2000.0f, 0.0001f);
    // Checked fatally, because back() on an empty vector is undefined.
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, scroll->VerticalNormalizedPosition(), 0.0001f);

    // Clamped: it never leaves its ends.
    Drag({540, 960}, {0, -800});
    EXPECT_FLOAT_EQ(ListTop(), 0);
    // Each drag moves the list by 700 less its first step of 100, so 600. Three would reach only
    // 1800; the fourth runs into the end at 2000.
    for (int i = 0; i < 4; ++i) Drag({540, 600}, {0, 700}, 7);
    EXPECT_FLOAT_EQ(ListTop(), 2000);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, ElasticListsSpringBackAndReportOnlyZeroToOne)
{
    Engine::ScrollRect* scroll = LoadList("elastic");
    // Pulled down past the top: it gives less than the pull.
    Drag({540, 960}, {0, -400}, 4, false);
    const float pulled = ListTop();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -340.0f);
    // The list is past its top, which would work out above 1, but the reported position stays at
    // 1.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // Let go where the drag ended, 960 - 400, so the release adds no movement of its own.
    Queue().PointerUp(0, {540, 560});
    Frame();
    // The range is checked on every frame of the return, not just at rest, since a spring could
    // pass its goal on the way.
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float reported = scroll->VerticalNormalizedPosition();
        EXPECT_GE(reported, 0.0f);
        EXPECT_LE(reported, 1.0f);
    }
    EXPECT_NEAR(ListTop(), 0, 0.001f);
    EXPECT_EQ(scroll->Velocity(), Vector2{});

    // A value set is held to 0..1.
    scroll->SetVerticalNormalizedPosition(-0.5f);
    EXPECT_FLOAT_EQ(ListTop(), 2000);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, UnrestrictedListsGoAnywhereAndReportIt)
{
    Engine::ScrollRect* scroll = LoadList("unrestricted", false);
    Drag({540, 960}, {0, -260});
    // The moves are 65 each and the first starts the drag, leaving 195. With 2000 to scroll, that
    // reports 1 + 195 / 2000 = 1.0975.
    EXPECT_NEAR(ListTop(), -195, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0975f, 0.0001f);
    scroll->SetVerticalNormalizedPosition(-0.5f);
    // Nothing holds the value here: (1 + 0.5) * 2000 = 3000, past the bottom end at 2000.
    EXPECT_FLOAT_EQ(ListTop(), 3000);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), -0.5f);
}

TEST_F(ScrollTest, AFlickGlidesOnSlowingDownUntilStopped)
{
    Engine::ScrollRect* scroll = LoadList("elastic");
    // The drag leaves the list well inside its 0 to 2000 range, so the movement seen afterwards is
    // the glide and not the spring of an elastic list at its ends.
    Drag({540, 700}, {0, 400}, 4);
    const float released = ListTop();
    EXPECT_GT(scroll->Velocity().y, 1000.0f);
    Frame();
    // Taken a frame after the release, so the comparison below is between two frames of free
    // gliding.
    const float speed = scroll->Velocity().y;
    Frame();
    EXPECT_GT(ListTop(), released);
    EXPECT_LT(scroll->Velocity().y, speed);
    scroll->StopMovement();
    const float stopped = ListTop();
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(ListTop(), stopped);

    // A finger on a gliding list stops it too.
    scroll->SetVelocity({0, 500});
    Frame();
    Queue().PointerDown(0, {540, 960});
    Frame();
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    Queue().PointerUp(0, {540, 960});
    Frame();
}

TEST_F(ScrollTest, TheWheelScrolls)
{
    Engine::ScrollRect* scroll = LoadList("clamped");
    scroll->SetScrollSensitivity(30);
    // The pointer is placed over the view before the wheel turns.
    Queue().PointerMove(-1, {540, 960});
    Queue().Scroll({0, -2});
    Frame();
    // Two notches down at a sensitivity of 30 scroll 60.
    EXPECT_FLOAT_EQ(ListTop(), 60);
    // Five notches up would be 150, more than the 60 scrolled so far, so the clamped list stops at
    // its top.
    Queue().Scroll({0, 5});
    Frame();
    EXPECT_FLOAT_EQ(ListTop(), 0);
}

// A dropdown 300 wide at (0, 400) with its caption; its list template below it holds one 60-high item, whose
// rows come at canvas heights 300, 240, 180, ... (screen 1260, 1200, 1140, ...).
class DropdownTest : public WidgetsTest {
protected:
    // `settings` is a whole JSON object with its braces, so a test can leave out the template or
    // the caption. Must be called before Caption(), which uses the `dropdown` set here.
    void LoadDropdown(const std::string& settings)
    {
        LoadWidgets(R"({"name": "Choice", "components": [)" + RectAt(0, 400, 300, 80) + R"(, "Image",
            {"type": "Dropdown", "settings": )" +
                    settings + R"(}],
            "children": [{"name": "Caption", "components": [)" +
                    std::string(stretch) + R"(, "Text"]},
              {"name": "Template", "components": [)" +
                    RectAt(0, -150, 300, 200) + R"(, "Image"],
               "children": [{"name": "Item", "components": [)" +
                    RectAt(0, 50, 300, 60) + R"(, "Image", "Button"],
                 "children": [{"name": "Label", "components": [)" +
                    std::string(stretch) + R"(, "Text"]}]}]}]})");
        dropdown = Get<Engine::Dropdown>("Ui/Choice");
        // Added after the load, so the starting value from the settings is not among the recorded
        // changes.
        dropdown->OnValueChanged().AddListener([this](int value) { changes.push_back(value); });
    }
    std::string Caption() const { return dropdown->CaptionText()->GetText(); }
    // Canvas height 400 is screen y 960 + 400.
    static constexpr Vector2 onDropdown{540, 1360};
    // Rows count from 0 and go down by the item's height of 60, so Row(2) is at y 1140.
    static Vector2 Row(int index) { return {540, 1260.0f - 60.0f * static_cast<float>(index)}; }

    Engine::Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

// The value is held to the options and the event fires only for a change; the caption follows, with or without
// the event; no options leave 0 and an empty caption.
TEST_F(DropdownTest, TheValueIsHeldToTheOptionsAndOnlyAChangeIsTold)
{
    LoadDropdown(R"({"options": ["Bear", "Dog", "Wolf"], "value": 1,
        "captionText": {"ref": "Caption", "component": "Text"}, "template": {"ref": "Template", "component": "RectTransform"}})");
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Caption(), "Dog");
    EXPECT_FALSE(dropdown->Template()->GetGameObject().ActiveSelf()) << "the template is only copied";

    // Of these calls only two change the value and tell of it: the first 2 and the -4, which is
    // held to 0. The repeated 2 and the 9, held to 2, leave it as it was, and the last call is
    // silent.
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(-4);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "Dog");
    EXPECT_THAT(changes, ElementsAre(2, 0));

    // The value falls from 1 to 0 here, yet the check at the end shows that this is not reported
    // either.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(Caption(), "");
    dropdown->AddOptions(std::vector<std::string>{"Owl"});
    EXPECT_EQ(Caption(), "Owl");
    EXPECT_THAT(changes, ElementsAre(2, 0));
}

// A tap opens the list of the options over a blocker; a tap on a row chooses it and closes the list, a tap on the
// chosen one again changes nothing, a tap beside the list closes it without a choice; a locked dropdown stays shut.
TEST_F(DropdownTest, ATapOpensTheListARowChoosesAndATapOutsideClosesWithoutAChoice)
{
    LoadDropdown(R"({"options": ["Bear", "Dog", "Wolf"],
        "captionText": {"ref": "Caption", "component": "Text"}, "template": {"ref": "Template", "component": "RectTransform"}})");
    Tap(onDropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list and the blocker are looked up under the canvas object, not under the dropdown. Rows
    // are named by index and option text, as in "Item 2: Wolf".
    EXPECT_NE(Engine::GameObject::Find("Ui/Dropdown List"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("Ui/Blocker"), nullptr);
    EXPECT_EQ(std::string(Get<Engine::Text>("Ui/Dropdown List/Item 2: Wolf/Label")->GetText()), "Wolf");

    Tap(Row(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Caption(), "Wolf");
    EXPECT_EQ(Engine::GameObject::Find("Ui/Dropdown List"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Ui/Blocker"), nullptr);

    // Opens the list twice more: once to choose the row already chosen, once to tap far to the
    // left of the list, whose rows span x 390 to 690. Neither adds to the changes.
    Tap(onDropdown);
    Tap(Row(2));
    Tap(onDropdown);
    Tap({100, 200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_THAT(changes, ElementsAre(2));

    dropdown->SetInteractable(false);
    Tap(onDropdown);
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, AListWithoutTemplateOrItemIsAnErrorAndNothingOpens)
{
    LoadDropdown(R"({"options": ["Bear"]})");
    // Capturing starts after the load, so the messages compared below come from the calls to Show
    // and SetTemplate.
    LogCapture log;
    dropdown->Show();
    // The caption has a RectTransform, so it can be assigned, but it holds no item with a button.
    // This takes the second Show past the first error and into the next one.
    dropdown->SetTemplate(Get<Engine::RectTransform>("Ui/Choice/Caption"));
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre(HasSubstr("template is not assigned: Choice"), HasSubstr("no item with a button: Choice")));
}

} // namespace
} // namespace TestSupport
