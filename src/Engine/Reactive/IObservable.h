#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Engine/Reactive/IObserver.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

template <class T>
class Observable;

// A source of values. Subscribing hands the observer to the source until the returned handle is disposed or
// dropped; the source keeps the observer alive until then and never calls it afterwards.
//
// Operators and timers are built as observables too: they get a safe hold on their sources through
// `AsObservable()` and subscribe per subscriber, so a scheduler-driven operator plugs in the same way.
template <class T>
class IObservable {
public:
    using ValueType = T;

    virtual ~IObservable() = default;

    [[nodiscard]] Subscription Subscribe(std::shared_ptr<IObserver<T>> observer) const
    {
        if (!observer) throw std::invalid_argument("observer");
        return SubscribeCore(std::move(observer));
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const
    {
        return Subscribe(std::move(onNext), nullptr, nullptr);
    }

    // Without an error callback, an error is rethrown into whoever reported it.
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void(const std::exception_ptr&)> onError,
                                         std::function<void()> onCompleted = nullptr) const
    {
        return SubscribeCore(std::make_shared<Detail::CallbackObserver<T>>(std::move(onNext), std::move(onError),
                                                                           std::move(onCompleted)));
    }

    // A copyable handle on this source that is safe to keep after the source is gone: subscribing through it
    // then gets nothing. Operators hold their sources this way.
    virtual Observable<T> AsObservable() const = 0;

protected:
    virtual Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const = 0;
};

// A value handle on any source (an operator's result, or a weak view of a subject or property).
// An empty handle is a source that never sends anything.
template <class T>
class Observable final : public IObservable<T> {
public:
    Observable() = default;
    explicit Observable(std::shared_ptr<const IObservable<T>> source) : source(std::move(source)) {}

    Observable<T> AsObservable() const override { return *this; }
    bool IsEmpty() const { return source == nullptr; }

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        if (!source) return {};
        return source->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<const IObservable<T>> source;
};

namespace Detail {

// Base of observables that live in shared ownership (operators, weak views): hands out handles on itself.
template <class T>
class SharedObservable : public IObservable<T>, public std::enable_shared_from_this<SharedObservable<T>> {
public:
    Observable<T> AsObservable() const override { return Observable<T>(this->shared_from_this()); }
};

// Subscribes to a shared core as long as it exists; its owner's death turns this into a silent source.
// `Core` offers `Subscription Subscribe(std::shared_ptr<IObserver<T>>)`.
template <class T, class Core>
class WeakSource final : public SharedObservable<T> {
public:
    explicit WeakSource(std::weak_ptr<Core> core) : core(std::move(core)) {}

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        if (auto c = core.lock()) return c->Subscribe(std::move(observer));
        return {};
    }

private:
    std::weak_ptr<Core> core;
};

template <class T, class Core>
Observable<T> MakeWeakObservable(const std::shared_ptr<Core>& core)
{
    return Observable<T>(std::make_shared<WeakSource<T, Core>>(core));
}

} // namespace Detail

} // namespace Engine
