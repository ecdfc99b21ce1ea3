#include <algorithm>
#include <climits>
#include <stdexcept>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

Logger& logger = Logger::Create("CFighter");

// What the loop's cycle guards throw: an endless loop is a fault of the fighter, not of the battle.
class StackOverflowException : public std::runtime_error {
public:
    explicit StackOverflowException(const std::string& message) : std::runtime_error(message) {}
};

constexpr int BuggyWait = 10000;

// A new source for an action, when the last one cannot serve again (about one action in eight): out of the loop.
[[gnu::noinline]] void NewActionSource(std::unique_ptr<Engine::CancellationTokenSource>& current,
                                       std::unique_ptr<Engine::CancellationTokenSource>& spare,
                                       const Engine::CancellationToken& lifeToken)
{
    current = Engine::CancellationTokenSource::CreateLinkedTokenSource({lifeToken});
    spare.reset();
}

// The cooldown first: most turns find every ultimate cooling down. The order of the tests changes nothing, as every
// target choice sets its list anew.
bool CoolingDown(const UltimateAbility& ultimate)
{
    return ultimate.CurrentCooldown() >= 1;
}

// The full choice, for a turn with an ultimate off its cooldown: out of the loop.
[[gnu::noinline]] UltimateAbility* ChooseReadyUltimate(const std::vector<std::unique_ptr<UltimateAbility>>& ultimates,
                                                       const CFighter& owner, TargetsProvider& targetsProvider,
                                                       std::vector<CFighter*>& targets)
{
    for (auto it = ultimates.rbegin(); it != ultimates.rend(); ++it) {
        UltimateAbility& ultimate = **it;
        if (CoolingDown(ultimate) || ultimate.Disabled() || ultimate.RequiredEndurance() > owner.Endurance()) continue;
        if (ultimate.CanBeApplied(targetsProvider, targets)) return &ultimate;
    }
    return nullptr;
}

// What a dead fighter's wait to rise hears when its life ends: an answer nobody reads.
void AnswerRiseWait(void* source)
{
    static_cast<Engine::TaskCompletionSource<CFighter::ResurectData>*>(source)->TrySetResult({});
}

// A source that cannot serve again: out of the loop too.
[[gnu::noinline]] void DropActionSource(std::unique_ptr<Engine::CancellationTokenSource>& current)
{
    current.reset();
}

} // namespace

// Asked at every turn: inlined into the loop up to the cooldowns' test.
[[gnu::always_inline]] inline UltimateAbility* CFighter::ChooseUltimate(TargetsProvider& targetsProvider,
                                                                        std::vector<CFighter*>& targets)
{
    for (const auto& ultimate : ultimates)
        if (!CoolingDown(*ultimate)) return ChooseReadyUltimate(ultimates, *this, targetsProvider, targets);
    return nullptr;
}

// A basic attack's turn is DefaultAbility's, defined here, with the loop that takes every turn, so that it is inlined
// into it: the call and the registers it saved were a third of its own cost.
[[gnu::always_inline]] inline DefaultAbility::Turn
DefaultAbility::TakeTurn(ITargetsProvider& targetsProvider, const Engine::CancellationToken& cancellationToken)
{
    CFighter& owner = Owner();
    // A turn that may rest starts the routine: its rest phase is the routine's.
    if (EState != EnduranceState::Spend || owner.Endurance() == 0)
        return Turn(Routine(targetsProvider, cancellationToken, TargetChoice::NotYet()));
    if (cancellationToken.IsCancellationRequested()) return {};

    const TargetChoice targeting = DoTargeting(targetsProvider, cancellationToken);
    // A walk, or no target, goes on in the routine, from the targeting.
    CFighter* target = targeting.Target();
    if (!target) return Turn(Routine(targetsProvider, cancellationToken, targeting));
    owner.SetCurrentTarget(target);
    if (cancellationToken.IsCancellationRequested()) return {};

    BeginAttack(*target);
    return Turn(*this, *target, Attack(*target, cancellationToken));
}

// The action's start and end, at every cycle of the loop: inlined into it, where the calls and the registers they
// saved cost as much as their own work.
[[gnu::always_inline]] inline void CFighter::BeginAction(const Engine::CancellationToken& lifeToken)
{
    // An action's source is linked to the life token; the last one serves again when nothing is left of its action.
    // The sources trade places rather than move: the loop is past the compiler's inlining budget, and a move's
    // reset of the emptied side would be a call. Neither holds a source but between an action's end and the next
    // start, so the swap leaves the spare empty.
    if (spareActionCancellationTokenSource && spareActionCancellationTokenSource->TryRenew())
        currentActionCancellationTokenSource.swap(spareActionCancellationTokenSource);
    else
        NewActionSource(currentActionCancellationTokenSource, spareActionCancellationTokenSource, lifeToken);
}

