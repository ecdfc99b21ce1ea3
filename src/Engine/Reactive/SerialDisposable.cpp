#include "Engine/Reactive/SerialDisposable.h"

#include <utility>

namespace Engine {

void SerialDisposable::Set(Subscription subscription)
{
    if (disposed) {
        subscription.Dispose();
        return;
    }
    // The move-assignment disposes the previous subscription after the new one is in place.
    current = std::move(subscription);
}

void SerialDisposable::Dispose()
{
    disposed = true;
    current.Dispose();
}

} // namespace Engine
