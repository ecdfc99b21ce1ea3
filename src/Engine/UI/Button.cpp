#include "Engine/UI/Button.h"

#include <utility>

namespace Engine {

void Button::AddListener(Listener listener)
{
    if (listener) listeners.push_back(std::move(listener));
}

void Button::RemoveAllListeners()
{
    listeners.clear();
}

void Button::Click()
{
    // A listener commonly replaces the listeners (a retry button re-arming itself): run the ones of this click.
    const std::vector<Listener> current = listeners;
    for (const Listener& listener : current) listener();
}

} // namespace Engine