[[gnu::always_inline]] inline void CFighter::EndAction()
{
    // Kept only while nothing of the action holds its token: a token still held elsewhere keeps its state and its
    // registrations apart from the life token, as a dropped source's would be.
    if (currentActionCancellationTokenSource && currentActionCancellationTokenSource->CanRenew())
        spareActionCancellationTokenSource.swap(currentActionCancellationTokenSource);
    else
        DropActionSource(currentActionCancellationTokenSource);
}

Engine::Task<> CFighter::Start(Engine::CancellationToken battleStopToken)
{
    auto self = shared_from_this();
    lifeCycleCancellationTokenSource = Engine::CancellationTokenSource::CreateLinkedTokenSource({battleStopToken});
    const Engine::CancellationToken lifeToken = lifeCycleCancellationTokenSource->Token();
    loopRunning = true;
    TargetsProvider targetsProvider(*this);
    // An ultimate's targets, chosen anew at every turn into the room of the turns before: a list the thread keeps,
    // taken once for the loop, so that a battle's loops reuse the room of the battles before.
    KeptList<CFighter*> ultimateTargets;
    std::exception_ptr fault;
    try {
        for (auto& ultimate : ultimates) ultimate->Start(true);
        for (auto& passive : passives) passive->Activate();
        EnduranceAutoRecoveryStart();
        int cycle = 0;
        // A cycle is awaited here, not in a routine of its own: every cycle of every fighter goes through it.
        while (!lifeToken.IsCancellationRequested()) {
            if (++cycle == INT_MAX) throw StackOverflowException("fighter loop cycled");
            switch (lifeState) {
            case LifeState::Resurrecting:
                throw InvalidOperationException("Resurrection LifeState in cycle");
            case LifeState::Dying: {
                // A death and a rise are taken in this frame, not in routines of their own.
                const Engine::Task<> death = BeginDeath();
                if (death.IsValid()) co_await death;
                EndDeath();
                continue;
            }
            case LifeState::Died: {
                busyState = BusyState::WaitResurection;
                const auto resurrection = WhenResurrectedAsync();
                if (!resurrection.IsCompleted()) {
                    if (lifeToken.IsCancellationRequested()) continue;
                    // The end of the fighter's life answers its own wait to rise, which nothing else awaits: no
                    // watch of the rise in a routine of its own, left to run on until the fighter goes. Every dead
                    // fighter waits so until its battle ends.
                    Engine::CancellationTokenRegistration lifeEnded;
                    lifeToken.RegisterIn(lifeEnded, &AnswerRiseWait, &*resurrectCompletionSource);
                    co_await resurrection;
                    // The callback runs once the token is cancelled, and a rise resumes this frame before anything
                    // else may cancel it: the token tells which of the two answered.
                    if (lifeToken.IsCancellationRequested()) continue;
                }
                const ResurectData resurectData = resurrection.GetResult();
                GetBattle().HandleFighterResurrecting(*this);
                busyState = BusyState::Resurecting;
                co_await Performer().ActivateFighterAsync(self, lifeToken, false, "resurrect", "debuff_fx");
                Rise(resurectData);
                continue;
            }
            case LifeState::Alive:
                break;
            }
            BeginAction(lifeToken);
            std::exception_ptr error;
            {
                // Scoped, so that the source is left alone by this frame when the action ends.
                const Engine::CancellationToken token = currentActionCancellationTokenSource->Token();
                try {
                    // The action of the cycle, in this order: the pending controls (only they), then after the
                    // life-cycle event the oldest queued action, an ultimate, the basic attack, or the wait for
                    // enemies.
                    if (controllingStatePromise) {
                        busyState = BusyState::UnderControl;
                        co_await controllingStatePromise->Run(token);
                        controllingStatePromise.reset();
                    } else {
                        targetsProvider.Reset();
                        LifecycleEvent(targetsProvider);
                        if (scheduledActionsQueue->Count() > 0) {
                            ScheduledAction action = scheduledActionsQueue->Dequeue();
                            busyState = BusyState::ScheduledAction;
                            co_await action(targetsProvider, token);
                        } else if (targetsProvider.HasEnemies()) {
                            std::vector<CFighter*>& targets = ultimateTargets.items;
                            targets.clear();
                            UltimateAbility* chosen = ChooseUltimate(targetsProvider, targets);
                            if (chosen) {
                                busyState = BusyState::DoUltimate;
                                // Execute's steps in this frame, not in a routine of its own.
                                chosen->BeginExecute(targets);
                                co_await chosen->ExecutionAttack(targets, token);
                                chosen->EndExecute(targets, false);
                                SpendEndurance(chosen->RequiredEndurance());
                                AddMana(BattleSettings::MANA_FOR_ULTIMATE, true);
                            } else {
                                co_await defaultAbility->TakeTurn(targetsProvider, token);
                            }
                        } else {
                            busyState = BusyState::WaitEnemies;
                            co_await Team::RiseWait(OppositeTeam(), token);
                        }
                    }
                } catch (...) {
                    error = std::current_exception();
                }
            }
            EndAction();
            if (error) std::rethrow_exception(error);
        }
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault) {
        // The fighter is out of the fight: it stays Dying, counts as dead for the result, and its loop ends
        // with the battle. A performer that cannot go on after a fault throws here and ends the loop with it.
        try {
            Performer().ProcessError(ToString(), fault);
        } catch (...) {
            EndLoop();
            throw;
        }
        SetLifeState(LifeState::Dying);
        busyState = BusyState::Buggy;
        faulted = true;
        ShowSpeech(std::string(BuggySpeech), std::nullopt);
        GetBattle().HandleFighterFaulted(*this);
        // A wait answered false ends the watch too: a performer whose clock has ended answers every wait so at
        // once, and the loop would otherwise spin for ever.
        while (!lifeToken.IsCancellationRequested()) {
            const bool waited = co_await Performer().DelayAsync(BuggyWait, lifeToken, "buggy");
            if (!waited) break;
        }
    }
    EndLoop();
}

