/*
 * Filters a stream by a predicate. Where wraps the source and the predicate in a shared
 * observable, and each subscription to it puts a new WhereObserver between the source and the
 * subscriber.
 */
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Reactive/ForwardingObserver.h"
#include "Engine/Reactive/IObservable.h"

namespace Engine {

namespace Detail {

// Lets through the values that pass `predicate`. A throwing predicate fails the stream.
template <class T, class Predicate>
class WhereObserver final : public ForwardingObserver<T, T> {
public:
    WhereObserver(std::shared_ptr<IObserver<T>> downstream, const Predicate& predicate)
        : ForwardingObserver<T, T>(std::move(downstream)), predicate(predicate)
    {
    }

    void OnNext(const T& value) override
    {
        // After the predicate has thrown once, later values stop here and the predicate is not run
        // again.
        if (this->IsEnded()) return;
        bool pass = false;
        try {
            pass = static_cast<bool>(predicate(value));
        } catch (...) {
            this->OnError(std::current_exception());
            return;
        }
        // Forwarding stays outside the try block, so an exception thrown downstream is not
        // mistaken for a failure of the predicate.
        if (pass) this->Forward(value);
    }

private:
    Predicate predicate;
};

template <class T, class Predicate>
class WhereObservable final : public SharedObservable<T> {
public:
    WhereObservable(Observable<T> source, Predicate predicate)
        : source(std::move(source)), predicate(std::move(predicate))
    {
    }

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        // The observer copies the predicate, so state held inside it, such as a counter, starts
        // afresh for each subscriber.
        return source.Subscribe(std::make_shared<WhereObserver<T, Predicate>>(std::move(observer), predicate));
    }

private:
    Observable<T> source;
    Predicate predicate;
};

} // namespace Detail

// The values of the source for which `predicate(value)` holds.
template <class T, class Predicate>
Observable<T> Where(const IObservable<T>& source, Predicate predicate)
{
    return Observable<T>(
        std::make_shared<Detail::WhereObservable<T, Predicate>>(source.AsObservable(), std::move(predicate)));
}

} // namespace Engine
