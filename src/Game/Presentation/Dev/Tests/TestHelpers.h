#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Tests {

// Markers and containers of a test scene, under one scene object: a container is a named child of it, a marker a
// small coloured sphere.
class TestHelpers {
public:
    explicit TestHelpers(Engine::GameObject& root);

    // The root's child of that name, made empty when there is none; an existing one is emptied first on `clear`.
    Engine::Transform& ObjectsContainer(const std::string& name, bool clear);
    // Destroys the container's children (at the end of the frame, as destroyed objects go).
    static void ClearObjectsContainer(Engine::Transform& container);
    // Destroys the root's child of that name, if there is one.
    void RemoveObjectsContainer(const std::string& name);
    // A sphere at `position` (world) under `container` (the root without one), scaled uniformly, named when a name
    // is given, its material coloured when a colour is.
    Engine::Transform& CreateNewMarker(Engine::Vector3 position, Engine::Transform* container,
                                       const std::string& name = {}, float scale = 1.0f,
                                       std::optional<Engine::Color> color = std::nullopt);

    Engine::GameObject* Root() const { return root.Get(); }

private:
    Engine::Transform* FindContainer(const std::string& name) const;

    Engine::Ref<Engine::GameObject> root;
};

} // namespace Game::Tests
