/*
 * Copies a live tree in three steps: Fill builds the copy under an inactive root and notes
 * originals and copies in the CloneMap, RemapReferences then runs on the copied components, and
 * last the root is parented and given its activity. Components are copied by their own CopyTo. An
 * exception in the first two steps destroys the partial copy and is rethrown.
 */
#include "Engine/Scenes/ObjectCloner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

namespace {
std::string TypeNameOf(const std::type_info& type)
{
    // __cxa_demangle returns a buffer from malloc, hence the deleter std::free; when it fails, the
    // raw type name is returned.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
} // namespace

GameObject& ObjectCloner::Clone(const GameObject& original, Transform* parent)
{
    CloneMap map;
    return CloneTree(original, parent, map);
}

GameObject& ObjectCloner::CloneTree(const GameObject& original, Transform* parent, CloneMap& map)
{
    if (original.IsDestroyed()) throw MissingReferenceException("A destroyed game object cannot be cloned");
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &Runtime::Current().Scenes().SceneForNewObjects();
    if (!scene) throw MissingReferenceException("The parent of a clone has been destroyed");

    GameObject& root = *scene->CreateGameObject(std::string(original.Name()), false);
    std::vector<Component*> copied;
    try {
        Fill(original, root, map, copied);
        // Remapping waits until the whole tree is filled: a component may refer to a sibling or
        // child copied after it, which is not in the map any earlier.
        for (Component* copy : copied) copy->RemapReferences(map);
    } catch (...) {
        // Nothing of the copy has woken, so it goes without a callback.
        Object::DestroyImmediate(&root);
        throw;
    }
    // Attached before activation, so that an Awake already finds the copy under its parent.
    if (parent) root.GetTransform().SetParent(parent, false);
    root.SetActive(original.ActiveSelf());
    return root;
}

void ObjectCloner::Fill(const GameObject& original, GameObject& copy, CloneMap& map, std::vector<Component*>& copied)
{
    map.copies.emplace(&original, &copy);
    // Transforms get entries of their own, so a reference to a Transform can be remapped like one
    // to its object.
    map.copies.emplace(&original.GetTransform(), &copy.GetTransform());
    copy.SetLayer(original.Layer());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());

    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component& component = *original.GetComponentAt(i);
        if (component.IsDestroyed()) continue;
        Component* made = component.CopyTo(copy);
        // A copy of another type would be a base type's copy: the original's own state would be lost.
        if (!made || typeid(*made) != typeid(component)) {
            throw CloneError("Cannot clone '" + std::string(original.Name()) + "': its component of type '" +
                             TypeNameOf(typeid(component)) + "' cannot be copied");
        }
        made->SetEnabled(component.Enabled());
        map.copies.emplace(&component, made);
        copied.push_back(made);
    }

    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        const GameObject& child = from.GetChild(i)->GetGameObject();
        if (child.IsDestroyed()) continue;
        // Made with the original's activity while it is still empty: under the inactive root nothing wakes, and no
        // subtree is walked again once it is filled.
        GameObject& childCopy = *copy.GetScene()->CreateGameObject(std::string(child.Name()), child.ActiveSelf());
        // Joined to the tree before Fill runs; otherwise an active child would receive its
        // components outside the inactive root.
        childCopy.GetTransform().SetParent(&to, false);
        Fill(child, childCopy, map, copied);
    }
}

} // namespace Engine
