#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <new>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Tasks/CountedRef.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Sanitizers.h"

namespace Engine {

// Where exceptions of tasks nobody awaited end up. The default reports them to the engine's exception log;
// cancellations are never reported.
class UnobservedTaskExceptions {
public:
    using Handler = std::function<void(const std::exception_ptr&)>;
    static void SetHandler(Handler handler);
    static void Report(const std::exception_ptr& exception);
};

template <class T = void>
class Task;

// Resumes a suspended coroutine from plain code (a timer firing, a source completing, a token cancelling):
// it runs inside this call, and so does every coroutine it completes that was waiting on it. Every
// awaitable of the engine and the game resumes its waiter through this call.
void ResumeContinuation(std::coroutine_handle<> continuation);

// The other way a wait can end: for a wait that will never complete because what it waits on has gone (a
// clock, a queue or a connection whose world has ended). The suspended coroutine is destroyed where it waits:
// its locals are destroyed and nothing after its await runs; a task whose coroutine goes that way drops its own
// waiters in turn. Whatever holds a waiting coroutine either resumes it or drops it: a wait that does neither
// leaves the coroutine, and everything it holds, behind for good. The caller has taken the continuation out of
// its slot first, so that the code the dropped locals run finds nothing to resume there.
void DropContinuation(std::coroutine_handle<> continuation) noexcept;

namespace Detail {

// A coroutine that finishes hands control to its waiter by returning it from its final suspension, which does
// not grow the stack where the compiler turns the waiter's resumption into a tail call: optimised builds do,
// sanitizer and unoptimised builds do not. There the nearest `ResumeContinuation` runs a small loop and the
// finishing coroutine parks its waiter in it instead. The order is the same either way: the waiter runs as soon
// as the finishing frame is gone, before anything its resumer does after it (every resumption goes through
// `ResumeContinuation`).
#if defined(__OPTIMIZE__) && !defined(HM_ADDRESS_SANITIZER) && !defined(HM_THREAD_SANITIZER)
#define HM_TASKS_TAIL_TRANSFER 1
inline std::coroutine_handle<> TransferToWaiter(std::coroutine_handle<> waiter) noexcept
{
    return waiter ? waiter : std::noop_coroutine();
}
#else
#define HM_TASKS_TAIL_TRANSFER 0
std::coroutine_handle<> TransferToWaiter(std::coroutine_handle<> waiter) noexcept;
#endif

// What a task and everyone who waits for it share. The coroutine frame (if any) dies when the body ends;
// this state lives on while a `Task` handle, an awaiter or a completion source refers to it. Its handles
// (`TaskStateRef`) count it with a plain count (see PlainCounted): a task belongs to the thread that runs it, its
// flags and waiters are plain too, so its handles are copied and dropped on that thread.
class TaskStateBase : public PlainCounted {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase()
    {
        // Nearly every task ends without a failure: only a failure goes out of line.
        if (exception && !observed) ReportIfUnobserved();
    }

    bool IsCompleted() const { return completed; }
    bool IsFaulted() const { return completed && exception != nullptr; }
    bool IsCanceled() const;

    void AddContinuation(std::coroutine_handle<> continuation)
    {
        if (!firstContinuation)
            firstContinuation = continuation;
        else if (!secondContinuation)
            secondContinuation = continuation;
        else
            moreContinuations.push_back(continuation);
    }
    void SetException(std::exception_ptr e) { exception = std::move(e); }
    void RethrowIfFaulted()
    {
        observed = true;
        if (exception) std::rethrow_exception(exception);
    }
    void Forget();
    // For failures that are news to nobody but a waiter (a completion source that was dropped): only an
    // awaiter hears of them.
    void MarkObserved() { observed = true; }

protected:
    // Sets the flags and waiters back as a new state has them, when that is all a destroyed and remade state would
    // change: no failure to report or let go, no room for more waiters to free. False, with nothing changed, otherwise.
    [[gnu::always_inline]] bool ResetPlainly() noexcept
    {
        if (exception || moreContinuations.capacity() != 0) return false;
        completed = false;
        observed = false;
        forgotten = false;
        firstContinuation = {};
        secondContinuation = {};
        return true;
    }
    // Before a result is read: throws when the task has not completed, rethrows its failure. Read once per await,
    // so only the throws go out of line.
    void ReadResult()
    {
        if (!completed || exception) ThrowUnread();
        observed = true;
    }

public:
    // Marks the task completed and resumes everyone waiting, in the order they started waiting. The last
    // waiter is handed back instead of resumed, so a coroutine completing a coroutine can transfer to it
    // without growing the stack.
    std::coroutine_handle<> Complete()
    {
        completed = true;
        const std::coroutine_handle<> first = std::exchange(firstContinuation, {});
        // Most tasks have one waiter or none (a task made with its result, a routine or a wait that ends before
        // anyone awaits it, a forgotten routine that ends without a failure, as every fighter's loop runner and
        // control runner does): the others and a forgotten failure's report go out of line.
        if (!secondContinuation && (first || !forgotten || !exception)) return first;
        return CompleteOthers(first);
    }
    // The same for completions from plain code: every waiter is resumed inside this call.
    void CompleteAndResume();
    // Ends every wait on a task that will never complete, without resuming anyone: each waiting coroutine is
    // destroyed where it is suspended (its locals are destroyed, nothing after its await runs), and a task
    // whose coroutine goes that way drops its own waiters in turn. For work whose world has ended, such as
    // network exchanges still in flight when their runtime ends. The task stays incomplete.
    void DropWaiters();

private:
    [[noreturn]] void ThrowUnread();
    void ReportIfUnobserved();
    std::coroutine_handle<> CompleteOthers(std::coroutine_handle<> first);

