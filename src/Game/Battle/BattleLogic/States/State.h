#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/IStateConfig.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Subsystems/Tickable/ITimer.h"

namespace Game::BattleLogic {

class Fighter;
class ControllingState;

// A status effect that an applier puts on a fighter (its owner). Its effect is switched on by Start, before
// it is added to the owner, and off by Stop, after it was removed; whatever it subscribes or adds is released
// by the end of Stop. States do not merge: every applied state is an instance of its own.
//
// States are made with std::make_shared (the owner holds them while they are applied) and applied once.
class State : public std::enable_shared_from_this<State> {
public:
    enum class CurrentState : int {
        Created = 0,
        Rejected = 1,
        Started = 2,
        Executing = 3,
        Cancelled = 4,
        Disposed = 5
    };

    State(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State();

    // "[[{type}]{life state}:{owner}]"
    virtual std::string ToString() const;
    virtual BattleLogic::StateType StateType() const = 0;
    // An extra condition for applying; true here.
    virtual bool Check() { return true; }
    // The own tags once set, else the configuration's; read in place, without a copy (a dot asks every state
    // of its target at every tick). Valid until the next AddTag or AddTags.
    const BattleCommon::Tags& Tags() const { return *shownTags; }
    // Starts the duration timer: DisposeByTime after that much battle time.
    // kept-name: miliseconds, spelled so on purpose.
    virtual void StartTime(int miliseconds);
    // True when the state started (owner alive, Check true, no get-state handler rejected it).
    virtual bool Apply();
    // Ends an applied state early.
    virtual void Cancel();
    virtual void DisposeByTime();
    virtual void Dispose();
    // The state as one that takes over its owner's turn, else null: asked per state added.
    virtual ControllingState* AsControlling() { return nullptr; }

    void TryCancel();
    // Handlers of the owner's get-state event call it to refuse the incoming state.
    void Reject();
    // A state cancelled when this one ends.
    void AddDependState(std::shared_ptr<State> state);
    void AddTag(BattleCommon::Tag tag);
    void AddTags(const BattleCommon::Tags& moreTags);

    const std::shared_ptr<const IStateConfig>& Config() const { return config; }
    Fighter& Applier() const { return *applier; }
    CFighter& Owner() const { return *owner; }
    const StateKind Kind;
    std::optional<int> Duration;
    BattleLogic::Battle& GetBattle() const;
    bool IsNegative() const { return StateType() == BattleLogic::StateType::Negative; }
    bool IsPositive() const { return StateType() == BattleLogic::StateType::Positive; }
    // Values for the view ("factor"); empty until a kind writes to it.
    const BattleCommon::VariadicArgs& Storage() const;
    // The turn count every state icon shows.
    static int Turns() { return 1; }
    float DurationInSeconds() const { return Duration ? static_cast<float>(*Duration) / 1000.0f : 0.0f; }
    bool IsRejected() const { return !canApply; }
    bool IsApplied() const { return currentState == CurrentState::Started || currentState == CurrentState::Executing; }
    bool IsCancelled() const { return currentState == CurrentState::Cancelled; }
    bool IsDisposed() const { return currentState == CurrentState::Disposed; }
    CurrentState LifeState() const { return currentState; }
    const BattleCommon::VariadicArgs& Params() const { return config->Params(); }
    StateMerge MergeStrategy() const { return config->Merge(); }

protected:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    BattleCommon::VariadicArgs& storage();
    bool CheckCanApply();

    // Lets go of the duration's delay once it ran: nothing is left to dispose.
    void DurationEnded() { durationTimer.Hold(nullptr); }

    CurrentState currentState = CurrentState::Created;

private:
    // The duration's delay, kept in the state: a performer whose clock keeps delays links one to it, so that a timed
    // state makes no event, handle or function. It reaches the state by reference and ends with it (Dispose, or its
    // own destructor for a state dropped while applied).
    class DurationTimer final : public DelayListener {
    public:
        explicit DurationTimer(State& state) : state(state) {}
        void OnDelayEnd() override;

    private:
        State& state;
    };

    std::shared_ptr<const IStateConfig> config;
    Fighter* applier;
    CFighter* owner;
    std::unique_ptr<std::vector<std::shared_ptr<State>>> dependStates;
    std::unique_ptr<BattleCommon::VariadicArgs> storageArgs;
    bool canApply = true;
    std::optional<BattleCommon::Tags> tags;
    // The own tags once set, else the configuration's (the configuration is held above): no call to find them.
    const BattleCommon::Tags* shownTags = nullptr;
    DurationTimer durationTimer{*this};
};

// Every state that does not take over its owner's loop. Applying it starts its duration timer.
class SimpleState : public State {
public:
    using State::State;
    bool Apply() override;
};

// A state that takes over its owner's turn: while one is queued the owner's loop runs the queued states
// instead of choosing an action. Its duration counts from the start of its execution.
class ControllingState : public State {
public:
    ControllingState(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration);
    ~ControllingState() override;

    // Runs the state in place of the owner's action: BeginExecution, the await of its routine, EndExecution.
    Engine::Task<> Execute(Engine::CancellationToken cancellationToken);
    // The steps of Execute, for the owner's runner of controlling states, which awaits the routine in its own frame
    // rather than in one more: the start (the life token linked to the token, the duration's timer) returns the
    // state's routine; the end, given what the routine threw, disposes the state if that has not ended it and
    // throws it again.
    Engine::Task<> BeginExecution(const Engine::CancellationToken& cancellationToken);
    void EndExecution(std::exception_ptr error);
    // Completes when the state has been disposed, or earlier when the token is cancelled.
    Engine::Task<> WhenFinished(Engine::CancellationToken cancellationToken);

    void Cancel() override;
    void DisposeByTime() override;
    void Dispose() override;
    ControllingState* AsControlling() final { return this; }

protected:
    virtual Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) = 0;

    // Ends normally when the token is cancelled; a token already cancelled as the wait begins fails with the
    // cancellation error, which the state's execution turns into a normal end.
    static Engine::Task<> WaitUntilCancelled(Engine::CancellationToken cancellationToken);

private:
    std::optional<Engine::TaskCompletionSource<>> whenFinishedCompletionSource;
    std::unique_ptr<Engine::CancellationTokenSource> LifeTimeCancellationTokenSource;
};

} // namespace Game::BattleLogic
