#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Engine {

template <class T>
class IReadOnlyReactiveProperty;

namespace Detail {

// One wait for the next value of a property. The source's hold on the observer keeps the wait alive; it
// lets go when the value arrives, the token is cancelled or the source goes away (the task then fails as
// abandoned, so no awaiter hangs).
template <class T>
class ValueChangeWait final : public std::enable_shared_from_this<ValueChangeWait<T>> {
public:
    Task<T> Start(const IObservable<T>& source, const CancellationToken& token)
    {
        auto task = completion.GetTask();
        auto self = this->shared_from_this();
        subscribing = true;
        subscription = source.Subscribe(
            [self](const T& value) { self->OnValue(value); },
            [self](const std::exception_ptr& e) { self->Finish([&] { self->completion.TrySetException(e); }); },
            [self] { self->Finish([&] { self->completion.TrySetCanceled(); }); });
        subscribing = false;
        if (finished) {
            subscription.Dispose(); // the source ended while we subscribed
        } else {
            std::weak_ptr<ValueChangeWait> weak = self;
            registration = token.Register([weak] {
                if (auto wait = weak.lock()) wait->Finish([&] { wait->completion.TrySetCanceled(); });
            });
        }
        return task;
    }

private:
    void OnValue(const T& value)
    {
        // The value delivered while subscribing is the present one, not a change.
        if (subscribing) return;
        Finish([&] { completion.TrySetResult(value); });
    }

    template <class Complete>
    void Finish(Complete complete)
    {
        if (finished) return;
        finished = true;
        auto keep = this->shared_from_this();
        subscription.Dispose();
        // Last: the awaiter resumes inside this call and may do anything, including changing the source.
        complete();
    }

    TaskCompletionSource<T> completion;
    Subscription subscription;
    CancellationTokenRegistration registration;
    bool subscribing = false;
    bool finished = false;
};

} // namespace Detail

// The read side of a reactive property: its current value and the stream of its values, which sends the
// current value to each new subscriber at once and every notified value afterwards. Holders of this view
// cannot set the value.
template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
    virtual bool HasValue() const = 0;

    // Completes with the next value the property notifies (not with the present one). Cancelling the token
    // fails the task with `OperationCanceledException`.
    virtual Task<T> WaitUntilValueChangedAsync(CancellationToken cancellationToken = {}) const
    {
        if (cancellationToken.IsCancellationRequested())
            return Task<T>::FromException(std::make_exception_ptr(OperationCanceledException()));
        return std::make_shared<Detail::ValueChangeWait<T>>()->Start(*this, cancellationToken);
    }
};

} // namespace Engine
