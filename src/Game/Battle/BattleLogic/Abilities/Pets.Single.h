#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

// Pet ultimates that strike one enemy and may put a state on it.
namespace Game::BattleLogic::Pets {

// A blow at an adjacent enemy drawn among them; a landed one may stun ("stun_probability").
class CrushAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Aims twice ("headshot_targetting") at an enemy drawn among all, then shoots; a landed shot may knock down
// ("fall_probability"). A cancelled aim shoots nothing.
class HeadshotAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Three melee tracks at one adjacent enemy: 0.2 of the blow, a knock-down pushed away from the pet (whatever
// the blows did), 0.8 of the blow.
class KickButtAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

// A shot at the enemy with the lowest health share (the first of equal ones), tagged `fatality`; a landed one
// may cancel one of its positive states ("debuff_probability"). With the super-fatality passive the pet may
// first take a crit chance.
class FatalityAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

    static float SortFunction(const CFighter& enemy);
    // A positive state that may be debuffed.
    static bool StateFilter(const State& state);

protected:
    BattleCommon::Tags DamageTags() const override;
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A shot at one enemy, ranged fighters first; a landed one distracts (a try with 0.99).
class CyberneticBatAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A shot at the first enemy; a landed one may disorientate ("disorientation_probability").
class DischargeAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Petrifies the first enemy ("petrification_duration", "shield_factor"), always.
class PetrificationAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

// Puts to sleep ("sleep_duration"), always, an enemy with a state that is neither a control nor a stun,
// ranged fighters first.
class AnesthesiaAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

} // namespace Game::BattleLogic::Pets
