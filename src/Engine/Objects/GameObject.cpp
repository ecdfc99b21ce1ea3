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
    components.push_back(component);
    scene->GetRuntime().GetLifecycle().Refresh(*component);
}

void GameObject::DestroyNow()
{
    if (scene) scene->GetRuntime().GetLifecycle().DestroyNow(*this);
}

} // namespace Engine