void CFighter::EndLoop()
{
    busyState = BusyState::Finished;
    scheduledActionsQueue->Clear();
    try {
        ClearMain(false);
    } catch (...) {
        // A fighter whose states or passives fail while it leaves must not take the battle's end with it.
        logger.LogException(std::current_exception());
    }
    spareActionCancellationTokenSource.reset();
    lifeCycleCancellationTokenSource.reset();
    EnduranceAutoRecoveryStop();
    loopRunning = false;
}

Engine::Task<> CFighter::BeginDeath()
{
    busyState = BusyState::Die;
    DieEvent dieEvent(this);
    beforeDieEvent.Raise(dieEvent);
    ClearMain(false);
    KillSummoned();
    Board().RemoveOccupant(*this);
    scheduledActionsQueue->Clear();
    if (Health() >= 1) {
        Performer().DeactivateFighter(*this, IsSummoned());
        return {};
    }
    return Performer().DeathAsync(shared_from_this(), dieEvent.CustomDeathArgs);
}

void CFighter::EndDeath()
{
    GetTeam().AddMana(ManaCapacity());
    manaCapacityRP.SetValue(0);
    if (lifeState == LifeState::Dying) {
        SetLifeState(LifeState::Died);
        DiedEvent();
        GetBattle().HandleFighterDied(*this);
        if (IsSummoned() && lifeCycleCancellationTokenSource) lifeCycleCancellationTokenSource->Cancel();
    }
}

void CFighter::Rise(const ResurectData& data)
{
    SetLifeState(LifeState::Alive);
    SetEndurance(data.Endurance.value_or(MaxEndurance()));
    SetArmor(data.Health);
    Performer().ShowBattleStatus(*this, true);
    for (auto& ultimate : ultimates) ultimate->Start(false);
    for (auto& passive : passives) passive->Activate();
    GetBattle().HandleFighterResurrected(*this);
}

FighterWait CFighter::Wait(int miliseconds, const Engine::CancellationToken& cancellationToken,
                           std::string_view debugInfo)
{
    std::shared_ptr<ITimer> timer = Performer().StartTimer(miliseconds, cancellationToken, debugInfo);
    if (paused > 0) timer->Pause();
    return FighterWait(*this, std::move(timer));
}

FighterWait::FighterWait(CFighter& owner, std::shared_ptr<ITimer> timer)
    : owner(&owner), timer(std::move(timer)), awaitable(this->timer->Wait())
{
    FighterWait*& first = owner.waits;
    if (!first) {
        previous = this;
        first = this;
        return;
    }
    FighterWait* last = first->previous;
    last->next = this;
    previous = last;
    first->previous = this;
}

