/*
 * Runs one fight from set-up to result. The constructor fills both teams from the configuration; a
 * start coroutine then closes the outer columns, activates the fighters and waits for their loops
 * through one shared waiter. Deaths and faults reported while the loops run lead to a fresh look
 * at both teams, and a decided outcome is fixed after a delay on the performer. Fixing it cancels
 * the stop token the loops were given, so the waiting coroutine can go on to the finish
 * animations. Fighters made mid-battle take two steps, SpawnFighter and then SpawnedFighterStart,
 * and the second needs the waiter to exist.
 */
#include "Game/Battle/BattleLogic/Battle.h"

#include <algorithm>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Engine/Tasks/WhenAll.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

Logger& logger = Logger::Create("Battle");

Engine::Task<> StartFighter(std::shared_ptr<CFighter> fighter, Engine::CancellationToken token)
{
    return fighter->Start(std::move(token));
}

// The one test of being out of the fight that CalcResult uses for both sides. With one enemy Died
// and the other faulted, the enemy side is finished, although the faulted one may not be in the
// Died state.
bool CountsAsDead(const CFighter& fighter)
{
    return fighter.LState() == CFighter::LifeState::Died || fighter.IsFaulted();
}

} // namespace

namespace {

// Called from the first member initializer, so a null configuration throws here before the
// initializers of random and board dereference it.
std::shared_ptr<BattleConfig> NonNullConfig(std::shared_ptr<BattleConfig> config)
{
    if (!config) throw ArgumentNullException("config");
    return config;
}

} // namespace

// The initializers read the config member, not the moved-from parameter. This works because config
// is declared before random and board in the class, and members are initialized in declaration
// order.
Battle::Battle(std::shared_ptr<BattleConfig> battleConfig)
    : config(NonNullConfig(std::move(battleConfig))), random(config->Random()), board(config->BattleRoom().Board())
{
    Team::Oppose(playerTeam, enemyTeam);
    playerTeam.Reserve(config->BattleRoom().PlayerTeam().size());
    enemyTeam.Reserve(config->BattleRoom().EnemyTeam().size());
    // Most battles end with one team dead: room for every fighter at once rather than growing death by death.
    deadFighters.items.reserve(config->BattleRoom().PlayerTeam().size() + config->BattleRoom().EnemyTeam().size());
    // Ten fighters a battle, by the thousand in a series: each with its counts is one block of the pool.
    for (const auto& data : config->BattleRoom().PlayerTeam())
        playerTeam.Add(Engine::MakePooled<CFighter>(data, playerTeam, true, nullptr));
    for (const auto& data : config->BattleRoom().EnemyTeam())
        enemyTeam.Add(Engine::MakePooled<CFighter>(data, enemyTeam, true, nullptr));
    // Only the player's team has a deck; the configuration's enemy deck is not played.
    if (config->OnyraData) playerTeam.SetOnyra(std::make_unique<Onyra>(config->OnyraData, playerTeam));
}

Onyra* Battle::GetOnyra() const
{
    return playerTeam.GetOnyra();
}

Battle::~Battle()
{
    // Loops still running end with the battle rather than outlive it.
    if (state == BattleState::Active) Stop();
}

void Battle::ThrowNoPerformer()
{
    throw InvalidOperationException("the battle has no performer before it starts");
}

std::vector<std::shared_ptr<CFighter>> Battle::Fighters() const
{
    std::vector<std::shared_ptr<CFighter>> result;
    result.reserve(static_cast<std::size_t>(playerTeam.Count() + enemyTeam.Count()));
    for (const auto& fighter : playerTeam) result.push_back(fighter);
    for (const auto& fighter : enemyTeam) result.push_back(fighter);
    return result;
}

// Copies the shared pointers, so the list keeps its fighters alive and stays unchanged when
// spawned fighters join a team later. The order, player team first, is the order of activation and
// of the jobs given to the waiter.
Battle::StartingList Battle::StartingFighters() const
{
    StartingList result;
    result.reserve(static_cast<std::size_t>(playerTeam.Count() + enemyTeam.Count()));
    result.insert(result.end(), playerTeam.begin(), playerTeam.end());
    result.insert(result.end(), enemyTeam.begin(), enemyTeam.end());
    return result;
}

std::vector<CFighter*> Battle::AliveFighters() const
{
    auto result = playerTeam.Alives();
    for (CFighter* fighter : enemyTeam.Alives()) result.push_back(fighter);
    return result;
}

// Outside a run there is no source, and the caller gets a default token that has no link to this
// battle. Code that must react to Stop has to ask for the token after PrepareToStart has made the
// source.
Engine::CancellationToken Battle::StopToken() const
{
    return stopTokenSource ? stopTokenSource->Token() : Engine::CancellationToken();
}

