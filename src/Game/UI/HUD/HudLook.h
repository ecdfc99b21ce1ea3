#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Game::HUD::HudLook {

// The alpha of a locked caption, icon or button.
inline constexpr float DisabledAlpha = 70.0f / 255.0f;

// Shows or hides the object of a part the template may have left out.
template <class T>
void Show(const Engine::Ref<T>& part, bool visible)
{
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(visible);
}

inline void Show(const Engine::Ref<Engine::GameObject>& part, bool visible)
{
    if (Engine::GameObject* alive = part.Get()) alive->SetActive(visible);
}

template <class T>
bool IsActive(const Engine::Ref<T>& part)
{
    const T* alive = part.Get();
    return alive && alive->GetGameObject().ActiveSelf();
}

// The graphic keeps its colour with another alpha.
inline void SetAlpha(Engine::Graphic& graphic, float alpha)
{
    Engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace Game::HUD::HudLook
