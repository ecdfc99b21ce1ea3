#pragma once

#include <string_view>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Text.h"

// What the widgets do to the optional parts a template gives them: a part left out is skipped.
namespace Game::Widgets::ViewParts {

inline void SetText(const Engine::Ref<Engine::Text>& label, std::string_view value, bool firstUpper = false)
{
    if (Engine::Text* text = label.Get()) text->SetTextFixed(value, firstUpper);
}
inline void SetActive(const Engine::Ref<Engine::GameObject>& part, bool active)
{
    if (Engine::GameObject* object = part.Get()) object->SetActive(active);
}
inline void SetActive(const Engine::Ref<Engine::Transform>& part, bool active)
{
    if (Engine::Transform* transform = part.Get()) transform->GetGameObject().SetActive(active);
}

} // namespace Game::Widgets::ViewParts
