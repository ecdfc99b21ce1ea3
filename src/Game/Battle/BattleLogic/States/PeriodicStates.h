#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Subsystems/Tickable/TickListener.h"

namespace Game::BattleLogic::States {

// A state that acts on a beat: every period (the first one period after the start) it acts on each of its
// targets, the owner plays its animation, and after the given number of periods it ends. A count of 0 is
// never reached: such a state runs until cancelled. A target holding a `cant_dot` state is left alone.
class Dot : public SimpleState {
public:
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

    // Calls act for each fighter a tick acts on: the owner, or for a dot that acts around its owner the enemies
    // next to it, taken afresh at every tick. Called at every tick, so the owner's case is a plain call without
    // a list or a function object.
    template <class Act>
    void ForEachTarget(Act&& act)
    {
        if (!aroundOwner) {
            act(Owner());
            return;
        }
        // A list of its own: a damage dealt to one neighbour may end this state or move the others.
        for (CFighter* target : NeighbourEnemies()) act(*target);
    }
    virtual int CalcValuePerTick(CFighter& target) = 0;

    // Nothing (false) for a target holding a `cant_dot` state.
    bool ApplyValue(CFighter& target, int value);
    // Deals the periods still to come at once, times the multiplier (single precision, rounded half away from
    // zero, only when above 0; the animation plays either way), and ends the state.
    void ApplyRestValueAndCancel(float valueMultiplier);

    int TotalTicks() const { return totalTicks; }
    int PassedTicks() const { return passedTicks; }
    int Period() const { return period; }
    const std::string& Animation() const { return animation; }

    ~Dot() override;

protected:
    // With aroundOwner the ticks act on the enemies next to the owner instead of the owner.
    Dot(StateKind kind, Fighter& applier, CFighter& target, int period, int periodsNumber, std::string animation,
        bool aroundOwner = false);

    virtual bool ApplyValueInternal(CFighter& target, int value) = 0;
    void Start() override;
    void Stop() override;
    void OnTick();

private:
    // The periods' beat, kept in the state: it ends with the state (Stop, or the destructor for a state dropped
    // while applied), as the duration timer does.
    class Beat final : public BeatListener {
    public:
        explicit Beat(Dot& dot) : dot(dot) {}
        void OnBeat(std::int64_t) override { dot.OnTick(); }

    private:
        Dot& dot;
    };

    std::vector<CFighter*> NeighbourEnemies() const;

    int totalTicks;
    int period;
    bool aroundOwner;
    std::string animation;
    int passedTicks = 0;
    Beat beat{*this};
};

// A periodic state that deals damage. Its damage is tagged `state` and `dot`: it skips the applier's events
// and every draw, but passes the target's own damage calculation.
class DotDamage : public Dot {
public:
    static const BattleCommon::Tags& DamageTags();
    int CalcValuePerTick(CFighter&) override { return damageValue; }
    int DamageValue() const { return damageValue; }

protected:
    DotDamage(StateKind kind, Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue,
              std::string animation, bool aroundOwner = false);

    virtual const BattleCommon::Tags& damageTags() const { return DamageTags(); }
    bool ApplyValueInternal(CFighter& target, int value) override;

private:
    int damageValue;
};

class Bleeding final : public DotDamage {
public:
    static constexpr StateKind OwnKind = StateKind::bleeding;
    // The periodic damage's tags and `blood`.
    static const BattleCommon::Tags& DamageTags();
    Bleeding(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue);

protected:
    const BattleCommon::Tags& damageTags() const override { return DamageTags(); }
};

class Fire final : public DotDamage {
public:
    static constexpr StateKind OwnKind = StateKind::fire;
    Fire(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue);
};

class Poison final : public DotDamage {
public:
    static constexpr StateKind OwnKind = StateKind::poison;
    Poison(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue);
};

class Electrified final : public DotDamage {
public:
    Electrified(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue);
};

// Burns the enemies standing next to the owner (taken afresh at every tick); each one burnt plays "fire_fx".
class SelfFire final : public DotDamage {
public:
    SelfFire(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    bool ApplyValueInternal(CFighter& target, int value) override;
};

// Heals the owner every period. It keeps the negative type of its base, so a dispel can take it away.
class Healing final : public Dot {
public:
    Healing(Fighter& applier, CFighter& target, int period, int periodsNumber, int heal);
    int CalcValuePerTick(CFighter&) override { return heal; }

protected:
    bool ApplyValueInternal(CFighter& target, int value) override;

private:
    int heal;
};

// Takes endurance every period; the value must be above 0.
class Injury final : public Dot {
public:
    static constexpr StateKind OwnKind = StateKind::injury;
    Injury(Fighter& applier, CFighter& target, int period, int periodsNumber, int value);
    int CalcValuePerTick(CFighter&) override { return value; }

protected:
    bool ApplyValueInternal(CFighter& target, int value) override;

private:
    int value;
};

// Gives endurance every period.
class EnduranceRecovery final : public Dot {
public:
    EnduranceRecovery(Fighter& applier, CFighter& target, int period, int periodsNumber, int value);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }
    int CalcValuePerTick(CFighter&) override { return value; }

protected:
    bool ApplyValueInternal(CFighter& target, int value) override;

private:
    int value;
};

} // namespace Game::BattleLogic::States