    bool completed = false;
    bool observed = false;
    bool forgotten = false;
    std::exception_ptr exception;
    // The first two waiters are held in place, the others in the list (a task that several routines await, such
    // as a side's wait for a resurrection among its enemies, took a heap block for its second waiter); a second
    // is only set after a first, and the list only after both.
    std::coroutine_handle<> firstContinuation;
    std::coroutine_handle<> secondContinuation;
    std::vector<std::coroutine_handle<>> moreContinuations;
};

// How a task's state, made in the thread's frame pool (MakeTaskState), goes with its last handle. Out of line,
// so that dropping a handle stays a decrement and a test where it is inlined.
template <class State>
struct FramePooledState {
    [[gnu::noinline]] static void DestroyCounted(State* state) noexcept
    {
        state->~State();
        FramePool::Deallocate(state, sizeof(State));
    }
};

template <class T>
class TaskState : public TaskStateBase, public FramePooledState<TaskState<T>> {
public:
    template <class U>
    void SetValue(U&& v)
    {
        value.emplace(std::forward<U>(v));
    }
    T GetResult()
    {
        ReadResult();
        return *value;
    }
    // The state as a new one, in place, when nothing but its fields would change (see RenewTaskState).
    [[gnu::always_inline]] bool ResetPlainly() noexcept
    {
        if (!TaskStateBase::ResetPlainly()) return false;
        value.reset();
        return true;
    }

private:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase, public FramePooledState<TaskState<void>> {
public:
    void GetResult() { ReadResult(); }
    [[gnu::always_inline]] bool ResetPlainly() noexcept { return TaskStateBase::ResetPlainly(); }
};

// A counted handle on a task's state: the state goes, back to the thread's frame pool, with its last handle.
template <class T>
using TaskStateRef = CountedRef<TaskState<T>>;

// A task's shared state, from the thread's pool: a battle makes and drops thousands of them.
template <class T>
TaskStateRef<T> MakeTaskState()
{
    return TaskStateRef<T>(::new (FramePool::Allocate(sizeof(TaskState<T>))) TaskState<T>());
}

// What RenewTaskState does when the fields alone will not do: a state shared or held by nobody is replaced by a
// new one, one that holds a failure or a list of waiters is destroyed and remade in place.
template <class T>
[[gnu::noinline]] void RenewTaskStateFully(TaskStateRef<T>& state)
{
    if (state.UseCount() != 1) {
        state = MakeTaskState<T>();
        return;
    }
    state->~TaskState<T>();
    ::new (state.Get()) TaskState<T>();
    state->references = 1;
}

// Makes the state new for a holder that may be its only handle (a wait reused for every scheduling): in place
// when it is, the same as dropping it and making another but for the allocation; a new one otherwise. Inline up to
// the reset of the fields, which is all a completed wait's state needs (every play and wait of a battle renews one).
template <class T>
[[gnu::always_inline]] inline void RenewTaskState(TaskStateRef<T>& state)
{
    if (state.UseCount() == 1 && state->ResetPlainly()) return;
    RenewTaskStateFully(state);
}

template <class T>
struct FinalAwaiter {
    TaskStateRef<T> state;

