#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Reactive/ForwardingObserver.h"
#include "Engine/Reactive/IObservable.h"

namespace Engine {

namespace Detail {

// Passes each value through `map` to the downstream observer. A throwing `map` fails the stream: the
// error goes downstream once and later values are dropped.
template <class T, class R, class Map>
class SelectObserver final : public ForwardingObserver<T, R> {
public:
    SelectObserver(std::shared_ptr<IObserver<R>> downstream, const Map& map)
        : ForwardingObserver<T, R>(std::move(downstream)), map(map)
    {
    }

    void OnNext(const T& value) override
    {
        if (this->IsEnded()) return;
        std::optional<R> mapped;
        try {
            mapped.emplace(map(value));
        } catch (...) {
            this->OnError(std::current_exception());
            return;
        }
        this->Forward(*mapped);
    }

private:
    Map map;
};

template <class T, class R, class Map>
class SelectObservable final : public SharedObservable<R> {
public:
    SelectObservable(Observable<T> source, Map map) : source(std::move(source)), map(std::move(map)) {}

protected:
    Subscription SubscribeCore(std::shared_ptr<IObserver<R>> observer) const override
    {
        return source.Subscribe(std::make_shared<SelectObserver<T, R, Map>>(std::move(observer), map));
    }

private:
    Observable<T> source;
    Map map;
};

} // namespace Detail

// Each value of the source turned into `map(value)`.
template <class T, class Map>
auto Select(const IObservable<T>& source, Map map)
{
    using R = std::decay_t<std::invoke_result_t<Map&, const T&>>;
    return Observable<R>(std::make_shared<Detail::SelectObservable<T, R, Map>>(source.AsObservable(), std::move(map)));
}

} // namespace Engine
