#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Calls/CallValue.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

class CloneMap;
class ComponentSettings;

// What happens when something fires (a button is clicked, a component starts, an animation reaches an event):
// the persistent calls set in content, then the listeners added by code, each in the order given.
//
// A persistent call names a target (an object or one of its components), a method registered for it with
// NamedCalls, and its arguments. In settings:
//   "onClick": [{"target": {"ref": "../Dialog", "component": "Dialog"}, "method": "Hide", "arguments": [true]},
//               {"target": {"ref": "Blocker"}, "method": "SetActive", "arguments": [false]}]
// The method and the arguments are checked when the settings are read. A target destroyed by the time the
// list fires is skipped with an error; exceptions from a call or a listener reach whoever fired the list.
class CallList {
public:
    struct PersistentCall {
        Ref<Object> target;
        std::string method;
        std::vector<CallValue> arguments;
    };
    using Listener = std::function<void()>;
    using ListenerId = std::size_t;

    // Listeners added or removed while the list fires take effect from the next time.
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    // Only the listeners: the persistent calls stay.
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    void AddPersistentCall(PersistentCall call) { persistent.push_back(std::move(call)); }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent; }

    void Invoke() const;

    // For a clone: the persistent calls alone (listeners belong to the code that added them, not to content),
    // and, once the copied tree exists, their targets pointed at the copies of targets inside it.
    CallList PersistentOnly() const;
    void RemapTargets(const CloneMap& map);

    // The list at `member` of the settings (an empty list when absent).
    static CallList Read(const ComponentSettings& settings, std::string_view member);

private:
    std::vector<PersistentCall> persistent;
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId nextId = 1;
};

} // namespace Engine
