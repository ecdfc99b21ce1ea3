/*
 * Checks that cloned UI trees draw like their originals and stand on their own. Scenes are loaded
 * from JSON, some are changed at run time, and then cloned; the copies are compared by draw dump
 * or by the objects their components point at. The rule under test throughout is that a reference
 * to something inside the cloned tree moves to its copy, while one to something outside stays with
 * the same object.
 */
#include <gmock/gmock.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTestSupport.h"

namespace TestSupport {
namespace {

class UiCloneTest : public UiTest {};

// A UI of every kind of component, laid out by groups, a fitter and elements.
const char* everyKind = R"([
    {"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Camera", "settings": {"depth": 2,
        "fieldOfView": 50}}]},
    {"name": "Events", "components": [{"type": "EventSystem", "settings": {"pixelDragThreshold": 4}},
        {"type": "InputModule", "settings": {"forceModuleActive": true}}]},
    {"name": "Hud", "components": [{"type": "Canvas", "settings": {"sortingOrder": 3}},
        {"type": "CanvasScaler", "settings": {"referenceResolution": [540, 960], "match": 0.5}}, "CanvasRaycaster"],
     "children": [
        {"name": "Pane", "components": [
            {"type": "RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "anchoredPosition": [20, 30], "sizeDelta": [400, 10]}},
            {"type": "VerticalLayout", "settings": {"spacing": 6, "padding": {"left": 5, "top": 7},
                "childAlignment": "upperCenter", "childForceExpandWidth": false}},
            {"type": "SizeFitter", "settings": {"verticalFit": "preferredSize"}},
            {"type": "CanvasGroup", "settings": {"alpha": 0.5}}],
         "children": [
            {"name": "Coin", "components": [{"type": "Image", "settings": {"sprite": "coin.common.ui",
                "color": "#FF000080", "raycastTarget": false, "material": "Glow"}},
                {"type": "LayoutElement", "settings": {"preferredWidth": 64, "preferredHeight": 40}}]},
            {"name": "Row", "components": [{"type": "HorizontalLayout", "settings": {"spacing": 3,
                "reverseArrangement": true}}, {"type": "LayoutElement", "settings": {"preferredHeight": 20}}],
             "children": [
                {"name": "A", "components": [{"type": "Image", "settings": {"color": "red"}}]},
                {"name": "B", "components": [{"type": "Image", "settings": {"color": "blue"}}]}]},
            {"name": "Grid", "components": [{"type": "GridLayout", "settings": {"cellSize": [30, 30],
                "spacing": [2, 2], "constraint": "fixedColumnCount", "constraintCount": 3}},
                {"type": "LayoutElement", "settings": {"preferredHeight": 62}}],
             "children": [
                {"name": "C1", "components": ["Image"]}, {"name": "C2", "components": ["Image"]},
                {"name": "C3", "components": ["Image"]}, {"name": "C4", "components": ["Image"]}]}]},
        {"name": "Mask", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [100, 50]}},
            {"type": "RectMask", "settings": {"softness": [3, 2]}}],
         "children": [
            {"name": "Bar", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [300, 20]}},
                {"type": "Image", "settings": {"sprite": "bar.common.ui", "type": "filled",
                 "fillMethod": "horizontal", "fillOrigin": 1, "fillAmount": 0.4}}]},
            {"name": "Photo", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [40, 40],
                "pivot": [1, 1], "anchoredPosition": [10, -5]}},
                {"type": "RawImage", "settings": {"texture": "Minimap", "uvRect": [0, 0, 0.5, 0.5]}}]}]}]},
    {"name": "Seen", "components": [{"type": "Canvas", "settings": {"renderMode": "camera",
        "camera": {"ref": "/Eye", "component": "Camera"}, "planeDistance": 5}}],
     "children": [{"name": "Sky", "components": [{"type": "RectTransform", "settings": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Image", "settings": {"color": "#87CEEB"}}]}]}])";

// The scene is cloned after run time changes, so the copy must take the components' present state
// and not the values they were loaded with. Equal dumps cover drawing, layout, masks and materials
// together.
TEST_F(UiCloneTest, ACloneOfAUiDrawsAsItsOriginalDoes)
{
    LoadUi(everyKind);
    Frame();
    auto* hud = Engine::GameObject::Find("Hud");
    auto* seen = Engine::GameObject::Find("Seen");
    const std::string original = Dump();
    // Makes sure that something was drawn, down to the last grid cell; two empty dumps would be
    // equal as well.
    ASSERT_THAT(original, ::testing::HasSubstr("Hud/Pane/Grid/C4"));

    // Changed at run time after loading: the copy shows what the original shows now.
    Get<Engine::Image>("Hud/Mask/Bar")->SetFillAmount(0.7f);
    // The override is held apart from the image's own sprite, so a copy that took just the sprite
    // from the content would draw differently.
    Get<Engine::Image>("Hud/Pane/Coin")->SetOverrideSprite(Engine::Sprite::Find("frame.common.ui"));
    Frame();
    // The dump to match, taken after the changes and the frame that lays them out.
    const std::string changed = Dump();

    // Hud and Seen are separate roots and are cloned by separate calls, while the camera's object
    // Eye is not cloned at all.
    Engine::GameObject& hudCopy = Engine::ObjectCloner::Clone(*hud);
    Engine::GameObject& seenCopy = Engine::ObjectCloner::Clone(*seen);
    // With both originals off, the next dump can come from the copies alone.
    hud->SetActive(false);
    seen->SetActive(false);
    Frame();
    EXPECT_EQ(Dump(), changed);

    // The copied camera canvas is seen through the same camera (it lies outside the cloned tree).
    EXPECT_EQ(seenCopy.GetComponent<Engine::Canvas>()->WorldCamera(),
              seen->GetComponent<Engine::Canvas>()->WorldCamera());
    // The copies are laid out by their own groups: a change in the copy moves only the copy.
    auto* coinCopy = hudCopy.GetTransform().Find("Pane/Coin")->GetGameObject().GetComponent<Engine::RectTransform>();
    auto* element = coinCopy->GetGameObject().GetComponent<Engine::LayoutElement>();
    // The coin's preferred height goes from 40 to 80, so the copied pane, which fits its height to
    // its children, grows by 40. Were the layout shared, both panes would change and the
    // difference would be 0.
    element->SetPreferredHeight(80);
    Frame();
    EXPECT_EQ(
        hudCopy.GetTransform().Find("Pane")->GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().height,
        hud->GetTransform().Find("Pane")->GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().height +
            40.0f);
}

// Here the canvas refers to "../Eye", which lies inside the cloned Rig, so the reference has to
// move to the copied camera. In the test above the camera is outside the tree and stays shared.
TEST_F(UiCloneTest, ACameraCanvasClonedWithItsCameraIsSeenThroughTheCopy)
{
    LoadUi(R"([{"name": "Rig", "children": [
        {"name": "Eye", "components": [{"type": "Camera", "settings": {"depth": 1, "main": true}}]},
        {"name": "Seen", "components": [{"type": "Canvas", "settings": {"renderMode": "camera",
            "camera": {"ref": "../Eye", "component": "Camera"}}}]}]}])");
    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*Engine::GameObject::Find("Rig"));
    auto* camera = copy.GetTransform().Find("Eye")->GetGameObject().GetComponent<Engine::Camera>();
    // Stops here if the camera was not copied, as the lines below read through the pointer.
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Depth(), 1.0f);
    // The settings of the camera itself are copied too, the main mark included.
    EXPECT_TRUE(camera->IsMainCamera());
    EXPECT_EQ(copy.GetTransform().Find("Seen")->GetGameObject().GetComponent<Engine::Canvas>()->WorldCamera(), camera);
}

