/*
 * Builds the message box's object tree in a scene, wires it up and leaves it inactive. Build makes
 * the root and panel, gets both looks from LookElements, which in turn uses Button, and gathers
 * pointers to the pieces in a Parts value. That value is moved into the box component near the
 * end, so each part has to be filled in before Bind. The animator's clips reach the panel by its
 * object name, so the name in Build and the one in Clip must agree.
 */
#include "Game/UI/Framework/MessageBox/SimpleInfoWindowBuild.h"

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;
using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;

// Both anchors and the pivot are the centre, so x and y are offsets from the parent's centre: 290
// is high in a look, -270 near its foot.
Place At(float x, float y, float width, float height)
{
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

struct BuiltButton {
    Engine::Button* button = nullptr;
    Engine::Ref<Engine::Text> label;
};

// The button comes back inactive, at 320 by 120; a caller that wants it visible from the start
// must switch it on, as Build does for the close cross. With a null text the label gets no word
// here, so the returned label is the way to set one later.
BuiltButton Button(Engine::GameObject& parent, const char* name, const char* color, const char* text = nullptr)
{
    Engine::GameObject& object = Child(parent, name, At(0, 0, 320, 120));
    Engine::Image& face = Fill(object, color, true);
    BuiltButton built;
    built.button = object.AddComponent<Engine::Button>();
    built.button->SetTargetGraphic(&face);
    built.label = Label(Child(object, "Text"), 44, "#FFFFFF");
    // A second-style button carries its own word.
    if (text) built.label->SetText(text);
    object.SetActive(false);
    return built;
}

// One look's title, text and buttons; the filler sits under them.
CommonElements& LookElements(Engine::GameObject& content, float titleY, float messageY)
{
    Engine::GameObject& filler = Child(content, "BgFiller", At(0, 0, 860, 720));
    Fill(filler, "#2A3A4A80");
    CommonElements::Parts parts;
    parts.bgFiller = &filler;
    parts.titleText = Label(Child(content, "Title", At(0, titleY, 780, 90)), 56, "#FFE082");
    parts.messageText = Label(Child(content, "Message", At(0, messageY, 780, 240)), 40, "#FFFFFF");
    // Two buttons and the gap take 2 * 320 + 40 = 680 of the row's 780 units. A third would need
    // 1040, so the row has space for two of the four buttons at a time.
    Engine::GameObject& buttons = Child(content, "Buttons", At(0, -270, 780, 130));
    auto* row = buttons.AddComponent<Engine::HorizontalLayout>();
    row->SetSpacing(40);
    row->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The buttons keep their own size.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    parts.buttonsContainer = &buttons;
    const BuiltButton yes = Button(buttons, "YesButton", "#3D8C5A");
    // Only the first-style labels are handed on in the parts, so the words of the second style
    // have to be given here.
    const BuiltButton yes2 = Button(buttons, "YesButton_Type2", "#C28A2E", "OK");
    const BuiltButton no = Button(buttons, "NoButton", "#8C3D3D");
    const BuiltButton no2 = Button(buttons, "NoButton_Type2", "#5A5F66", "X");
    parts.yesButton = yes.button;
    parts.yesButtonText = yes.label;
    parts.has_yesButton_Type2 = true;
    parts.yesButton_Type2 = yes2.button;
    parts.noButton = no.button;
    parts.noButtonText = no.label;
    parts.has_noButton_Type2 = true;
    parts.noButton_Type2 = no2.button;
    auto* elements = content.AddComponent<CommonElements>();
    elements->Bind(std::move(parts));
    return *elements;
}

// Every curve has the same two key times, so fade and zoom end together. Clip(0.2f, 0, 1, 0.85f,
// 1) takes alpha from 0 at time 0 to 1 at 0.2, and the panel's x and y scale from 0.85 to 1. The
// alpha curve relies on the CanvasGroup that Build adds to the root.
std::shared_ptr<Engine::AnimationClip> Clip(float length, float alphaFrom, float alphaTo, float scaleFrom,
                                            float scaleTo)
{
    // nlohmann::json reads a braced list as an object when each entry is a pair led by a string.
    // The key pairs are led by numbers, so they become an array of arrays instead.
    const auto curve = [&](const char* path, const char* property, float from, float to) {
        return nlohmann::json{
            {"path", path}, {"property", property}, {"keys", {{0, from}, {length, to}}}, {"tangents", "linear"}};
    };
    const nlohmann::json clip{
        {"length", length},
        {"curves",
         {curve("", "canvasGroup.alpha", alphaFrom, alphaTo), curve("Panel", "localScale.x", scaleFrom, scaleTo),
          curve("Panel", "localScale.y", scaleFrom, scaleTo)}}};
    return Engine::AnimationClip::Read(clip, "SimpleInfoWindow");
}

std::shared_ptr<Engine::AnimatorController> Controller()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorController::Layer& layer = controller->AddLayer("Base");
    // The first state is the default one: nothing on screen.
    controller->AddState(layer, "hidden", nullptr, false);
    auto& shown =
        controller->AddState(layer, std::string(SceneSimpleInfoWindow::show), Clip(0.2f, 0, 1, 0.85f, 1), false);
    shown.behaviours.emplace_back(SimpleInfoWindowSMB::Name);
    // Starts at alpha 1 and scale 1, where the "show" clip ends, so a box that is fully open
    // begins to close without a jump.
    auto& hidden =
        controller->AddState(layer, std::string(SceneSimpleInfoWindow::hide), Clip(0.15f, 1, 0, 1, 0.9f), false);
    hidden.behaviours.emplace_back(SimpleInfoWindowSMB::Name);
    // "hide" must end into something, or its end would never be reported.
    controller->SetNext(layer, SceneSimpleInfoWindow::hide, "hidden");
    return controller;
}

} // namespace

