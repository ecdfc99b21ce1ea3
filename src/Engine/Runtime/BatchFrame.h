#pragma once

#include <memory>
#include <optional>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/OperatorRun.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

namespace Detail {

// One subscriber's run of a frame batch: the latest value of the frame waits for the runtime's per-frame signal.
template <class T>
class BatchFrameRun final : public OperatorRun<T>, public std::enable_shared_from_this<BatchFrameRun<T>> {
public:
    explicit BatchFrameRun(std::shared_ptr<IObserver<T>> downstream) : OperatorRun<T>(std::move(downstream)) {}

    void Start(const Observable<T>& source, Runtime& runtime)
    {
        std::weak_ptr<BatchFrameRun> weak = this->shared_from_this();
        this->inner.Add(runtime.Updated().Subscribe([weak] {
            if (auto self = weak.lock()) self->Deliver();
        }));
        this->inner.Add(source.Subscribe(
            [weak](const T& v) {
                if (auto self = weak.lock()) self->latest = v;
            },
            [weak](const std::exception_ptr& e) {
                if (auto self = weak.lock()) self->Fail(e);
            },
            [weak] {
                if (auto self = weak.lock()) self->EndAfterDelivery();
            }));
    }

private:
    void Deliver()
    {
        if (latest) {
            auto d = this->downstream;
            T value = std::move(*latest);
            latest.reset();
            if (d) d->OnNext(value);
        }
        if (completed) this->Complete();
    }
    void EndAfterDelivery()
    {
        completed = true;
        if (!latest) this->Complete();
    }

    std::optional<T> latest;
    bool completed = false;
};

template <class T>
class BatchFrameObservable final : public SharedObservable<T> {
public:
    BatchFrameObservable(Observable<T> source, Runtime& runtime) : source(std::move(source)), runtime(&runtime) {}

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        auto run = std::make_shared<BatchFrameRun<T>>(std::move(observer));
        run->Start(source, *runtime);
        return Subscription(run);
    }

private:
    Observable<T> source;
    Runtime* runtime;
};

} // namespace Detail

// At most one value a frame: whatever the source sends within a frame is held, and its latest value is delivered
// once from the frame loop (the runtime's per-frame signal after the components' Update), so that work behind
// several busy sources runs once a frame. Errors pass at once; a completion waits for the held value.
template <class T>
Observable<T> BatchFrame(const IObservable<T>& source, Runtime& runtime = Runtime::Current())
{
    return Observable<T>(std::make_shared<Detail::BatchFrameObservable<T>>(source.AsObservable(), runtime));
}

} // namespace Engine
