#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

// Pet ultimates that do more than strike: a walk to heal, a summoned lizard, a hammer that flies back, and the
// vampire's transformation.
namespace Game::BattleLogic::Pets {

// Walks next to the most wounded ally (only that one is considered), heals it by "health", may give
// "endurance" ("endurance_probability"), lets the deep-cleaning passive act, and walks back.
class FirstAidAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoHeal(FighterProjectile& projectile);
};

// Spawns a lizard ("lizard_level") when no summon of the pet lives; heals the first living one by its
// maximum health once it is at 0.7 of it or below.
class HandyLizardAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoSpawn();
};

// A hammer thrown at an enemy that is not adjacent; its damage is tagged `state` and `target` and brings a
// heal block. The pet waits for the hammer to fly back, or for its action to end.
class FlyingHammerAbility final : public UltimateAbility {
public:
    static const BattleCommon::Tags& DamageTagsOfHammer();

    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// The vampire turns into its mutant form ("un_vampire_mutant") with the mutant state, which lends this
// ultimate's arguments to the bite.
class TrueAppearenceAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

} // namespace Game::BattleLogic::Pets
