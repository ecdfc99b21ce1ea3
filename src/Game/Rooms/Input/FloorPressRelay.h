#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class GameObject;
}

namespace Game::Camera {
class TapSurface;
}

namespace Game::Rooms {

// A room's own floor lies on the floor layer above the room map's floor, so the pointer lands on it first: the
// presses and drags that land there go on to the room map's floor surface, as if they had landed on it.
class FloorPressRelay final : public Engine::Component,
                              public Engine::IPointerDown,
                              public Engine::IPointerUp,
                              public Engine::IPointerClick,
                              public Engine::IBeginDrag,
                              public Engine::IDrag,
                              public Engine::IEndDrag {
public:
    Engine::Ref<Camera::TapSurface> target;

    // Every object of the tree on the floor layer that has a collider and takes no presses itself passes them on
    // to `floor`.
    static void RelayFloors(Engine::GameObject& root, Camera::TapSurface& floor);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Rooms
