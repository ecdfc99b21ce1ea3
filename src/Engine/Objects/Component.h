#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "Engine/Objects/Object.h"

namespace Engine {

class Transform;
class ComponentList;
class CloneMap;

// The base of the behaviours game code attaches to game objects. The engine calls, in this order:
//  - Awake once, when the object is first active in a loaded scene (also when the component is disabled);
//  - OnEnable each time the component becomes enabled on an active object;
//  - Start once, before its first Update (in the frame's start phase);
//  - FixedUpdate per fixed step, Update and LateUpdate per frame, while enabled and started;
//  - OnDisable each time it stops being enabled on an active object (also before destruction);
//  - OnDestroy once, when it or its object is destroyed, if Awake ran.
// Application pause, focus and quit reach every enabled component of an active object.
// Hierarchy changes reach running components: OnTransformParentChanged those of a moved object and of everything
// under it, OnTransformChildrenChanged those of an object that gained, lost or reordered children.
// An exception escaping a callback is logged and the engine goes on with the next one.
class Component : public Object {
public:
    ~Component() override;

    std::string_view Name() const override;

    // Throws MissingReferenceException once the component is destroyed.
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in a loaded scene, and past OnEnable.
    bool IsActiveAndEnabled() const { return running; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    GameObject* HolderObject() const override { return owner; }
    void DestroyNow() override;

    // How a clone of a live object (ObjectCloner) copies this component: adds to `target`, which is not
    // running yet, a component of exactly this one's type with this one's settings, and returns it. The
    // cloner copies the enabled flag itself. The default copies nothing and returns null: a type without a
    // copy of its own is refused by name, never copied as its base type.
    virtual Component* CopyTo(GameObject& target) const;
    // Called on each copy once the whole cloned tree exists, before any copy wakes: references into the
    // original tree can be pointed at their copies (`map.Remap(reference)`).
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ComponentList;
    friend class ObjectCloner;

    static constexpr std::size_t noSlot = std::numeric_limits<std::size_t>::max();

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awakened = false;
    bool running = false;
    bool started = false;
    bool destroying = false;
    // Where the component sits in the list of running components, while it runs.
    ComponentList* list = nullptr;
    std::size_t slot = noSlot;
};

} // namespace Engine

// The lookup templates above forward to the object's; whoever includes this header gets them whole.
#include "Engine/Objects/GameObject.h"
