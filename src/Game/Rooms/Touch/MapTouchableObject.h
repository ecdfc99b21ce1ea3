#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Common/Hexes/Position.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Rooms {

// Something of a room the player can touch: a click on its collider reports the hex from which it is reached
// (its hot point). Clicks count once the object has started.
class MapTouchableObject : public Engine::Component, public Engine::IPointerClick {
public:
    Engine::Event<Position>& OnTouch() { return touchEvent; }
    Position HotPoint() const { return hotPoint; }
    void SetHotPoint(Position value) { hotPoint = value; }
    // Null when the object has none.
    Engine::BoxCollider* Collider();

    void TouchObject();
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void CopyTouchableTo(MapTouchableObject& copy) const { copy.hotPoint = hotPoint; }

private:
    Engine::Event<Position> touchEvent;
    Engine::Ref<Engine::BoxCollider> touchCollider;
    Position hotPoint;
    bool started = false;
};

// The car by which the player leaves a location; the tutorial highlights it with its selection effect.
class CarController final : public MapTouchableObject {
public:
    Engine::Event<Position>& OnTouchCar() { return touchCarEvent; }
    void TouchCar(Position hex) { touchCarEvent.Raise(hex); }
    // Nothing happens without a selection effect.
    void SetSelection(bool isSelect);

    Engine::Ref<Engine::GameObject> selectionEffect;

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Event<Position> touchCarEvent;
    Engine::Subscription ownTouch;
};

} // namespace Game::Rooms
