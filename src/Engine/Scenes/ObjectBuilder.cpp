/*
 * Turns descriptions into live objects in two passes over the same tree. Build creates the objects
 * and components and records them in a ReferenceResolver; Configure then walks the tree again and
 * hands the components their settings. The resolver is keyed by the addresses of the description
 * nodes, so the description must stay in place until the second pass ends. Check uses such a
 * resolver with nothing recorded, to test references alone.
 */
#include "Engine/Scenes/ObjectBuilder.h"

#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ReferenceResolver.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

void ObjectBuilder::Populate(Scene& scene, const SceneDescription& description) const
{
    std::vector<const ObjectDescription*> roots;
    for (const ObjectDescription& root : description.objects) roots.push_back(&root);
    ReferenceResolver resolver(types, scene.GetRuntime().Assets(), roots);
    // All roots are built before the first is configured, because a setting under one root may
    // refer to an object under another.
    for (const ObjectDescription& root : description.objects) Build(root, scene, nullptr, root.active, resolver);
    for (const ObjectDescription& root : description.objects) Configure(root, resolver);
}

GameObject* ObjectBuilder::Instantiate(const ObjectDescription& description, Scene& scene, Transform* parent) const
{
    ReferenceResolver resolver(types, scene.GetRuntime().Assets(), {&description});
    GameObject& root = Build(description, scene, parent, false, resolver);
    try {
        Configure(description, resolver);
    } catch (...) {
        // The half-configured tree is removed before the exception goes on; its root is still
        // inactive, as SetActive below has not run.
        Object::DestroyImmediate(&root);
        throw;
    }
    root.SetActive(description.active);
    // An Awake run by the activation may destroy the root, in which case the caller gets null
    // instead of a dead object.
    return root.IsDestroyed() ? nullptr : &root;
}

void ObjectBuilder::Check(const SceneDescription& description, AssetCache& assets) const
{
    std::vector<const ObjectDescription*> roots;
    for (const ObjectDescription& root : description.objects) roots.push_back(&root);
    ReferenceResolver(types, assets, roots).CheckAll();
}

void ObjectBuilder::Check(const ObjectDescription& description, AssetCache& assets) const
{
    ReferenceResolver(types, assets, {&description}).CheckAll();
}

GameObject& ObjectBuilder::Build(const ObjectDescription& description, Scene& scene, Transform* parent, bool active,
                                 ReferenceResolver& resolver) const
{
    GameObject& object = *scene.CreateGameObject(description.name, active);
    resolver.Record(description, object);
    Transform& transform = object.GetTransform();
    if (parent) transform.SetParent(parent, false);
    transform.SetLocalPosition(description.position);
    transform.SetLocalRotation(description.rotation);
    transform.SetLocalScale(description.scale);
    object.SetLayer(description.layer);
    if (description.tag != GameObject::untagged) object.SetTag(description.tag);
    for (const ComponentDescription& component : description.components) {
        if (!types.Contains(component.type)) {
            Debug::LogError((component.where.empty() ? std::string() : component.where + ": ") +
                            "Unknown component type '" + component.type + "' on object '" + description.name + "'");
            continue;
        }
        // A factory may return null; that is recorded as it is, and Configure skips the node just
        // as it skips an unknown type.
        resolver.Record(component, types.Make(component.type, object, component.settings));
    }
    for (const ObjectDescription& child : description.children) Build(child, scene, &transform, child.active, resolver);
    return object;
}

void ObjectBuilder::Configure(const ObjectDescription& description, const ReferenceResolver& resolver) const
{
    for (const ComponentDescription& component : description.components) {
        Component* made = resolver.Built(component);
        if (!made || made->IsDestroyed()) continue;
        const std::string where = (component.where.empty() ? std::string("component") : component.where) + ".settings";
        types.Read(component.type, *made, ComponentSettings(component.settings, where, resolver, description));
        // Applied after the settings, so a disabled component is configured too; an enabled one
        // keeps whatever state its reader left.
        if (!component.enabled) made->SetEnabled(false);
    }
    for (const ObjectDescription& child : description.children) Configure(child, resolver);
}

} // namespace Engine
