#pragma once

#include <string>

#include <fmt/format.h>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Extensions/ObjectExtension.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Utils/TypeName.h"

namespace Game {

class ComponentExtension {
public:
    // Destroys the component's whole scene object (deferred in play mode, at once outside it).
    template <class T>
    static void DestroySceneObject(const Engine::Ref<T>& component)
    {
        if (T* alive = component.Get()) Engine::Object::Destroy(&alive->GetGameObject());
    }
    // The name the timeline code knows it by.
    template <class T>
    static void DestroyGameObject(const Engine::Ref<T>& component)
    {
        DestroySceneObject(component);
    }

    template <class T>
    static bool IsDestroyed(const Engine::Ref<T>& component)
    {
        return ObjectExtension::IsDestroyed(component);
    }

    // The hierarchy text of the component's object, object first, for logs. A destroyed component is named
    // by the type the caller holds it as: its own type may be gone with it.
    template <class T>
    static std::string GetHierarchyString(const Engine::Ref<T>& component)
    {
        if (const T* alive = component.Get())
            return TransformExtension::GetHierarchyString(alive->GetTransform(), true);
        if (!component.IsAssigned()) return "Fail, component is null";
        return fmt::format("Fail, component is destroyed (type='{0}')", TypeName<T>());
    }
    template <class T>
    static std::string GetHierarchyString(T* component)
    {
        return GetHierarchyString(Engine::Ref<T>(component));
    }
};

} // namespace Game