// Searches the two teams, so a spawned fighter is not found by its id until SpawnedFighterStart
// has added it. An unknown id gives null.
CFighter* Battle::GetFighter(int id) const
{
    for (const auto& fighter : playerTeam)
        if (fighter->Id() == id) return fighter.get();
    for (const auto& fighter : enemyTeam)
        if (fighter->Id() == id) return fighter.get();
    return nullptr;
}

namespace {

// An activated fighter faces the other side.
void LookAhead(CFighter& fighter)
{
    const Position hex = fighter.HexPosition();
    // The two sides face each other along Y: a player fighter on (3, 2) looks to (3, 3), an enemy
    // on (3, 5) looks to (3, 4).
    fighter.SetLookToHex(fighter.IsPlayer() ? Position(hex.X, hex.Y + 1) : Position(hex.X, hex.Y - 1));
}

// Both parameters are taken by value because the coroutine is still suspended after the loop that
// made it has moved on. If the activation throws, the fighter is not turned and the exception
// passes to whoever awaits this task.
Engine::Task<> LookAheadAfter(Engine::Task<> activation, std::shared_ptr<CFighter> fighter)
{
    co_await activation;
    LookAhead(*fighter);
}

} // namespace

// Throws on the first bad hex. On a board 7 wide, east is 6, so X must lie in 1 to 5 and the hex
// must be on the board. A fighter covering several hexes is refused if any one of them breaks
// this.
void Battle::CheckStartHexes(std::span<const std::shared_ptr<CFighter>> fighters) const
{
    // The outer columns are closed while a battle runs: a fighter standing there could never move.
    const int east = Board().Width - 1;
    const auto check = [&](const CFighter& fighter, Position hex) {
        if (hex.X == 0 || hex.X == east || !Board().InBoard(hex))
            throw ArgumentException(fmt::format(
                "the fighter {0} starts on the blocked hex {1}: columns 0 and {2} are closed during a battle",
                fighter.Identificator(), hex.ToString(), east));
    };
    for (const auto& fighter : fighters) {
        // Most fighters cover one hex: no list of it is made.
        if (!fighter->HasBoardHexes()) {
            check(*fighter, fighter->HexPosition());
            continue;
        }
        for (const Position hex : HexBoard::OccupiedPositions(*fighter)) check(*fighter, hex);
    }
}

// The span is used across suspensions, so the caller must keep the list alive until this task
// ends; both start methods hold it in their own frame. The hex check comes first, so a refused
// battle is still NotStarted with its columns open.
Engine::Task<> Battle::PrepareToStart(IBattlePerformer& battlePerformer,
                                      std::span<const std::shared_ptr<CFighter>> fighters, bool debugMode)
{
    CheckStartHexes(fighters);
    state = BattleState::Active;
    Board().BlockVerical(0);
    Board().BlockVerical(Board().Width - 1);
    performer = &battlePerformer;
    performer->StartBattle(*this, debugMode);
    // Made before the loop below, since StopToken would otherwise hand the activations a token
    // that Stop cannot cancel.
    stopTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    // A headless performer activates a fighter at once: it looks ahead then and there, in the same order as after
    // an activation that takes its time, without a routine of its own.
    std::vector<Engine::Task<>> activations;
    for (const auto& fighter : fighters) {
        auto activation = performer->ActivateFighterAsync(fighter, StopToken(), true, {}, {});
        // A completed but faulted activation is left to the slower path, where awaiting it brings
        // its exception out through WhenAll instead of losing it.
        if (activation.IsCompleted() && !activation.IsFaulted()) {
            LookAhead(*fighter);
            continue;
        }
        if (activations.empty()) activations.reserve(fighters.size());
        activations.push_back(LookAheadAfter(std::move(activation), fighter));
    }
    if (!activations.empty()) co_await Engine::WhenAll(std::move(activations));
    // A battle cancelled during the activations skips this pause.
    if (!stopTokenSource->IsCancellationRequested()) co_await performer->DelayAsync(500, {}, {});
}

