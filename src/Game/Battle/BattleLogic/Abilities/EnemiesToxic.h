#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/Enemies.h"
#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

namespace Game::BattleLogic {

// The toxic enemy variants (bandits and the toxic floozy): basic attacks that add bleeding, poison or a heal
// block, and ultimates that impale, sweep, vomit, smash or scream.
namespace EnemiesToxic {

// "atk_m1" is one full blow; "atk_m2" two half blows, of which only the second shows its miss and may bleed.
class BanditMeleeToxicAbility final : public MeleeAbility {
public:
    enum class DoDamageVariance : std::int32_t { Half = 0, HalfWithState = 1, Full = 2 };

    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A landed shot poisons with "poison_probability".
class BanditRangeToxicAbility final : public RangeAbility {
public:
    using RangeAbility::RangeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// One logged check of "hit_probability" (read at construction) per attack: passed, an "atk_m3" blow of
// "hit_damage_factor" that knocks a hit target back into its hit animation; otherwise a plain blow.
class BanditBullToxicAbility final : public MeleeAbility {
public:
    BanditBullToxicAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    void DoDamageAndHit(FighterProjectile& projectile);

    float hitProbability;
};

// The floozy's attack with a heal block ("heal_block_probability") after a landed hit.
class FloozyToxicAbility final : public Enemies::FloozyAbility {
public:
    using FloozyAbility::FloozyAbility;

protected:
    void AfterHit(CFighter& target) override;
};

// "impale" at the first enemy next to the bandit; a landed blow plays the target's hit animation.
class BanditToxicImpaleAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A sweep over the three neighbouring hexes with the most enemies next to the bandit (at least two); the
// bandit turns to the middle one itself.
class BanditMeleeAOEAbility : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    bool NeedRotate() const override { return false; }
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
    virtual const char* Animation() const { return "atk_aoe"; }
    virtual void DoDamage(FighterProjectile& projectile);
};

// The sweep as "vomit", whose landed hits poison with "poison_probability".
class BanditToxicVomitAbility final : public BanditMeleeAOEAbility {
public:
    using BanditMeleeAOEAbility::BanditMeleeAOEAbility;

protected:
    const char* Animation() const override { return "vomit"; }
    void DoDamage(FighterProjectile& projectile) override;
};

// "sledgehammer" at an enemy next to the bandit; a landed blow knocks it down and disorients it.
class BanditToxicSledgeHammerAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// A "scream" aimed at the floozy herself that slows the "enemies_number" nearest enemies (each tried with
// 0.99).
class FloozyToxicScreamAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoScream();
};

std::unique_ptr<DefaultAbility> BanditMeleeToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> BanditRangeToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> BanditBullToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> FloozyToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<UltimateAbility> BaditToxicImpale(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
std::unique_ptr<UltimateAbility> BaditToxicVomit(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
std::unique_ptr<UltimateAbility> BanditToxicSledgeHammer(std::shared_ptr<const IAbilityData> data, CFighter& owner,
                                                         int index);
std::unique_ptr<UltimateAbility> FloozyToxicScream(std::shared_ptr<const IAbilityData> data, CFighter& owner,
                                                   int index);
// No kind names it: no fighter data can make it.
std::unique_ptr<UltimateAbility> BanditMeleeAOE(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);

} // namespace EnemiesToxic

} // namespace Game::BattleLogic
