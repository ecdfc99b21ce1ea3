#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Common/Hexes/Position.h"

namespace Game {
class HexBoard;
}

namespace Game::BattleLogic {

// The toxic boss: a basic attack that never moves and takes its animation from the target's hex, an area
// ultimate that hits either everyone next to the boss or everyone else, and a buff that starts its deadly
// blow (States::BossToxicKill).
namespace BossToxic {

// The melee animation suffix of the five hexes the boss reaches in melee; none elsewhere.
std::optional<std::string> SelectMeleeAttakVariant(Position targetHex);
// The enemies next to the boss, and the others; both in the given order.
std::pair<std::vector<CFighter*>, std::vector<CFighter*>> SplitEnemies(const HexBoard& board, const CFighter& boss,
                                                                       const std::vector<CFighter*>& enemies);

class BossToxicAbility final : public DefaultAbility {
public:
    BossToxicAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    bool IsMelee() const override { return true; }

protected:
    bool NeedRotate() const override { return false; }
    const std::vector<std::string>& AttackVariances() const override;
    // A random enemy next to the boss when there is one, else a random other one; the boss never moves.
    TargetChoice DoTargeting(ITargetsProvider& targetsProvider,
                             const Engine::CancellationToken& cancellationToken) override;
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    const BattleCommon::Tags& meleeDamageTags() const;
    const BattleCommon::Tags& rangeDamageTags() const;

    mutable std::optional<BattleCommon::Tags> cachedMeleeTags;
    mutable std::optional<BattleCommon::Tags> cachedRangeTags;
};

// More than one enemy next to the boss: those, in melee (knocked down). Otherwise more than one other enemy:
// those, at range (poisoned).
class BossToxicAOEAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    bool NeedRotate() const override { return false; }
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    const BattleCommon::Tags& meleeDamageTags() const;
    const BattleCommon::Tags& rangeDamageTags() const;

    mutable std::optional<BattleCommon::Tags> cachedMeleeTags;
    mutable std::optional<BattleCommon::Tags> cachedRangeTags;
};

// Always applicable (only the cooldown and the endurance hold it back): "buff_kill", then the kill state with
// "kill_wait" and "damage_factor" (read when the buff lands).
class BosttToxicKillAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void ApplyKillState();
};

std::unique_ptr<DefaultAbility> Default(std::shared_ptr<const IAbilityData> data, CFighter& owner);
std::unique_ptr<UltimateAbility> AOEUltimate(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
std::unique_ptr<UltimateAbility> BuffKillUltimate(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);

} // namespace BossToxic

} // namespace Game::BattleLogic
