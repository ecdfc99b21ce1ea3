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

// What one wait for the next value of a property does whatever the value's type (IReadOnlyReactiveProperty.cpp).
// The source's hold on the wait keeps it alive; it lets go when the value arrives, the token is cancelled or the
// source goes away (the task then fails as abandoned, so no awaiter hangs).
class ValueChangeWaitBase : public std::enable_shared_from_this<ValueChangeWaitBase> {
public:
    ValueChangeWaitBase() = default;
    ValueChangeWaitBase(const ValueChangeWaitBase&) = delete;
    ValueChangeWaitBase& operator=(const ValueChangeWaitBase&) = delete;
    virtual ~ValueChangeWaitBase();

protected:
    // Takes the subscription just made: lets it go at once when the source ended meanwhile, else lets the token
    // end the wait.
    void Watch(Subscription made, const CancellationToken& token);

    // Ends the wait once: the source lets go of it first, and `complete` comes last, since the awaiter resumes
    // inside it and may do anything, including changing the source.
    template <class Complete>
    void Finish(Complete complete)
    {
        auto keep = shared_from_this();
        if (!Close()) return;
        complete();
    }

    virtual void Cancel() = 0;

    // While subscribing: the value delivered then is the present one, not a change.
    bool subscribing = false;

private:
    bool Close();

    Subscription subscription;
    CancellationTokenRegistration registration;
    bool finished = false;
};

template <class T>
class ValueChangeWait final : public ValueChangeWaitBase, public IObserver<T> {
public:
    Task<T> Start(const IObservable<T>& source, const CancellationToken& token)
    {
        auto task = completion.GetTask();
        auto self = std::static_pointer_cast<ValueChangeWait>(shared_from_this());
        subscribing = true;
        Watch(source.Subscribe(std::shared_ptr<IObserver<T>>(std::move(self))), token);
        return task;
    }

    void OnNext(const T& value) override
    {
        if (subscribing) return;
        Finish([&] { completion.TrySetResult(value); });
    }
    void OnError(const std::exception_ptr& e) override
    {
        Finish([&] { completion.TrySetException(e); });
    }
    void OnCompleted() override { Cancel(); }

private:
    void Cancel() override
    {
        Finish([&] { completion.TrySetCanceled(); });
    }

    TaskCompletionSource<T> completion;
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
