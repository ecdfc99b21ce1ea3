#pragma once

#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Destruction of any engine object: at the end of the frame in play mode, at once outside it.
class ObjectExtension {
public:
    static void DestroyObject(const Engine::Ref<Engine::Object>& obj) { Engine::Object::Destroy(obj); }

    // The handle was given an object that no longer exists; false for a live object and for no object.
    template <class T>
    static bool IsDestroyed(const Engine::Ref<T>& obj)
    {
        return obj.IsAssigned() && !obj;
    }
};

} // namespace Game
