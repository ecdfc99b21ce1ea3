#include "Engine/Reactive/Disposable.h"

#include <utility>

namespace Engine {

namespace {
class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};
} // namespace

void Disposable::Dispose()
{
    // Taken out before the call: a dispose reached again from inside the action must not run it twice.
    if (auto run = std::exchange(action, nullptr)) run();
}

Subscription Disposable::Create(std::function<void()> action)
{
    return Subscription(std::make_shared<Disposable>(std::move(action)));
}

const std::shared_ptr<IDisposable>& Disposable::Empty()
{
    static const std::shared_ptr<IDisposable> empty = std::make_shared<EmptyDisposable>();
    return empty;
}

} // namespace Engine
