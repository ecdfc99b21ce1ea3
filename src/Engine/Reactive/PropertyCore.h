#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "Engine/Reactive/IObserver.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ObserverList.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/PooledShared.h"

namespace Engine::Detail {

// The value and observers of a reactive property, shared with its subscriptions.
//
// A value set while a notification is running supersedes it: the older notification stops, and every
// observer it had not reached gets the newer value from the newer notification instead. So every observer's
// last value is always the property's current value, whatever the observers do in their callbacks.
//
// Most properties (a fighter's health, endurance and mana among them) are never watched: the observer list is
// made at the first subscription, and a value set before then tells nobody at the cost of nothing.
template <class T, class Equal>
class PropertyCore {
public:
    using ObserverPtr = std::shared_ptr<IObserver<T>>;

    PropertyCore() = default;
    explicit PropertyCore(T initial) : value(std::move(initial)), hasValue(true) {}

    const T& Value() const { return value; }
    bool HasValue() const { return hasValue; }
    bool HasObservers() const { return observers && !observers->IsEmpty(); }

    // The observer is registered before it gets the current value, so a change it makes in that first call
    // reaches it as well.
    Subscription Subscribe(ObserverPtr observer)
    {
        if (stopped) {
            if (hasValue) observer->OnNext(T(value));
            if (error)
                observer->OnError(error);
            else
                observer->OnCompleted();
            return {};
        }
        Subscription subscription = AddObserver(observers, observer);
        if (hasValue) {
            const T current = value; // the observer may change the property while it looks at this
            observer->OnNext(current);
        }
        return subscription;
    }

    void SetIfChanged(T next)
    {
        if (hasValue && Equal{}(value, next)) return;
        SetAndNotify(std::move(next));
    }

    // SetIfChanged for a property nobody watches (HasObservers() false): the notification would find nobody.
    // Inlined by force: its callers test for watchers to save a call, which the compiler would otherwise make.
    [[gnu::always_inline]] void SetIfChangedUnwatched(T next)
    {
        if ((hasValue && Equal{}(value, next)) || stopped) return;
        value = std::move(next);
        hasValue = true;
        ++version;
    }

    // Stores the value without telling anyone; later subscribers get it as the current value. A notification
    // running meanwhile goes on with the value it started with.
    void SetSilently(T next)
    {
        if (stopped) return;
        value = std::move(next);
        hasValue = true;
    }

    void SetAndNotify(T next)
    {
        if (stopped) return;
        value = std::move(next);
        hasValue = true;
        const std::uint64_t round = ++version;
        if (observers) Notify(round);
    }

    // Ends the stream (a property fed by a source that ended); the value stays readable.
    void Stop(std::exception_ptr e)
    {
        if (stopped) return;
        stopped = true;
        error = e;
        if (!observers) return;
        TellAndRelease(observers, [&e](const std::shared_ptr<void>& observer) {
            if (e)
                ObserverAt<T>(observer).OnError(e);
            else
                ObserverAt<T>(observer).OnCompleted();
        });
    }

    // The owner is gone: release every observer without telling them anything.
    void Detach()
    {
        stopped = true;
        if (observers) observers->Clear();
    }

private:
    // Out of line, so that a set of an unwatched property is a few stores wherever the set is inlined (a fighter's
    // health and endurance are set some thousand times a battle).
    [[gnu::noinline]] void Notify(std::uint64_t round)
    {
        if (observers->IsEmpty()) return;
        const T current = value;
        auto list = observers; // an observer may destroy the property
        list->ForEach([&](const std::shared_ptr<void>& observer) {
            if (version != round) return false;
            ObserverAt<T>(observer).OnNext(current);
            return true;
        });
    }

    std::shared_ptr<ObserverList> observers;
    T value{};
    bool hasValue = false;
    bool stopped = false;
    std::exception_ptr error;
    std::uint64_t version = 0;
};

// What the settable and the source-fed properties have alike: they read and subscribe through their core,
// and release its observers silently when they go.
template <class T, class Equal>
class PropertyFront : public IReadOnlyReactiveProperty<T> {
public:
    PropertyFront(const PropertyFront&) = delete;
    PropertyFront& operator=(const PropertyFront&) = delete;
    ~PropertyFront() override { core->Detach(); }

    const T& Value() const override { return core->Value(); }
    bool HasValue() const override { return core->HasValue(); }
    bool HasObservers() const { return core->HasObservers(); }

    Observable<T> AsObservable() const override { return MakeWeakObservable<T>(core); }

protected:
    using Core = PropertyCore<T, Equal>;

    explicit PropertyFront(std::shared_ptr<Core> core) : core(std::move(core)) {}

    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        return core->Subscribe(std::move(observer));
    }

    std::shared_ptr<Core> core;
};

} // namespace Engine::Detail
