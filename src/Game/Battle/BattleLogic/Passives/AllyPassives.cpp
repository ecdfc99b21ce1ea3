/*
 * Turns what happens to a fighter's team into queued actions of that fighter. Each passive
 * subscribes in OnActivate, either to the team's after-damage event or to the owner's life cycle;
 * the handler filters, draws a chance or an ally where needed, and calls ScheduleAction. The
 * queued coroutine runs later and awaits a shot, whose callback applies the effect on the hit.
 * Handlers and callbacks capture `this`, so OnDeactivate has to end the subscriptions.
 */
#include "Game/Battle/BattleLogic/Passives/AllyPassives.h"

#include <algorithm>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/Passives/PassiveRules.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Passives {

// ---- Protection ----

Protection::Protection(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), needHealthPct(Args().GetFloat("ally_health_pct"))
{
}

void Protection::OnActivate()
{
    disposable = Owner().GetTeam().OnAfterGetDamage([this](Damage& damage) {
        // While an action waits, further hits are dropped before any draw is made, so they do not
        // use up random numbers.
        if (waitAction || !damage.IsApplied()) return;
        CFighter& ally = damage.Target();
        if (&ally == &Owner() || ally.IsDied()) return;
        if (!PassiveRules::CrossedAllyLine(ally, needHealthPct, damage.Value())) return;
        const float probability = Args().GetFloat("protected_probability");
        // The comparison is strict: a draw equal to the probability fails.
        if (!(Random().Range() < static_cast<double>(probability))) return;
        // Set before queueing, and cleared by Protect when the action starts, so a second hit in
        // between cannot queue a second shot.
        waitAction = true;
        Owner().ScheduleAction([this, target = &ally](TargetsProvider&, Engine::CancellationToken token) {
            return Protect(target, std::move(token));
        });
    });
}

Engine::Task<> Protection::Protect(CFighter* ally, Engine::CancellationToken cancellationToken)
{
    // Cleared ahead of the death check, because the early return would otherwise leave the passive
    // blocked. A hit taken while the shot flies can already queue the next one.
    waitAction = false;
    if (ally->IsDied()) co_return;
    CFighter& owner = Owner();
    // Lives in the coroutine frame and keeps the owner alive while the shot is awaited.
    auto self = owner.shared_from_this();
    owner.LookTo(*ally);
    Executed();
    co_await owner.OneShot(
        "protection", *ally, false,
        [this](FighterProjectile& projectile) {
            CFighter& target = projectile.GetTarget();
            // The ally was alive at launch but may have died before the projectile arrived, so it
            // is tested once more.
            if (!target.IsDied()) StateUtils::CreateProtectedState(Owner(), target, Args())->Apply();
        },
        std::move(cancellationToken));
}

void Protection::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- FeatherArmor ----

void FeatherArmor::OnActivate()
{
    probability = Args().GetFloat("probability");
    // Starts each activation unblocked, even if the last one ended with an action queued that
    // never reached Shield.
    scheduled = false;
    disposable = Owner().GetTeam().OnAfterGetDamage([this](Damage& damage) {
        if (scheduled || !damage.IsApplied() || !damage.IsCritial()) return;
        CFighter& target = damage.Target();
        if (target.HasState(StateKind::shield_passive)) return;
        // The neighbour test applies to team mates only; a hit on the owner itself passes without
        // it.
        if (&target != &Owner() && !Board().IsNeighbours(Owner(), target)) return;
        if (!Random().Check(probability)) return;
        scheduled = true;
        Owner().ScheduleAction(
            [this](TargetsProvider&, Engine::CancellationToken token) { return Shield(std::move(token)); });
    });
}

