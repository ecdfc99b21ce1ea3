/*
 * Keeps a test scene's containers and markers under one root object. Containers are found by name
 * among the root's direct children and created on demand, so the scene hierarchy itself is the
 * only record of them and callers need to hold nothing but the name.
 */
#include "Game/Presentation/Dev/Tests/TestHelpers.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/World/Primitives.h"

namespace Game::Tests {

TestHelpers::TestHelpers(Engine::GameObject& root) : root(&root) {}

// With several children of the same name the first one wins; a root that no longer exists gives
// null, the same as no match.
Engine::Transform* TestHelpers::FindContainer(const std::string& name) const
{
    Engine::GameObject* owner = root.Get();
    if (!owner) return nullptr;
    const Engine::Transform& parent = owner->GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Engine::Transform* child = parent.GetChild(i); child->GetGameObject().Name() == name) return child;
    return nullptr;
}

Engine::Transform& TestHelpers::ObjectsContainer(const std::string& name, bool clear)
{
    if (Engine::Transform* found = FindContainer(name)) {
        if (clear) ClearObjectsContainer(*found);
        return *found;
    }
    return Engine::GameObject::Create(name, root->GetTransform())->GetTransform();
}

void TestHelpers::ClearObjectsContainer(Engine::Transform& container)
{
    // Counting upwards works because the children stay attached until the end of the frame; with
    // immediate removal the indexes would shift and every second child would be missed.
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        Engine::Object::Destroy(&container.GetChild(i)->GetGameObject());
}

void TestHelpers::RemoveObjectsContainer(const std::string& name)
{
    if (Engine::Transform* found = FindContainer(name)) Engine::Object::Destroy(&found->GetGameObject());
}

Engine::Transform& TestHelpers::CreateNewMarker(Engine::Vector3 position, Engine::Transform* container,
                                                const std::string& name, float scale,
                                                std::optional<Engine::Color> color)
{
    Engine::GameObject& marker = Engine::Primitives::Create(Engine::PrimitiveType::Sphere, name);
    Engine::Transform& transform = marker.GetTransform();
    // The parent is set first, without keeping the world placement, so the world position given
    // next is final and not moved by the parent.
    transform.SetParent(container ? container : &root->GetTransform(), false);
    transform.SetPosition(position);
    // The scale is local, so the container's own multiplies it: 0.5 under a container scaled by 2
    // shows as 1.
    transform.SetLocalScale({scale, scale, scale});
    if (color) {
        if (auto* renderer = marker.GetComponent<Engine::Renderer>())
            if (const auto material = renderer->GetMaterial()) material->SetColor(*color);
    }
    return transform;
}

} // namespace Game::Tests
