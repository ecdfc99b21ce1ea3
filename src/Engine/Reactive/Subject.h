#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/IObserver.h"
#include "Engine/Reactive/ObserverList.h"
#include "Engine/Tasks/PooledShared.h"

namespace Engine {

namespace Detail {

// What a subject shares with its subscriptions and with sources it is subscribed to. The observer list is made
// at the first subscription: many subjects are never watched.
template <class T>
class SubjectCore final : public IObserver<T> {
public:
    using ObserverPtr = std::shared_ptr<IObserver<T>>;

    Subscription Subscribe(ObserverPtr observer)
    {
        if (stopped) {
            // A finished stream tells late subscribers how it ended, and nothing else.
            if (error)
                observer->OnError(error);
            else if (completed)
                observer->OnCompleted();
            return {};
        }
        return AddObserver(observers, std::move(observer));
    }

    void OnNext(const T& value) override
    {
        if (stopped || !observers) return;
        auto list = observers; // a subscriber may destroy the subject
        list->ForEach([&](const std::shared_ptr<void>& observer) {
            ObserverAt<T>(observer).OnNext(value);
            return true;
        });
    }

    void OnError(const std::exception_ptr& e) override
    {
        if (stopped) return;
        stopped = true;
        error = e;
        if (observers)
            TellAndRelease(observers,
                           [&](const std::shared_ptr<void>& observer) { ObserverAt<T>(observer).OnError(e); });
    }

    void OnCompleted() override
    {
        if (stopped) return;
        stopped = true;
        completed = true;
        if (observers)
            TellAndRelease(observers,
                           [](const std::shared_ptr<void>& observer) { ObserverAt<T>(observer).OnCompleted(); });
    }

    // The owner is gone: release every observer without telling them anything.
    void Detach()
    {
        stopped = true;
        if (observers) observers->Clear();
    }

    bool HasObservers() const { return observers && !observers->IsEmpty(); }
    bool IsStopped() const { return stopped; }

private:
    std::shared_ptr<ObserverList> observers;
    std::exception_ptr error;
    bool completed = false;
    bool stopped = false;
};

} // namespace Detail

// A stream that its owner feeds by hand. Values reach the observers present when they are sent; after an
// error or completion nothing more is sent, and late subscribers are told only how the stream ended.
// Destroying the subject releases its observers silently (it is not a completion) and ends a delivery in
// progress: observers not yet reached are not called.
template <class T>
class Subject final : public IObservable<T>, public IObserver<T> {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() override { core->Detach(); }

    void OnNext(const T& value) override { core->OnNext(value); }
    void OnError(const std::exception_ptr& error) override { core->OnError(error); }
    void OnCompleted() override { core->OnCompleted(); }

    bool HasObservers() const { return core->HasObservers(); }
    bool IsStopped() const { return core->IsStopped(); }

    Observable<T> AsObservable() const override { return Detail::MakeWeakObservable<T>(core); }
    // Lets the subject be subscribed to another source. The source keeps it fed only while the subject lives.
    std::shared_ptr<IObserver<T>> AsObserver() const { return core; }

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        return core->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<Detail::SubjectCore<T>> core = MakePooled<Detail::SubjectCore<T>>();
};

} // namespace Engine
