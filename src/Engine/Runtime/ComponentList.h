#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

// The running components (enabled, on active objects) in the order they were enabled. Safe to change while
// it is being walked: a component removed before its turn is skipped, one added during a walk waits for the
// next walk. Holes left by removals are closed when the outermost walk ends.
class ComponentList {
public:
    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList();

    void Add(Component& component);
    void Remove(Component& component);
    std::size_t Count() const { return slots.size() - holes; }

    template <class Visit>
    void ForEach(Visit&& visit)
    {
        struct WalkGuard {
            ComponentList& list;
            ~WalkGuard()
            {
                if (--list.walking == 0 && list.holes > 0) list.Compact();
            }
        };
        ++walking;
        WalkGuard guard{*this};
        const std::size_t end = slots.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (Component* component = slots[i]) visit(*component);
        }
    }

private:
    void Compact();

    std::vector<Component*> slots;
    std::size_t holes = 0;
    int walking = 0;
};

} // namespace Engine
