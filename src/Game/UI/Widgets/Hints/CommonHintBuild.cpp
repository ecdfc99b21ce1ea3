/*
 * Builds a plain hint from code and finds the shared one in the scenes. Build sets neither an
 * animator nor cameras, so unless they are added later the hint opens and closes without clips and
 * locates the tapped object through its canvas.
 */
#include "Game/UI/Widgets/Hints/CommonHintBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"

namespace Game::Widgets::CommonHintBuild {

namespace {

using Horizontal = Engine::HorizontalTextAlignment;

// Places a child by its top centre, top units below the parent's top edge. A top of 100 with a
// height of 120 covers 100 to 220, which leaves 20 units under a name at 30 with height 50.
UiBuild::Place FromTop(float top, float width, float height)
{
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {width, height}};
}

} // namespace

CommonHint& Build(Engine::GameObject& parent)
{
    Engine::GameObject& object = UiBuild::Child(parent, "Hint");
    // Switched off before the component is added, so that Awake waits for the activation at the
    // end and finds the close buttons already set.
    object.SetActive(false);
    Engine::GameObject& box = UiBuild::Child(object, "Box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {700, 320}});
    UiBuild::Fill(box, "#101418", true);
    auto& hint = *object.AddComponent<CommonHint>();
    Engine::GameObject& item = UiBuild::Child(box, "Default");
    hint.defaultContent = Engine::Ref<Engine::GameObject>(&item);
    hint.nameText_Default =
        UiBuild::Label(UiBuild::Child(item, "Name", FromTop(30, 640, 50)), 40, "#FFFFFF", Horizontal::Center);
    hint.descriptionText_Default =
        UiBuild::Label(UiBuild::Child(item, "Description", FromTop(100, 640, 120)), 30, "#9AA5B1", Horizontal::Center);
    hint.descriptionText_Default->SetWordWrapping(true);
    hint.fighterContent = Engine::Ref<Engine::GameObject>(&UiBuild::Child(box, "Fighter"));
    Engine::GameObject& close = UiBuild::Child(box, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {200, 60}});
    Engine::Image& face = UiBuild::Fill(close, "#4FA3E0", true);
    auto* button = close.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    UiBuild::Label(UiBuild::Child(close, "Text"), 30, "#FFFFFF", Horizontal::Center)->SetText("OK");
    hint.defaultCloseButton = Engine::Ref<Engine::Button>(button);
    hint.fighterCloseButton = hint.defaultCloseButton;
    // Once active, so that the hint wires its buttons before its first use.
    object.SetActive(true);
    object.SetActive(false);
    return hint;
}

CommonHint* Shared()
{
    // The scene search, which also covers disabled objects, runs only when the singleton has no
    // component yet.
    if (!CommonHintSingleton::HasComponent() &&
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<CommonHintSingleton>().empty())
        return nullptr;
    return &CommonHintSingleton::Component();
}

} // namespace Game::Widgets::CommonHintBuild
