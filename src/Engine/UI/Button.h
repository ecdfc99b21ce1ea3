#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Engine/Objects/Component.h"

namespace Engine {

// A button of the UI: what runs when it is clicked. Pointer input and drawing belong to the UI layer, which
// calls `Click` for a press; game code and tests may click it themselves.
class Button : public Component {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener);
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return listeners.size(); }

    // Runs the listeners in the order they were added. Listeners added or removed by a listener take effect
    // from the next click; an exception from a listener reaches the caller and skips the ones after it.
    void Click();

private:
    std::vector<Listener> listeners;
};

} // namespace Engine
