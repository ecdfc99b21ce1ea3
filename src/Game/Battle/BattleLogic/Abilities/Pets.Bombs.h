#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Damage.h"

// The ranged pets' bombs and shots. Hits on fighters other than the aimed one carry `aoe` in place of
// `target`.
namespace Game::BattleLogic::Pets {

// A bomb whose blast jumps, once the bomb landed, to the target's living neighbours
// ("neighbours_damage_multiplier"). Every landed hit lets the silencing and dot passives act.
class BombAbility final : public RangeAbility {
public:
    BombAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    // Applies the damage; when it landed, the owner's Silence, then its DotApplication, act on the target.
    void ApplyDamage(Damage damage);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    void DoNeighbourDamage(FighterProjectile& projectile);

    BattleCommon::Tags neighboursTags;
};

// An arrow of "damage_factor" that may lock mana ("mana_lock_probability", "mana_lock_duration").
class BowShotAbility final : public RangeAbility {
public:
    using RangeAbility::RangeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Five bullets of a fifth each: the first at the target, four more at members of the target and its
// neighbours drawn before the attack variant.
class AutomaticTurnAbility final : public RangeAbility {
public:
    static constexpr int ShotsNumber = 5;

    AutomaticTurnAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    BattleCommon::Tags DamageTags() const override;
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    BattleCommon::Tags aoeTags;
};

// A fire bomb on the densest group of enemies: its centre and whoever stands next to the centre when it lands
// burn (a try with 0.99).
class FireBombAbility final : public UltimateAbility {
public:
    FireBombAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    void DoForTarget(FighterProjectile& projectile);

    BattleCommon::Tags neighboursTags;
};

// A flash thrown at the last team member with an enemy next to it; the enemies next to the thrower are
// distracted (a try with 0.99).
class FlashBombAbility final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

// Seven bullets of a seventh each, spread over a group of neighbouring enemies by one draw each; a landed one
// may dull ("dullness_probability").
class ArmorpiercingBulletsAbility final : public UltimateAbility {
public:
    static constexpr int ShotsNumber = 7;

    using UltimateAbility::UltimateAbility;
    bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) override;

protected:
    BattleCommon::Tags DamageTags() const override;
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

} // namespace Game::BattleLogic::Pets
