#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Reactive/PropertyCore.h"

namespace Engine {

// A property that follows a source stream: it keeps the latest value (notifying on change only, by
// `Equal`) and ends when the source ends, keeping its last value readable. Without an initial value it has
// none until the source sends one. It owns its subscription to the source, so it is never called after it
// is destroyed.
template <class T, class Equal = std::equal_to<T>>
class ReadOnlyReactiveProperty final : public Detail::PropertyFront<T, Equal> {
    using Front = Detail::PropertyFront<T, Equal>;

public:
    explicit ReadOnlyReactiveProperty(const IObservable<T>& source) : Front(MakePooled<typename Front::Core>())
    {
        Connect(source);
    }
    ReadOnlyReactiveProperty(const IObservable<T>& source, T initial)
        : Front(MakePooled<typename Front::Core>(std::move(initial)))
    {
        Connect(source);
    }

private:
    void Connect(const IObservable<T>& source)
    {
        std::weak_ptr<typename Front::Core> weak = this->core;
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

    // Ends (as a member) before the base releases the observers: no value arrives after that.
    Subscription sourceSubscription;
};

} // namespace Engine
