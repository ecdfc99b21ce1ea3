#pragma once

#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

class ComponentTypes;
class GameObject;
class Scene;
class Transform;

// Makes objects from descriptions, their components through the registered component types.
// A component type nobody registered is logged as an error and left out; the rest of the object is built.
class ObjectBuilder {
public:
    explicit ObjectBuilder(const ComponentTypes& types) : types(types) {}

    // The roots of a scene that is still loading (no callbacks run here; they come when the scene loads).
    void Populate(Scene& scene, const SceneDescription& description) const;

    // An object template made into a running scene, under `parent` when given (local pose from the
    // description). The whole tree is built inactive and activated at the end, so every component has
    // its settings before its Awake and the Awakes run parents first.
    GameObject* Instantiate(const ObjectDescription& description, Scene& scene, Transform* parent = nullptr) const;

private:
    GameObject& Build(const ObjectDescription& description, Scene& scene, Transform* parent, bool active) const;

    const ComponentTypes& types;
};

} // namespace Engine
