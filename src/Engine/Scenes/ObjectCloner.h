#pragma once

#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

// A live object could not be cloned (a component type without a copy of its own); nothing was left behind.
class CloneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The original-to-copy table of one clone: every game object, transform and component of the original tree
// with its copy.
class CloneMap {
public:
    // The copy of `original` when it lies in the cloned tree, else null.
    template <class T>
    T* Find(const T* original) const
    {
        auto it = copies.find(static_cast<const Object*>(original));
        return it == copies.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The copy when the reference points into the cloned tree, else the reference as it is (an object
    // outside the tree is shared by the original and the copy).
    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const
    {
        if (T* copy = Find<T>(reference.Get())) return Ref<T>(copy);
        return reference;
    }

private:
    friend class ObjectCloner;
    std::unordered_map<const Object*, Object*> copies;
};

// Copies a live object and everything under it: names, activity, layers, local poses, and each component by
// its own copy (`Component::CopyTo`). The copy is built inactive and takes the original's activity at the
// end, so every copied component has its settings (and its references remapped) before its Awake.
class ObjectCloner {
public:
    // The copy goes under `parent` (in the parent's scene) with the original's local pose, or, without a
    // parent, to the roots of the scene new objects go to. Destroyed components are left out. A component
    // that cannot be copied fails the whole clone with CloneError.
    static GameObject& Clone(const GameObject& original, Transform* parent = nullptr);

    // The same for the object of `original`; the result is the copy of that component.
    template <class T>
    static T& Clone(const T& original, Transform* parent = nullptr)
    {
        static_assert(std::is_base_of_v<Component, T>, "components only");
        CloneMap map;
        CloneTree(original.GetGameObject(), parent, map);
        return *map.Find<T>(&original);
    }

private:
    static GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& map);
    // Copies the original's pose, layer, components and children into `copy` (inactive, or under an
    // inactive root); the copied components are collected in build order.
    static void Fill(const GameObject& original, GameObject& copy, CloneMap& map, std::vector<Component*>& copied);
};

} // namespace Engine