Engine::Task<BattleResult> Battle::Start(IBattlePerformer& battlePerformer)
{
    const StartingList snapshot = StartingFighters();
    co_await PrepareToStart(battlePerformer, snapshot, false);
    // Cancelled before any loop was launched: the fighters are not started, and neither the finish
    // animations nor EndBattle follow.
    if (stopTokenSource->IsCancellationRequested()) {
        stopTokenSource.reset();
        co_return BattleLogic::BattleResult::None;
    }
    // From here on SpawnedFighterStart is accepted, because it tests for this waiter.
    fightersWaiter.emplace(snapshot, &StartFighter);
    co_await fightersWaiter->Run(stopTokenSource->Token());
    stopTokenSource.reset();
    // Stop leaves the state Stopped and the result as it was, normally None, so a stopped battle
    // returns here without touching armor or playing animations.
    if (state != BattleState::Finished) co_return result;
    // The snapshot holds the starting fighters, so those spawned during the battle are not reset
    // here.
    if (config->ResetArmor) ResetArmor(snapshot);
    co_await PlayFinishAnimations();
    performer->EndBattle(result);
    co_return result;
}

Engine::Task<BattleResult> Battle::StartDebug(Debug::IBattleDebugPerformer& battlePerformer, bool debugMode)
{
    const StartingList snapshot = StartingFighters();
    co_await PrepareToStart(battlePerformer, snapshot, debugMode);
    std::map<int, std::shared_ptr<Debug::DebugFighterCommands>> commands;
    for (const auto& fighter : snapshot) {
        auto fighterCommands = std::make_shared<Debug::DebugFighterCommands>(*fighter);
        if (debugMode) fighter->EnableDebugMode(*fighterCommands);
        commands[fighter->Id()] = std::move(fighterCommands);
    }
    fightersWaiter.emplace(snapshot, &StartFighter);
    // The handler reads the table through a pointer into this coroutine's frame. The table is
    // declared before the subscription, so it is destroyed after it.
    auto* table = &commands;
    auto subscription =
        battlePerformer.CommandsChannel().Subscribe([table](const std::shared_ptr<Debug::BattleDebugCommand>& cmd) {
            if (!cmd) return;
            // The table is built from the starting fighters; a command for another id, such as a
            // spawned fighter's, is dropped.
            auto it = table->find(cmd->FighterId);
            if (it == table->end()) return;
            CFighter& fighter = it->second->Owner();
            // A switch command to a fighter not yet in debug mode turns the mode on and is itself
            // used up. Once the mode is on, the same command goes to DoCommand like the others.
            if (dynamic_cast<Debug::SwitchDebugCommand*>(cmd.get()) && !fighter.DebugMode())
                fighter.EnableDebugMode(*it->second);
            else
                it->second->DoCommand(cmd);
        });
    co_await fightersWaiter->Run(stopTokenSource->Token());
    if (config->ResetArmor) ResetArmor(snapshot);
    stopTokenSource.reset();
    subscription.Dispose();
    co_await PlayFinishAnimations();
    performer->EndBattle(result);
    co_return result;
}

