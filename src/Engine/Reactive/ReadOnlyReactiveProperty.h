#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/PropertyCore.h"

namespace Engine {

// A property that follows a source stream: it keeps the latest value (notifying on change only, by
// `Equal`) and ends when the source ends, keeping its last value readable. Without an initial value it has
// none until the source sends one. It owns its subscription to the source, so it is never called after it
// is destroyed.
template <class T, class Equal = std::equal_to<T>>
class ReadOnlyReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    explicit ReadOnlyReactiveProperty(const IObservable<T>& source) : core(std::make_shared<Core>())
    {
        Connect(source);
    }
    ReadOnlyReactiveProperty(const IObservable<T>& source, T initial)
        : core(std::make_shared<Core>(std::move(initial)))
    {
        Connect(source);
    }
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
    ~ReadOnlyReactiveProperty() override
    {
        sourceSubscription.Dispose();
        core->Detach();
    }

    const T& Value() const override { return core->Value(); }
    bool HasValue() const override { return core->HasValue(); }
    bool HasObservers() const { return core->HasObservers(); }

    Observable<T> AsObservable() const override { return Detail::MakeWeakObservable<T>(core); }

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        return core->Subscribe(std::move(observer));
    }

private:
    using Core = Detail::PropertyCore<T, Equal>;

    void Connect(const IObservable<T>& source)
    {
        std::weak_ptr<Core> weak = core;
        sourceSubscription = source.Subscribe(
            [weak](const T& value) {
                if (auto c = weak.lock()) c->SetIfChanged(value);
            },
            [weak](const std::exception_ptr& e) {
                if (auto c = weak.lock()) c->Stop(e);
            },
            [weak] {
                if (auto c = weak.lock()) c->Stop(nullptr);
            });
    }

    std::shared_ptr<Core> core;
    Subscription sourceSubscription;
};

} // namespace Engine
