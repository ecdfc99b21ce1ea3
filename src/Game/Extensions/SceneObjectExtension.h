#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

class SceneObjectExtension {
public:
    // The former layer of each object, by object, to put them back later.
    using LayerMap = std::unordered_map<const Engine::GameObject*, int>;

    static void DestroySceneObject(const Engine::Ref<Engine::GameObject>& object) { Engine::Object::Destroy(object); }
    static bool IsDestroyed(const Engine::Ref<Engine::GameObject>& object);

    // The hierarchy text of the object's transform (object first unless `reverse` is false).
    static std::string GetHierarchyString(const Engine::Ref<Engine::GameObject>& object, bool reverse = true);

    template <class T>
    static T* GetOrAddComponent(Engine::GameObject& object)
    {
        if (T* found = object.GetComponent<T>()) return found;
        return object.AddComponent<T>();
    }

    // Puts the object and every object under it, inactive ones included, on `layer`. With a map, the
    // former layers are recorded in it first. An object already in the map, or a layer outside 0..31,
    // fails with std::invalid_argument before anything changes.
    static void SetLayerOnAll(Engine::GameObject& object, int layer, LayerMap* obj_BaseLayer_Dict = nullptr);
};

// The name the timeline and particle code know these operations by.
using GameObjectExtension = SceneObjectExtension;

} // namespace Game