// Loose sets the living enemies to idle. Every other result takes the player side's path, where a
// fighter without a "victory" animation idles instead.
Engine::Task<> Battle::PlayFinishAnimations()
{
    if (result == BattleLogic::BattleResult::Loose) {
        for (CFighter* enemy : enemyTeam.PooledAlives()) enemy->PlayIdle();
        co_return;
    }
    const Team::PooledFighters standing = playerTeam.PooledAlives();
    // One list for the whole side, rather than one grown victory by victory. A victory's play holds its fighter.
    PooledList<Engine::Task<bool>> victories;
    victories.reserve(standing.size());
    // The victories are all begun in this loop and awaited afterwards, so they can overlap instead
    // of each waiting for the one before.
    for (CFighter* fighter : standing) {
        if (performer->HasAnimation(*fighter, "victory"))
            victories.push_back(fighter->PlayAnimationAsync("victory", {}, true));
        else
            fighter->PlayIdle();
    }
    // Each awaited here in turn, all of them even when one fails, the first failure thrown again: as WhenAll
    // does, without a routine of its own or one per victory.
    std::exception_ptr failure;
    for (auto& victory : victories) {
        try {
            co_await victory;
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void Battle::Stop()
{
    switch (state) {
    case BattleState::Finished:
    case BattleState::Stopped:
        return;
    case BattleState::NotStarted:
    case BattleState::Active:
        // The state changes before the timer and the token are touched, so code that runs in
        // answer to the cancellation already sees Stopped.
        state = BattleState::Stopped;
        if (finishTimer) {
            // Moved out first, so finishTimer is already null while the timer is being disposed.
            auto timer = std::move(finishTimer);
            timer->Dispose();
        }
        if (stopTokenSource) stopTokenSource->Cancel();
        return;
    }
    throw ArgumentOutOfRangeException("state", fmt::format("{}", static_cast<int>(state)));
}

// A second call returns at the flag. The columns closed by PrepareToStart are opened again, as the
// board belongs to the configuration's room and not to this battle.
void Battle::Dispose()
{
    if (disposed) return;
    disposed = true;
    // Read off the sides in place: a fighter's release leaves its side's list as it is.
    for (const auto& fighter : playerTeam) fighter->Dispose();
    for (const auto& fighter : enemyTeam) fighter->Dispose();
    Board().UnblockVertical(0);
    Board().UnblockVertical(Board().Width - 1);
    stopTokenSource.reset();
}

// The result and the state are stored before the cancellation, because Start tests for Finished
// once its loops have ended and then returns the stored result.
void Battle::SetResult(BattleLogic::BattleResult battleResult)
{
    Logger::Assert(battleResult != BattleLogic::BattleResult::None, "Set battle result but has no results now");
    result = battleResult;
    state = BattleState::Finished;
    if (stopTokenSource) stopTokenSource->Cancel();
}

void Battle::SetResult()
{
    // The timer has fired, so it is forgotten first; a leftover pointer would make CheckResult
    // believe that a result is still pending.
    finishTimer = nullptr;
    // A battle stopped or ended another way meanwhile keeps what it has.
    if (state != BattleState::Active) return;
    // Worked out again at this moment, not when the timer was set. If the last player fighter
    // falls first and the last enemy falls during the delay, the outcome is Win.
    SetResult(CalcResult());
}

// Testing the enemies first makes a fight with both sides dead a Win. An empty enemy team also
// gives Win, as all_of is true for an empty range; an empty player team against a living enemy
// gives Loose.
BattleResult Battle::CalcResult() const
{
    const bool enemiesDead =
        std::all_of(enemyTeam.begin(), enemyTeam.end(), [](const auto& f) { return CountsAsDead(*f); });
    if (enemiesDead) return BattleLogic::BattleResult::Win;
    const bool playerStands =
        std::any_of(playerTeam.begin(), playerTeam.end(), [](const auto& f) { return !CountsAsDead(*f); });
    if (playerStands) return BattleLogic::BattleResult::None;
    return BattleLogic::BattleResult::Loose;
}

void Battle::CheckResult()
{
    // After Stop (or once a result is fixed) nothing is scheduled.
    if (state != BattleState::Active) return;
    // One timer at a time: further deaths during the delay neither restart nor extend it.
    if (CalcResult() == BattleLogic::BattleResult::None || finishTimer) return;
    // The callback holds a plain pointer to this battle, so the timer must not fire after the
    // battle is gone. Stop, which the destructor calls for an active battle, disposes it.
    finishTimer = performer->Delay(
        500, [this] { SetResult(); }, "battleFinish");
}

void Battle::HandleFighterDied(CFighter& fighter)
{
    // The condition is tested outside the assert so that the message is formatted only when it is
    // needed.
    if (!fighter.IsDied())
        Logger::Assert(false, fmt::format("Handle died for not died fighter {0}", fighter.ToString()));
    Logger::Assert(std::find(deadFighters.items.begin(), deadFighters.items.end(), &fighter) ==
                   deadFighters.items.end());
    // A summoned fighter's death still reaches its team and the result check below, but it is not
    // listed among the dead.
    if (!fighter.IsSummoned()) deadFighters.items.push_back(&fighter);
    if (state == BattleState::Finished) return;
    // The team hears of the death before the result is checked, so whatever its handler changes is
    // counted in the check.
    fighter.GetTeam().FighterDiedEvent(fighter);
    CheckResult();
}

// Nothing is read from the fighter: CalcResult asks each one for IsFaulted, so the fault must
// already be visible when this is called. The fighter does not enter deadFighters.
void Battle::HandleFighterFaulted(CFighter& fighter)
{
    (void)fighter;
    CheckResult();
}

// A fighter missing from the list, such as a summoned one, is accepted. CalcResult reads life
// states and not this list, so a pending result is dropped only if the fighter has already left
// the Died state.
void Battle::HandleFighterResurrecting(CFighter& fighter)
{
    auto it = std::find(deadFighters.items.begin(), deadFighters.items.end(), &fighter);
    if (it != deadFighters.items.end()) deadFighters.items.erase(it);
    CancelFinishWhenUndecided();
}

void Battle::CancelFinishWhenUndecided()
{
    if (finishTimer && CalcResult() == BattleLogic::BattleResult::None) {
        auto timer = std::move(finishTimer);
        timer->Dispose();
    }
}

void Battle::HandleFighterResurrected(CFighter& fighter)
{
    fighter.GetTeam().Resurrected(fighter);
}

// Makes the fighter without adding it to the team or to the spawned list, so the caller must keep
// the returned pointer.
std::shared_ptr<CFighter> Battle::CreateMonster(const std::string& kind, int level, std::optional<int> health,
                                                Team& team, Position position, Fighter* summoner)
{
    auto data = config->GetMonsterData(kind, level, health, position);
    if (!data) throw ArgumentException(fmt::format("no monster data for {0}:{1}", kind, level));
    data->SetHexPosition(position);
    return Engine::MakePooled<CFighter>(std::move(data), team, false, summoner);
}

std::shared_ptr<CFighter> Battle::SpawnFighter(Fighter& applier, const std::string& kind, int level,
                                               std::optional<Position> position, std::optional<int> health,
                                               std::optional<int> strength, std::optional<int> maxHealth,
                                               std::optional<int> endurance, std::optional<int> intelligence,
                                               std::optional<int> luck, bool isSummoned)
{
    Position hex;
    if (position) {
        hex = *position;
    } else {
        // Without a position the search starts from the applier's own hex, which requires the
        // applier to be a CFighter; otherwise this throws.
        auto* holder = dynamic_cast<CFighter*>(&applier);
        if (!holder) throw ArgumentException("Spawn fighter with no position");
        hex = Board().NearestFreePosition(holder->HexPosition());
    }
    // Tests a given position as well as a found one, so a caller that names an occupied hex also
    // gets null.
    if (!Board().IsHexFree(hex)) {
        logger.LogWarning(
            fmt::format("stop because no free hex for {0}:{1} (board full at {2})", kind, level, hex.ToString()));
        return nullptr;
    }
    auto fighter = CreateMonster(kind, level, health, applier.GetTeam(), hex, isSummoned ? &applier : nullptr);
    // Keeps the fighter alive for the rest of the battle even if it never joins a team, since
    // deadFighters and other lists hold plain pointers.
    spawned.push_back(fighter);
    fighter->SetCharacteristics(strength, health, maxHealth, endurance, intelligence, luck);
    if (isSummoned) applier.AddSummoned(*fighter);
    return fighter;
}

Engine::Task<> Battle::SpawnedFighterStart(std::shared_ptr<CFighter> spawnedFighter,
                                           Engine::CancellationToken cancellationToken)
{
    if (!fightersWaiter)
        throw Exceptions::BattleException("Incorrect battle state for spawn " + spawnedFighter->Desc());
    co_await performer->ActivateFighterAsync(spawnedFighter, StopToken(), false, "resurrect", {});
    // The fighter may have died while it was being activated. It then joins no team, but it is
    // still handed to the waiter below.
    if (spawnedFighter->IsAlive()) {
        spawnedFighter->GetTeam().Add(spawnedFighter);
        performer->ShowBattleStatus(*spawnedFighter, true);
        // A summon that lands after the last of its side died undoes the pending result, as a resurrection does.
        CancelFinishWhenUndecided();
    }
    fightersWaiter->Add(spawnedFighter, std::move(cancellationToken));
}

std::shared_ptr<FighterProjectile> Battle::CreateFighterProjectile(CFighter& target, bool isMelee,
                                                                   FighterProjectile::Handler onHit, ShotData data,
                                                                   FighterProjectile::Handler onMiss,
                                                                   std::shared_ptr<Projectiles> nextProjectiles)
{
    // All projectile kinds and NextProjectileId draw from the same counter, which starts at 0: a
    // fighter projectile made first gets 0 and a hex projectile made next gets 1.
    return Engine::MakePooled<FighterProjectile>(projectileId++, target, isMelee, std::move(onHit), std::move(data),
                                                 std::move(onMiss), std::move(nextProjectiles));
}

std::shared_ptr<TargetingToFighterProjectile> Battle::CreateTargetingToFighterProjectile(CFighter& target)
{
    return Engine::MakePooled<TargetingToFighterProjectile>(projectileId++, target);
}

std::shared_ptr<HexProjectile> Battle::CreateHexProjectile(Position hex, HexProjectile::Handler onHit, std::any data,
                                                           std::shared_ptr<Projectiles> nextProjectiles)
{
    return Engine::MakePooled<HexProjectile>(projectileId++, hex, std::move(onHit), std::move(data),
                                             std::move(nextProjectiles));
}

std::shared_ptr<SelfProjectile> Battle::CreateSelfProjectile(std::function<void()> onHit)
{
    return Engine::MakePooled<SelfProjectile>(projectileId++, std::move(onHit));
}

void Battle::ResetArmor(std::span<const std::shared_ptr<CFighter>> fighters)
{
    for (const auto& fighter : fighters) fighter->ResetArmor();
}

} // namespace Game::BattleLogic
