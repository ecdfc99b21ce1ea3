/*
 * Tests the HUD button and its mini-map relative on templates built from inline JSON. A button
 * gets its labels, icons and live flags through a model at Display, while SetEnable decides
 * whether it looks and acts enabled; the tests change one side and read the resulting child
 * objects. The flags are shared reactive properties, so a test can change them after Display and
 * expect the view to follow. Checks on sprite names wait two frames, whereas activity is mostly
 * checked at once.
 */
#include <functional>

#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/UI/HUD/HUDButton.h"
#include "HudTestSupport.h"

namespace TestSupport {
namespace {

using Game::HUD::HUDButton;
using Game::HUD::MiniMapButton;
using Model = HUDButton::Model;

// The refs are paths relative to the button's object, with "." for the object itself, so the child
// names below must match them. "Indicator/Icon" and "Icon" are different objects. The
// "animationName" value is also the state name that the animation test's controller has to
// provide.
constexpr const char* buttonJson = R"({"name": "Shop", "components": [{"type": "RectTransform"}, {"type": "Button"},
    {"type": "HUDButton", "settings": {"label": {"ref": "Label", "component": "Text"},
        "button": {"ref": ".", "component": "Button"}, "icon": {"ref": "Icon", "component": "Image"},
        "indicatorContainer": {"ref": "Indicator"}, "indicatorIcon": {"ref": "Indicator/Icon", "component": "ExImage"},
        "indicatorText": {"ref": "Indicator/Mark"}, "newTextContainer": {"ref": "New"},
        "newText": {"ref": "New/Text", "component": "Text"}, "disableIcon": {"ref": "Locked"},
        "animationName": "attention"}}],
  "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
               {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Locked", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Indicator", "components": [{"type": "RectTransform"}], "children": [
                   {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]},
                   {"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
               {"name": "New", "components": [{"type": "RectTransform"}], "children": [
                   {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

class HUDButtonTest : public HudTest {
protected:
    HUDButton& Make() { return *Build(buttonJson).GetComponent<HUDButton>(); }
    // By default the model has no indicator icon and no source of changes, which leaves the text
    // mark. It shares the fixture's two flags, so setting them later reaches a button that is
    // already displayed.
    Model MakeModel(std::string indicator = {}, Game::HUD::HUDButtonTypes::StringRP change = nullptr)
    {
        return Model("shop", "first.icons.ui", "second.icons.ui", std::move(indicator), showIndicator,
                     std::move(change), showNew);
    }
    std::string Icon(HUDButton& button) { return Shown(*Part(button, "Icon").GetComponent<Engine::Image>()); }

    std::shared_ptr<Engine::ReactiveProperty<bool>> showIndicator = Flag(false);
    std::shared_ptr<Engine::ReactiveProperty<bool>> showNew = Flag(false);
};

TEST_F(HUDButtonTest, AModelLackingAPartNamesTheFirstMissing)
{
    const auto flag = Flag(false);
    using Make = std::function<Model()>;
    struct Case {
        Make make;
        const char* missing;
    };
    // Several rows lack more than one part, which pins the order of the checks: labelKind, icon,
    // iconPressed, showIndicator, showNew. The third row, for example, lacks both the pressed icon
    // and the indicator flag, and the pressed icon must be named.
    const Case cases[] = {
        {[&] { return Model("", "", "p", "", flag, nullptr, flag); }, "labelKind"},
        {[&] { return Model("shop", "", "", "", flag, nullptr, flag); }, "icon"},
        {[&] { return Model("shop", "i", "", "", nullptr, nullptr, flag); }, "iconPressed"},
        {[&] { return Model("shop", "i", "p", "", nullptr, nullptr, nullptr); }, "showIndicator"},
        {[&] { return Model("shop", "i", "p", "", flag, nullptr, nullptr); }, "showNew"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.missing;
        } catch (const Game::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.missing);
        }
    }
    EXPECT_NO_THROW(Model("shop", "i", "p", "", flag, nullptr, flag)) << "the indicator icon and its changes may lack";
}

TEST_F(HUDButtonTest, TheIndicatorBeatsTheBadgeAndADisabledButtonShowsNeither)
{
    HUDButton& button = Make();
    // Both flags are on before Display, so the first refresh already has to choose between
    // indicator and badge.
    showIndicator->SetValue(true);
    showNew->SetValue(true);
    button.Display(MakeModel());
    button.SetEnable(true);
    EXPECT_EQ(TextOf(button, "Label"), "Shop");
    EXPECT_TRUE(Active(button, "Indicator"));
    EXPECT_TRUE(Active(button, "Indicator/Mark")) << "no indicator icon: the text mark";
    EXPECT_FALSE(Active(button, "Indicator/Icon"));
    EXPECT_FALSE(Active(button, "New"));
    // No new Display follows: the badge has to appear through the flag's change alone.
    showIndicator->SetValue(false);
    EXPECT_TRUE(Active(button, "New"));
    EXPECT_EQ(TextOf(button, "New/Text"), "New");

    // Turned on again first, so that the checks below show the disabled state hiding the indicator
    // and not the flag.
    showIndicator->SetValue(true);
    button.SetEnable(false);
    EXPECT_FALSE(Active(button, "Indicator"));
    EXPECT_FALSE(Active(button, "New"));
    EXPECT_FALSE(Active(button, "Icon"));
    EXPECT_TRUE(Active(button, "Locked"));
    // Disabling fades the label to an alpha of 70 out of 255, about 0.27; enabling brings it back
    // to 1.
    EXPECT_FLOAT_EQ(Part(button, "Label").GetComponent<Engine::Text>()->GetColor().a, 70.0f / 255.0f);
    EXPECT_FALSE(button.GetGameObject().GetComponent<Engine::Button>()->IsInteractable());
    button.SetEnable(true);
    EXPECT_FLOAT_EQ(Part(button, "Label").GetComponent<Engine::Text>()->GetColor().a, 1.0f);
    EXPECT_TRUE(Active(button, "Icon"));
    EXPECT_FALSE(Active(button, "Locked"));
}

TEST_F(HUDButtonTest, ChangedIndicatorNamesSwitchBetweenIconAndTextMark)
{
    HUDButton& button = Make();
    // The property starts with another name than the model's own indicator icon, so the check
    // below shows that the property's current value wins.
    auto change = std::make_shared<Engine::ReactiveProperty<std::string>>("second.icons.ui");
    showIndicator->SetValue(true);
    button.Display(MakeModel("first.icons.ui", change));
    button.SetEnable(true);
    Frames(2);
    EXPECT_TRUE(Active(button, "Indicator/Icon"));
    EXPECT_FALSE(Active(button, "Indicator/Mark"));
    EXPECT_EQ(Shown(*Part(button, "Indicator/Icon").GetComponent<Engine::Image>()), "second.icons.ui");
    // An empty name means no icon. The switch to the text mark is expected at once, with no frame
    // in between.
    change->SetValue("");
    EXPECT_FALSE(Active(button, "Indicator/Icon"));
    EXPECT_TRUE(Active(button, "Indicator/Mark"));
}

TEST_F(HUDButtonTest, TheFlagSetBeforeTheFirstRefreshWaitsForIt)
{
    HUDButton& button = Make();
    // There is no model yet, so the call may only store the flag. IsEnable reads it back, and the
    // refresh in Display applies it to the button and the icon.
    EXPECT_NO_THROW(button.SetEnable(true));
    EXPECT_TRUE(button.IsEnable());
    button.Display(MakeModel());
    EXPECT_TRUE(button.GetGameObject().GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_TRUE(Active(button, "Icon"));
}

TEST_F(HUDButtonTest, ThePressedIconShowsOnlyWhileInteractable)
{
    HUDButton& button = Make();
    button.Display(MakeModel());
    Frames(2);
    Engine::PointerEventData data;
    // SetEnable has not been called yet, so this press hits a disabled button and must leave the
    // normal icon in place.
    button.OnPointerDown(data);
    Frames(2);
    EXPECT_EQ(Icon(button), "first.icons.ui") << "disabled";
    button.SetEnable(true);
    // The press is repeated because the first one was ignored; enabling alone does not show the
    // pressed icon.
    button.OnPointerDown(data);
    Frames(2);
    EXPECT_EQ(Icon(button), "second.icons.ui");
    button.OnPointerUp(data);
    Frames(2);
    EXPECT_EQ(Icon(button), "first.icons.ui");
}

TEST_F(HUDButtonTest, AnAnimationAskedWhileInactivePlaysOnceAtTheNextEnable)
{
    HUDButton& button = Make();
    auto* animator = button.GetGameObject().AddComponent<Engine::Animator>();
    // "idle" is the default state, so finding "attention" current can only come from
    // PlayAnimation.
    animator->SetController(Engine::AnimatorController::Read(nlohmann::json::parse(R"({"layers": [{"default": "idle",
        "states": [{"name": "idle", "clip": {"length": 1}}, {"name": "attention", "clip": {"length": 0.2}}]}]})"),
                                                             "Hud/Probe", runtime->Animation()));
    button.Display(MakeModel());
    button.GetGameObject().SetActive(false);
    // Asked twice while the object is off: both calls must merge into one pending request, which
    // the next activation uses up.
    button.PlayAnimation();
    button.PlayAnimation();
    button.GetGameObject().SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attention"));
    // The animator forgets its state when disabled, so a second play would show at the next enable.
    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    Frame();
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("attention")) << "played once";
}

TEST_F(HUDButtonTest, ClicksRaiseClickedAndTheMiniMapButtonOnlyChangesInteractable)
{
    HUDButton& button = Make();
    button.Display(MakeModel());
    button.SetEnable(true);
    int clicks = 0;
    auto watch = button.Clicked().Subscribe([&clicks](HUDButton&, const HUDButton::ClickedEventArgs&) { ++clicks; });
    // Invoked on the engine button directly, so the path from its OnClick to the HUD button's
    // Clicked is what gets tested.
    button.GetGameObject().GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);

    auto& map = *Build(R"({"name": "Map", "components": [{"type": "RectTransform"}, {"type": "Button"},
        {"type": "MiniMapButton", "settings": {"button": {"ref": ".", "component": "Button"}}}]})")
                     .GetComponent<MiniMapButton>();
    map.Display(MiniMapButton::Model{});
    int mapClicks = 0;
    auto mapWatch =
        map.Clicked().Subscribe([&mapClicks](MiniMapButton&, const MiniMapButton::ClickedEventArgs&) { ++mapClicks; });
    // Here disabling only clears the interactable flag. Invoke does not go through pointer
    // handling, so the click below still arrives and the count becomes 1.
    map.SetEnable(false);
    EXPECT_FALSE(map.button->IsInteractable());
    map.button->OnClick().Invoke();
    EXPECT_EQ(mapClicks, 1);
}

TEST_F(HUDButtonTest, ATemplateLackingAReferenceFailsNamingItsPlace)
{
    std::string broken = buttonJson;
    // The searched text must match the template character for character. If it is not found, find
    // returns npos and replace throws outside the try block, which fails the test. The trailing
    // comma goes too, so the JSON stays valid and only the reference is lacking.
    broken.replace(broken.find(R"("disableIcon": {"ref": "Locked"},)"),
                   std::string(R"("disableIcon": {"ref": "Locked"},)").size(), "");
    try {
        Build(broken);
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("disableIcon"));
    }
}

} // namespace
} // namespace TestSupport
