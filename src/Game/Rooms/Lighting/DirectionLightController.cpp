/*
 * Passes on/off to the light object it refers to, and carries that reference through cloning.
 */
#include "Game/Rooms/Lighting/DirectionLightController.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::Rooms {

void DirectionLightController::SetActive(bool isActive)
{
    if (directionLight) directionLight->SetActive(isActive);
}

Engine::Component* DirectionLightController::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DirectionLightController>();
    copy->directionLight = directionLight;
    return copy;
}

// `CopyTo` hands over the source's reference unchanged; passing it through the clone map lets a
// light cloned along replace it.
void DirectionLightController::RemapReferences(const Engine::CloneMap& map)
{
    directionLight = map.Remap(directionLight);
}

} // namespace Game::Rooms
