/*
 * Builds plain UI objects from code: a root canvas, an event system, and children that carry an
 * image or a label. A caller makes the root first, hangs children under it with Child, then puts
 * graphics on them with Fill or Label. Child hands its layout to PlaceAt, which can also move an
 * object later.
 */
#include "Game/UI/Framework/Root/UiBuild.h"

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"

namespace Game::UiBuild {

Engine::GameObject& RootCanvas(Engine::Scene& scene, std::string name)
{
    Engine::GameObject& root = *scene.CreateGameObject(std::move(name));
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::CanvasRaycaster>();
    return root;
}

Engine::GameObject& EventSystem(Engine::Scene& scene)
{
    Engine::GameObject& events = *scene.CreateGameObject("EventSystem");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<Engine::InputModule>();
    return events;
}

Engine::GameObject& Child(Engine::GameObject& parent, std::string name, const Place& place)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent.GetTransform());
    // PlaceAt looks the RectTransform up on the object, so it has to be added first.
    child->AddComponent<Engine::RectTransform>();
    PlaceAt(*child, place);
    return *child;
}

void PlaceAt(Engine::GameObject& object, const Place& place)
{
    auto* rect = object.GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    rect->SetPivot(place.pivot);
    // The size is relative to the span of the anchors: `stretch`, with anchors 0 to 1 and size 0,
    // fills the parent, while a default Place, with both anchors at 0.5, gives a centred box of
    // 100 by 100.
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
}

Engine::Image& Fill(Engine::GameObject& object, const char* color, bool takesTaps)
{
    auto* image = object.AddComponent<Engine::Image>();
    // The result is dereferenced directly, so `color` must be a string that FromHex can parse.
    image->SetColor(*Engine::Color::FromHex(color));
    image->SetRaycastTarget(takesTaps);
    return *image;
}

Engine::Ref<Engine::Text> Label(Engine::GameObject& object, float size, const char* color,
                                Engine::HorizontalTextAlignment horizontal, Engine::VerticalTextAlignment vertical)
{
    auto* label = object.AddComponent<Engine::Text>();
    label->SetFontSize(size);
    label->SetColor(*Engine::Color::FromHex(color));
    label->SetHorizontalAlignment(horizontal);
    label->SetVerticalAlignment(vertical);
    // A label takes no taps, so one lying over a button leaves the tap to the graphic beneath.
    label->SetRaycastTarget(false);
    return Engine::Ref<Engine::Text>(label);
}

} // namespace Game::UiBuild
