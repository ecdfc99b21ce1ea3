/*
 * Builds the object tree of the quest item dialog and hands back its component, still hidden.
 * Build makes each child in turn, notes the ones the dialog must reach later in a local Parts, and
 * moves that into the QuestItemDialog it adds to the root; the singleton holder goes on last.
 * Centred, Text and Ring are shorthands over the UiBuild calls.
 */
#include "Game/UI/Dialogs/Progression/QuestItemDialogBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialog.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs::QuestItemDialogBuild {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// Anchors and pivot are all one half, so x and y are the offset of the child's middle from the
// parent's middle.
Place Centred(float x, float y, float width, float height)
{
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               const char* color = "#FFFFFF")
{
    return UiBuild::Label(Child(parent, name, place), size, color);
}

// A ring drawn as four short bars around a centre, so that its turning shows.
Engine::Transform& Ring(Engine::GameObject& parent, const char* name, float radius, const char* color)
{
    Engine::GameObject& ring = Child(parent, name, Centred(0, 120, 2 * radius, 2 * radius));
    for (int i = 0; i < 4; ++i) {
        // For i = 0 to 3 the bars sit at (radius, 0), (0, radius), (-radius, 0) and (0, -radius).
        // Odd ones are 90 wide and 18 high, even ones the reverse, so each lies across its spoke:
        // with radius 230, bar 0 is an 18 by 90 strip at (230, 0).
        const float x = i == 0 ? radius : i == 2 ? -radius : 0.0f;
        const float y = i == 1 ? radius : i == 3 ? -radius : 0.0f;
        Fill(Child(ring, "Bar" + std::to_string(i), Centred(x, y, i % 2 ? 90.0f : 18.0f, i % 2 ? 18.0f : 90.0f)),
             color);
    }
    return ring.GetTransform();
}

} // namespace

QuestItemDialog& Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "QuestItemDialog");
    root.SetActive(false);
    Fill(root, "#000000C8", true);
    QuestItemDialog::Parts parts;
    Engine::GameObject& bg = Child(root, "Bg", Centred(0, 120, 1080, 700));
    bg.AddComponent<Engine::RectMask>();
    parts.bgContainer = Engine::Ref<Engine::GameObject>(&bg);
    Engine::GameObject& digits = Child(bg, "Digits", Centred(0, 0, 1080, 120));
    Engine::Ref<Engine::Text> strip = UiBuild::Label(digits, 90, "#FFFFFF22");
    strip->SetWordWrapping(false);
    strip->SetTextFixed("0110 1001 0111 0010");
    parts.bgDigitsImage = Engine::Ref<Engine::RectTransform>(digits.GetComponent<Engine::RectTransform>());
    parts.circle1 = Engine::Ref<Engine::Transform>(&Ring(root, "Circle1", 230, "#FFD54F66"));
    parts.circle2 = Engine::Ref<Engine::Transform>(&Ring(root, "Circle2", 170, "#4FC3F766"));
    parts.titleText = Text(root, "Title", Centred(0, 560, 900, 90), 56, "#FFE082");
    Engine::GameObject& icon = Child(root, "ItemIcon", Centred(0, 120, 220, 220));
    parts.itemIcon = Engine::Ref<Engine::Image>(&Fill(icon, "#8D6E63"));
    // The icon is 220 wide around (0, 120), so its corner is at (110, 10) and the counter, centred
    // on (110, 20), overlaps it there. Moving the icon means moving the counter and both rings
    // too.
    Engine::GameObject& counter = Child(root, "Counter", Centred(110, 20, 90, 70));
    Fill(counter, "#E53935");
    parts.counterContainer = Engine::Ref<Engine::GameObject>(&counter);
    parts.counterItemText = Text(counter, "Text", UiBuild::stretch, 40);
    parts.itemNameText = Text(root, "ItemName", Centred(0, -180, 900, 80), 44);
    Engine::GameObject& close = Child(root, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 260}, {420, 120}});
    Engine::Image& face = Fill(close, "#43A047", true);
    auto* button = close.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    parts.closeButton = Engine::Ref<Engine::Button>(button);
    parts.closeButtonText = UiBuild::Label(Child(close, "Text"), 40, "#FFFFFF");

    auto* dialog = root.AddComponent<QuestItemDialog>();
    // The move empties the local, so a new part has to be filled in above this line.
    dialog->GetParts() = std::move(parts);
    root.AddComponent<QuestItemDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs::QuestItemDialogBuild
