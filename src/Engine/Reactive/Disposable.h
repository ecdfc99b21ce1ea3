#pragma once

#include <functional>
#include <memory>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

// Runs an action on the first dispose; later disposes do nothing.
class Disposable final : public IDisposable {
public:
    explicit Disposable(std::function<void()> action) : action(std::move(action)) {}

    void Dispose() override;
    bool IsDisposed() const { return !action; }

    // A handle that runs the action when it is disposed or dropped.
    static Subscription Create(std::function<void()> action);
    // The one disposable that does nothing, shared by everyone who has nothing to undo.
    static const std::shared_ptr<IDisposable>& Empty();

private:
    std::function<void()> action;
};

} // namespace Engine
