#include "Engine/Reactive/Subscription.h"

#include <utility>

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Take the new one first: disposing the old one may run code that reads this handle.
        auto old = std::exchange(disposable, std::move(other.disposable));
        if (old) old->Dispose();
    }
    return *this;
}

void Subscription::Dispose()
{
    // Cleared before the call, so a dispose that re-enters this handle finds it empty.
    if (auto old = std::exchange(disposable, nullptr)) old->Dispose();
}

} // namespace Engine
