#include "Game/Rooms/Touch/DoorArrow.h"

#include "Engine/Objects/GameObject.h"

namespace Game::Rooms {

Engine::Component* DoorArrow::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<DoorArrow>();
}

} // namespace Game::Rooms
