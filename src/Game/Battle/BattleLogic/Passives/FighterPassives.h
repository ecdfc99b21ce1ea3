#pragma once

#include <memory>
#include <optional>
#include <set>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

namespace Game::BattleLogic::States {
class Poison;
}

namespace Game::BattleLogic {
class TargetsProvider;
}

// Passives of single pets: resistances, second winds, heals, silences, slowdowns, agony, sudden blows, the
// repeated fatality, luck, blood, thick skin, revenge, regeneration and the vivacity charge.
namespace Game::BattleLogic::Passives {

// Bleeding and poison are refused.
class RobotResistance final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// A rest may be replaced (a plain draw below "probability") by a second wind: endurance and rage.
class SecondWind final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<bool> DoSecondWind(Engine::CancellationToken cancellationToken);
    void ApplySecondWind();

    Engine::Subscription dispose;
};

// Every damage event of the owner, missed and dodged ones too, may heal it (a check with "probability").
class SelfHealing final : public PassiveState {
public:
    SelfHealing(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float probability;
    Engine::Subscription disposable;
};

// Called by the bomb after a landed hit: a state try with "probability" silences a target not yet silenced.
class Silence final : public PassiveState {
public:
    using PassiveState::PassiveState;
    void Apply(CFighter& target);

protected:
    void OnActivate() override {}
    void OnDeactivate(bool) override {}
};

// A landed bullet of the owner may slow its target (a state try with "slowdown_probability").
class SlowdownBullets final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// Called by the naga after a poison took: a check with "probability" ties a slowdown to the poison.
class SlowingPoison final : public PassiveState {
public:
    SlowingPoison(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    void TryApply(States::Poison& poison);

protected:
    void OnActivate() override {}
    void OnDeactivate(bool) override {}

private:
    float probability;
};

// The death of an enemy that is not summoned may (a check with "probability") make the owner heal itself and
// its neighbouring allies over time. Every such death rolls, also while a burst waits.
class SnakeAgony final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> DoSnakeAgony(Engine::CancellationToken cancellationToken);

    Engine::Subscription dispose;
};

// A hit of the owner may make a target without vulnerability vulnerable (a check with "probability").
class SuddenBlow final : public PassiveState {
public:
    SuddenBlow(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float probability;
    Engine::Subscription disposable;
};

// A killing fatality blow may be repeated at once (a check with "repeat_probability"; without it the passive
// does nothing), without restarting the fatality's cooldown. An owner without the fatality does nothing.
class SuperFatality final : public PassiveState {
public:
    SuperFatality(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> TryRepeatFatality(TargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken);

    std::optional<float> repeatProbability;
    Engine::Subscription disposable;
};

// A critical basic-attack hit of an owner without luck may make it lucky (a plain draw below
// "lucky_probability").
class SuperLucky final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// Every bleeding tick on an enemy heals the owner by "health".
class TasteOfBlood final : public PassiveState {
public:
    TasteOfBlood(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    int healthValue;
    Engine::Subscription disposable;
};

// A ranged ability damage on the owner loses "shield_damage", but keeps at least "shield_min_damage_pct".
class ThickSkin final : public PassiveState {
public:
    ThickSkin(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    int shieldDamage;
    float minDamagePct;
    Engine::Subscription dispose;
};

// Every ally that fell (summons aside, each once for the battle) raises the owner's damage by
// "damage_factor".
class ThirstRevenge final : public PassiveState {
public:
    ThirstRevenge(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    int DiedAllies() const { return static_cast<int>(diedAllies.size()); }

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    std::set<int> diedAllies;
    float damageFactor;
    std::unique_ptr<Engine::CompositeDisposable> disposable;
};

// Every refill tick of a rest heals the owner by round("heal" / refill time).
class VampireRegeneration final : public PassiveState {
public:
    VampireRegeneration(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    int HealValue() const { return healValue; }

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    int healValue;
    Engine::Subscription disposable;
};

// At a turn with two or more allies and nothing queued, a plain draw below "probability" sends rage to an
// ally drawn among them; then "cooldown" milliseconds pass before the next. A pause cancels the cooldown, and
// each activation starts without one.
class VivacityCharge final : public PassiveState {
public:
    VivacityCharge(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    bool InCooldown() const { return inCooldown; }

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> DoVivacityCharge(TargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken);

    float probability;
    bool inCooldown = false;
    std::unique_ptr<Engine::CompositeDisposable> disposables;
};

} // namespace Game::BattleLogic::Passives
