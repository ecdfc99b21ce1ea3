#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Engine {

// Completes when every task has, inside the call that completes the last one. Waits for all of them even
// when one fails, then rethrows the first failure in argument order.
inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

namespace Detail {
struct WhenAnyContext {
    TaskCompletionSource<std::size_t> winner;
};

template <class T>
Task<> WatchForWhenAny(Task<T> task, std::shared_ptr<WhenAnyContext> context, std::size_t index)
{
    try {
        co_await task;
        context->winner.TrySetResult(index);
    } catch (...) {
        context->winner.TrySetException(std::current_exception());
    }
}
} // namespace Detail

// Completes with the index of the first task to complete (rethrowing its failure, if it failed). The
// other tasks run on; their later results are ignored.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto context = std::make_shared<Detail::WhenAnyContext>();
    auto result = context->winner.GetTask();
    for (std::size_t i = 0; i < tasks.size() && !context->winner.IsCompleted(); ++i)
        Detail::WatchForWhenAny(tasks[i], context, i).Forget();
    return result;
}

} // namespace Engine
