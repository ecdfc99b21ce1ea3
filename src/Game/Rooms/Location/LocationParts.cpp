/*
 * Switches a side's object on or off by its visible flag and clones doors and walls, both sharing
 * the copying of that flag.
 */
#include "Game/Rooms/Location/LocationParts.h"

#include "Game/Rooms/Touch/DoorController.h"

namespace Game::Rooms::LocationConstructor {

void Part::Refresh()
{
    GetGameObject().SetActive(visible);
}

Game::Rooms::DoorController* Door::DoorController()
{
    // A missing controller is not remembered: the lookup is repeated on each call until one is
    // found.
    if (!doorController)
        doorController = Engine::Ref<Game::Rooms::DoorController>(GetComponent<Game::Rooms::DoorController>());
    return doorController.Get();
}

Engine::Component* Door::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Door>();
    CopyPartTo(*copy);
    return copy;
}

Engine::Component* Wall::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Wall>();
    CopyPartTo(*copy);
    return copy;
}

} // namespace Game::Rooms::LocationConstructor
