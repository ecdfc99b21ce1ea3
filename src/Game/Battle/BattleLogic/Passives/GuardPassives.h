#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

// Passives that guard their owner against incoming states, or answer a hit with a state or a counter-strike,
// inside one event of the owner.
namespace Game::BattleLogic::Passives {

// A negative state that may be dispelled is turned, after a check with "probability", into a dodge or a
// crit-chance state on the owner: the one it lacks, or a drawn one when it has neither.
class Rebound final : public PassiveState {
public:
    Rebound(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float probability;
    Engine::Subscription disposable;
};

// A periodic state may be refused (a check with "probability").
class DotResistance final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// Fascination and disorientation are always refused.
class BossToxicImmunity final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// A critical hit that lands may set the owner burning its neighbouring enemies (a check with "probability").
class Pyromanie final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// A hit across one of the owner's health lines may speed it up (a plain draw below "probability").
class Rabies final : public PassiveState {
public:
    Rabies(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float probability;
    float healthThreshold;
    Engine::Subscription disposable;
};

// A critical hit by an enemy fighter may be answered with a counter-shot (a plain draw below "probability")
// whose damage carries `counter` and `target`.
class ElectroShield final : public PassiveState {
public:
    static const BattleCommon::Tags& DamageTags();

    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// A fire state may be refused and turned into healing (a plain draw below "probability"). No kind names it.
class FireImmunity final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Subscription disposable;
};

// Raises the mana its owner gains by a factor while active. No kind names it; the factor is the optional
// argument "factor" (0 without it).
class ManaBoost final : public PassiveState {
public:
    ManaBoost(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float factor;
    Engine::Subscription disposable;
};

} // namespace Game::BattleLogic::Passives
