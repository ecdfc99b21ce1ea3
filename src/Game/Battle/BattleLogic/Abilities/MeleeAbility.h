#pragma once

#include <any>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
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

    Engine::Task<bool> OneShot(const std::string& animation, CFighter& target, HitHandler&& whenHit,
                               Engine::CancellationToken cancellationToken, std::any&& data = {});
    // With a random attack variant.
    Engine::Task<bool> OneShot(CFighter& target, HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                               std::any&& data = {});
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
    Engine::Task<bool> MultiTrackShot(const std::string& animation, std::span<const FighterShot> shots,
                                      Engine::CancellationToken cancellationToken);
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

    Engine::Task<bool> OneShot(const std::string& animation, CFighter& target, HitHandler&& whenHit,
                               Engine::CancellationToken cancellationToken, std::any&& data = {});
    Engine::Task<bool> OneShot(CFighter& target, HitHandler&& whenHit, Engine::CancellationToken cancellationToken);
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
