#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/MyQueue.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::BattleLogic::Debug {

// An order of a tester to one fighter of a debug battle.
class BattleDebugCommand {
public:
    explicit BattleDebugCommand(int fighterId) : FighterId(fighterId) {}
    virtual ~BattleDebugCommand() = default;
    const int FighterId;
};

class MoveCommand final : public BattleDebugCommand {
public:
    MoveCommand(int fighterId, Position hex) : BattleDebugCommand(fighterId), Hex(hex) {}
    const Position Hex;
};

class DoAbilityCommand final : public BattleDebugCommand {
public:
    DoAbilityCommand(int fighterId, std::string ability) : BattleDebugCommand(fighterId), Ability(std::move(ability)) {}
    const std::string Ability;
};

class RefillEnduranceCommand final : public BattleDebugCommand {
public:
    using BattleDebugCommand::BattleDebugCommand;
};

class SwitchDebugCommand final : public BattleDebugCommand {
public:
    using BattleDebugCommand::BattleDebugCommand;
};

// A performer that also publishes the testers' commands. The performer interface is a virtual base, so a
// recording performer (BattleDebugPerformerBase) can be one too.
class IBattleDebugPerformer : public virtual IBattlePerformer {
public:
    virtual Engine::Observable<std::shared_ptr<BattleDebugCommand>> CommandsChannel() const = 0;
};

// The one-slot mailbox of a fighter's commands: the fighter's debug routine waits on it, the battle delivers
// into it. A command given while nobody waits is held for the next wait; a second one is dropped.
class DebugFighterCommands final : public Engine::IAwaiter<std::shared_ptr<BattleDebugCommand>>,
                                   public std::enable_shared_from_this<DebugFighterCommands> {
public:
    enum class Status : int { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

    explicit DebugFighterCommands(CFighter& owner) : owner(&owner) {}

    // The next command, or none when the token is cancelled or an action is queued meanwhile.
    Engine::Awaitable<std::shared_ptr<BattleDebugCommand>> Wait(Engine::CancellationToken cancellationToken);
    void DoCommand(std::shared_ptr<BattleDebugCommand> cmd);
    void Cancelled();

    bool IsCompleted() const override { return status != Status::Pending; }
    Status GetStatus() const { return status; }
    std::shared_ptr<BattleDebugCommand> GetResult() override;
    void OnCompleted(std::coroutine_handle<> continuation) override;
    bool HasContinuation() const { return static_cast<bool>(continuation); }
    void TryInvokeContinuation();
    CFighter& Owner() const { return *owner; }

    // Takes over the entries of `from`; Count is always one more than its entries, and an empty queue
    // dequeues the default entry. An entry queued while the fighter waits ends the wait with no command.
    template <class T>
    class DebugQueue final : public Internal::MyQueue<T> {
    public:
        DebugQueue(DebugFighterCommands& parent, Internal::IQueue<T>& from, T defaultValue)
            : Internal::MyQueue<T>(from.Count()), parent(&parent), whenQueueEmpty(std::move(defaultValue))
        {
            while (from.Count() > 0) Internal::MyQueue<T>::Enqueue(from.Dequeue());
        }
        void Enqueue(T item) override
        {
            Internal::MyQueue<T>::Enqueue(std::move(item));
            if (parent->HasContinuation()) parent->Cancelled();
        }
        T Dequeue() override
        {
            if (Internal::MyQueue<T>::Count() > 0) return Internal::MyQueue<T>::Dequeue();
            return whenQueueEmpty;
        }
        int Count() const override { return Internal::MyQueue<T>::Count() + 1; }

    private:
        DebugFighterCommands* parent;
        T whenQueueEmpty;
    };

    template <class T>
    std::unique_ptr<Internal::IQueue<T>> CreateDebugQueue(Internal::IQueue<T>& from, T defaultValue)
    {
        return std::make_unique<DebugQueue<T>>(*this, from, std::move(defaultValue));
    }

private:
    CFighter* owner;
    std::shared_ptr<BattleDebugCommand> result;
    std::exception_ptr exception;
    std::coroutine_handle<> continuation;
    Status status = Status::Pending;
    Engine::CancellationTokenRegistration cancellationTokenRegistration;
};

} // namespace Game::BattleLogic::Debug
