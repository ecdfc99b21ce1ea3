#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace Engine {

// The receiving end of a stream: any number of values, then at most one of error or completion.
template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(const std::exception_ptr& error) = 0;
    virtual void OnCompleted() = 0;
};

namespace Detail {

// An observer made of callbacks. Without an error callback an error is rethrown to whoever reported it,
// so that no failure passes unnoticed.
template <class T>
class CallbackObserver final : public IObserver<T> {
public:
    using NextFn = std::function<void(const T&)>;
    using ErrorFn = std::function<void(const std::exception_ptr&)>;
    using CompletedFn = std::function<void()>;

    CallbackObserver(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
        : onNext(std::move(onNext)), onError(std::move(onError)), onCompleted(std::move(onCompleted))
    {
    }

    void OnNext(const T& value) override
    {
        if (onNext) onNext(value);
    }
    void OnError(const std::exception_ptr& error) override
    {
        if (!onError) std::rethrow_exception(error);
        onError(error);
    }
    void OnCompleted() override
    {
        if (onCompleted) onCompleted();
    }

private:
    NextFn onNext;
    ErrorFn onError;
    CompletedFn onCompleted;
};

} // namespace Detail

} // namespace Engine
