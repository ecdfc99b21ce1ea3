/*
 * Implements game objects: creation, activation, lookup by name, path or tag, and attaching
 * components. Callbacks are not run here directly; a change is first stored in the object and then
 * handed to the runtime's lifecycle, reached through the scene pointer. The searches by name and
 * tag share one walk over the active objects, while a path search steps from root to child by
 * itself. Without a current runtime the searches find nothing.
 */
#include "Engine/Objects/GameObject.h"

#include <algorithm>

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

GameObject::GameObject(ConstructionKey, Scene& scene, std::string name, bool active)
    : name(std::move(name)), activeSelf(active), scene(&scene),
      transform(std::make_shared<Transform>(Transform::ConstructionKey{}, *this))
{
    Runtime& runtime = scene.GetRuntime();
    SetInstanceId(runtime.NextInstanceId());
    transform->SetInstanceId(runtime.NextInstanceId());
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name)
{
    return Runtime::Current().Scenes().SceneForNewObjects().CreateGameObject(std::move(name));
}

GameObject* GameObject::Create(std::string name, Transform& parent)
{
    GameObject* object = Create(std::move(name));
    object->GetTransform().SetParent(&parent, false);
    return object;
}

bool GameObject::ActiveInHierarchy() const
{
    if (IsDestroyed()) return false;
    // Starts at the object's own flag and stops at the first inactive ancestor: a grandchild whose
    // own flag is true still answers false when the root is off.
    for (const Transform* at = transform.get(); at; at = at->Parent()) {
        if (!at->GetGameObject().activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value) return;
    activeSelf = value;
    if (scene && !IsDestroyed()) scene->GetRuntime().GetLifecycle().Refresh(*this);
}

void GameObject::SetLayer(int value)
{
    if (value < 0 || value >= LayerCount) {
        Debug::LogError("A layer is from 0 to 31, not " + std::to_string(value) + " (object '" + name + "')");
        return;
    }
    layer = value;
}

void GameObject::SetTag(std::string value)
{
    if (value.empty()) {
        Debug::LogError("A tag cannot be empty (object '" + name + "')");
        return;
    }
    tag = std::move(value);
}

namespace {
// Every object active in the hierarchy, in search order, until `visit` answers true.
template <class Visit>
GameObject* FirstActive(Visit&& visit)
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    GameObject* found = nullptr;
    for (Scene* scene : runtime->Scenes().SearchOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitDepthFirst(
                [&](GameObject& object) {
                    // A true result ends the depth-first walk, and the check after it ends the
                    // loops over roots and scenes. FindGameObjectsWithTag answers false each time,
                    // so its walk covers every active object.
                    if (visit(object)) found = &object;
                    return found != nullptr;
                },
                false);
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* ActiveChildNamed(const GameObject& parent, std::string_view name)
{
    const Transform& transform = parent.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = transform.GetChild(i)->GetGameObject();
        // Testing the child's own flag is enough, because Find comes down from an active root
        // through active children.
        if (child.ActiveSelf() && child.Name() == name) return &child;
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    if (nameOrPath.find('/') == std::string_view::npos) {
        if (nameOrPath.empty()) return nullptr;
        return FirstActive([nameOrPath](const GameObject& object) { return object.Name() == nameOrPath; });
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    // For "/Canvas/Panel/Close" the leading slash is gone by now, the next one is found at 6, and
    // the text splits into "Canvas" and "Panel/Close".
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime || rootName.empty()) return nullptr;
    for (Scene* scene : runtime->Scenes().SearchOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root->ActiveSelf() || root->Name() != rootName) continue;
            GameObject* at = root;
            std::string_view path = rest;
            // With "Panel/Close" the first turn takes "Panel" and leaves "Close", the second takes
            // "Close" and leaves nothing. A step without a match sets `at` to null and the search
            // goes on with the next root of that name; a second sibling of the same name is not
            // tried.
            while (at && !path.empty()) {
                const std::size_t next = path.find('/');
                at = ActiveChildNamed(*at, path.substr(0, next));
                path = next == std::string_view::npos ? std::string_view() : path.substr(next + 1);
            }
            if (at) return at;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    return FirstActive([tag](const GameObject& object) { return object.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    FirstActive([&found, tag](GameObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

Transform& GameObject::GetTransform() const
{
    if (!transform) throw MissingReferenceException("The game object has been destroyed");
    return *transform;
}

void GameObject::Attach(std::shared_ptr<Component> component)
{
    if (IsDestroyed() || !scene)
        throw MissingReferenceException("A component cannot be added to a destroyed game object");
    component->owner = this;
    if (component->InstanceId() == 0) component->SetInstanceId(scene->GetRuntime().NextInstanceId());
    components.push_back(component);
    // The owner and the list entry must be in place before this, because Awake and OnEnable may
    // run inside it and look up the object or its components. AddComponent holds its own
    // reference, so it can still ask IsDestroyed if the component destroyed itself there.
    scene->GetRuntime().GetLifecycle().Refresh(*component);
}

void GameObject::DestroyNow()
{
    if (scene) scene->GetRuntime().GetLifecycle().DestroyNow(*this);
}

} // namespace Engine
