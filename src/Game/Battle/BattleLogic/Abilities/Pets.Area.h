#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

// Pet ultimates that strike several fighters at once.
namespace Game::BattleLogic::Pets {

// A bomb on the board's centre, then a shot from there at every enemy; a landed one may tire
// ("tiredness_probability").
class AirStrikeAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void OnHit(HexProjectile& projectile);
    void DoDamage(FighterProjectile& projectile);
};

// Every enemy within "radius" (two or more); a landed hit may stagger and electrify
// ("electrified_probability").
class BallLightningAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Every fighter next to the pet (two or more): enemies burn at once what their fires still had and catch a new
// fire; allies lose a negative state and rage; summoned allies get nothing.
class FirePurgeAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void OnHit(FighterProjectile& projectile);
};

// Every fighter next to the pet (two or more): enemies take damage and, when "unlucky_probability" is given,
// ill luck (a try with 0.99); allies luck when "lucky_probability" is given. Only whether the two
// probabilities are given counts, never their values.
class LuckyWhirlwindAbility final : public UltimateAbility {
public:
    LuckyWhirlwindAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);

    bool castUnlucky;
    bool castLucky;
};

// A poison bomb on the densest group of enemies: its centre, then its team mates next to it, take damage, end
// their poisons at once and may be poisoned again. With "heal" the fighters of the pet's own side next to the
// centre (the pet too) are healed.
class PoisonCloudAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoMainTargetDamage(FighterProjectile& projectile);
    void OnHit(FighterProjectile& projectile);
    void DoDamage(CFighter& target);
    void DoHeal(CFighter& target);
};

// Every enemy with an injury or a bleeding suffers all of them at once, times "state_multiplier".
class PunishingRazorsAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

// The pet leaps behind every enemy in turn and strikes it; a landed strike may bleed or injure
// ("state_probability"). It goes back to its start when it struck them all and the start is free.
class RazorVortexAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    Engine::Task<bool> AttackTarget(CFighter* target, Engine::CancellationToken cancellationToken);
    void DoDamage(FighterProjectile& projectile);
};

} // namespace Game::BattleLogic::Pets
