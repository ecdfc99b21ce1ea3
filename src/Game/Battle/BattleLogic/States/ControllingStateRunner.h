#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Task.h"

namespace Game::BattleLogic {

class ControllingState;

// The controlling states that take over one turn of their owner: every one is executed, and the turn awaits the
// moment all of them have ended, or the first has failed (whose error the await then throws). States added while
// they run start at once. It belongs to its owner's thread, as the owner's loop and states do.
//
// Made for a fighter's controls rather than as a general runner: a state's execution is awaited by one small routine
// each, with no function object between, and the counts are plain.
class ControllingStateRunner {
    struct Core;

public:
    // What the owner's turn awaits.
    class Awaiter {
    public:
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> continuation) noexcept;
        void await_resume() const;

    private:
        friend class ControllingStateRunner;
        explicit Awaiter(std::shared_ptr<Core> core) : core(std::move(core)) {}
        std::shared_ptr<Core> core;
    };

    explicit ControllingStateRunner(std::shared_ptr<ControllingState> first);
    ControllingStateRunner(const ControllingStateRunner&) = delete;
    ControllingStateRunner& operator=(const ControllingStateRunner&) = delete;
    ~ControllingStateRunner();

    // Executes every state added so far, in the order they were added, each with the token; returns once each has
    // reached its first wait. Allowed once.
    Awaiter Run(const Engine::CancellationToken& token);
    // Adds a state; once Run was called it is executed at once, with the token.
    void Add(std::shared_ptr<ControllingState> state, const Engine::CancellationToken& token);

private:
    // Shared with the running executions and the awaiter: the owner drops its runner when it dies, while the
    // executions its cancellation ends run on to their ends.
    struct Core {
        using StateList = std::vector<std::shared_ptr<ControllingState>,
                                      Engine::Detail::FramePoolAllocator<std::shared_ptr<ControllingState>>>;

        bool IsComplete() const { return completed == added; }
        void Resume();

        bool running = false;
        int added = 0;
        int completed = 0;
        std::coroutine_handle<> waiter;
        std::exception_ptr exception;
        StateList states;
    };

    // No error escapes an execution: a failure is kept (the last one wins) and wakes the awaiting turn.
    static Engine::Task<> RunOne(std::shared_ptr<Core> core, std::shared_ptr<ControllingState> state,
                                 Engine::CancellationToken token);

    std::shared_ptr<Core> core;
};

} // namespace Game::BattleLogic
