#pragma once

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

// Holds at most one subscription: setting a new one disposes the one before. After `Dispose` every new
// subscription is disposed at once.
class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() override { Dispose(); }

    void Set(Subscription subscription);
    void Dispose() override;

    bool IsDisposed() const { return disposed; }
    bool HasCurrent() const { return !current.IsEmpty(); }

private:
    Subscription current;
    bool disposed = false;
};

} // namespace Engine
