/*
 * Implements the states that take over a fighter's turn, each with a coroutine that lasts as long
 * as its wait, attack or animation. Conflicts are settled mainly through Tag::control: a state can
 * cancel tagged states already on the owner and, through an OnGetState handler held in `stop`,
 * reject tagged ones that arrive later. Animations are recognised by their type instead.
 * Disorientation and Fascinated let a running animation end, then attack targets taken from a
 * ControllingTargetsProvider. Coroutines that use their own state after a wait hold a shared
 * pointer to it, because the owner may drop the state meanwhile.
 */
#include "Game/Battle/BattleLogic/States/ControllingStates.h"

#include <climits>
#include <limits>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::States {

using BattleCommon::Tag;

namespace {

Logger& fascinatedLogger = Logger::Create("States.Fascinated");

// Shared OnGetState handler: it refuses an incoming state by its tag, so states without
// Tag::control still get through.
void RejectControls(State& incoming)
{
    if (incoming.Tags().Has(Tag::control)) incoming.Reject();
}

// Waits for the first animation state the owner holds (a fall or a hit) to end.
Engine::Task<> WaitRunningAnimation(CFighter& owner, Engine::CancellationToken token)
{
    // With no animation present the wait ends at once. Otherwise the shared pointer taken below
    // keeps the animation alive during the await, even if the owner lets go of it.
    const auto animations = owner.GetStates<PlayAnimation>();
    if (animations.empty()) co_return;
    auto animation = std::static_pointer_cast<ControllingState>(animations.front()->shared_from_this());
    co_await animation->WhenFinished(std::move(token));
}

bool HasTeamMates(CFighter& owner)
{
    // The count includes the owner while it is alive: 1 means it stands alone, 2 means it has one
    // team mate.
    return owner.GetTeam().Alives().size() > 1;
}

} // namespace

// ---- Stun ----

Stun::Stun(Fighter& applier, CFighter& target, int duration)
    : ControllingState(StateKind::stun, applier, target, duration)
{
}

void Stun::Start()
{
    // The handler is in place before the cancelling starts, so a control applied as a consequence
    // of it is rejected too.
    stop = Owner().OnGetState(&RejectControls);
    StateUtils::CancelStatesWithTag(Owner(), Tag::control);
}

void Stun::Stop()
{
    stop.Dispose();
}

Engine::Task<> Stun::ExecuteInternal(Engine::CancellationToken cancellationToken)
{
    // There is nothing to do but occupy the turn until the token is cancelled.
    co_await WaitUntilCancelled(std::move(cancellationToken));
}

// ---- Sleep ----

Sleep::Sleep(Fighter& applier, CFighter& target, int duration) : ControllingState(OwnKind, applier, target, duration) {}

void Sleep::Start()
{
    // Cancels first and subscribes afterwards, the reverse of Stun, so the rejecting handler is
    // not yet active while the present controls end.
    StateUtils::CancelStatesWithTag(Owner(), Tag::control);
    stop.Add(Owner().OnGetState(&RejectControls));
}

void Sleep::Stop()
{
    stop.Dispose();
}

Engine::Task<> Sleep::ExecuteInternal(Engine::CancellationToken cancellationToken)
{
    auto keep = shared_from_this();
    // The damage handlers are added here and not in Start, so damage taken before the sleep
    // executes does not wake the owner. Minus infinity stays minus infinity whatever finite dodge
    // bonus is added to it later.
    stop.Add(Owner().OnCalcGetDamage(
        [](DamageCalcEvent& e) { e.Damage().DoodgeProbabilityModificator = -std::numeric_limits<float>::infinity(); }));
    stop.Add(Owner().OnAfterGetDamage([this](Damage& damage) {
        // Events that are not damage, and damage tagged `dot`, leave the owner asleep.
        if (!damage.IsDamage() || damage.Tags.Has(Tag::dot)) return;
        // The hit can be refused, for example by a fall in progress, and then the sleep has to be
        // cancelled directly. IsApplied skips that when the sleep has already ended.
        auto hit = PlayAnimation::Hit(damage.Applier(), Owner(), std::nullopt);
        // An applied hit cancels the sleep itself when it starts.
        if (!hit->Apply() && IsApplied()) Cancel();
    }));
    co_await WaitUntilCancelled(std::move(cancellationToken));
}

// ---- Disorientation ----

Disorientation::Disorientation(Fighter& applier, CFighter& target)
    : ControllingState(StateKind::disorientation, applier, target, std::nullopt)
{
}

bool Disorientation::Check()
{
    return HasTeamMates(Owner());
}

void Disorientation::Start()
{
    // Only later controls are refused. Those already present are not cancelled, which is why the
    // execution may find a fascination to wait for.
    stop = Owner().OnGetState(&RejectControls);
}

void Disorientation::Stop()
{
    stop.Dispose();
}

Engine::Task<> Disorientation::ExecuteInternal(Engine::CancellationToken cancellationToken)
{
    auto keep = shared_from_this();
    CFighter& owner = Owner();
    co_await WaitRunningAnimation(owner, cancellationToken);
    // A fascination rejects no other control and has the owner attack its team already: this state's own
    // attack waits for it to end, so that the owner never plays two attacks at once.
    std::vector<std::shared_ptr<ControllingState>> fascinations;
    // The fascinations are collected as shared pointers first, because the owner's states can
    // change during the awaits below.
    for (auto* fascinated : owner.GetStates<Fascinated>())
        fascinations.push_back(std::static_pointer_cast<ControllingState>(fascinated->shared_from_this()));
    for (const auto& fascination : fascinations) {
        if (cancellationToken.IsCancellationRequested()) break;
        // A fascination may have ended while an earlier one was awaited, so each is checked just
        // before its turn.
        if (fascination->IsApplied()) co_await fascination->WhenFinished(cancellationToken);
    }
    // A wait may have ended because of cancellation, in which case no attack may start.
    if (cancellationToken.IsCancellationRequested()) co_return;
    ControllingTargetsProvider targetsProvider(owner);
    if (!targetsProvider.Enemies().empty()) co_await owner.Attack(targetsProvider, cancellationToken);
}

