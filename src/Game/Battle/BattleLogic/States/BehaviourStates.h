#pragma once

#include <memory>
#include <optional>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic {
class Damage;
}

namespace Game::BattleLogic::States {

// The fighter is frozen (paused, counted): it refuses controls, stuns and animation states, enemies choose it
// last, and the damage it receives is lowered by its share. It moves again when the state ends.
class Petrification final : public SimpleState {
public:
    Petrification(Fighter& applier, CFighter& target, int duration, float shieldFactor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    float shieldFactor;
    std::unique_ptr<Engine::CompositeDisposable> stop;
};

// Enemies choose the owner last. Hidden behind a summon it lasts as long as the summon lives, and a summon
// still alive when the hiding ends in another way dies with it.
class Invisible final : public SimpleState {
public:
    Invisible(Fighter& applier, CFighter& target, int duration);
    // The summon must be alive.
    Invisible(Fighter& applier, CFighter& target, CFighter& summon);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }
    CFighter* Summon() const { return summon; }

protected:
    void Start() override;
    void Stop() override;

private:
    CFighter* summon = nullptr;
    std::unique_ptr<Engine::CompositeDisposable> stop;
};

// Enemies choose the owner first. Without a duration it lasts until cancelled.
class Taunt final : public SimpleState {
public:
    Taunt(Fighter& applier, CFighter& target, std::optional<int> duration = std::nullopt);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
    void Stop() override;

private:
    Engine::Subscription stop;
};

// The applier chooses the owner first; the insult ends with the applier's death.
class Insult final : public SimpleState {
public:
    Insult(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    std::unique_ptr<Engine::CompositeDisposable> disposable;
};

// The owner keeps factor of every damage that lands on it; the rest goes to the protector (the applier) as
// damage tagged `state` from the same applier. A share sent on this way is not sent on again, so two fighters
// protecting each other do not pass a hit back and forth. A protector already dead takes nothing.
class Protected final : public SimpleState {
public:
    Protected(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }
    static const BattleCommon::Tags& DamageTags();

protected:
    void Start() override;
    void Stop() override;

private:
    void Divert(Damage& damage);

    float factor;
    Engine::Subscription stop;
};

// Absorbs every damage the owner receives, missed and dodged ones too, up to its capacity; it ends once the
// capacity is used up.
class ShieldActive final : public SimpleState {
public:
    ShieldActive(Fighter& applier, CFighter& target, int capacity);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }
    int Capacity() const { return capacity; }
    int AllAbsorbedDamage() const { return allAbsorbedDamage; }

protected:
    void Start() override;
    void Stop() override;

private:
    void Absorb(Damage& damage);

    int capacity;
    int allAbsorbedDamage = 0;
    Engine::Subscription stop;
};

// Every damage the owner receives, whatever its outcome, gives it factor of the damage as endurance.
class Conversion final : public SimpleState {
public:
    Conversion(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

protected:
    void Start() override;
    void Stop() override;

private:
    float factor;
    Engine::Subscription disposable;
};

// Every heal of the owner is refused.
class HealBlock final : public SimpleState {
public:
    HealBlock(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    Engine::Subscription stop;
};

// The owner's ultimates are disabled.
class Silence final : public SimpleState {
public:
    Silence(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    std::unique_ptr<Engine::CompositeDisposable> stop;
};

// Has no effect yet: its start and stop only log.
class ManaLock final : public SimpleState {
public:
    ManaLock(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;
};

} // namespace Game::BattleLogic::States
