#pragma once

#include <functional>

#include "Engine/Objects/Component.h"
#include "Engine/UI/EventHandlers.h"

namespace Game::Elements {

// Hands a control's presses and releases to whoever owns the control (a tile, a menu). The owner sets it up at its
// initialization; a copy starts empty, for the copied owner sets up its own.
class PointerRelay final : public Engine::Component, public Engine::IPointerDown, public Engine::IPointerUp {
public:
    std::function<void()> down;
    std::function<void()> up;

    // The relay on `object`, made when there is none.
    static PointerRelay& On(Engine::GameObject& object);

    void OnPointerDown(Engine::PointerEventData& data) override
    {
        (void)data;
        if (down) down();
    }
    void OnPointerUp(Engine::PointerEventData& data) override
    {
        (void)data;
        if (up) up();
    }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Elements
