#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/OperatorRun.h"

namespace Engine {

namespace Detail {

// One subscriber's run of a merge: forwards every source's values, fails with the first error, and
// completes when the last source completes.
template <class T>
class MergeRun final : public OperatorRun<T>, public std::enable_shared_from_this<MergeRun<T>> {
public:
    MergeRun(std::shared_ptr<IObserver<T>> downstream, std::size_t sourceCount)
        : OperatorRun<T>(std::move(downstream)), running(sourceCount)
    {
    }

    void Start(const std::vector<Observable<T>>& sources)
    {
        auto self = this->shared_from_this();
        if (sources.empty()) this->Complete();
        for (const auto& source : sources) {
            if (!this->downstream) break; // an earlier source already ended the run
            this->inner.Add(source.Subscribe([self](const T& v) { self->Next(v); },
                                             [self](const std::exception_ptr& e) { self->Fail(e); },
                                             [self] { self->SourceCompleted(); }));
        }
    }

private:
    void Next(const T& value)
    {
        if (auto d = this->downstream) d->OnNext(value); // kept alive: the call may dispose this run
    }
    void SourceCompleted()
    {
        if (--running == 0) this->Complete();
    }

    std::size_t running;
};

template <class T>
class MergeObservable final : public SharedObservable<T> {
public:
    explicit MergeObservable(std::vector<Observable<T>> sources) : sources(std::move(sources)) {}

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        auto run = std::make_shared<MergeRun<T>>(std::move(observer), sources.size());
        run->Start(sources);
        return Subscription(run);
    }

private:
    std::vector<Observable<T>> sources;
};

} // namespace Detail

// The values of all sources as one stream, in the order they are sent. It fails as soon as any source
// fails and completes when all have completed (at once for no sources).
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources)
{
    return Observable<T>(std::make_shared<Detail::MergeObservable<T>>(std::move(sources)));
}

template <class T, class... Rest>
Observable<T> Merge(const IObservable<T>& first, const Rest&... rest)
{
    std::vector<Observable<T>> sources;
    sources.reserve(1 + sizeof...(rest));
    sources.push_back(first.AsObservable());
    (sources.push_back(static_cast<const IObservable<T>&>(rest).AsObservable()), ...);
    return Merge(std::move(sources));
}

} // namespace Engine
