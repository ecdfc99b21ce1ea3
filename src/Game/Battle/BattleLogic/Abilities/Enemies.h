#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"

namespace Game::BattleLogic {

// The basic attacks and ultimates of the ordinary enemies: bandits, the bull, drones, the alien, the robots
// and the floozy. Every state they put on a target is tried after the damage of the same hit was applied.
namespace Enemies {

// Bleeding when "bleeding_probability" is given and its try (made before the shot) succeeds: then always
// "atk_m1", and the bleeding follows only if that very hit lands.
class BanditMeleeAbility final : public MeleeAbility {
public:
    BanditMeleeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);

    // Read once from the args, not at every blow.
    const std::optional<float> bleedingProbability;
};

// A landed hit weakens with "weakness_probability", drawn plainly (intelligence does not count).
class BanditRangeAbility final : public RangeAbility {
public:
    BanditRangeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);

    // Read once from the args, not at every landed shot.
    const std::optional<float> weaknessProbability;
    // Read at the first weakness.
    std::optional<StateUtils::Timed> weakness;
};

// Two blows: the total ("damage_deviation" 0.05 when not given) is split into round(0.7 x total) and the
// rest, the light blow first.
class BanditBullAbility final : public MeleeAbility {
public:
    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A blow at an enemy next to the bull; a stun is tried with "stun_probability" whatever the blow's outcome.
class BanditBullStunAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// With "multi_probability" (read at construction) three bites of a third of a "multi_damage_factor" damage;
// one draw per attack decides.
class RobodogAbility final : public MeleeAbility {
public:
    static constexpr int MultiShotsNumber = 3;

    RobodogAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoMultiDamage(FighterProjectile& projectile);

    float multiProbability;
};

// With "sleep_probability" a bite that puts a hit target to sleep for "sleep_duration", with no state try.
class RobospiderAbility final : public MeleeAbility {
public:
    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    void DoSleepDamage(FighterProjectile& projectile);
};

class DronAbility final : public RangeAbility {
public:
    using RangeAbility::RangeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Six shots of a sixth of the damage each, at targets drawn (repeats allowed) from the largest group of
// neighbouring enemies when the burst starts; each landed shot tries a vulnerability.
class DronBurstAbility final : public UltimateAbility {
public:
    static constexpr int ShotsNumber = 6;

    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Two shots; each landed one may drain endurance ("endurance_probability", "endurance_value" +-5 %).
class AlienAbility final : public RangeAbility {
public:
    using RangeAbility::RangeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A random enemy; a landed shot distracts it (a try with 0.99).
class AlienFlashAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A ranged fighter that uses its melee animations on a target next to it, though the shot stays a ranged
// one; a landed hit tires with "tiredness_probability".
class FloozyAbility : public RangeAbility {
public:
    FloozyAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;
    // The state a landed hit may bring.
    virtual void AfterHit(CFighter& target);

private:
    void DoDamage(FighterProjectile& projectile);

    std::vector<std::string> meleeAttackVariances;
};

// A knock-down of an enemy at most two hexes away ("undercut_m" next to the floozy, "undercut_r" farther);
// the fall is tried with 0.99.
class FloozyUndercutAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

std::unique_ptr<DefaultAbility> BanditMelee(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> BanditRange(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> BanditBullAttack(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<UltimateAbility> BanditBullStun(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
std::unique_ptr<DefaultAbility> Robodog(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> Robospider(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> Dron(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<UltimateAbility> DronBurst(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
std::unique_ptr<DefaultAbility> Alien(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<UltimateAbility> AlienFlash(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
std::unique_ptr<DefaultAbility> Floozy(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<UltimateAbility> FloozyUndercut(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);

} // namespace Enemies

} // namespace Game::BattleLogic
