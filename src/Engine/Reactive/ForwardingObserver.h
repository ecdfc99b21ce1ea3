#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Reactive/IObserver.h"

namespace Engine::Detail {

// The observer an operator puts between its source and its subscriber: how the stream ends is passed on
// once, and afterwards the subscriber is let go, so that no value reaches it after the end.
template <class T, class R>
class ForwardingObserver : public IObserver<T> {
public:
    void OnError(const std::exception_ptr& e) override
    {
        if (auto d = std::exchange(downstream, nullptr)) d->OnError(e);
    }
    void OnCompleted() override
    {
        if (auto d = std::exchange(downstream, nullptr)) d->OnCompleted();
    }

protected:
    explicit ForwardingObserver(std::shared_ptr<IObserver<R>> downstream) : downstream(std::move(downstream)) {}

    // The subscriber is held for the call: it may end its own subscription from inside it.
    void Forward(const R& value)
    {
        if (auto d = downstream) d->OnNext(value);
    }
    bool IsEnded() const { return downstream == nullptr; }

private:
    std::shared_ptr<IObserver<R>> downstream;
};

} // namespace Engine::Detail
