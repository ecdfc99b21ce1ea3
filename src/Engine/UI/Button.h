#pragma once

#include <cstddef>
#include <functional>

#include "Engine/Calls/CallList.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A button of the UI: a click runs its call list (the persistent calls of content, then the listeners code added).
// A tap clicks it while it is interactable (see Selectable); game code and tests may click it themselves at any
// time with `Click`.
class Button : public Selectable, public IPointerClick {
public:
    using Listener = std::function<void()>;

    CallList& OnClick() { return onClick; }
    const CallList& OnClick() const { return onClick; }

    // Adds a listener and hands its subscription to whoever added it: disposing (or dropping) the handle removes
    // that listener only, so a dialog takes its own listener away and leaves the others'. A handle kept past the
    // button's destruction does nothing.
    [[nodiscard]] Subscription AddListener(Listener listener);
    // Every listener code added, whoever added it; the persistent calls stay.
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    std::size_t ListenerCount() const { return onClick.ListenerCount(); }

    // Runs the persistent calls, then the listeners in the order they were added. Listeners added or removed by a
    // listener take effect from the next click; an exception from a listener reaches the caller and skips the
    // ones after it.
    void Click() { onClick.Invoke(); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    CallList onClick;
};

} // namespace Engine
