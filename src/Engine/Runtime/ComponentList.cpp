/*
 * Each component records its list and slot, so removal needs no search; list, slot and entry must
 * therefore change together.
 */
#include "Engine/Runtime/ComponentList.h"

#include "Engine/Objects/Component.h"

namespace Engine {

ComponentList::~ComponentList()
{
    for (Component* component : slots) {
        if (!component) continue;
        component->list = nullptr;
        component->slot = Component::noSlot;
    }
}

void ComponentList::Add(Component& component)
{
    if (component.list) return;
    component.list = this;
    component.slot = slots.size();
    slots.push_back(&component);
}

void ComponentList::Remove(Component& component)
{
    if (component.list != this) return;
    // Leaves a hole because a walk in ForEach goes by index.
    slots[component.slot] = nullptr;
    ++holes;
    component.list = nullptr;
    component.slot = Component::noSlot;
    // Compacting at every removal would make tearing down a big scene quadratic.
    if (walking == 0 && holes * 2 > slots.size()) Compact();
}

// Slides entries down in order: [A, null, C] becomes [A, C], and C's slot changes from 2 to 1.
void ComponentList::Compact()
{
    std::size_t kept = 0;
    for (Component* component : slots) {
        if (!component) continue;
        component->slot = kept;
        slots[kept++] = component;
    }
    slots.resize(kept);
    holes = 0;
}

} // namespace Engine
