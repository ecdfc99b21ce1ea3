#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/IObserver.h"

namespace Engine::Detail {

// One subscriber's run of an operator over several sources. Ending it (an error, the completion, or the
// subscriber's dispose) lets go of the subscriber first and of the sources' subscriptions then, and the
// subscriber hears of the end last: it may do anything from there, this run included.
template <class R>
class OperatorRun : public IDisposable {
public:
    void Dispose() override
    {
        downstream.reset();
        inner.Dispose();
    }

protected:
    explicit OperatorRun(std::shared_ptr<IObserver<R>> downstream) : downstream(std::move(downstream)) {}

    void Fail(const std::exception_ptr& e)
    {
        auto d = std::move(downstream);
        Dispose();
        if (d) d->OnError(e);
    }
    void Complete()
    {
        auto d = std::move(downstream);
        Dispose();
        if (d) d->OnCompleted();
    }

    std::shared_ptr<IObserver<R>> downstream;
    // The subscriptions to the sources.
    CompositeDisposable inner;
};

} // namespace Engine::Detail
