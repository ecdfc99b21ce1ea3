#pragma once

#include <cstdint>
#include <memory>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Common/Hexes/Position.h"

// Melee basic attacks that split one blow into several hits. A state is tried only after the hit it goes with
// landed, and never on the small parts of a split.
namespace Game::BattleLogic::Pets {

// The blow is reckoned once; "atk_m1" strikes round(0.8 x total) and the rest, any other variant the whole.
// The first part (or the whole) may stagger ("hit_probability").
class PunchAbility final : public MeleeAbility {
public:
    PunchAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    void DoLittleDamage(FighterProjectile& projectile);

    // Read once from the args, not at every landed blow.
    const std::optional<float> hitProbability;
};

// 0.8 + 0.2 or the whole; with the dissection passive, a draw may strike every neighbouring enemy at once
// (two or more of them). Landed hits but the small one may injure ("injury_probability").
class RazorAbility final : public MeleeAbility {
public:
    enum class DamageKind : int { Little = 0, Normal = 1, Target = 2, Neighbour = 3 };

    RazorAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void OnHit(FighterProjectile& projectile);

    BattleCommon::Tags neighboursTags;
};

// 0.8 + 0.2 or the whole. While the pet is transformed the 0.8 part and the whole take the transforming
// ultimate's damage arguments. A landed hit but the small one may bleed ("bleeding_probability") unless the
// pet bleeds itself.
class VampireBiteAbility final : public MeleeAbility {
public:
    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
    void DoLittleDamage(FighterProjectile& projectile);
};

// Three thirds; only the third may electrify ("electrified_probability"), and not while the pet is
// electrified itself.
class ElectroStickAbility final : public MeleeAbility {
public:
    struct ProjectileData {
        ProjectileData(float damageMultiplier, bool applyState)
            : DamageMultiplier(damageMultiplier), ApplyState(applyState)
        {
        }
        float DamageMultiplier;
        bool ApplyState;
    };

    using MeleeAbility::MeleeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Five flames of a fifth each, on the target and on its team mates next to both it and the pet; only the
// fifth may set on fire ("fire_probability").
class FlamethrowerAbility final : public MeleeAbility {
public:
    static constexpr int ShootsNumber = 5;
    static constexpr float DamageMultiplier = 0.2f;

    FlamethrowerAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void OnMainHit(FighterProjectile& projectile);
    void DoDamage(CFighter& target, const BattleCommon::Tags& tags, bool withState);

    BattleCommon::Tags neighboursTags;
    // Read once from the args, not at every flame that lands.
    const std::optional<float> fireProbability;
    // Read at the first fire.
    std::optional<StateUtils::Periodic> fire;
    // The last target a flame found without allies around it, and what that answer read: while the board's cells,
    // the life of the target's side and the two hexes stand, the next flame at it finds none either (flames land
    // five to an attack, and nearly never near an ally of the target).
    struct NoAlliesAround {
        const CFighter* target = nullptr;
        const HexBoard* board = nullptr;
        Position targetHex;
        Position ownerHex;
        std::uint32_t cellChanges = 0;
        std::uint32_t targetsStamp = 0;
    };
    NoAlliesAround noAllies;
    bool KnownWithoutAllies(const CFighter& target) const;
};

} // namespace Game::BattleLogic::Pets
