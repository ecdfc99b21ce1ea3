#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/Battle/BattleLogic/Projectiles.h"

namespace Game::Playables {

class IBattleArgs;
class Projectile;

// Where a flight starts, lands and ends; the trajectory of a projectile object reads it.
class IProjectileTrajectoryData {
public:
    virtual ~IProjectileTrajectoryData() = default;
    virtual Engine::Vector3 TargetPosition() const = 0;
    // `muzzle` is the transform of the muzzle that fires.
    virtual Engine::Vector3 StartPosition(const Engine::Transform& muzzle) const = 0;
    virtual Engine::Vector3 DeathPosition() const = 0;
};

// An engine projectile as a shoot clip sees it: the clip tells it when it leaves and when it has arrived.
class IBattleProjectile : public IProjectileTrajectoryData {
public:
    virtual std::int64_t Id() const = 0;
    // Starts the engine projectile; answers the battle arguments of its follow-up sets.
    virtual std::shared_ptr<IBattleArgs> Start(const BattleLogic::ShootEventArgs& eventArgs) = 0;
    // The arrival: the engine applies the hit.
    virtual void OnMoveFinished() = 0;
};

using BattleProjectileSet = std::vector<std::shared_ptr<IBattleProjectile>>;

// What a timeline's shots throw: set i is what its i-th shot releases.
class IBattleArgs {
public:
    virtual ~IBattleArgs() = default;
    // None past the last set, or without a projectile description.
    virtual std::optional<BattleProjectileSet> GetProjectiles(int i) = 0;
    virtual void CancelProjectiles() = 0;
    virtual std::string ToString() const = 0;
};

// The run arguments of one shoot clip's behaviour: its own copy, so each shot moves only its own index on.
struct ShootClipArgs {
    std::shared_ptr<IBattleArgs> battleArgs;
    int index = 0;

    bool IsStub() const { return battleArgs == nullptr; }
    // The set at `index`, after which `index` moves on; none for stub arguments.
    std::optional<BattleProjectileSet> GetProjectiles();
    // The set at `index`, without moving on.
    std::optional<BattleProjectileSet> Projectiles() const;
};

// The shot arguments of one played timeline: its shoot clips reserve consecutive runs of set indices, in the
// order their behaviours are made. A rebuilt graph reserves again, so every play takes new arguments.
class ShootArgs {
public:
    // Stub arguments: shoot clips given them fire at the scene's stub targets. Takes no number.
    ShootArgs() = default;
    explicit ShootArgs(std::shared_ptr<IBattleArgs> battleArgs);

    // How many numbered shot arguments were made, less one; never reset.
    static int CreatedCount() { return createdCount; }

    // Reserves `count` sets from the current `usedCount`. Fewer than one would let clips share sets (a
    // projectile started and hit twice), so such a count reserves one, with an error.
    ShootClipArgs GetShootClipArgs(int count);
    // Arguments from set `i`, reserving nothing.
    ShootClipArgs CreateShootClipArgs(int i) const { return {battleArgs, i}; }

    bool IsStub() const { return battleArgs == nullptr; }
    int UsedCount() const { return usedCount; }
    std::string ToString() const;

    const int Id = 0;
    const std::shared_ptr<IBattleArgs> battleArgs;

private:
    static inline int createdCount = -1;
    int usedCount = 0;
};

namespace Detail {
template <class T>
std::string SourceText(const T& from)
{
    if constexpr (std::same_as<T, Engine::Vector3>)
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", from.x, from.y, from.z);
    else if constexpr (std::is_pointer_v<T>)
        return from ? from->ToString() : std::string();
    else
        return from.ToString();
}
} // namespace Detail

// The battle engine's projectile description for a shot from `TFrom` (a fighter, a cast effect or a point),
// with the resolvers that place its projectiles. Shared: every projectile it hands out keeps it alive, since
// the projectile calls back into it until it lands (so it is made with std::make_shared).
template <class TFrom>
class BattleArgs final : public IBattleArgs, public std::enable_shared_from_this<BattleArgs<TFrom>> {
public:
    using ResolveTargetPositionFunc = std::function<Engine::Vector3(const TFrom&, const BattleLogic::IProjectile&)>;
    using ResolveStartPositionFunc = std::function<Engine::Vector3(const TFrom&)>;