    // The end of every routine: forced inline into its body, which is mostly past the compiler's inlining budget.
    [[gnu::always_inline]] ~FinalAwaiter() = default;
    bool await_ready() noexcept { return false; }
    template <class Promise>
    [[gnu::always_inline]] std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept
    {
        // Keep the state alive past the frame: the frame (and this awaiter in it) dies first, so the
        // coroutine's parameters are released before anyone waiting on it runs.
        auto keep = std::move(state);
        frame.destroy();
        return TransferToWaiter(keep->Complete());
    }
    void await_resume() noexcept {}
};

template <class T>
struct TaskPromiseBase {
    TaskStateRef<T> state = MakeTaskState<T>();

    // Frames come from the thread's pool (see FramePool).
    [[gnu::always_inline]] static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    [[gnu::always_inline]] static void operator delete(void* frame, std::size_t size) noexcept
    {
        FramePool::Deallocate(frame, size);
    }

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed before it finished (its wait was dropped) will never complete its task: its waiters
    // are dropped too. A finishing frame has handed its state to the final awaiter by now.
    [[gnu::always_inline]] ~TaskPromiseBase()
    {
        if (state && !state->IsCompleted()) state->DropWaiters();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<T> final_suspend() noexcept { return {std::move(state)}; }
    void unhandled_exception() noexcept { state->SetException(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v)
    {
        this->state->SetValue(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

} // namespace Detail

// An asynchronous operation with a result. Coroutines returning `Task` start at once and run up to their
// first real suspension; when what they wait for completes, they resume inside the call that completed it.
// Several coroutines may await one task. A task whose handle is dropped runs on to its end; if it fails and
// nobody awaited it, its exception goes to `UnobservedTaskExceptions`.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(Detail::TaskStateRef<T> state) : state(std::move(state)) {}
    Task(const Task&) = default;
    Task(Task&&) noexcept = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) noexcept = default;
    // Forced inline, as the handle's release is: the routines' bodies that drop most tasks and awaiters are past the
    // compiler's inlining budget, and the call cost more than the release it makes.
    [[gnu::always_inline]] ~Task() = default;

    static Task FromException(std::exception_ptr exception)
    {
        auto s = Detail::MakeTaskState<T>();
        s->SetException(std::move(exception));
        s->CompleteAndResume();
        return Task(std::move(s));
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value)
    {
        auto s = Detail::MakeTaskState<T>();
        s->SetValue(std::move(value));
        s->CompleteAndResume();
        return Task(std::move(s));
    }

    static Task CompletedTask() requires std::is_void_v<T>
    {
        auto s = Detail::MakeTaskState<T>();
        s->CompleteAndResume();
        return Task(std::move(s));
    }

    bool IsValid() const { return state != nullptr; }
    bool IsCompleted() const { return state && state->IsCompleted(); }
    bool IsFaulted() const { return state && state->IsFaulted(); }
    bool IsCanceled() const { return state && state->IsCanceled(); }

    // The result of a completed task; rethrows its exception.
    T GetResult() const { return Checked().GetResult(); }

    // Runs on unobserved: a failure is reported as soon as it happens (or now, when it already has).
    void Forget()
    {
        if (state) state->Forget();
        state.Reset();
    }

    // An await holds its own handle on the state: the task it came from may go while it waits.
    struct Awaiter {
        Detail::TaskStateRef<T> state;
        [[gnu::always_inline]] ~Awaiter() = default;
        bool await_ready() const noexcept { return state->IsCompleted(); }
        [[gnu::always_inline]] void await_suspend(std::coroutine_handle<> continuation)
        {
            state->AddContinuation(continuation);
        }
        [[gnu::always_inline]] T await_resume() { return state->GetResult(); }
    };
    Awaiter operator co_await() const& noexcept
    {
        if (!state) std::terminate(); // awaiting an empty task is a programming error
        return Awaiter{state};
    }
    // A task awaited where it is made (`co_await Routine()`, most awaits) hands its handle over instead of sharing
    // it: no count raised for the await and dropped with the temporary.
    Awaiter operator co_await() && noexcept
    {
        if (!state) std::terminate();
        return Awaiter{std::move(state)};
    }

private:
    Detail::TaskState<T>& Checked() const
    {
        if (!state) throw std::logic_error("Empty task");
        return *state;
    }

    Detail::TaskStateRef<T> state;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(this->state);
}
} // namespace Detail

} // namespace Engine
