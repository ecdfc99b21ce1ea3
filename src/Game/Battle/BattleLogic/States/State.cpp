#include "Game/Battle/BattleLogic/States/State.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/AsyncUtils.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/TypeName.h"

namespace Game::BattleLogic {

namespace {

std::string_view LifeStateName(State::CurrentState state)
{
    switch (state) {
    case State::CurrentState::Created:
        return "Created";
    case State::CurrentState::Rejected:
        return "Rejected";
    case State::CurrentState::Started:
        return "Started";
    case State::CurrentState::Executing:
        return "Executing";
    case State::CurrentState::Cancelled:
        return "Cancelled";
    case State::CurrentState::Disposed:
        return "Disposed";
    }
    return {};
}

std::string ClassName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return Game::Detail::NormalizeTypeName(name);
}

} // namespace

State::State(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration)
    : Kind(kind), Duration(duration), config(applier.GetBattle().GetStateConfig(kind)), applier(&applier),
      owner(&target)
{
    if (!config) Logger::Assert(false, fmt::format("no configuration for the state {0}", StateKindName(kind)));
    shownTags = &config->Tags();
}

// The duration's delay reaches this state by reference, so it must not outlive it. Every end of an applied state
// ends the delay first (Dispose); only a state dropped while applied, with its battle torn down, still waits on one
// here, which the timer's destructor disposes. A performer's delay may be disposed after its clock is gone: the
// simulator lets go of its delays when it goes, and the tick groups' handles find no group.
State::~State() = default;

std::string State::ToString() const
{
    return fmt::format("[[{0}]{1}:{2}]", ClassName(typeid(*this)), LifeStateName(currentState), owner->ToString());
}

Battle& State::GetBattle() const
{
    return owner->GetBattle();
}

const BattleCommon::VariadicArgs& State::Storage() const
{
    return storageArgs ? *storageArgs : BattleCommon::VariadicArgs::Empty();
}

BattleCommon::VariadicArgs& State::storage()
{
    if (!storageArgs) storageArgs = std::make_unique<BattleCommon::VariadicArgs>();
    return *storageArgs;
}

void State::StartTime(int miliseconds)
{
    owner->Performer().ListenSimpleDelay(durationTimer, miliseconds, {});
}

void State::DurationTimer::OnDelayEnd()
{
    const auto self = state.shared_from_this();
    state.DisposeByTime();
}

bool State::CheckCanApply()
{
    if (!owner->IsAlive()) {
        canApply = false;
        return false;
    }
    if (!Check()) return false;
    owner->GetStateEvent(*this);
    return canApply;
}

bool State::Apply()
{
    Logger::Assert(currentState == CurrentState::Created);
    auto keep = shared_from_this();
    if (CheckCanApply()) {
        Start();
        currentState = CurrentState::Started;
        // From here the owner's list holds the state, and a controlling state holds itself while it cuts the
        // owner's action: the share moves in rather than being copied and dropped.
        owner->AddState(std::move(keep));
        return true;
    }
    if (currentState == CurrentState::Rejected) owner->ShowMessage("state_rejected", owner->IsPlayer() != IsNegative());
    return false;
}

void State::Reject()
{
    currentState = CurrentState::Rejected;
    canApply = false;
}

void State::Cancel()
{
    if (!IsApplied()) Logger::Assert(false, fmt::format("Cancel not applied state {0}", ToString()));
    currentState = CurrentState::Cancelled;
    Dispose();
}

void State::TryCancel()
{
    if (IsApplied()) Cancel();
}

void State::DisposeByTime()
{
    DurationEnded();
    Dispose();
}

void State::Dispose()
{
    if (!IsApplied() && currentState != CurrentState::Cancelled)
        Logger::Assert(false, fmt::format("state must be applied, Owner:{0}, {1}", owner->ToString(), ToString()));
    durationTimer.Dispose();
    // Only a performer without delays of its own leaves one held.
    if (durationTimer.Held()) DurationEnded();
    // The owner's list holds an applied state up to here; its share holds the state through the rest of its end.
    const auto keep = owner->RemoveState(*this);
    Stop();
    currentState = CurrentState::Disposed;
    if (dependStates) {
        const auto dependents = *dependStates;
        for (const auto& dependent : dependents)
            if (dependent->IsApplied()) dependent->Cancel();
    }
}

