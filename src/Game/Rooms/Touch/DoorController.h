#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Common/Direction.h"
#include "Game/Rooms/Touch/DoorTouchEvent.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Rooms {

class DoorArrow;

// A door of a room: a click on its collider reports the door's side and the point in front of it. The side is
// South until the location that holds the door builds its map of doors.
class DoorController : public Engine::Component, public Engine::IPointerClick {
public:
    Engine::Event<const DoorTouchEvent&>& OnTouchDoor() { return touchDoorEvent; }
    // The arrow on the door's object or below it; a door without one is broken content (InvalidOperationException).
    DoorArrow& Arrow();
    // The same, null when there is none.
    DoorArrow* FindArrow();
    // Null when the door's object has none.
    Engine::BoxCollider* Collider();
    // One unit outside the collider's world bounds on the room's side of the door, at height 0.
    Engine::Vector3 GetDoorPos();

    Game::Direction DoorDirection() const { return doorDirection; }
    void SetDoorDirection(Game::Direction value) { doorDirection = value; }

    void TouchDoor(Game::Direction direction);
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Game::Direction doorDirection = Game::Direction::South;
    Engine::Event<const DoorTouchEvent&> touchDoorEvent;
    Engine::Ref<Engine::BoxCollider> doorCollider;
    Engine::Ref<DoorArrow> arrow;
    bool started = false;
};

} // namespace Game::Rooms
