#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/OperatorRun.h"

namespace Engine {

namespace Detail {

// One subscriber's run of a combine-latest over two sources.
template <class A, class B, class R, class Selector>
class CombineLatestRun final : public OperatorRun<R>,
                               public std::enable_shared_from_this<CombineLatestRun<A, B, R, Selector>> {
public:
    CombineLatestRun(std::shared_ptr<IObserver<R>> downstream, const Selector& selector)
        : OperatorRun<R>(std::move(downstream)), selector(selector)
    {
    }

    void Start(const Observable<A>& left, const Observable<B>& right)
    {
        auto self = this->shared_from_this();
        this->inner.Add(left.Subscribe([self](const A& v) { self->OnLeft(v); },
                                       [self](const std::exception_ptr& e) { self->Fail(e); },
                                       [self] { self->LeftCompleted(); }));
        if (!this->downstream) return;
        this->inner.Add(right.Subscribe([self](const B& v) { self->OnRight(v); },
                                        [self](const std::exception_ptr& e) { self->Fail(e); },
                                        [self] { self->RightCompleted(); }));
    }

private:
    void OnLeft(const A& v)
    {
        left = v;
        Emit();
    }
    void OnRight(const B& v)
    {
        right = v;
        Emit();
    }
    void Emit()
    {
        auto d = this->downstream;
        if (!d || !left || !right) return;
        std::optional<R> combined;
        try {
            combined.emplace(selector(*left, *right));
        } catch (...) {
            this->Fail(std::current_exception());
            return;
        }
        d->OnNext(*combined);
    }
    // A side that completes without a value means no pair can ever form.
    void LeftCompleted()
    {
        leftDone = true;
        if (!left || rightDone) this->Complete();
    }
    void RightCompleted()
    {
        rightDone = true;
        if (!right || leftDone) this->Complete();
    }

    Selector selector;
    std::optional<A> left;
    std::optional<B> right;
    bool leftDone = false;
    bool rightDone = false;
};

template <class A, class B, class R, class Selector>
class CombineLatestObservable final : public SharedObservable<R> {
public:
    CombineLatestObservable(Observable<A> left, Observable<B> right, Selector selector)
        : left(std::move(left)), right(std::move(right)), selector(std::move(selector))
    {
    }

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<R>> observer) const override
    {
        auto run = std::make_shared<CombineLatestRun<A, B, R, Selector>>(std::move(observer), selector);
        run->Start(left, right);
        return Subscription(run);
    }

private:
    Observable<A> left;
    Observable<B> right;
    Selector selector;
};

} // namespace Detail

// Once both sources have sent a value, `selector(latestLeft, latestRight)` each time either sends one.
// Fails with the first error (also one thrown by the selector); completes when both have completed, or as
// soon as one completes without ever having sent a value.
template <class A, class B, class Selector>
auto CombineLatest(const IObservable<A>& left, const IObservable<B>& right, Selector selector)
{
    using R = std::decay_t<std::invoke_result_t<Selector&, const A&, const B&>>;
    return Observable<R>(std::make_shared<Detail::CombineLatestObservable<A, B, R, Selector>>(
        left.AsObservable(), right.AsObservable(), std::move(selector)));
}

} // namespace Engine
