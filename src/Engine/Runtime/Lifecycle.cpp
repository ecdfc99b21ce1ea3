/*
 * Drives components through their callbacks and takes objects apart when they are destroyed.
 * Refresh compares what a component should be doing with its flags and makes the missing calls, so
 * activation, disabling and destruction all go through it. Enabled components enter the running
 * list, which the update and broadcast passes walk, and wait in a queue for their one Start.
 * Callbacks may change the scene at any point, so the methods hold shared pointers, walk copies
 * and check state again after each call.
 */
#include "Engine/Runtime/Lifecycle.h"

#include <exception>
#include <memory>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

// One inactive or dying ancestor is enough to make the whole subtree not live, which is how
// destroying a parent disables its descendants.
bool Lifecycle::IsLive(const GameObject& object)
{
    if (object.IsDestroyed() || !object.scene || !object.scene->IsLoaded()) return false;
    for (const Transform* at = object.transform.get(); at; at = at->Parent()) {
        const GameObject& holder = at->GetGameObject();
        if (!holder.activeSelf || holder.destroying) return false;
    }
    return true;
}

// An exception is logged and goes no further, so one failing callback does not keep the other
// components from theirs or leave a teardown half done.
template <class Call>
void Lifecycle::Invoke(Component& component, Call&& call)
{
    try {
        call(component);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Lifecycle::Refresh(Component& component)
{
    if (component.IsDestroyed() || !component.owner) return;
    // The callbacks below may destroy the component, its object or the whole scene.
    auto keep = component.shared_from_this();
    GameObject& object = *component.owner;
    // Awake does not ask for enabled: a disabled component on a live object is awakened now and
    // gets OnEnable only once it is enabled.
    if (!component.awakened && !component.destroying && IsLive(object)) {
        component.awakened = true;
        Invoke(component, [](Component& c) { c.Awake(); });
    }
    // Computed after Awake, which may itself have disabled or destroyed the component.
    const bool shouldRun =
        component.awakened && component.enabled && !component.destroying && !component.IsDestroyed() && IsLive(object);
    if (shouldRun && !component.running) {
        // Set before OnEnable, so that a nested Refresh from inside the callback sees the
        // component as running and does not enable it twice.
        component.running = true;
        running.Add(component);
        // Disabling and enabling again before the first Start queues the component twice;
        // RunStarts skips the second entry by its started flag.
        if (!component.started) pendingStarts.emplace_back(&component);
        Invoke(component, [](Component& c) { c.OnEnable(); });
    } else if (!shouldRun && component.running) {
        component.running = false;
        running.Remove(component);
        Invoke(component, [](Component& c) { c.OnDisable(); });
    }
}

void Lifecycle::Refresh(GameObject& object)
{
    if (object.IsDestroyed()) return;
    auto keep = object.shared_from_this();
    // Copies: callbacks may add or remove components and children while this walks them.
    const std::vector<std::shared_ptr<Component>> components = object.components;
    for (const auto& component : components) {
        // An earlier callback may have taken this component off the object; the copied list would
        // still hold it.
        if (component->owner == &object) Refresh(*component);
    }
    const std::vector<std::shared_ptr<GameObject>> children = object.transform->children;
    for (const auto& child : children) {
        if (child->transform->Parent() == object.transform.get()) Refresh(*child);
    }
}

void Lifecycle::Activate(Scene& scene)
{
    const std::vector<std::shared_ptr<GameObject>> roots = scene.roots;
    for (const auto& root : roots) {
        if (root->GetScene() == &scene) Refresh(*root);
    }
}

void Lifecycle::RunStarts()
{
    // Indexing: a Start may enable components, which are started in this same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        // Copied out of the vector, because a Start that enables another component can make it
        // grow and move its elements.
        const Ref<Component> pending = pendingStarts[i];
        Component* component = pending.Get();
        // A component disabled before its turn loses this entry, but its started flag stays false,
        // so the next enabling queues it again.
        if (!component || !component->running || component->started) continue;
        auto keep = component->shared_from_this();
        component->started = true;
        Invoke(*component, [](Component& c) { c.Start(); });
    }
    pendingStarts.clear();
}

template <class Call>
void Lifecycle::ForEachRunning(bool startedOnly, Call&& call)
{
    running.ForEach([&](Component& component) {
        // Keeps FixedUpdate, Update and LateUpdate from arriving before Start. The pause, focus
        // and quit broadcasts pass false and also reach components still waiting for it.
        if (startedOnly && !component.started) return;
        auto keep = component.shared_from_this();
        Invoke(component, call);
    });
}

void Lifecycle::RunFixedUpdates()
{
    ForEachRunning(true, [](Component& c) { c.FixedUpdate(); });
}

void Lifecycle::RunUpdates()
{
    ForEachRunning(true, [](Component& c) { c.Update(); });
}

void Lifecycle::RunLateUpdates()
{
    ForEachRunning(true, [](Component& c) { c.LateUpdate(); });
}

void Lifecycle::BroadcastPause(bool paused)
{
    ForEachRunning(false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused)
{
    ForEachRunning(false, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Lifecycle::BroadcastQuit()
{
    ForEachRunning(false, [](Component& c) { c.OnApplicationQuit(); });
}

// Goes down the whole subtree, since a move changes the ancestors of every descendant too; only
// running components are told.
void Lifecycle::NotifyParentChanged(GameObject& moved)
{
    if (moved.IsDestroyed()) return;
    auto keep = moved.shared_from_this();
    const std::vector<std::shared_ptr<Component>> components = moved.components;
    for (const auto& component : components)
        if (component->running) Invoke(*component, [](Component& c) { c.OnTransformParentChanged(); });
    const std::vector<std::shared_ptr<GameObject>> children =
        moved.transform ? moved.transform->children : std::vector<std::shared_ptr<GameObject>>{};
    for (const auto& child : children)
        if (child->transform->Parent() == moved.transform.get()) NotifyParentChanged(*child);
}

void Lifecycle::NotifyChildrenChanged(GameObject& parent)
{
    if (parent.IsDestroyed()) return;
    auto keep = parent.shared_from_this();
    const std::vector<std::shared_ptr<Component>> components = parent.components;
    for (const auto& component : components)
        if (component->running) Invoke(*component, [](Component& c) { c.OnTransformChildrenChanged(); });
}

void Lifecycle::ScheduleDestroy(Object& object)
{
    // The flag keeps an object to a single queue entry however often its destruction is requested.
    if (object.destroyScheduled || object.IsDestroyed()) return;
    object.destroyScheduled = true;
    scheduledDestroys.emplace_back(&object);
}

void Lifecycle::FlushDestroys()
{
    // Indexing: an OnDestroy may ask for more destruction, which is done in this same pass.
    for (std::size_t i = 0; i < scheduledDestroys.size(); ++i) {
        // Copied for the same reason as in RunStarts. Get may give null when an earlier entry has
        // already destroyed this object.
        const Ref<Object> scheduled = scheduledDestroys[i];
        if (Object* object = scheduled.Get()) object->DestroyNow();
    }
    scheduledDestroys.clear();
}

// Tells an object's own components first and then its children. Components that were never
// awakened get no OnDestroy, so the callback always pairs with an Awake.
void Lifecycle::CallOnDestroy(GameObject& object)
{
    const std::vector<std::shared_ptr<Component>> components = object.components;
    for (const auto& component : components) {
        if (component->owner != &object || !component->awakened || component->IsDestroyed()) continue;
        // Marks the component so that it is not destroyed (and told) a second time from its own OnDestroy.
        if (component->destroying) continue;
        component->destroying = true;
        Invoke(*component, [](Component& c) { c.OnDestroy(); });
    }
    const std::vector<std::shared_ptr<GameObject>> children = object.transform->children;
    for (const auto& child : children) {
        if (child->transform->Parent() == object.transform.get() && !child->IsDestroyed()) CallOnDestroy(*child);
    }
}

// Runs no component callbacks: OnDisable and OnDestroy must have been sent before, while owners,
// parents and the scene could still be reached.
void Lifecycle::MarkSubtreeDestroyed(GameObject& object)
{
    // Taken out first: the links are cut before the last owner lets go, so nothing points into freed memory.
    std::vector<std::shared_ptr<GameObject>> children = std::move(object.transform->children);
    object.transform->children.clear();
    std::vector<std::shared_ptr<Component>> components = std::move(object.components);
    object.components.clear();
    for (const auto& child : children) {
        child->transform->parent = nullptr;
        MarkSubtreeDestroyed(*child);
    }
    for (const auto& component : components) {
        if (component->list) component->list->Remove(*component);
        component->running = false;
        component->owner = nullptr;
        component->MarkDestroyed();
    }
    object.transform->MarkDestroyed();
    object.transform->owner = nullptr;
    object.scene = nullptr;
    object.MarkDestroyed();
}

void Lifecycle::DestroyNow(GameObject& object)
{
    if (object.IsDestroyed() || object.destroying) return;
    auto keep = object.shared_from_this();
    // Must come before Refresh, because this flag is what makes IsLive false for the subtree.
    object.destroying = true;
    // Not live any more: OnDisable down the subtree.
    Refresh(object);
    CallOnDestroy(object);
    // The scene is already null if a callback destroyed an ancestor, whose teardown included this
    // object; unlinking it again is skipped.
    if (object.scene) {
        Transform* formerParent = object.transform->parent;
        std::shared_ptr<GameObject> self = object.transform->TakeFromSiblings();
        object.transform->parent = nullptr;
        MarkSubtreeDestroyed(object);
        // Sent last, so the former parent's components find the child already gone from the
        // hierarchy.
        if (formerParent && formerParent->owner) NotifyChildrenChanged(*formerParent->owner);
    }
}

void Lifecycle::DestroyNow(Component& component)
{
    if (component.IsDestroyed() || component.destroying || !component.owner) return;
    // Erasing the entry from the owner's list below may drop the last other reference, and the
    // component is still used after that.
    auto keep = component.shared_from_this();
    component.destroying = true;
    Refresh(component);
    if (component.awakened) Invoke(component, [](Component& c) { c.OnDestroy(); });
    // The owner is read again because OnDisable or OnDestroy may have torn down the whole object
    // and cleared it.
    if (GameObject* object = component.owner) {
        std::erase_if(object->components, [&component](const auto& each) { return each.get() == &component; });
    }
    if (component.list) component.list->Remove(component);
    component.running = false;
    component.owner = nullptr;
    component.MarkDestroyed();
}

} // namespace Engine