    // Without a death resolver projectiles end where they land.
    BattleArgs(TFrom from, std::shared_ptr<BattleLogic::IProjectiles> projectiles,
               ResolveTargetPositionFunc resolveTargetPosition, ResolveTargetPositionFunc resolveDeathPosition = {},
               ResolveStartPositionFunc resolveStartPosition = {})
        : from(std::move(from)), projectiles(std::move(projectiles)),
          resolveTargetPosition(std::move(resolveTargetPosition)),
          resolveDeathPosition(resolveDeathPosition ? std::move(resolveDeathPosition) : this->resolveTargetPosition),
          resolveStartPosition(std::move(resolveStartPosition))
    {
    }

    static std::shared_ptr<ShootArgs> CreateClipShootArgs(TFrom from,
                                                          std::shared_ptr<BattleLogic::IProjectiles> projectiles,
                                                          ResolveTargetPositionFunc resolveTargetPosition,
                                                          ResolveTargetPositionFunc resolveDeathPosition = {})
    {
        return std::make_shared<ShootArgs>(std::make_shared<BattleArgs>(std::move(from), std::move(projectiles),
                                                                        std::move(resolveTargetPosition),
                                                                        std::move(resolveDeathPosition)));
    }

    std::string ToString() const override { return "[BattleArgs: From=" + Detail::SourceText(from); }

    std::optional<BattleProjectileSet> GetProjectiles(int i) override
    {
        const BattleLogic::ProjectileTrack* set = projectiles ? projectiles->Get(i) : nullptr;
        if (!set) return std::nullopt;
        BattleProjectileSet out;
        out.reserve(set->size());
        for (const auto& projectile : *set)
            out.push_back(std::make_shared<BattleProjectile>(this->shared_from_this(), projectile));
        return out;
    }

    void CancelProjectiles() override {}

    Engine::Vector3 ResolveTargetPosition(const BattleLogic::IProjectile& projectile) const
    {
        return resolveTargetPosition(from, projectile);
    }
    Engine::Vector3 ResolveDeathPosition(const BattleLogic::IProjectile& projectile) const
    {
        return resolveDeathPosition(from, projectile);
    }
    bool HasStartResolver() const { return static_cast<bool>(resolveStartPosition); }
    Engine::Vector3 ResolveStartPosition() const { return resolveStartPosition(from); }

    // Starts the engine projectile; its follow-up sets fly from the muzzles that fire them, so they take no
    // start resolver.
    std::shared_ptr<IBattleArgs> CreateForProjectile(BattleLogic::IProjectile& projectile,
                                                     const BattleLogic::ShootEventArgs& eventArgs) const
    {
        projectile.Start(eventArgs);
        return std::make_shared<BattleArgs>(from, projectile.NextProjectiles(), resolveTargetPosition,
                                            resolveDeathPosition);
    }

    const TFrom& From() const { return from; }

private:
    // Made afresh for every enumeration of a set; holds nothing of its own.
    class BattleProjectile final : public IBattleProjectile {
    public:
        BattleProjectile(std::shared_ptr<const BattleArgs> parent, std::shared_ptr<BattleLogic::IProjectile> projectile)
            : parent(std::move(parent)), projectile(std::move(projectile))
        {
        }
        std::int64_t Id() const override { return projectile->Id(); }
        std::shared_ptr<IBattleArgs> Start(const BattleLogic::ShootEventArgs& eventArgs) override
        {
            return parent->CreateForProjectile(*projectile, eventArgs);
        }
        void OnMoveFinished() override { projectile->OnHit(); }
        Engine::Vector3 TargetPosition() const override { return parent->ResolveTargetPosition(*projectile); }
        Engine::Vector3 StartPosition(const Engine::Transform& muzzle) const override
        {
            return parent->HasStartResolver() ? parent->ResolveStartPosition() : muzzle.Position();
        }
        Engine::Vector3 DeathPosition() const override { return parent->ResolveDeathPosition(*projectile); }

    private:
        std::shared_ptr<const BattleArgs> parent;
        std::shared_ptr<BattleLogic::IProjectile> projectile;
    };

    TFrom from;
    std::shared_ptr<BattleLogic::IProjectiles> projectiles;
    ResolveTargetPositionFunc resolveTargetPosition;
    ResolveTargetPositionFunc resolveDeathPosition;
    ResolveStartPositionFunc resolveStartPosition;
};

// The projectile object that a projectile-move clip moves.
struct ProjectileMoveArgs {
    Engine::Ref<Projectile> projectile;
};

} // namespace Game::Playables
