#pragma once

#include <memory>

#include "Engine/Reactive/IDisposable.h"

namespace Engine {

// The subscriber's handle on a subscription (or on any disposable it takes charge of). It disposes what it
// holds when it is disposed, destroyed or assigned over, so a subscription never outlives the object that
// keeps the handle. Move-only: exactly one owner decides when the subscription ends.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<IDisposable> disposable) : disposable(std::move(disposable)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    // Disposes what the handle holds and leaves it empty.
    void Dispose();
    bool IsEmpty() const { return disposable == nullptr; }
    const std::shared_ptr<IDisposable>& Get() const { return disposable; }

private:
    std::shared_ptr<IDisposable> disposable;
};

} // namespace Engine
