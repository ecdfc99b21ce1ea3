#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"

// Ranged basic attacks: the blaster, the sniper, the naga's poison shot and the stingray's chain lightning.
namespace Game::BattleLogic::Pets {

// "atk_r1" one shot, "atk_r2" 0.3 + 0.7; the whole shot and the 0.7 part may poison ("poison_probability").
class BlasterAbility final : public RangeAbility {
public:
    using RangeAbility::RangeAbility;

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);
};

// Every "shots"-th ordinary shot is "atk_r2", the others "atk_r1", without a draw; while the fatal-shot
// passive is charged the shot is "fatal_shot", nearly sure to be critical with the passive's multiplier. A
// landed shot may weaken ("weakness_probability").
class SniperShotAbility final : public RangeAbility {
public:
    SniperShotAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    int Shots() const { return shots; }

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);

    int shots = 0;
    // Read once from the args, not at every landed shot.
    const std::optional<float> weaknessProbability;
    // Read at the first plain shot and the first weakness.
    std::optional<int> shotsPerVolley;
    std::optional<StateUtils::Timed> weakness;
};

// One shot; a landed one brings the naga's poison.
class PoisonShotAbility final : public RangeAbility {
public:
    PoisonShotAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    void DoDamage(FighterProjectile& projectile);

    // Read once from the args, not at every landed shot.
    const std::optional<float> poisonProbability;
    // Read at the first poison.
    std::optional<StateUtils::Periodic> poison;
};

// A chain lightning: every landed hit may (a check with "neighbour_probability") jump to the nearest living
// member of the hit fighter's team not hit yet in this attack, with "neighbour_damage_multiplier_delta".
class ShockAbility final : public RangeAbility {
public:
    // One attack's chain: the fighters it hit and how many hits it had.
    class Application {
    public:
        Application(ShockAbility& parent, Engine::CancellationToken cancellationToken);
        Engine::Task<bool> Apply(std::shared_ptr<Application> self, CFighter& target);

    private:
        // A hit of the chain, holding the chain. A named type, not a lambda: a shared pointer is too much for the
        // handler's own storage, and the handler then makes its copy with this type's `new`, from the thread's pool.
        struct Hit : Engine::Detail::FramePooled {
            std::shared_ptr<Application> self;
            void operator()(FighterProjectile& projectile) const { self->DoDamage(self, projectile); }
        };

        void DoDamage(const std::shared_ptr<Application>& self, FighterProjectile& projectile);
        void ShotNeighbour(const std::shared_ptr<Application>& self, CFighter& from, Projectiles& nextProjectiles);

        ShockAbility* parent;
        Engine::CancellationToken cancellationToken;
        std::optional<float> neighbour_probability;
        std::optional<float> neighbour_damage_multiplier_delta;
        int shootCount = 0;
        // A chain hits a handful of fighters, each once: a list, not a tree of nodes, from the thread's pool.
        std::vector<CFighter*, Engine::Detail::FramePoolAllocator<CFighter*>> alredyShootedTargets;
    };

    ShockAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

protected:
    Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) override;

private:
    BattleCommon::Tags aoeDamageTags;
};

} // namespace Game::BattleLogic::Pets