void State::AddDependState(std::shared_ptr<State> state)
{
    if (!dependStates) dependStates = std::make_unique<std::vector<std::shared_ptr<State>>>();
    dependStates->push_back(std::move(state));
}

void State::AddTag(BattleCommon::Tag tag)
{
    tags = Tags().Add(tag);
    shownTags = &*tags;
}

void State::AddTags(const BattleCommon::Tags& moreTags)
{
    auto current = Tags();
    for (BattleCommon::Tag tag : moreTags.All()) current = current.Add(tag);
    tags = std::move(current);
    shownTags = &*tags;
}

bool SimpleState::Apply()
{
    const bool applied = State::Apply();
    if (applied && Duration) StartTime(*Duration);
    return applied;
}

ControllingState::ControllingState(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration)
    : State(kind, applier, target, duration)
{
}

ControllingState::~ControllingState() = default;

Engine::Task<> ControllingState::Execute(Engine::CancellationToken cancellationToken)
{
    auto keep = shared_from_this();
    Engine::Task<> run = BeginExecution(cancellationToken);
    std::exception_ptr error;
    try {
        co_await run;
    } catch (...) {
        error = std::current_exception();
    }
    EndExecution(std::move(error));
}

Engine::Task<> ControllingState::BeginExecution(const Engine::CancellationToken& cancellationToken)
{
    if (currentState != CurrentState::Started)
        Logger::Assert(false, fmt::format("[{0} try to execute not applied state", ToString()));
    currentState = CurrentState::Executing;
    LifeTimeCancellationTokenSource = Engine::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    const Engine::CancellationToken lifeToken = LifeTimeCancellationTokenSource->Token();
    if (Duration) StartTime(*Duration);
    return ExecuteInternal(lifeToken);
}

void ControllingState::EndExecution(std::exception_ptr error)
{
    // A state cancelled while it ran may have been disposed already by its cancellation.
    if (!error && currentState != CurrentState::Disposed) Dispose();
    LifeTimeCancellationTokenSource.reset();
    if (error) std::rethrow_exception(error);
}

void ControllingState::DisposeByTime()
{
    if (currentState != CurrentState::Executing)
        Logger::Assert(false, fmt::format("[{0}] Cancel by time not execution CS", ToString()));
    DurationEnded();
    if (LifeTimeCancellationTokenSource) LifeTimeCancellationTokenSource->Cancel();
}

void ControllingState::Cancel()
{
    if (!IsApplied()) Logger::Assert(false, fmt::format("Cancel not applied state {0}", ToString()));
    currentState = CurrentState::Cancelled;
    if (LifeTimeCancellationTokenSource) {
        auto keep = shared_from_this();
        LifeTimeCancellationTokenSource->Cancel();
        if (currentState == CurrentState::Disposed) return;
    }
    Dispose();
}

void ControllingState::Dispose()
{
    State::Dispose();
    LifeTimeCancellationTokenSource.reset();
    if (whenFinishedCompletionSource) whenFinishedCompletionSource->TrySetResult();
}

Engine::Task<> ControllingState::WhenFinished(Engine::CancellationToken cancellationToken)
{
    if (!IsApplied()) Logger::Assert(false, fmt::format("[{0} incorrect state", ToString()));
    if (!whenFinishedCompletionSource) whenFinishedCompletionSource.emplace();
    auto finished = whenFinishedCompletionSource->GetTask();
    if (!cancellationToken.CanBeCanceled()) {
        co_await finished;
        co_return;
    }
    co_await WaitOrCancelled(std::move(finished), std::move(cancellationToken));
}

Engine::Task<> ControllingState::WaitUntilCancelled(Engine::CancellationToken cancellationToken)
{
    // A wait that begins on a token already cancelled ends at once, like one cancelled a moment later: the
    // state's execution is over either way.
    if (cancellationToken.IsCancellationRequested()) co_return;
    co_await WhenCancelled(std::move(cancellationToken));
}

} // namespace Game::BattleLogic