void FighterWait::Leave() noexcept
{
    FighterWait*& first = std::exchange(owner, nullptr)->waits;
    if (this == first) {
        first = next;
        if (next) next->previous = previous;
        return;
    }
    previous->next = next;
    (next ? next : first)->previous = previous;
}

// A pause reaches every running wait, in the order they started; pausing a timer calls nothing back, so the list
// stands while it is walked.
void CFighter::Pause()
{
    if (++paused != 1) return;
    Performer().SwitchIsPaused(*this, true);
    for (FighterWait* wait = waits; wait; wait = wait->next)
        if (wait->Running()) wait->timer->Pause();
}

void CFighter::Resume()
{
    if (--paused > 0) return;
    Performer().SwitchIsPaused(*this, false);
    for (FighterWait* wait = waits; wait; wait = wait->next)
        if (wait->Running()) wait->timer->Resume();
}

void CFighter::ScheduleAction(ScheduledAction action)
{
    scheduledActionsQueue->Enqueue(std::move(action));
}

void CFighter::BreakCurrentAction()
{
    if (currentActionCancellationTokenSource) currentActionCancellationTokenSource->Cancel();
}

Engine::Task<> CFighter::Attack(ITargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken)
{
    // The turn's routine holds nothing of the fighter: a control's routine that attacks holds it here.
    auto self = shared_from_this();
    co_await defaultAbility->TakeTurn(targetsProvider, cancellationToken);
}

void CFighter::EnableDebugMode(Debug::DebugFighterCommands& commands)
{
    debugCommands = &commands;
    ScheduledAction debugAction = [this](TargetsProvider& targetsProvider, Engine::CancellationToken token) {
        return DebugAction(targetsProvider, std::move(token));
    };
    auto debugQueue = commands.CreateDebugQueue(*scheduledActionsQueue, std::move(debugAction));
    scheduledActionsQueue = debugQueue.get();
    debugActionsQueue = std::move(debugQueue);
    for (auto& ultimate : ultimates) ultimate->FreezeCooldown();
    debugMode = true;
}

Engine::Task<> CFighter::DebugAction(TargetsProvider& targetsProvider, Engine::CancellationToken token)
{
    auto self = shared_from_this();
    std::shared_ptr<Debug::BattleDebugCommand> command = co_await debugCommands->Wait(token);
    if (!command) co_return;
    if (auto* move = dynamic_cast<Debug::MoveCommand*>(command.get())) {
        if (Board().IsHexFree(move->Hex)) {
            co_await MoveToHex(move->Hex, true, true, token);
            PlayIdle();
        }
    } else if (dynamic_cast<Debug::RefillEnduranceCommand*>(command.get())) {
        co_await StartRefillEndurance(token);
    } else if (auto* doAbility = dynamic_cast<Debug::DoAbilityCommand*>(command.get())) {
        if (!targetsProvider.HasEnemies()) {
            ShowDebugMessage("Has no enemies");
        } else if (doAbility->Ability == defaultAbility->Kind()) {
            co_await defaultAbility->Run(targetsProvider, token);
        } else {
            auto it = std::find_if(ultimates.begin(), ultimates.end(),
                                   [&](const auto& u) { return u->Kind() == doAbility->Ability; });
            if (it == ultimates.end()) {
                logger.LogError(fmt::format("Bad ability kind {0} for {1}", doAbility->Ability, ToString()));
            } else {
                UltimateAbility& ultimate = **it;
                std::vector<CFighter*> targets;
                if (ultimate.SelectTargets(targetsProvider, targets)) {
                    co_await ultimate.Execute(std::move(targets), token, true);
                    SpendEndurance(ultimate.RequiredEndurance());
                    AddMana(BattleSettings::MANA_FOR_ULTIMATE, true);
                } else {
                    ShowDebugMessage(ultimate.Kind() + " can't be applied");
                }
            }
        }
    } else if (dynamic_cast<Debug::SwitchDebugCommand*>(command.get())) {
        debugMode = false;
        debugCommands = nullptr;
        // The debug queue took the fighter's entries over: its own queue starts empty again.
        ownActionsQueue.Clear();
        scheduledActionsQueue = &ownActionsQueue;
        debugActionsQueue.reset();
        for (auto& ultimate : ultimates) ultimate->UnFreezeCooldown();
    } else {
        throw ArgumentOutOfRangeException("cmd", "unknown debug command");
    }
}

} // namespace Game::BattleLogic
