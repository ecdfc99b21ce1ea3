#pragma once

#include <memory>
#include <utility>

#include "Engine/Reactive/Disposable.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Tasks/Task.h"

namespace Game {

// A read-only property whose value never changes, for places that take a property but have a constant.
// Each subscriber gets the value once; the stream never completes, so nothing is kept per subscriber.
template <class T>
class DummyReactiveProperty final : public Engine::IReadOnlyReactiveProperty<T> {
public:
    explicit DummyReactiveProperty(T value) : value(std::move(value)) {}

    const T& Value() const override { return value; }
    bool HasValue() const override { return true; }

    // There is no change to wait for: the task carries the value at once.
    Engine::Task<T> WaitUntilValueChangedAsync(Engine::CancellationToken = {}) const override
    {
        return Engine::Task<T>::FromResult(value);
    }

    Engine::Observable<T> AsObservable() const override
    {
        return Engine::Observable<T>(std::make_shared<DummyReactiveProperty>(value));
    }

protected:
    Engine::Subscription SubscribeCore(std::shared_ptr<Engine::IObserver<T>> observer) const override
    {
        observer->OnNext(value);
        return Engine::Subscription(Engine::Disposable::Empty());
    }

private:
    T value;
};

} // namespace Game