Engine::Task<> FeatherArmor::Shield(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    // The targets are gathered when the action runs, not when the critical hit landed, so allies
    // who moved next to the owner since then are included. The owner is added by hand to get a
    // shield as well.
    auto targets = HexBoardExtensions::NeighbourAllies(Board(), owner);
    targets.push_back(&owner);
    // Released once the targets are fixed and before the wait, so a critical hit during the flight
    // may schedule another round.
    scheduled = false;
    co_await owner.MultiShot(
        "feather_armor", targets, false,
        [this](FighterProjectile& projectile) {
            StateUtils::CreateShieldPassiveState(Owner(), projectile.GetTarget(), Args())->Apply();
            // Inside the hit callback, so it is reported for each hit and not once for the shot.
            Executed();
        },
        std::move(cancellationToken), false);
}

void FeatherArmor::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Debuffer ----

Debuffer::Debuffer(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), statesCount(Args().GetInt("states_count")),
      probability(Args().GetFloat("probability"))
{
}

void Debuffer::OnActivate()
{
    disposable = Owner().OnLifeCycle([this](ITargetsProvider& targetsProvider) {
        std::vector<CFighter*> debuffed;
        for (CFighter* ally : targetsProvider.Allies())
            if (Filters::HasNegativeStates(*ally)) debuffed.push_back(ally);
        // Checked before the draw: a turn without a candidate uses no random number, and Element
        // is not asked to pick from an empty list.
        if (debuffed.empty()) return;
        if (!Random().Check(probability)) return;
        CFighter* ally = Random().Element(debuffed);
        Owner().ScheduleAction([this, ally](TargetsProvider& provider, Engine::CancellationToken token) {
            return Dispel(ally, provider, std::move(token));
        });
    });
}

Engine::Task<> Debuffer::Dispel(CFighter* ally, TargetsProvider& targetsProvider,
                                Engine::CancellationToken cancellationToken)
{
    const auto& allies = targetsProvider.Allies();
    // The pointer was chosen on an earlier turn, and the ally may have left since. Only its
    // address is compared here; it is dereferenced after it has been found among the current
    // allies.
    if (std::find(allies.begin(), allies.end(), ally) == allies.end()) co_return;
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    owner.LookTo(*ally);
    co_await owner.OneShot(
        "debuffer", *ally, false, [this](FighterProjectile& projectile) { OnHit(projectile.GetTarget()); },
        std::move(cancellationToken));
}

// Dispels and heals in step: each cancelled state brings one heal. With "states_count" 3, "health"
// 50 and two negative states, two passes cancel and heal 50 each, and the third stops the loop. An
// ally that died during the flight gets neither, yet Executed is still called.
void Debuffer::OnHit(CFighter& ally)
{
    if (ally.IsAlive()) {
        for (int i = 0; i < statesCount; ++i) {
            // Collected anew on each pass, because the previous Cancel, or the heal after it, may
            // have changed the ally's states.
            std::vector<std::shared_ptr<State>> negative;
            for (const auto& state : ally.States())
                if (Filters::StatesNegative(*state)) negative.push_back(state);
            if (negative.empty()) break;
            Random().Element(negative)->Cancel();
            Heal::Create(Owner(), ally, Args().GetInt("health"), 0.05f).Apply();
        }
    }
    Executed();
}

void Debuffer::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- EnduranceRecovery ----

void EnduranceRecovery::OnActivate()
{
    // Needed because deactivation drops the delay that would have cleared the flag; without this
    // line a pause during the cooldown would silence the passive for good.
    inCooldown = false;
    disposables.Add(Owner().OnLifeCycle([this](ITargetsProvider& targetsProvider) {
        if (inCooldown) return;
        std::vector<CFighter*> tired;
        // An ally at exactly half endurance does not count as tired.
        for (CFighter* ally : targetsProvider.Allies())
            if (ally->EndurancePct() < 0.5f) tired.push_back(ally);
        if (tired.empty()) return;
        // Puts the lowest endurance first and keeps the turn's order among equals: of 0.4, 0.2 and
        // 0.2 the second ally is taken.
        std::stable_sort(tired.begin(), tired.end(),
                         [](const CFighter* a, const CFighter* b) { return a->EndurancePct() < b->EndurancePct(); });
        // Raised already at queueing, so it also covers the wait for the owner's turn and the
        // flight of the shot, not just the delay that follows.
        inCooldown = true;
        Owner().ScheduleAction([this, ally = tired.front()](TargetsProvider&, Engine::CancellationToken token) {
            return Recover(ally, std::move(token));
        });
    }));
}

