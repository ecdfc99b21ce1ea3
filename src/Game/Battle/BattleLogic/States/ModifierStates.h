#pragma once

#include <optional>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic::States {

// A state that changes one number of its owner for a while: Start adds a modifier (or a damage-calculation
// handler) and Stop removes it. Several of one kind on one fighter add up, each with its own modifier.
class ModifierState : public SimpleState {
public:
    float Factor() const { return factor; }

protected:
    ModifierState(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration, float factor);
    void Stop() override;

    float factor;
    Engine::Subscription stop;
};

// What a state that scales the damage its owner deals listens with: it lives as long as the state, so it is
// linked in place instead of a subscription made per state.
struct DealtDamageScale final : PriorityListener<DamageCalcEvent&> {
    void OnEvent(DamageCalcEvent& e) override;
    float percent = 0; // added to the damage's percent, negative to lower it
};

// + factor to the critical-hit probability.
class CritChance final : public ModifierState {
public:
    CritChance(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
};

// + factor to the dodge probability.
class Dodge final : public ModifierState {
public:
    Dodge(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
};

// + factor to the miss probability.
class Distraction final : public ModifierState {
public:
    Distraction(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
};

// + factor to dodge, then to critical hits. Counted among the negative states, like Unlucky.
class Lucky final : public ModifierState {
public:
    Lucky(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    Engine::Subscription second;
};

// - factor to critical hits, then to dodge.
class Unlucky final : public ModifierState {
public:
    Unlucky(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    Engine::Subscription second;
};

// + factor to the speed (at least 0.5); the view reads "factor" from the storage.
class Speed final : public ModifierState {
public:
    Speed(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
};

// - factor to the speed. Without a duration it lasts until cancelled (as the dependant of a poison). It keeps
// the negative value and stores the positive one under "factor".
class Slowdown final : public ModifierState {
public:
    Slowdown(Fighter& applier, CFighter& target, int duration, float factor);
    Slowdown(Fighter& applier, CFighter& target, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
};

// Adds 1 - factor to the endurance multiplier: with its default of 1, a factor of 0.3 makes it 1.7. The
// design data's factors are set against this rule.
class Lightness final : public ModifierState {
public:
    Lightness(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
};

// Adds 1 + factor to the endurance multiplier: a factor of 0.5 makes it 2.5.
class Tiredness final : public ModifierState {
public:
    Tiredness(Fighter& applier, CFighter& target, float factor, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
};

// + factor to the mana the owner gains.
class ManaBoost final : public ModifierState {
public:
    ManaBoost(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
};

// - factor to the intelligence (default x (1 + sum), rounded half away from zero, not below 0).
class Dullness final : public ModifierState {
public:
    Dullness(Fighter& applier, CFighter& target, float factor, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
};

// The damage the owner deals: percent + factor.
class Rage final : public ModifierState {
public:
    Rage(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
    void Stop() override;

private:
    DealtDamageScale scale;
};

// The damage the owner deals: percent - factor. A negative factor is logged and kept (it then raises the
// damage).
class Weakness final : public ModifierState {
public:
    Weakness(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    DealtDamageScale scale;
};

// The damage the owner receives: percent + factor; the view reads "factor" from the storage.
class Vulnerability final : public ModifierState {
public:
    Vulnerability(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
};

// The damage the owner receives loses `damage`, but keeps at least minDamagePct of what it was. Without a
// duration it lasts until cancelled.
class ShieldPassive final : public SimpleState {
public:
    ShieldPassive(Fighter& applier, CFighter& target, int duration, int damage, float minDamagePct);
    ShieldPassive(Fighter& applier, CFighter& target, int damage, float minDamagePct);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
    void Stop() override;

private:
    int damage;
    float minDamagePct;
    Engine::Subscription stop;
};

} // namespace Game::BattleLogic::States
