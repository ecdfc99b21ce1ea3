#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

namespace Game::BattleLogic {

// The plainest basic attacks: hit with the ability's damage, or never attack at all.
namespace Simple {

class SimpleMeleeAbility final : public MeleeAbility {
public:
    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;
};

class SimpleRangeAbility final : public RangeAbility {
public:
    using RangeAbility::RangeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;
};

// Stands still and lets the fighter's ultimates act, looking again after the shortest cooldown.
class DoNothingAbility final : public DefaultAbility {
public:
    using DefaultAbility::DefaultAbility;
    bool IsMelee() const override { return false; }

protected:
    // Never needed; throws "Do Nothing Ability has no attacks".
    const std::vector<std::string>& AttackVariances() const override;
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;
    TargetChoice DoTargeting(ITargetsProvider& targetsProvider,
                             const Engine::CancellationToken& cancellationToken) override;
};

std::unique_ptr<DefaultAbility> Melee(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> Range(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<DefaultAbility> DoNothing(std::shared_ptr<const IAbilityData> data, CFighter& owner);

} // namespace Simple

// The ultimate of summoned creatures that makes them wander.
namespace Summons {

class RandomMovementAbility final : public UltimateAbility {
public:
    static constexpr int HexesCount = 5;
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

std::unique_ptr<UltimateAbility> RandomMovement(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);

} // namespace Summons

} // namespace Game::BattleLogic
