/*
 * Each copy method adds a new component of its own type to the target object and returns it,
 * passing on no listeners or other state from the source.
 */
#include "Game/Camera/Rig/TapSurface.h"

#include "Game/Camera/Rig/FloorLayer.h"

#include "Engine/Objects/GameObject.h"

namespace Game::Camera {

Engine::Component* TapSurface::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<TapSurface>();
}

Engine::Component* FloorLayer::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<FloorLayer>();
}

Engine::Component* FloorLayerSingleton::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<FloorLayerSingleton>();
}

} // namespace Game::Camera