SceneSimpleInfoWindow& SimpleInfoWindowBuild::Build(Engine::Scene& scene)
{
    // Controller attaches this behaviour by name alone, so the name is registered before the
    // controller is made.
    SimpleInfoWindowSMB::Register(Engine::Runtime::Current());
    Engine::GameObject& root = *scene.CreateGameObject("SimpleInfoWindow");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    // The whole box stays on screen whatever the screen's shape (the wrong-orientation error shows on a wide one).
    root.AddComponent<Engine::CanvasScaler>()->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    root.AddComponent<Engine::CanvasRaycaster>();
    root.AddComponent<Engine::CanvasGroup>();
    // The dimmed screen takes every tap: nothing under the box is reachable while it shows.
    Fill(Child(root, "Dim"), "#000000B4", true);

    SceneSimpleInfoWindow::Parts parts;
    Engine::GameObject& panel = Child(root, "Panel", At(0, 0, 900, 760));
    Fill(panel, "#1B2530", true);

    Engine::GameObject& defaults = Child(panel, "DefaultContent");
    parts.defaultContent = &defaults;
    parts.defaultCommonElements = &LookElements(defaults, 290, -40);
    Engine::GameObject& icons = Child(defaults, "TypeIconContainer", At(0, 160, 140, 140));
    parts.typeIconContainer_Default = &icons;
    // Stand-ins until the resource icons are drawn: a coloured tile with the resource's letter.
    static const char* const iconNames[SceneSimpleInfoWindow::IconCount] = {
        "Credits",        "Crystals", "Team",   "AttackTeam", "DefenseTeam",
        "BoosterCharges", "Elixir",   "Energy", "PetFragment"};
    // The three lists run in step, and the index is also the slot in typeIcons_Default: index 3 is
    // AttackTeam, "A", #E57373. Reorder all three together. A list shorter than IconCount would
    // still compile, with null pointers at its end.
    static const char* const iconLetters[SceneSimpleInfoWindow::IconCount] = {"C", "K", "T", "A", "D",
                                                                              "B", "E", "N", "F"};
    static const char* const iconColors[SceneSimpleInfoWindow::IconCount] = {
        "#FFC107", "#40C4FF", "#81C784", "#E57373", "#64B5F6", "#BA68C8", "#F06292", "#FFF176", "#A1887F"};
    for (std::size_t i = 0; i < SceneSimpleInfoWindow::IconCount; ++i) {
        Engine::GameObject& icon = Child(icons, iconNames[i], At(0, 0, 120, 120));
        parts.typeIcons_Default[i] = &Fill(icon, iconColors[i]);
        Label(Child(icon, "Letter"), 72, "#1B2530")->SetText(iconLetters[i]);
        icon.SetActive(false);
    }
    Engine::GameObject& number = Child(icons, "NumberText", At(0, 0, 240, 120));
    parts.numberTypeText_Default = Label(number, 84, "#FFE082");
    number.SetActive(false);

    Engine::GameObject& congratulation = Child(panel, "CongratulationContent");
    parts.congratulationContent = &congratulation;
    // The message sits lower than in the default look to make room for the picture: its top is at
    // -100 + 120 = 20, just where the 200-unit picture centred on 120 begins.
    parts.congratulationCommonElements = &LookElements(congratulation, 300, -100);
    Engine::GameObject& picture = Child(congratulation, "Icon", At(0, 120, 200, 200));
    parts.icon_Congratulation = &Fill(picture, "#FFFFFF");
    congratulation.SetActive(false);

    const BuiltButton close = Button(panel, "CloseButton", "#37474F", "×");
    auto& closeRect = close.button->GetGameObject();
    // Replaces the centred place that Button gave. The cross is centred 10 units inside the
    // panel's top right corner, so its 96-unit square reaches 48 - 10 = 38 units past both edges.
    UiBuild::PlaceAt(closeRect, {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-10, -10}, {96, 96}});
    closeRect.SetActive(true);
    parts.closeButton = close.button;

    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetController(Controller());
    // Its state survives the box's deactivation from inside the end of "hide".
    animator->SetKeepStateOnDisable(true);
    parts.animator = animator;

    auto& box = *root.AddComponent<SceneSimpleInfoWindow>();
    box.Bind(std::move(parts));
    root.AddComponent<SimpleInfoWindowSingleton>();
    root.SetActive(false);
    // Looked up now, while the box is hidden: the first look-up switches the holder's object off and on again.
    SimpleInfoWindowSingleton::Component();
    return box;
}

} // namespace Game
