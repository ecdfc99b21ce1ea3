#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Transform.h"

namespace Engine {

class Scene;

// A named thing in a scene: a transform, a list of components, an active flag and a render layer.
// It is active in the hierarchy when it and all its ancestors are active; only then (and once its scene
// has finished loading) do its components get their callbacks.
class GameObject final : public Object {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    static constexpr int LayerCount = 32;

    GameObject(ConstructionKey, Scene& scene, std::string name, bool active);
    ~GameObject() override;

    // A new active root object in the current runtime's scene for new objects (see
    // SceneManager::SceneForNewObjects); optionally moved under `parent` with an identity local pose.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Transform& parent);

    std::string_view Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable/OnDisable (and a first Awake) down the hierarchy wherever the activation changes.
    void SetActive(bool value);

    int Layer() const { return layer; }
    // Layers are 0 to 31; anything else is refused with an error.
    void SetLayer(int value);

    static constexpr std::string_view untagged = "Untagged";
    // A free-form label for finding objects ("Untagged" until set). An empty tag is refused with an error.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    bool CompareTag(std::string_view value) const { return tag == value; }

    // The first object active in the hierarchy, searching the current runtime's scenes in their search order,
    // roots in order and depth-first under each. Without "/" the argument is a name matched anywhere; with
    // "/" it is a path of names from a root object ("Canvas/Panel/Close"; a leading "/" changes nothing),
    // the first active object of each name winning at each step. Null when there is none.
    static GameObject* Find(std::string_view nameOrPath);
    // The first active object with the tag, in the same order; and all of them.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform& GetTransform() const;
    // The scene the object is in; null once it has been destroyed.
    Scene* GetScene() const { return scene; }

    // Adds a new T. On an object that is active in a loaded scene its Awake and OnEnable run inside this call,
    // so settings given after it are seen from Start on. Null when the component destroyed itself at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    // The T on the object, a new one (made from `args`) when there is none (see AddComponent).
    template <class T, class... Args>
    T* GetOrAddComponent(Args&&... args);
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first; only active objects unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const { return components.at(index).get(); }

    // Calls `visit(GameObject&)` for this object and its descendants depth-first, children in sibling order;
    // inactive ones (and what lies under them) only with `includeInactive`. `visit` returns true to stop;
    // the result says whether it stopped.
    template <class Visit>
    bool VisitDepthFirst(Visit&& visit, bool includeInactive = true) const;

protected:
    GameObject* HolderObject() const override { return IsDestroyed() ? nullptr : const_cast<GameObject*>(this); }
    void DestroyNow() override;

private:
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;

    void Attach(std::shared_ptr<Component> component);
    template <class Visit>
    bool VisitSubtree(Visit& visit, bool includeInactive) const;

    std::string name;
    std::string tag{untagged};
    bool activeSelf;
    bool destroying = false;
    int layer = 0;
    Scene* scene;
    std::shared_ptr<Transform> transform;
    std::vector<std::shared_ptr<Component>> components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component->IsDestroyed() ? nullptr : component.get();
}

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
    }
    return nullptr;
}

template <class T, class... Args>
T* GameObject::GetOrAddComponent(Args&&... args)
{
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>(std::forward<Args>(args)...);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    VisitDepthFirst(
        [&found](const GameObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    VisitDepthFirst(
        [&found](const GameObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
            return false;
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        if (T* match = at->GetGameObject().GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class Visit>
bool GameObject::VisitDepthFirst(Visit&& visit, bool includeInactive) const
{
    if (!includeInactive && !ActiveInHierarchy()) return false;
    return VisitSubtree(visit, includeInactive);
}

template <class Visit>
bool GameObject::VisitSubtree(Visit& visit, bool includeInactive) const
{
    if (visit(const_cast<GameObject&>(*this))) return true;
    // Indexing (not iterators): a visitor may add children, which then are visited too.
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        const GameObject& child = transform->GetChild(i)->GetGameObject();
        if (!includeInactive && !child.ActiveSelf()) continue;
        if (child.VisitSubtree(visit, includeInactive)) return true;
    }
    return false;
}

template <class T>
T* Component::GetComponent() const
{
    return GetGameObject().GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const
{
    return GetGameObject().GetComponents<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return GetGameObject().GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const
{
    return GetGameObject().GetComponentInParent<T>();
}

} // namespace Engine
