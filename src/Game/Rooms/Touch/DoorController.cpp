/*
 * Turns a click on a door into a touch event carrying a side and a point inside the room. The
 * collider and arrow are looked up on first use and cached. Clicks count only after Start, and a
 * missing collider throws before the event is raised.
 */
#include "Game/Rooms/Touch/DoorController.h"

#include <string>

#include "Engine/Physics/BoxCollider.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Rooms {

DoorArrow* DoorController::FindArrow()
{
    if (!arrow) arrow = Engine::Ref<DoorArrow>(GetComponentInChildren<DoorArrow>(true));
    return arrow.Get();
}

DoorArrow& DoorController::Arrow()
{
    if (!FindArrow())
        throw InvalidOperationException("Not found door for diretcion " +
                                        std::string(DirectionOperations::Name(doorDirection)));
    return *arrow;
}

Engine::BoxCollider* DoorController::Collider()
{
    if (!doorCollider) doorCollider = Engine::Ref<Engine::BoxCollider>(GetComponent<Engine::BoxCollider>());
    return doorCollider.Get();
}

Engine::Vector3 DoorController::GetDoorPos()
{
    Engine::BoxCollider* collider = Collider();
    if (!collider)
        throw InvalidOperationException("A door needs a collider to be walked through: " +
                                        std::string(GetGameObject().Name()));
    const Engine::Bounds bounds = collider->GetBounds();
    const Engine::Vector3 c = bounds.center;
    const Engine::Vector3 e = bounds.extents;
    // The room lies opposite the door's side, so the step goes inward: a North door centred at z
    // 10 with extent 0.5 gives 10 - 0.5 - 1 = 8.5.
    switch (doorDirection) {
    case Game::Direction::North:
        return {c.x, 0.0f, c.z - e.z - 1.0f};
    case Game::Direction::South:
        return {c.x, 0.0f, c.z + e.z + 1.0f};
    case Game::Direction::West:
        return {c.x + e.x + 1.0f, 0.0f, c.z};
    case Game::Direction::East:
        return {c.x - e.x - 1.0f, 0.0f, c.z};
    }
    return c;
}

void DoorController::TouchDoor(Game::Direction direction)
{
    touchDoorEvent.Raise(DoorTouchEvent(direction, GetDoorPos()));
}

void DoorController::OnPointerClick(Engine::PointerEventData&)
{
    if (started) TouchDoor(doorDirection);
}

void DoorController::Start()
{
    // Set before Arrow(), which throws when there is no arrow; the other order would leave such a
    // door deaf to clicks.
    started = true;
    // A door without its arrow is broken content: said at once, while the door goes on taking clicks.
    Arrow();
}

Engine::Component* DoorController::CopyTo(Engine::GameObject& target) const
{
    // Only the side is carried over; subscribers and cached references stay with the original.
    auto* copy = target.AddComponent<DoorController>();
    copy->doorDirection = doorDirection;
    return copy;
}

} // namespace Game::Rooms
