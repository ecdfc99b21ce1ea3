/*
 * Turns the engine's pointer callbacks into events that other code can subscribe to. The engine
 * calls an On... handler, which raises the matching event with the same event data, and listeners
 * reach that event through its accessor. The surface keeps no press or drag state of its own, so a
 * listener that needs a whole gesture has to combine the events itself.
 */
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"

namespace Game::Camera {

// A surface that catches presses and drags (its object needs a collider or a graphic to be hit) and tells
// whoever listens, with the pointer's screen position in pixels.
class TapSurface : public Engine::Component,
                   public Engine::IPointerDown,
                   public Engine::IPointerUp,
                   public Engine::IPointerClick,
                   public Engine::IBeginDrag,
                   public Engine::IDrag,
                   public Engine::IEndDrag {
public:
    using PointerEvent = Engine::Event<const Engine::PointerEventData&>;

    // Returned by reference, so subscribers attach to this surface's own event, and a subscription
    // ought not to be used past the surface's life.
    PointerEvent& PointerDown() { return pointerDown; }
    PointerEvent& PointerUp() { return pointerUp; }
    PointerEvent& PointerClick() { return pointerClick; }
    PointerEvent& BeginDrag() { return beginDrag; }
    PointerEvent& Drag() { return drag; }
    PointerEvent& EndDrag() { return endDrag; }

    void OnPointerDown(Engine::PointerEventData& data) override { pointerDown.Raise(data); }
    void OnPointerUp(Engine::PointerEventData& data) override { pointerUp.Raise(data); }
    void OnPointerClick(Engine::PointerEventData& data) override { pointerClick.Raise(data); }
    void OnBeginDrag(Engine::PointerEventData& data) override { beginDrag.Raise(data); }
    void OnDrag(Engine::PointerEventData& data) override { drag.Raise(data); }
    void OnEndDrag(Engine::PointerEventData& data) override { endDrag.Raise(data); }

protected:
    // Gives the target a surface of its own with separate events; whoever listened here must
    // subscribe again there.
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    PointerEvent pointerDown;
    PointerEvent pointerUp;
    PointerEvent pointerClick;
    PointerEvent beginDrag;
    PointerEvent drag;
    PointerEvent endDrag;
};

} // namespace Game::Camera
