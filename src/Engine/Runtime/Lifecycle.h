#pragma once

#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Runtime/ComponentList.h"

namespace Engine {

class Component;
class GameObject;
class Object;
class Scene;

// Drives the callbacks of the components of one runtime: activation (Awake, OnEnable, OnDisable), the
// start queue, the per-frame and fixed-step passes, application notifications and destruction.
// Every callback runs with the component kept alive, so a component may destroy itself (or its whole
// scene) from inside any callback.
class Lifecycle {
public:
    Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // Brings the components of the object and of its descendants in line with their activation: a first
    // Awake where an object is live, OnEnable where a component starts running, OnDisable where it stops.
    // Parents go before their children, components in the order they were added.
    void Refresh(GameObject& object);
    void Refresh(Component& component);
    // Activates a scene that has just finished loading.
    void Activate(Scene& scene);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // A moved object (the parent-changed callback down its subtree) and the objects whose children changed.
    void NotifyParentChanged(GameObject& moved);
    void NotifyChildrenChanged(GameObject& parent);

    // Deferred destruction: performed by `FlushDestroys` at the end of the frame, in request order.
    void ScheduleDestroy(Object& object);
    void FlushDestroys();

    // OnDisable for everything running in the subtree, then OnDestroy for everything awake in it (parents
    // first), then the subtree is detached from its owner and marked destroyed.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

private:
    // Active in the hierarchy, not being destroyed, in a loaded scene.
    static bool IsLive(const GameObject& object);
    template <class Call>
    static void Invoke(Component& component, Call&& call);
    template <class Call>
    void ForEachRunning(bool startedOnly, Call&& call);
    void CallOnDestroy(GameObject& object);
    static void MarkSubtreeDestroyed(GameObject& object);

    ComponentList running;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> scheduledDestroys;
};

} // namespace Engine
