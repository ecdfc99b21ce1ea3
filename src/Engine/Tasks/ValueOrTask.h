#pragma once

#include <coroutine>
#include <utility>

#include "Engine/Tasks/Task.h"

namespace Engine {

// An answer a function nearly always has at once, or else the task that will give it: awaited as that task would
// be, without a task's state made for an answer that is ready when the function returns.
template <class T>
class [[nodiscard]] ValueOrTask {
public:
    // Implicit both: a function returns its answer or its task as it has it.
    ValueOrTask(T value) : value(std::move(value)) {}
    ValueOrTask(Task<T> task) : task(std::move(task)) {}

    bool await_ready() const noexcept { return !task.IsValid() || task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) { task.operator co_await().await_suspend(continuation); }
    T await_resume() const { return task.IsValid() ? task.GetResult() : value; }
    // The answer was there at once, with no task.
    bool IsImmediate() const { return !task.IsValid(); }

private:
    T value{};
    Task<T> task;
};

} // namespace Engine
