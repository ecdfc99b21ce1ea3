/*
 * Deals out projectile set indices: ShootArgs gives a clip its first index and steps usedCount
 * past the run, and ShootClipArgs walks that run with its own index while sharing the same battle
 * arguments.
 */
#include "Game/Playables/Args/ShootArgs.h"

#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& ShootArgsLogger()
{
    static Logger& logger = Logger::Create("ShootArgs");
    return logger;
}
} // namespace

std::optional<BattleProjectileSet> ShootClipArgs::GetProjectiles()
{
    if (!battleArgs) return std::nullopt;
    // The index moves on even when no set comes back: at 2 this asks for set 2 and leaves 3.
    return battleArgs->GetProjectiles(index++);
}

std::optional<BattleProjectileSet> ShootClipArgs::Projectiles() const
{
    if (!battleArgs) return std::nullopt;
    return battleArgs->GetProjectiles(index);
}

ShootArgs::ShootArgs(std::shared_ptr<IBattleArgs> battleArgs) : Id(++createdCount), battleArgs(std::move(battleArgs)) {}

ShootClipArgs ShootArgs::GetShootClipArgs(int count)
{
    if (count < 1) {
        ShootArgsLogger().LogError(fmt::format("shotsNumber={0} reserves one set, {1}", count, ToString()));
        count = 1;
    }
    ShootClipArgs reserved{battleArgs, usedCount};
    // Counts of 2 and then 3 start at sets 0 and 2 and leave usedCount at 5.
    usedCount += count;
    return reserved;
}

std::string ShootArgs::ToString() const
{
    return fmt::format("[ShootArgs: Id={0}, BattleArgs={1}", Id, battleArgs ? battleArgs->ToString() : std::string());
}

} // namespace Game::Playables
