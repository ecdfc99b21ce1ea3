#pragma once

#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

class AssetCache;
class ComponentTypes;
class GameObject;
class ReferenceResolver;
class Scene;
class Transform;

// Makes objects from descriptions, their components through the registered component types.
// A component type nobody registered is logged as an error (with its place) and left out; the rest of the
// object is built. Settings that do not hold together (a reference that does not resolve, a value of the wrong
// shape, an unknown setting) throw SceneFormatError naming their place.
class ObjectBuilder {
public:
    explicit ObjectBuilder(const ComponentTypes& types) : types(types) {}

    // The roots of a scene that is still loading (no callbacks run here; they come when the scene loads).
    // On a SceneFormatError the objects built so far stay in the scene: its loader removes them.
    void Populate(Scene& scene, const SceneDescription& description) const;

    // An object template made into a running scene, under `parent` when given (local pose from the
    // description). The whole tree is built inactive and activated at the end, so every component has
    // its settings before its Awake and the Awakes run parents first. On a SceneFormatError nothing is left
    // behind and nothing woke.
    GameObject* Instantiate(const ObjectDescription& description, Scene& scene, Transform* parent = nullptr) const;

    // Follows every reference of the description's settings (paths, component types, assets) without
    // building anything; throws SceneFormatError at the first that does not resolve.
    void Check(const SceneDescription& description, AssetCache& assets) const;
    void Check(const ObjectDescription& description, AssetCache& assets) const;

private:
    GameObject& Build(const ObjectDescription& description, Scene& scene, Transform* parent, bool active,
                      ReferenceResolver& resolver) const;
    void Configure(const ObjectDescription& description, const ReferenceResolver& resolver) const;

    const ComponentTypes& types;
};

} // namespace Engine
