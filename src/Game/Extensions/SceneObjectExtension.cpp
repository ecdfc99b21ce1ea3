/*
 * Describes scene objects that may already be gone and moves whole object trees to another layer.
 * The layer change runs in phases: collect the tree, check the map, record the former layers, then
 * write, so a refused call leaves both the objects and the map as they were.
 */
#include "Game/Extensions/SceneObjectExtension.h"

#include <stdexcept>
#include <vector>

#include "Game/Extensions/ObjectExtension.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

bool SceneObjectExtension::IsDestroyed(const Engine::Ref<Engine::GameObject>& object)
{
    return ObjectExtension::IsDestroyed(object);
}

std::string SceneObjectExtension::GetHierarchyString(const Engine::Ref<Engine::GameObject>& object, bool reverse)
{
    if (const Engine::GameObject* alive = object.Get())
        return TransformExtension::GetHierarchyString(alive->GetTransform(), reverse);
    return object.IsAssigned() ? "Fail, gameObject is destroyed" : "Fail, gameObject is null";
}

void SceneObjectExtension::SetLayerOnAll(Engine::GameObject& object, int layer, LayerMap* obj_BaseLayer_Dict)
{
    if (layer < 0 || layer >= Engine::GameObject::LayerCount)
        throw ArgumentException("SetLayerOnAll: a layer is from 0 to 31, not " + std::to_string(layer));
    // One list serves the check, the recording and the write, so all three cover exactly the same
    // objects.
    std::vector<Engine::GameObject*> all;
    object.VisitDepthFirst(
        [&all](Engine::GameObject& each) {
            all.push_back(&each);
            return false;
        },
        true);
    if (obj_BaseLayer_Dict) {
        // A full pass before the first insert; checking while inserting would leave the map half
        // filled when a later object is refused.
        for (const Engine::GameObject* each : all) {
            if (obj_BaseLayer_Dict->contains(each))
                throw ArgumentException("SetLayerOnAll: the object '" + std::string(each->Name()) +
                                        "' already has its former layer recorded");
        }
        for (const Engine::GameObject* each : all) obj_BaseLayer_Dict->emplace(each, each->Layer());
    }
    // Must follow the recording, which reads the layers this loop overwrites.
    for (Engine::GameObject* each : all) each->SetLayer(layer);
}

} // namespace Game
