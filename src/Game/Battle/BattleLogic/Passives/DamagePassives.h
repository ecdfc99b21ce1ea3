#pragma once

#include <map>
#include <memory>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

// Passives that act only inside their owner's damage and targeting events: they take no turn of the fighter.
namespace Game::BattleLogic::Passives {

// An area damage on the owner loses "damage", but keeps at least "min_damage_pct" of what it was.
class AoeResistance final : public PassiveState {
public:
    AoeResistance(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    int damageValue;
    float minDamagePct;
    Engine::Subscription disposable;
};

// The same for melee ability damage.
class MeleeShield final : public PassiveState {
public:
    MeleeShield(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    int damageValue;
    float minDamagePct;
    Engine::Subscription disposable;
};

// A landed hit may give back "endurance" (a check with "probability").
class Analgesia final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// A damage that would kill may be cut to 1 (a check with "probability"); it then carries `deathproof`.
class Deathproof final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// "damage_pct" of every ability damage on the owner goes to one of its summons instead.
class PetProtection final : public PassiveState {
public:
    PetProtection(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float damagePct;
    Engine::Subscription disposable;
};

// Every ability hit of the owner on one target that is not critical makes the next one on it more likely to
// be (+"crit_modificator"); a critical hit starts that target's count again. Forgotten at each pause.
class HabitToTarget final : public PassiveState {
public:
    HabitToTarget(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float critModificator;
    std::map<int, float> modificators;
    Engine::CompositeDisposable disposables;
};

// Every ranged ability hit that lands on the owner makes the next one more likely to be dodged
// (+"dodge_modificator"); the first dodge starts the count again. Forgotten at each pause.
class Disguise final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float accumulatedFactor = 0;
    Engine::CompositeDisposable disposables;
};

// The owner chooses a sleeping enemy of normal priority last.
class DontAttackSleeping final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

} // namespace Game::BattleLogic::Passives