// ---- Fascinated ----

Fascinated::Fascinated(Fighter& applier, CFighter& target, int duration)
    : ControllingState(OwnKind, applier, target, duration)
{
}

bool Fascinated::Check()
{
    return HasTeamMates(Owner());
}

Engine::Task<> Fascinated::ExecuteInternal(Engine::CancellationToken cancellationToken)
{
    auto keep = shared_from_this();
    CFighter& owner = Owner();
    co_await WaitRunningAnimation(owner, cancellationToken);
    ControllingTargetsProvider targetsProvider(owner);
    int i = 0;
    while (true) {
        // Bounds the loop: it stops when the counter reaches INT_MAX, before another increment
        // could overflow it.
        if (++i == INT_MAX) {
            fascinatedLogger.LogError(fmt::format("infinity loop, stop, i:{0}, {1}", i, owner.ToString()));
            break;
        }
        // Checked at the top of every pass, so a cancelled attack or wait is not followed by
        // another one.
        if (cancellationToken.IsCancellationRequested()) break;
        targetsProvider.Reset();
        // Without a target the owner waits 500 before looking again; looping with no wait would
        // never give up the thread.
        if (!targetsProvider.Enemies().empty())
            co_await owner.Attack(targetsProvider, cancellationToken);
        else
            co_await owner.Wait(500, cancellationToken);
    }
}

// ---- PlayAnimation ----

PlayAnimation::PlayAnimation(Fighter& applier, CFighter& target, std::string animation,
                             std::optional<Position> pushBack)
    : ControllingState(OwnKind, applier, target, std::nullopt), animation(std::move(animation)), pushBackFrom(pushBack)
{
}

std::shared_ptr<PlayAnimation> PlayAnimation::Fall(Fighter& applier, CFighter& target, std::optional<Position> pushBack)
{
    return Engine::MakePooled<PlayAnimation>(applier, target, FallAnimation, pushBack);
}

std::shared_ptr<PlayAnimation> PlayAnimation::Hit(Fighter& applier, CFighter& target, std::optional<Position> pushBack)
{
    return Engine::MakePooled<PlayAnimation>(applier, target, HitAnimation, pushBack);
}

void PlayAnimation::Start()
{
    // Only a fall protects itself: hits arriving during it are refused, while another fall passes
    // this handler. A hit installs no handler at all.
    if (animation == FallAnimation) {
        stop = Owner().OnGetState([](State& incoming) {
            auto* other = StateAs<PlayAnimation>(incoming);
            if (other && other->animation == HitAnimation) incoming.Reject();
        });
    }
    StateUtils::CancelStatesWithTag(Owner(), Tag::control);
    // Sleeps are also cancelled by type, so an animation wakes the owner whether or not the sleep
    // carries the control tag.
    for (Sleep* sleep : Owner().GetStates<Sleep>()) sleep->TryCancel();
}

void PlayAnimation::Stop()
{
    stop.Dispose();
}

Engine::Task<> PlayAnimation::ExecuteInternal(Engine::CancellationToken cancellationToken)
{
    auto keep = shared_from_this();
    CFighter& owner = Owner();
    auto played = owner.PlayAnimationAsync(animation, cancellationToken, false);
    // Both calls are made before either result is awaited, and the state completes only after both
    // have finished.
    if (pushBackFrom) {
        auto pushed = owner.PushBack(*pushBackFrom, cancellationToken);
        co_await played;
        co_await pushed;
    } else {
        co_await played;
    }
}

// ---- PetrificationWait ----

PetrificationWait::PetrificationWait(Fighter& applier, CFighter& target, int duration, float factor)
    : ControllingState(StateKind::petrification, applier, target, duration), factor(factor)
{
}

void PetrificationWait::Start()
{
    // Refuses animations as well as controls, so that no fall or hit is applied to the frozen
    // fighter.
    stop = Owner().OnGetState([](State& incoming) {
        if (incoming.Tags().Has(Tag::control) || StateAs<PlayAnimation>(incoming)) incoming.Reject();
    });
}

void PetrificationWait::Stop()
{
    stop.Dispose();
}

Engine::Task<> PetrificationWait::ExecuteInternal(Engine::CancellationToken cancellationToken)
{
    auto keep = shared_from_this();
    CFighter& owner = Owner();
    // The other controls end; this state is held by its owner already and may carry the tag itself.
    std::vector<std::shared_ptr<State>> controls;
    // Copied to a separate list first, since cancelling a state can change the owner's list while
    // it is being walked.
    for (const auto& state : owner.States())
        if (state.get() != this && state->Tags().Has(Tag::control)) controls.push_back(state);
    for (const auto& state : controls) state->TryCancel();
    // These effects belong to the coroutine rather than to `stop`: they begin with the pause and
    // are removed right after it.
    Engine::CompositeDisposable effects;
    effects.Add(owner.OnCalcEnemyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::Low; }));
    effects.Add(owner.OnCalcGetDamage([f = factor](DamageCalcEvent& e) { e.Modifiers().DecreasePercent(f); }));
    owner.Performer().SwitchIsPaused(owner, true);
    // The wait ends normally on every path, so the fighter is always unpaused.
    co_await WaitUntilCancelled(std::move(cancellationToken));
    owner.Performer().SwitchIsPaused(owner, false);
    effects.Dispose();
}

} // namespace Game::BattleLogic::States
