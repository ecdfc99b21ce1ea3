/*
 * Finds or adds the relay on an object, and gives a copied object a new relay without passing
 * either callback on.
 */
#include "Game/UI/Elements/Cards/PointerRelay.h"

#include "Engine/Objects/GameObject.h"

namespace Game::Elements {

PointerRelay& PointerRelay::On(Engine::GameObject& object)
{
    auto* relay = object.GetComponent<PointerRelay>();
    return relay ? *relay : *object.AddComponent<PointerRelay>();
}

Engine::Component* PointerRelay::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<PointerRelay>();
}

} // namespace Game::Elements
