#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Battle/BattleLogic/WhenAllRunnerPromise.h"

namespace Game::BattleLogic {

class Fighter;
class Onyra;
class IBattlePerformer;
namespace Debug {
class IBattleDebugPerformer;
}

// One fight between the player team and the enemy team on the hex board of a room. It never reads a clock
// and never draws anything: every wait goes through the performer, so the same battle runs on screen,
// headless in virtual time or under a recorder. Used once: constructed, started, awaited, disposed (before
// its performer goes).
class Battle {
public:
    enum class BattleState : std::int32_t { NotStarted = 0, Active = 1, Finished = 2, Stopped = 3 };

    explicit Battle(std::shared_ptr<BattleConfig> config);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    ~Battle();

    // Runs the whole battle; completes with the result (None when it was stopped).
    Engine::Task<BattleLogic::BattleResult> Start(IBattlePerformer& performer);
    // The same under a debug performer, whose commands drive fighters by hand; with debugMode every fighter
    // starts manual. Always ends with the performer's EndBattle.
    Engine::Task<BattleLogic::BattleResult> StartDebug(Debug::IBattleDebugPerformer& performer, bool debugMode);
    // Stops a battle that is not over; its loops end and Start returns without EndBattle.
    void Stop();
    // Releases the fighters and the board columns.
    void Dispose();
    void SetResult(BattleLogic::BattleResult result);
    // The delayed result's callback.
    void SetResult();
    // Win when no enemy is in any life state but Died (tested first), None while a player fighter is not
    // Died, else Loose. A faulted fighter counts as dead.
    BattleLogic::BattleResult CalcResult() const;
    void FinishDebug() { SetResult(BattleResult::Win); }

    void HandleFighterDied(CFighter& fighter);
    void HandleFighterResurrecting(CFighter& fighter);
    void HandleFighterResurrected(CFighter& fighter);
    // A fighter whose loop failed is out of the fight: the result is checked as after a death.
    void HandleFighterFaulted(CFighter& fighter);

    const std::shared_ptr<BattleConfig>& GetConfig() const { return config; }
    BattleState State() const { return state; }
    BattleLogic::BattleResult Result() const { return result; }
    Team& PlayerTeam() const { return playerTeam; }
    Team& EnemyTeam() const { return enemyTeam; }
    // Asked for at nearly every step of every fighter: the test is inline, the throw out of line.
    IBattlePerformer& Performer() const
    {
        if (!performer) ThrowNoPerformer();
        return *performer;
    }
    bool HasPerformer() const { return performer != nullptr; }
    // The fighters ask for the draws and the board at nearly every step: kept here, not read through the
    // configuration's room.
    BRandom& Random() const { return random; }
    std::shared_ptr<const IStateConfig> GetStateConfig(StateKind kind) const { return config->GetStateConfig(kind); }
    HexBoard& Board() const { return board; }
    // The player team's fighters, then the enemy team's, dead and summoned members included.
    std::vector<std::shared_ptr<CFighter>> Fighters() const;
    std::vector<CFighter*> AliveFighters() const;
    const std::vector<CFighter*>& DeadFighters() const { return deadFighters.items; }
    bool IsStopped() const { return state == BattleState::Stopped; }
    Engine::CancellationToken StopToken() const;
    // The special-card deck of the player team, or null.
    BattleLogic::Onyra* GetOnyra() const;
    bool HasOnyra() const { return GetOnyra() != nullptr; }
    CFighter* GetFighter(int id) const;

    std::shared_ptr<CFighter> CreateMonster(const std::string& kind, int level, std::optional<int> health, Team& team,
                                            Position position, Fighter* summoner);
    // A fighter made during the battle, on the free hex nearest to the applier unless a position is given. It
    // is neither in its team nor running yet (SpawnedFighterStart). When the hex is not free (a full board)
    // nothing is spawned: the result is null and a warning is logged.
    std::shared_ptr<CFighter>
    SpawnFighter(Fighter& applier, const std::string& kind, int level, std::optional<Position> position = std::nullopt,
                 std::optional<int> health = std::nullopt, std::optional<int> strength = std::nullopt,
                 std::optional<int> maxHealth = std::nullopt, std::optional<int> endurance = std::nullopt,
                 std::optional<int> intelligence = std::nullopt, std::optional<int> luck = std::nullopt,
                 bool isSummoned = false);
    Engine::Task<> SpawnedFighterStart(std::shared_ptr<CFighter> spawnedFighter,
                                       Engine::CancellationToken cancellationToken);

    std::shared_ptr<FighterProjectile> CreateFighterProjectile(CFighter& target, bool isMelee,
                                                               FighterProjectile::Handler onHit, ShotData data,
                                                               FighterProjectile::Handler onMiss,
                                                               std::shared_ptr<Projectiles> nextProjectiles);
    // The id of the next projectile made (ids are battle-wide, in the order the projectiles are made).
    std::int64_t NextProjectileId() { return projectileId++; }
    std::shared_ptr<TargetingToFighterProjectile> CreateTargetingToFighterProjectile(CFighter& target);
    std::shared_ptr<HexProjectile> CreateHexProjectile(Position hex, HexProjectile::Handler onHit, std::any data = {},
                                                       std::shared_ptr<Projectiles> nextProjectiles = nullptr);
    std::shared_ptr<SelfProjectile> CreateSelfProjectile(std::function<void()> onHit);

    static void ResetArmor(std::span<const std::shared_ptr<CFighter>> fighters);

private:
    // The lists a battle makes once, at its start and its end, come from the frame pool.
    template <class T>
    using PooledList = std::vector<T, Engine::Detail::FramePoolAllocator<T>>;
    // The fighters a battle starts with, in the order of Fighters().
    using StartingList = WhenAllRunnerPromise<std::shared_ptr<CFighter>>::JobList;

    [[noreturn]] static void ThrowNoPerformer();
    StartingList StartingFighters() const;
    // A fighter on a hex that the battle blocks (columns 0 and 6) is refused before anything starts.
    void CheckStartHexes(std::span<const std::shared_ptr<CFighter>> fighters) const;
    Engine::Task<> PrepareToStart(IBattlePerformer& performer, std::span<const std::shared_ptr<CFighter>> fighters,
                                  bool debugMode);
    Engine::Task<> PlayFinishAnimations();
    void CheckResult();
    // A fighter came back or joined a side: a pending result that no longer holds is dropped, and the battle
    // goes on until a death decides it again.
    void CancelFinishWhenUndecided();

    std::shared_ptr<BattleConfig> config;
    // The configuration's, which it holds as long as the battle.
    BRandom& random;
    HexBoard& board;
    BattleState state = BattleState::NotStarted;
    // The sides and the wait for their loops are held in place: a series makes one battle after another. The
    // sides are handed out for change by the const queries too, as their pointers were.
    mutable Team playerTeam{*this, true};
    mutable Team enemyTeam{*this, false};
    std::unique_ptr<Engine::CancellationTokenSource> stopTokenSource;
    BattleLogic::BattleResult result = BattleLogic::BattleResult::None;
    IBattlePerformer* performer = nullptr;
    std::optional<WhenAllRunnerPromise<std::shared_ptr<CFighter>>> fightersWaiter;
    KeptList<CFighter*> deadFighters;
    std::shared_ptr<Engine::IDisposable> finishTimer;
    std::int64_t projectileId = 0;
    // Every fighter made during the battle, so that pointers to it stay valid as long as the battle.
    std::vector<std::shared_ptr<CFighter>> spawned;
    bool disposed = false;
};

} // namespace Game::BattleLogic
