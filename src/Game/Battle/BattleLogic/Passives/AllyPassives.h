#pragma once

#include <memory>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

namespace Game::BattleLogic {
class TargetsProvider;
}

// Passives by which a fighter looks after its team: they watch the hits its allies take, or look at its allies
// at each turn, and queue an action of the owner (it takes the owner's turn) that shoots a buff, a heal or a
// taunt. "Allies" are the turn's allies: the living team mates without the owner, summons included.
namespace Game::BattleLogic::Passives {

// A hit that takes an ally to at most "ally_health_pct" may be answered (a plain draw below
// "protected_probability") with a protection shot; one action waits at a time.
class Protection final : public PassiveState {
public:
    Protection(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Protect(CFighter* ally, Engine::CancellationToken cancellationToken);

    float needHealthPct;
    bool waitAction = false;
    Engine::Subscription disposable;
};

// A critical hit that lands on the owner or a neighbour without a passive shield may be answered (a check
// with "probability") by passive shields for the owner and its neighbouring allies; one action at a time.
class FeatherArmor final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Shield(Engine::CancellationToken cancellationToken);

    float probability = 0;
    bool scheduled = false;
    Engine::Subscription disposable;
};

// At a turn, an ally with a negative state may get (a check with "probability") a shot that dispels up to
// "states_count" of them, healing "health" for each. Nothing stops it from queueing again before it ran.
class Debuffer final : public PassiveState {
public:
    Debuffer(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Dispel(CFighter* ally, TargetsProvider& targetsProvider,
                          Engine::CancellationToken cancellationToken);
    void OnHit(CFighter& ally);

    int statesCount;
    float probability;
    Engine::Subscription disposable;
};

// At a turn out of cooldown, the most tired ally below half endurance gets a shot of endurance recovery; then
// "cooldown" milliseconds pass before the next. A pause cancels the cooldown; each activation starts without.
class EnduranceRecovery final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Recover(CFighter* ally, Engine::CancellationToken cancellationToken);

    bool inCooldown = false;
    Engine::CompositeDisposable disposables;
};

// A hit that takes an ally to at most "ally_health_pct" may make the owner taunt (a check with
// "taunt_probability"). Every such hit may queue one more action.
class Guardian final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Taunt(Engine::CancellationToken cancellationToken);

    Engine::Subscription disposable;
};

// At a turn with nothing queued, a resting ally (one drawn among them) gets a shot of "endurance".
class EnduranceCharge final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Charge(CFighter* ally, Engine::CancellationToken cancellationToken);

    Engine::Subscription disposable;
};

} // namespace Game::BattleLogic::Passives
