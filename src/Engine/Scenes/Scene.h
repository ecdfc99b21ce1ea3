#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;

// A loaded scene: a name, a build index and its root objects in order. Owned by the scene manager while it
// is loaded; keep a `Ref<Scene>`, which reads null once the scene is unloaded.
class Scene final : public std::enable_shared_from_this<Scene> {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    Scene(ConstructionKey, Runtime& runtime, std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    // The place in the scene manager's list of registered scenes; -1 for scenes not listed there.
    int BuildIndex() const { return buildIndex; }
    // False while its content is being built, and again once it is unloaded.
    bool IsLoaded() const { return loaded; }
    bool IsDestroyed() const { return unloaded; }
    Runtime& GetRuntime() const { return *runtime; }

    std::size_t RootCount() const { return roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A new active root object at the end of the roots.
    GameObject* CreateGameObject(std::string objectName = "GameObject");

    // Every object, inactive ones included: the roots in order, depth-first under each. `visit` returns true
    // to stop.
    template <class Visit>
    void VisitObjects(Visit&& visit) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class ObjectCloner;

    GameObject* CreateGameObject(std::string objectName, bool active);

    Runtime* runtime;
    std::string name;
    int buildIndex;
    bool loaded = false;
    bool unloaded = false;
    std::vector<std::shared_ptr<GameObject>> roots;
};

} // namespace Engine

// After the class: the objects' header needs Scene declared, VisitObjects needs the objects complete.
#include "Engine/Objects/GameObject.h"

namespace Engine {

template <class Visit>
void Scene::VisitObjects(Visit&& visit) const
{
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i]->VisitDepthFirst(visit, true)) return;
    }
}

} // namespace Engine