Engine::Task<> EnduranceRecovery::Recover(CFighter* ally, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    owner.LookTo(*ally);
    Executed();
    co_await owner.OneShot(
        "endurance_recovery", *ally, false,
        [this](FighterProjectile& projectile) {
            const int period = Args().GetInt("recovery_period");
            const int periodsNumber = Args().GetInt("recovery_periods_number");
            const int value = Args().GetInt("recovery_value");
            Engine::MakePooled<States::EnduranceRecovery>(Owner(), projectile.GetTarget(), period, periodsNumber, value)
                ->Apply();
        },
        std::move(cancellationToken));
    // The delay starts after the shot is over, so the time between two shots is longer than
    // "cooldown" itself. It is kept in `disposables` beside the life cycle subscription, so that
    // deactivation cancels both.
    disposables.Add(owner.Performer().Delay(
        Args().GetInt("cooldown"), [this] { inCooldown = false; }, "endurance_recovery"));
}

void EnduranceRecovery::OnDeactivate(bool force)
{
    // Clear ends the subscription and a running cooldown but leaves the composite usable, as the
    // next OnActivate adds to the same one. Dispose is for a forced end.
    if (force)
        disposables.Dispose();
    else
        disposables.Clear();
}

// ---- Guardian ----

void Guardian::OnActivate()
{
    disposable = Owner().GetTeam().OnAfterGetDamage([this](Damage& damage) {
        if (!damage.IsApplied()) return;
        CFighter& ally = damage.Target();
        if (&ally == &Owner() || ally.IsDied()) return;
        if (!PassiveRules::CrossedAllyLine(ally, Args().GetFloat("ally_health_pct"), damage.Value())) return;
        // Comes last, so a number is drawn only for a hit that meets the other conditions.
        if (!Random().Check(Args().GetFloat("taunt_probability"))) return;
        Owner().ScheduleAction(
            [this](TargetsProvider&, Engine::CancellationToken token) { return Taunt(std::move(token)); });
    });
}

Engine::Task<> Guardian::Taunt(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    Executed();
    // The owner is both source and target of the taunt state, and "taunt_duration" is read when
    // the shot takes effect.
    co_await owner.SelfShot(
        "guardian",
        [this] { Engine::MakePooled<States::Taunt>(Owner(), Owner(), Args().GetInt("taunt_duration"))->Apply(); },
        std::move(cancellationToken));
}

void Guardian::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- EnduranceCharge ----

void EnduranceCharge::OnActivate()
{
    disposable = Owner().OnLifeCycle([this](ITargetsProvider& targetsProvider) {
        // Does the work of a flag: the count covers whatever the owner has queued, so this passive
        // also holds back while an action of another passive waits.
        if (Owner().ScheduledActionsCount() > 0) return;
        std::vector<CFighter*> resting;
        for (CFighter* ally : targetsProvider.Allies())
            if (Filters::RestModeFilter(*ally)) resting.push_back(ally);
        if (resting.empty()) return;
        CFighter* ally = Random().Element(resting);
        Owner().ScheduleAction(
            [this, ally](TargetsProvider&, Engine::CancellationToken token) { return Charge(ally, std::move(token)); });
    });
}

Engine::Task<> EnduranceCharge::Charge(CFighter* ally, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    owner.LookTo(*ally);
    Executed();
    // The ally was settled at queueing, but "endurance" is read when the projectile hits.
    co_await owner.OneShot(
        "endurance_charge", *ally, false,
        [this](FighterProjectile& projectile) { projectile.GetTarget().AddEndurance(Args().GetInt("endurance")); },
        std::move(cancellationToken));
}

void EnduranceCharge::OnDeactivate(bool)
{
    disposable.Dispose();
}

} // namespace Game::BattleLogic::Passives