// Notes the calls content makes on it.
class Sink : public Engine::Component {
public:
    int calls = 0;
    // Bound by name in the test below, so that onClick and onValueChanged entries in the content
    // can call it.
    void Hit() { ++calls; }

protected:
    // Adds a new component and leaves the count behind, so a copy starts at 0 and whatever it
    // counts happened to the copy.
    Engine::Component* CopyTo(Engine::GameObject& target) const override { return target.AddComponent<Sink>(); }
};

TEST_F(UiCloneTest, WidgetsClonedWithWhatTheyReferToPointAtTheCopies)
{
    // The type and its method have to be registered before the load, because the JSON refers to
    // both by name.
    runtime->Types().Register<Sink>("Sink");
    runtime->Calls().For<Sink>().Add("Hit", &Sink::Hit);
    // The button calls two sinks on purpose: ".." is the dialog, inside the cloned tree, and
    // "/Outside" is not. The list's onValueChanged also names the dialog's sink, so a stray scroll
    // event would show up in the same count.
    LoadUi(R"([{"name": "Outside", "components": ["Sink"]},
        {"name": "Dialog", "components": ["Canvas", "Sink", "ToggleGroup"], "children": [
        {"name": "Close", "components": ["RectTransform", "Image", {"type": "Button", "settings": {
            "interactable": false, "targetGraphic": {"ref": ".", "component": "Image"},
            "onClick": [{"target": {"ref": "..", "component": "Sink"}, "method": "Hit"},
                        {"target": {"ref": "/Outside", "component": "Sink"}, "method": "Hit"}]}}]},
        {"name": "Check", "components": ["RectTransform", {"type": "Toggle", "settings": {"isOn": false,
            "group": {"ref": "..", "component": "ToggleGroup"}, "graphic": {"ref": "Mark", "component": "Image"}}}],
         "children": [{"name": "Mark", "components": ["RectTransform", "Image"]}]},
        {"name": "Volume", "components": ["RectTransform", {"type": "Slider", "settings": {"maxValue": 10,
            "value": 3, "wholeNumbers": true, "direction": "topToBottom",
            "fillRect": {"ref": "Fill", "component": "RectTransform"}}}],
         "children": [{"name": "Fill", "components": ["RectTransform"]}]},
        {"name": "List", "components": ["RectTransform", {"type": "ScrollRect", "settings": {
            "content": {"ref": "Items", "component": "RectTransform"}, "movementType": "clamped",
            "decelerationRate": 0.5, "onValueChanged": [{"target": {"ref": "..", "component": "Sink"},
            "method": "Hit"}]}}], "children": [{"name": "Items", "components": ["RectTransform"]}]}]}])");
    auto* dialog = Engine::GameObject::Find("Dialog");
    // The handle is kept to the end of the test; if it were dropped, the listener would be gone
    // before the clone and the check would prove nothing.
    auto listener =
        Get<Engine::Button>("Dialog/Close")->AddListener([] { FAIL() << "listeners belong to the original"; });
    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*dialog);
    Frame();
    // Finds an object by its path below the copy. The result is used without a null check, so the
    // path has to exist.
    auto in = [&copy](const char* path) { return &copy.GetTransform().Find(path)->GetGameObject(); };

    auto* button = in("Close")->GetComponent<Engine::Button>();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(button->TargetGraphic(), in("Close")->GetComponent<Engine::Image>());
    // Listeners added in code are not cloned. The count leaves out the calls made by the content,
    // which are copied and run by the click below.
    EXPECT_EQ(button->ListenerCount(), 0u);
    // Click runs the calls although the button is not interactable; it does not look at that flag
    // itself.
    button->Click();
    // Exactly one: the copied button's call now goes to the copied dialog, and neither the cloning
    // nor the frame after it made the list report a change.
    EXPECT_EQ(copy.GetComponent<Sink>()->calls, 1);
    EXPECT_EQ(dialog->GetComponent<Sink>()->calls, 0);
    // The outside sink is shared by both dialogs, and it was hit once, by the copy's click.
    EXPECT_EQ(Get<Sink>("Outside")->calls, 1);

    auto* toggle = in("Check")->GetComponent<Engine::Toggle>();
    // The toggle has to join the copied group; left in the original's, it would compete with the
    // original toggle for being the one that is on.
    EXPECT_EQ(toggle->Group(), copy.GetComponent<Engine::ToggleGroup>());
    EXPECT_EQ(toggle->CheckGraphic(), in("Check/Mark")->GetComponent<Engine::Image>());
    // The copy's group holds its one toggle and keeps it on, as the original's does.
    EXPECT_TRUE(toggle->IsOn());
    // Checked first because the next line reads element 0. A size of 1 also shows that the
    // original toggle is not in the copied group.
    ASSERT_EQ(copy.GetComponent<Engine::ToggleGroup>()->ActiveToggles().size(), 1u);
    EXPECT_EQ(copy.GetComponent<Engine::ToggleGroup>()->ActiveToggles()[0], toggle);

    auto* slider = in("Volume")->GetComponent<Engine::Slider>();
    EXPECT_EQ(slider->Value(), 3.0f);
    EXPECT_EQ(slider->GetDirection(), Engine::Slider::Direction::TopToBottom);
    // A fill still pointing at the original would make the copied slider resize the other dialog's
    // bar.
    EXPECT_EQ(slider->FillRect(), in("Volume/Fill")->GetComponent<Engine::RectTransform>());

    auto* scroll = in("List")->GetComponent<Engine::ScrollRect>();
    // As with the fill, the list must scroll its own items; its movement type and deceleration are
    // plain values and are carried over as they are.
    EXPECT_EQ(scroll->Content(), in("List/Items")->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(scroll->GetMovementType(), Engine::ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.5f);
}

} // namespace
} // namespace TestSupport
