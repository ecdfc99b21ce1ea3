#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/PooledShared.h"
#include "Engine/Tasks/Task.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

// Starts one asynchronous job per item and lets one caller await the moment every job has finished, or the
// first has failed. Jobs may be added while it runs (fighters spawned during a battle). The last job's
// completion and the awaiter's registration may happen on different threads (the balance simulator): the
// count is atomic and the continuation is taken with an atomic exchange, so it runs exactly once.
template <class T>
class WhenAllRunnerPromise {
    struct Core;

public:
    using RunJob = std::function<Engine::Task<>(T item, Engine::CancellationToken token)>;
    // A fighter's controls come and go all battle long: the list and the shared state take the frame pool's
    // blocks.
    using JobList = std::vector<T, Engine::Detail::FramePoolAllocator<T>>;

    enum class AwaiterStatus { Pending = 0, Succeeded = 1, Faulted = 2 };

    // What the one awaiting caller awaits. It resumes when all jobs have completed or at the first failure,
    // which GetResult (and co_await) then throws again.
    class Awaiter {
    public:
        AwaiterStatus Status() const
        {
            if (core->exception) return AwaiterStatus::Faulted;
            return core->IsComplete() ? AwaiterStatus::Succeeded : AwaiterStatus::Pending;
        }
        bool IsCompleted() const { return core->exception != nullptr || core->IsComplete(); }
        void GetResult() const
        {
            if (core->exception) std::rethrow_exception(core->exception);
        }
        // Stores the continuation; when already completed, takes it back and resumes it at once.
        void OnCompleted(std::coroutine_handle<> continuation)
        {
            if (Register(continuation)) Engine::ResumeContinuation(continuation);
        }

        bool await_ready() const { return IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> continuation) { return !Register(continuation); }
        void await_resume() const { GetResult(); }

    private:
        friend class WhenAllRunnerPromise;
        explicit Awaiter(std::shared_ptr<Core> core) : core(std::move(core)) {}

        // True when the continuation was taken back because the jobs were already done. Once stored, the
        // continuation may be resumed on another thread and destroy the frame holding this awaiter, so only a
        // local copy of the shared state is touched afterwards.
        bool Register(std::coroutine_handle<> continuation)
        {
            const std::shared_ptr<Core> shared = core;
            shared->whenComplete.store(continuation.address());
            if (!(shared->exception != nullptr || shared->IsComplete())) return false;
            return shared->whenComplete.exchange(nullptr) != nullptr;
        }

        std::shared_ptr<Core> core;
    };

    WhenAllRunnerPromise(T job, RunJob run) : core(Engine::MakePooled<Core>(std::move(run)))
    {
        core->jobs.push_back(std::move(job));
        core->needCount = 1;
    }
    // The items are copied straight into the pooled list: a battle hands in its fighters once per battle.
    WhenAllRunnerPromise(std::span<const T> jobs, RunJob run) : core(Engine::MakePooled<Core>(std::move(run)))
    {
        core->needCount = static_cast<int>(jobs.size());
        core->jobs.assign(jobs.begin(), jobs.end());
    }
    WhenAllRunnerPromise(const WhenAllRunnerPromise&) = delete;
    WhenAllRunnerPromise& operator=(const WhenAllRunnerPromise&) = delete;
    WhenAllRunnerPromise(WhenAllRunnerPromise&&) noexcept = default;
    WhenAllRunnerPromise& operator=(WhenAllRunnerPromise&&) noexcept = default;

    // Starts every job in list order, each with the token; returns once each has reached its first wait.
    // Allowed once. Jobs added while this runs are started by Add, not a second time here.
    Awaiter Run(Engine::CancellationToken token)
    {
        Logger::Assert(!core->isRunned, "WhenAllRunnerPromise.Run may be called once");
        core->isRunned = true;
        const std::size_t count = core->jobs.size();
        for (std::size_t i = 0; i < count; ++i) Start(core, core->jobs[i], token);
        return Awaiter(core);
    }

    // Adds an item; once Run was called its job starts at once.
    void Add(T job, Engine::CancellationToken token)
    {
        core->jobs.push_back(job);
        ++core->needCount;
        if (core->isRunned) Start(core, std::move(job), std::move(token));
    }

    bool IsCompleted() const { return core->IsComplete(); }
    // kept-name: IsRunned (and the field isRunned), spelled so on purpose.
    bool IsRunned() const { return core->isRunned; }
    const JobList& Jobs() const { return core->jobs; }

private:
    // Shared with the running jobs and the awaiter, so that either may outlive the promise object.
    struct Core {
        explicit Core(RunJob run) : run(std::move(run)) {}

        bool IsComplete() const { return completeCount.load() == needCount; }
        void CallContinuation()
        {
            if (void* continuation = whenComplete.exchange(nullptr))
                Engine::ResumeContinuation(std::coroutine_handle<>::from_address(continuation));
        }

        bool isRunned = false;
        std::atomic<void*> whenComplete{nullptr};
        std::atomic<int> completeCount{0};
        int needCount = 0;
        std::exception_ptr exception;
        JobList jobs;
        RunJob run;
    };

    static void Start(std::shared_ptr<Core> core, T item, Engine::CancellationToken token)
    {
        RunOne(std::move(core), std::move(item), std::move(token)).Forget();
    }

    // No error escapes a job: a failure is kept (the last one wins) and wakes the awaiting caller.
    static Engine::Task<> RunOne(std::shared_ptr<Core> core, T item, Engine::CancellationToken token)
    {
        bool failed = false;
        try {
            co_await core->run(std::move(item), std::move(token));
        } catch (...) {
            core->exception = std::current_exception();
            failed = true;
        }
        if (failed) {
            core->CallContinuation();
            co_return;
        }
        if (core->completeCount.fetch_add(1) + 1 == core->needCount) core->CallContinuation();
    }

    std::shared_ptr<Core> core;
};

} // namespace Game::BattleLogic
