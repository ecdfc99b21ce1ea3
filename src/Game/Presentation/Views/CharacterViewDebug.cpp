/*
 * Copies a view marker to another object by adding a fresh component there and carrying over both
 * fields.
 */
#include "Game/Presentation/Views/CharacterViewDebug.h"

#include "Engine/Objects/GameObject.h"

namespace Game::Presentation::Views {

Engine::Component* CharacterViewDebug::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterViewDebug>();
    copy->ID = ID;
    copy->Kind = Kind;
    return copy;
}

} // namespace Game::Presentation::Views
