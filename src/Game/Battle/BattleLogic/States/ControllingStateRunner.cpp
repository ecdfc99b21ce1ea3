#include "Game/Battle/BattleLogic/States/ControllingStateRunner.h"

#include <utility>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

void ControllingStateRunner::Core::Resume()
{
    if (const std::coroutine_handle<> continuation = std::exchange(waiter, {}))
        Engine::ResumeContinuation(continuation);
}

bool ControllingStateRunner::Awaiter::await_ready() const noexcept
{
    return core->exception != nullptr || core->IsComplete();
}

void ControllingStateRunner::Awaiter::await_suspend(std::coroutine_handle<> continuation) noexcept
{
    core->waiter = continuation;
}

void ControllingStateRunner::Awaiter::await_resume() const
{
    if (core->exception) std::rethrow_exception(core->exception);
}

ControllingStateRunner::ControllingStateRunner(std::shared_ptr<ControllingState> first)
    : core(Engine::MakePooled<Core>())
{
    core->states.push_back(std::move(first));
    core->added = 1;
}

ControllingStateRunner::~ControllingStateRunner() = default;

ControllingStateRunner::Awaiter ControllingStateRunner::Run(const Engine::CancellationToken& token)
{
    Logger::Assert(!core->running, "ControllingStateRunner.Run may be called once");
    core->running = true;
    // States added while these start are executed by Add, not a second time here.
    const std::size_t count = core->states.size();
    for (std::size_t i = 0; i < count; ++i) RunOne(core, core->states[i], token).Forget();
    return Awaiter(core);
}

void ControllingStateRunner::Add(std::shared_ptr<ControllingState> state, const Engine::CancellationToken& token)
{
    core->states.push_back(state);
    ++core->added;
    if (core->running) RunOne(core, std::move(state), token).Forget();
}

Engine::Task<> ControllingStateRunner::RunOne(std::shared_ptr<Core> core, std::shared_ptr<ControllingState> state,
                                              Engine::CancellationToken token)
{
    // A state cancelled before its turn came ends at once.
    if (!state->IsDisposed()) {
        bool failed = false;
        try {
            // Execute's steps in this frame, not in a routine of its own. The token is let go once linked, as
            // Execute's frame lets it go before this one resumes: nothing of the ended action then holds it.
            Engine::Task<> run = state->BeginExecution(std::exchange(token, {}));
            std::exception_ptr error;
            try {
                co_await run;
            } catch (...) {
                error = std::current_exception();
            }
            state->EndExecution(std::move(error));
        } catch (...) {
            core->exception = std::current_exception();
            failed = true;
        }
        if (failed) {
            core->Resume();
            co_return;
        }
    }
    if (++core->completed == core->added) core->Resume();
}

} // namespace Game::BattleLogic
