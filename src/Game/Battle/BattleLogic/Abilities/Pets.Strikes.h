#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

// The close-combat and protective pets: strikes that insult or split and heal, a shield for an ally, a
// self-taunt with a damage shield, a flurry ending in an uppercut, an earthquake that taunts, a charm.
namespace Game::BattleLogic::Pets {

// A hit of "damage_factor"; a landed one may insult ("insult_probability", "insult_duration").
class TurtleStrikeAbility final : public MeleeAbility {
public:
    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// The blow is reckoned once: "atk_m1" strikes it whole, "atk_m2" in round(0.8 x total) and the rest. The
// whole blow or the first part may heal the pet ("heal_probability", "heal").
class DjebAbility final : public MeleeAbility {
public:
    DjebAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamageAndHeal(FighterProjectile& projectile);
    void DoDamage(FighterProjectile& projectile);

    // Read once from the args, not at every landed blow.
    const std::optional<float> healProbability;
    // Read at the first heal.
    std::optional<int> heal;
};

// An active shield ("shield_active_capacity") for an ally that has none, drawn among them.
class TortoiseShellAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

// While it has no passive shield the pet taunts ("taunt_duration") and shields itself ("shield_passive_damage").
class TauntAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void OnHit();
};

// Four little punches of "little_damage" and an uppercut that knocks down ("fall_probability") or staggers.
class UppercutAbility final : public UltimateAbility {
public:
    static constexpr int LittleShotsNumber = 4;

    UppercutAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoLittleDamage(FighterProjectile& projectile);
    void DoFallDamage(FighterProjectile& projectile);

    int littleDamage;
};

// Strikes every adjacent enemy and taunts ("taunt_duration"). A pet above half health with two or more team
// mates uses it even with nobody next to it, only to taunt.
class QuakeAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Charms the first enemy not yet charmed ("fascination_duration"), without a state try.
class FascinationAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

} // namespace Game::BattleLogic::Pets
