#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Projectiles.h"

namespace Game::BattleLogic {

// The base of melee basic attacks: the attack animations "atk_m1"/"atk_m2" and the targeting that walks the
// owner one hex at a time until an enemy stands next to it.
class MeleeAbility : public DefaultAbility {
public:
    static constexpr const char* ATK_M1 = "atk_m1";
    static constexpr const char* ATK_M2 = "atk_m2";

    MeleeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    bool IsMelee() const override { return true; }

protected:
    using HitHandler = FighterProjectile::Handler;

    const std::vector<std::string>& AttackVariances() const override;
    TargetChoice DoTargeting(ITargetsProvider& targetsProvider,
                             const Engine::CancellationToken& cancellationToken) override;
    bool InReach(const FighterDistance& enemy) const override;
    std::optional<Position> FirstStepTowards(CFighter& enemy) const override;

    // The shots of nearly every melee attack, inline into the attacks as the fighter's own shot is: a layer of
    // calls that only passes the shot on cost more than the line.
    [[gnu::always_inline]] Engine::Task<bool> OneShot(const std::string& animation, CFighter& target,
                                                      HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                                                      ShotData&& data = {})
    {
        return Owner().OneShot(animation, target, true, std::move(whenHit), std::move(cancellationToken),
                               std::move(data));
    }
    // With a random attack variant.
    [[gnu::always_inline]] Engine::Task<bool> OneShot(CFighter& target, HitHandler&& whenHit,
                                                      Engine::CancellationToken cancellationToken, ShotData&& data = {})
    {
        return Owner().OneShot(GetAttackVariant(), target, true, std::move(whenHit), std::move(cancellationToken),
                               std::move(data));
    }
    Engine::Task<> MultiShot(std::string animation, const std::vector<CFighter*>& targets, HitHandler whenHit,
                             Engine::CancellationToken cancellationToken);
    Engine::Task<bool> MultiTrackShot(const std::string& animation, const std::vector<CFighter*>& targets,
                                      HitHandler whenHit, Engine::CancellationToken cancellationToken);
    Engine::Task<> MultiTrackShot(std::string animation, const std::vector<std::pair<CFighter*, HitHandler>>& targets,
                                  Engine::CancellationToken cancellationToken);
    Engine::Task<bool> MultiTrackShot(const std::string& animation, ProjectileTrack projectiles,
                                      Engine::CancellationToken cancellationToken);
    Engine::Task<bool> MultiTrackShot(const std::string& animation, std::span<std::shared_ptr<IProjectile>> projectiles,
                                      Engine::CancellationToken cancellationToken);
    // Of the projectiles the shots describe: a performer that keeps its lists renews the last shot's in place.
    // Inline into the attacks, as OneShot is.
    [[gnu::always_inline]] Engine::Task<bool> MultiTrackShot(const std::string& animation,
                                                             std::span<const FighterShot> shots,
                                                             Engine::CancellationToken cancellationToken)
    {
        return Owner().MultiTrackShot(animation, shots, std::move(cancellationToken));
    }
};

// The base of ranged basic attacks: "atk_r1"/"atk_r2", and an enemy within the ability's radius counts as
// reached.
class RangeAbility : public DefaultAbility {
public:
    RangeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    bool IsMelee() const override { return false; }

protected:
    using HitHandler = FighterProjectile::Handler;

    const std::vector<std::string>& AttackVariances() const override;
    TargetChoice DoTargeting(ITargetsProvider& targetsProvider,
                             const Engine::CancellationToken& cancellationToken) override;
    bool InReach(const FighterDistance& enemy) const override;
    std::optional<Position> FirstStepTowards(CFighter& enemy) const override;

    // Inline into the attacks, as the melee shots are.
    [[gnu::always_inline]] Engine::Task<bool> OneShot(const std::string& animation, CFighter& target,
                                                      HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                                                      ShotData&& data = {})
    {
        return Owner().OneShot(animation, target, false, std::move(whenHit), std::move(cancellationToken),
                               std::move(data));
    }
    [[gnu::always_inline]] Engine::Task<bool> OneShot(CFighter& target, HitHandler&& whenHit,
                                                      Engine::CancellationToken cancellationToken)
    {
        return Owner().OneShot(GetAttackVariant(), target, false, std::move(whenHit), std::move(cancellationToken));
    }
    Engine::Task<bool> ChainShot(CFighter& target, HitHandler&& whenHit, Engine::CancellationToken cancellationToken);
    Engine::Task<> ChainShot(std::string animation, CFighter& target, HitHandler whenHit,
                             Engine::CancellationToken cancellationToken);
};

// A bare base for basic attacks that target nothing.
class SelfAbility : public DefaultAbility {
public:
    SelfAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    bool IsMelee() const override { return false; }
};

} // namespace Game::BattleLogic
