/*
 * Builds the lesson overlay as a tree of objects and stores each finished part in the public
 * references of the panel and its blackout target. The root is switched off first, and the parts
 * that appear only on demand are switched off one by one, so activating the root alone does not
 * show them.
 */
#include "Game/UI/Tutorial/TutorialPanelBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Tutorial/TutorialPanel.h"

namespace Game::Tutorial {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// The last two digits are the alpha: B4 is 180 of 255, about 71 percent black.
constexpr const char* Dark = "#000000B4";
// Blocks touches without showing: the screen stays as it is.
constexpr const char* Clear = "#00000001";

// The result is dereferenced unchecked, so the object must already carry a RectTransform.
Engine::RectTransform& Rect(Engine::GameObject& object)
{
    return *object.GetComponent<Engine::RectTransform>();
}

} // namespace

TutorialPanel& TutorialPanelBuild::Create(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "TutorialPanel");
    // Switched off before the components are added, so the panel is not live while its references
    // are still unset.
    root.SetActive(false);
    root.AddComponent<TutorialPanelSingleton>();
    auto* panel = root.AddComponent<TutorialPanel>();

    Engine::GameObject& all = Child(root, "AllBlock");
    Fill(all, Clear, true);
    panel->AllBlock = &all;
    // Anchored along the bottom edge with its pivot there: full width, 240 units high.
    Engine::GameObject& hud =
        Child(root, "HudBlock", Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, 240.0f}});
    Fill(hud, Clear, true);
    panel->HudBlock = &hud;

    Engine::GameObject& blackout = Child(root, "Blackout");
    auto* target = blackout.AddComponent<TutorialBlackoutTarget>();
    Engine::GameObject& center = Child(blackout, "Center");
    target->center = &Rect(center);
    // Each side hugs its own edge with no thickness, so the four cover nothing until they are
    // sized round the hole.
    Engine::GameObject& left = Child(blackout, "Left", Place{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {}});
    Engine::GameObject& right = Child(blackout, "Right", Place{{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {}, {}});
    Engine::GameObject& bottom = Child(blackout, "Bottom", Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {}, {}});
    Engine::GameObject& top = Child(blackout, "Top", Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {}});
    for (Engine::GameObject* side : {&left, &right, &bottom, &top}) Fill(*side, Dark, true);
    target->left = &Rect(left);
    target->right = &Rect(right);
    target->bottom = &Rect(bottom);
    target->top = &Rect(top);
    // A child of the centre, standing on the middle of its top edge, so it moves with the hole.
    Engine::GameObject& arrow =
        Child(center, "Arrow", Place{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {}, {60.0f, 60.0f}});
    Fill(arrow, "#FFD54F");
    target->arrow = &arrow;
    blackout.SetActive(false);
    panel->blackoutTarget = target;

    // The width is relative to the stretched anchors: -80 leaves 40 units free on each side, so a
    // parent 1080 wide gives a box of 1000.
    Engine::GameObject& box =
        Child(root, "MessageBox", Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {-80.0f, 200.0f}});
    Fill(box, "#1E2A36E6");
    panel->textTransform = &Rect(box);
    panel->message = UiBuild::Label(Child(box, "Text"), 40, "#FFFFFF");
    box.SetActive(false);

    Engine::GameObject& arrowAnimation =
        Child(root, "ArrowAnimation", Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {90.0f, 90.0f}});
    Fill(arrowAnimation, "#FFD54F");
    arrowAnimation.SetActive(false);
    panel->arrowAnimation = &arrowAnimation;

    Engine::GameObject& screenButton = Child(root, "AllScreenButton");
    Engine::Image& face = Fill(screenButton, Clear, true);
    auto* button = screenButton.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    screenButton.SetActive(false);
    panel->allScreenButton = button;
    return *panel;
}

} // namespace Game::Tutorial
