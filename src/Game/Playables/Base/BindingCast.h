#pragma once

#include <type_traits>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Playables/Base/PlayableTypes.h"

namespace Game::Playables {

// What a director's binding of a track gives a kind bound to T: the object itself when it is one, the T of an
// object (or of a component's object) bound in its place, else null. Tracks bound to nothing get null always.
template <class T>
T* BindingCast(Engine::Object* bound)
{
    if constexpr (std::is_same_v<T, NullTrackBinding>) {
        (void)bound;
        return nullptr;
    } else {
        if (!bound || bound->IsDestroyed()) return nullptr;
        if (T* exact = dynamic_cast<T*>(bound)) return exact;
        Engine::GameObject* object = dynamic_cast<Engine::GameObject*>(bound);
        if (!object)
            if (auto* component = dynamic_cast<Engine::Component*>(bound)) object = &component->GetGameObject();
        if (!object) return nullptr;
        if constexpr (std::is_same_v<T, Engine::Transform>)
            return &object->GetTransform();
        else
            return object->GetComponent<T>();
    }
}

} // namespace Game::Playables
