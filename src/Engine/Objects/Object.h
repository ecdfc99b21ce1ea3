#pragma once

#include <memory>
#include <string_view>

#include "Engine/Objects/Ref.h"

namespace Engine {

class GameObject;
class Runtime;
class Lifecycle;

// The base of everything that lives in a scene: game objects, their transforms and their components.
//
// Ownership: a scene owns its root objects, a transform owns the game objects of its children, a game object
// owns its transform and its components, all through shared_ptr; back references (to the parent, the owner,
// the scene) are raw pointers that never own. Game code keeps `Ref<T>` handles, which never own either.
// Destroying an object detaches it from its owner and marks it destroyed: handles read null from then on,
// and the memory goes as soon as the last shared_ptr (an engine call in progress, a coroutine that keeps
// its component alive) lets go.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual std::string_view Name() const = 0;
    bool IsDestroyed() const { return destroyed; }
    // A number unique among the objects (and assets) of one runtime, given when the object joins a scene;
    // 0 before that (a component made but not yet added). It stays once the object is destroyed.
    int InstanceId() const { return instanceId; }

    // In play mode the object is destroyed at the end of the frame (it stays alive and found until then);
    // outside play mode at once. Destroying a game object destroys its children and components.
    static void Destroy(Object* object);
    template <class T>
    static void Destroy(const Ref<T>& object)
    {
        Destroy(static_cast<Object*>(object.Get()));
    }
    static void DestroyImmediate(Object* object);
    template <class T>
    static void DestroyImmediate(const Ref<T>& object)
    {
        DestroyImmediate(static_cast<Object*>(object.Get()));
    }

    // Moves a root game object (or the root object of a component) to the scene that survives scene loads.
    // Only in play mode, and only for root objects; otherwise a warning and no effect.
    static void DontDestroyOnLoad(Object* object);

protected:
    Object() = default;

    // The game object this object is, or belongs to; null once it has been destroyed.
    virtual GameObject* HolderObject() const = 0;
    virtual void DestroyNow() = 0;
    void MarkDestroyed() { destroyed = true; }
    void SetInstanceId(int value) { instanceId = value; }

private:
    friend class Lifecycle;

    static Runtime* RuntimeOf(const Object& object);

    int instanceId = 0;
    bool destroyed = false;
    bool destroyScheduled = false;
};

} // namespace Engine
