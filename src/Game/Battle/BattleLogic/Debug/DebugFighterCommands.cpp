/*
 * Hands debug commands to a coroutine that waits for them. Wait gives out an awaitable backed by
 * this same object, DoCommand or the cancelled token settles it, and GetResult takes the command
 * and returns the object to Pending, so it can serve one wait after another.
 */
#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Debug {

Engine::Awaitable<std::shared_ptr<BattleDebugCommand>> DebugFighterCommands::Wait(Engine::CancellationToken token)
{
    // The callback holds a weak reference because this object keeps the registration: a strong one
    // could keep the object alive through its own callback.
    std::weak_ptr<DebugFighterCommands> weak = weak_from_this();
    cancellationTokenRegistration = token.Register([weak] {
        if (auto self = weak.lock(); self && self->status == Status::Pending) self->Cancelled();
    });
    return Engine::Awaitable<std::shared_ptr<BattleDebugCommand>>(shared_from_this());
}

void DebugFighterCommands::DoCommand(std::shared_ptr<BattleDebugCommand> cmd)
{
    // A command that comes before the last one was taken by GetResult is dropped, not queued.
    if (status != Status::Pending) return;
    status = Status::Succeeded;
    result = std::move(cmd);
    TryInvokeContinuation();
}

void DebugFighterCommands::Cancelled()
{
    Logger::Assert(status == Status::Pending);
    // A cancelled wait ends as a success with a null command, so the waiter must check for null.
    status = Status::Succeeded;
    result = nullptr;
    TryInvokeContinuation();
}

std::shared_ptr<BattleDebugCommand> DebugFighterCommands::GetResult()
{
    cancellationTokenRegistration.Dispose();
    switch (status) {
    case Status::Succeeded: {
        auto command = std::move(result);
        result = nullptr;
        status = Status::Pending;
        return command;
    }
    case Status::Canceled:
        throw Engine::OperationCanceledException();
    case Status::Faulted:
        std::rethrow_exception(exception);
    default:
        throw InvalidOperationException("Invalid Status:Pending");
    }
}

void DebugFighterCommands::OnCompleted(std::coroutine_handle<> handle)
{
    Logger::Assert(!continuation);
    continuation = handle;
}

void DebugFighterCommands::TryInvokeContinuation()
{
    if (!continuation) return;
    // Cleared before resuming, since the resumed coroutine may wait again at once and OnCompleted
    // asserts that the slot is empty.
    auto next = std::exchange(continuation, {});
    Engine::ResumeContinuation(next);
}

} // namespace Game::BattleLogic::Debug
