#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Calls/CallList.h"

namespace Engine {

// What happens when a widget's value changes: the persistent calls set in content (which take their arguments
// from content, as in any CallList), then the listeners added by code, which get the new value. Listeners added
// or removed while it fires take effect from the next time; exceptions reach whoever changed the value.
template <class T>
class ValueEvent {
public:
    using Listener = std::function<void(T)>;
    using ListenerId = std::size_t;

    ListenerId AddListener(Listener listener)
    {
        const ListenerId id = nextId++;
        if (listener) listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id)
    {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    // Only the listeners: the persistent calls stay.
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    CallList& PersistentCalls() { return calls; }
    const CallList& PersistentCalls() const { return calls; }

    void Invoke(T value) const
    {
        const auto current = listeners;
        calls.Invoke();
        for (const auto& [id, listener] : current) listener(value);
    }

private:
    CallList calls;
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId nextId = 1;
};

} // namespace Engine
