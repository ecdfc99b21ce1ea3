/*
 * Holds a scene's root objects through shared pointers in list order and hands out raw pointers,
 * so callers only borrow an object while the scene's list keeps it alive.
 */
#include "Engine/Scenes/Scene.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

Scene::Scene(ConstructionKey, Runtime& runtime, std::string name, int buildIndex)
    : runtime(&runtime), name(std::move(name)), buildIndex(buildIndex)
{
}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> objects;
    objects.reserve(roots.size());
    for (const auto& root : roots) objects.push_back(root.get());
    return objects;
}

GameObject* Scene::CreateGameObject(std::string objectName)
{
    return CreateGameObject(std::move(objectName), true);
}

GameObject* Scene::CreateGameObject(std::string objectName, bool active)
{
    // The scene manager sets this flag after its last round of destroying the roots, so an object
    // added later would miss that destruction.
    if (unloaded) throw MissingReferenceException("Objects cannot be made in the unloaded scene '" + name + "'");
    auto object = std::make_shared<GameObject>(GameObject::ConstructionKey{}, *this, std::move(objectName), active);
    GameObject* raw = object.get();
    roots.push_back(std::move(object));
    return raw;
}

} // namespace Engine
