#include "Game/UI/Framework/Root/UiBuild.h"

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game::UiBuild {

Engine::GameObject& Child(Engine::GameObject& parent, std::string name, const Place& place)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent.GetTransform());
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
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
}

Engine::Image& Fill(Engine::GameObject& object, const char* color, bool takesTaps)
{
    auto* image = object.AddComponent<Engine::Image>();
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
    label->SetRaycastTarget(false);
    return Engine::Ref<Engine::Text>(label);
}

} // namespace Game::UiBuild
