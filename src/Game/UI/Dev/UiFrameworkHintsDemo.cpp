/*
 * Builds a small screen of hint icons and a long-tap button, then leaves it to run on event
 * listeners alone. A static table describes the icons; the builder, a friend of the component,
 * turns each entry into a button and stores its target and subscription in the demo. A tap passes
 * the entry's kind, target and placement to the scene's shared hints container, which Build
 * creates when none is registered. The long tap's three events only repaint one image.
 */
#include "Game/UI/Dev/UiFrameworkHintsDemo.h"

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Gestures/LongTap.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dev {

namespace {

const Engine::Color idleColor(0.36f, 0.40f, 0.45f, 1.0f);
const Engine::Color startedColor(1.0f, 0.70f, 0.16f, 1.0f);
const Engine::Color completedColor(0.30f, 0.69f, 0.31f, 1.0f);

// Where an icon sits and which way its hint goes: towards the nearest edge, so the hint is mirrored inside.
struct IconPlace {
    // The strings are pointers to literals, so the copy of an entry that each tap listener holds
    // stays valid for the whole run.
    const char* name;
    const char* kind;
    const char* color;
    UiBuild::Place place;
    float widthFactor;
    float heightFactor;
    bool flipX;
    bool flipY;
};

// Offsets run from the anchored edge to the icon's centre: the left icon, 110 in and 120 wide,
// spans 50 to 170 units from the left edge.
const IconPlace iconPlaces[] = {
    {"TopIcon",
     "rs_gold",
     "#FFC107",
     {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {380, -140}, {120, 120}},
     0,
     0.5f,
     false,
     false},
    {"BottomIcon",
     "rs_crystal",
     "#4FC3F7",
     {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 140}, {120, 120}},
     0,
     0.5f,
     false,
     true},
    {"LeftIcon",
     "rs_pet_fragment",
     "#BA68C8",
     {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {110, 300}, {120, 120}},
     0.5f,
     0.5f,
     true,
     false},
    {"RightIcon",
     "rs_booster_charge",
     "#81C784",
     {{1.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-110, 300}, {120, 120}},
     0.5f,
     0.5f,
     false,
     false},
};

} // namespace

class UiFrameworkHintsDemoBuilder {
public:
    static UiFrameworkHintsDemo& Build(Engine::GameObject& canvasRoot)
    {
        Engine::GameObject& root = UiBuild::Child(canvasRoot, "HintsDemo");
        auto& demo = *root.AddComponent<UiFrameworkHintsDemo>();
        for (const IconPlace& icon : iconPlaces) AddIcon(demo, root, icon);
        AddLongTapButton(demo, root);
        // Built last, so the popups draw above the icons they explain.
        if (!MainUISingleton::GetItemHintsContainer()) BuildItemHints(root);
        return demo;
    }

private:
    static void AddIcon(UiFrameworkHintsDemo& demo, Engine::GameObject& root, const IconPlace& icon)
    {
        Engine::GameObject& object = UiBuild::Child(root, icon.name, icon.place);
        Engine::Image& face = UiBuild::Fill(object, icon.color, true);
        auto* button = object.AddComponent<Engine::Button>();
        button->SetTargetGraphic(&face);
        auto* rect = object.GetComponent<Engine::RectTransform>();
        demo.icons.push_back({rect, icon.kind});
        const Engine::Ref<Engine::RectTransform> target(rect);
        // The entry and the Ref are captured by value, because the listener runs long after
        // AddIcon has returned.
        demo.subscriptions.push_back(button->AddListener([target, icon] {
            MainUISingleton::TryShowItemHint(icon.kind, target, icon.widthFactor, icon.heightFactor, icon.flipX,
                                             icon.flipY);
        }));
    }

    static void AddLongTapButton(UiFrameworkHintsDemo& demo, Engine::GameObject& root)
    {
        Engine::GameObject& object =
            UiBuild::Child(root, "LongTapButton", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 760}, {420, 120}});
        Engine::Image& face = UiBuild::Fill(object, "#5C6673", true);
        // The hex fill rounds to 0.36, 0.40, 0.45, so this changes nothing visible; it gives the
        // face the exact value that a failed hold restores.
        face.SetColor(idleColor);
        UiBuild::Label(UiBuild::Child(object, "Text"), 40, "#FFFFFF")->SetText("Hold");
        auto* tap = object.AddComponent<LongTap>();
        demo.longTap = tap;
        demo.longTapFace = &face;
        const Engine::Ref<Engine::Image> image(&face);
        // Three handlers share this painter; the Ref is checked at each event, so one that comes
        // after the image is gone paints nothing.
        const auto paint = [image](Engine::Color color) {
            if (auto* alive = image.Get()) alive->SetColor(color);
        };
        demo.subscriptions.push_back(tap->Started().Subscribe([paint](LongTap&) { paint(startedColor); }));
        // Nothing here resets the colour after a completed hold: green stays until the next
        // Started or Failed event.
        demo.subscriptions.push_back(tap->Completed().Subscribe([paint](LongTap&) { paint(completedColor); }));
        demo.subscriptions.push_back(
            tap->Failed().Subscribe([paint](LongTap&, const LongTap::FailedEventArgs&) { paint(idleColor); }));
    }
};

UiFrameworkHintsDemo& UiFrameworkHintsDemo::Build(Engine::GameObject& canvasRoot)
{
    return UiFrameworkHintsDemoBuilder::Build(canvasRoot);
}

Engine::Component* UiFrameworkHintsDemo::CopyTo(Engine::GameObject& target) const
{
    // The icons' listeners belong to the built demo; a copy is a plain marker.
    return target.AddComponent<UiFrameworkHintsDemo>();
}

} // namespace Game::Dev
