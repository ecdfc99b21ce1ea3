#include "Engine/Scenes/ObjectBuilder.h"

#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

void ObjectBuilder::Populate(Scene& scene, const SceneDescription& description) const
{
    for (const ObjectDescription& root : description.objects) Build(root, scene, nullptr, root.active);
}

GameObject* ObjectBuilder::Instantiate(const ObjectDescription& description, Scene& scene, Transform* parent) const
{
    GameObject& root = Build(description, scene, parent, false);
    root.SetActive(description.active);
    return root.IsDestroyed() ? nullptr : &root;
}

GameObject& ObjectBuilder::Build(const ObjectDescription& description, Scene& scene, Transform* parent,
                                 bool active) const
{
    GameObject& object = *scene.CreateGameObject(description.name, active);
    Transform& transform = object.GetTransform();
    if (parent) transform.SetParent(parent, false);
    transform.SetLocalPosition(description.position);
    transform.SetLocalRotation(description.rotation);
    transform.SetLocalScale(description.scale);
    object.SetLayer(description.layer);
    for (const ComponentDescription& component : description.components) {
        if (!types.Contains(component.type)) {
            Debug::LogError("Unknown component type '" + component.type + "' on object '" + description.name + "'");
            continue;
        }
        Component* made = types.Create(component.type, object, component.settings);
        if (made && !component.enabled) made->SetEnabled(false);
    }
    for (const ObjectDescription& child : description.children) Build(child, scene, &transform, child.active);
    return object;
}

} // namespace Engine
