#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/PropertyCore.h"

namespace Engine {

// A value that tells its observers when it changes. New subscribers get the current value at once.
// `SetValue` notifies only when the new value differs by `Equal`; `SetValueAndForceNotify` always does.
// A value set from inside a notification supersedes it (see PropertyCore). An exception from an observer
// reaches the caller of the setter; the value is set by then.
// Hand out `const IReadOnlyReactiveProperty<T>&` where others may only read.
// Destroying the property releases its observers silently; it is never completed.
template <class T, class Equal = std::equal_to<T>>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : core(std::make_shared<Core>(T{})) {}
    explicit ReactiveProperty(T initial) : core(std::make_shared<Core>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override { core->Detach(); }

    const T& Value() const override { return core->Value(); }
    bool HasValue() const override { return true; }
    bool HasObservers() const { return core->HasObservers(); }

    void SetValue(T value) { core->SetIfChanged(std::move(value)); }
    void SetValueAndForceNotify(T value) { core->SetAndNotify(std::move(value)); }

    Observable<T> AsObservable() const override { return Detail::MakeWeakObservable<T>(core); }

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        return core->Subscribe(std::move(observer));
    }

private:
    using Core = Detail::PropertyCore<T, Equal>;
    std::shared_ptr<Core> core;
};

} // namespace Engine
