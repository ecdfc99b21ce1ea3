#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace TestSupport {

// A performer that plays a battle in virtual time on a tick group stepped by hand, with fixed times for
// animations, moves, shots and deaths. Shots fly their tracks one after another: each track's projectiles
// are started, fly, land (their hit or miss handlers run), and then each landed projectile's follow-up shot
// flies before the next track. Every call can be kept in a journal ("<time> <operation> <fighter id> ...") that
// tests read; a benchmark turns the journal off.
//
// It also serves debug battles: commands sent with Send reach the battle through CommandsChannel.
class VirtualPerformer final : public Game::BattleLogic::Debug::IBattleDebugPerformer {
public:
    using CFighter = Game::BattleLogic::CFighter;

    struct Timings {
        int StepMs = 10;
        // Animations not listed take this long.
        int DefaultAnimation = 600;
        std::map<std::string, int> Animations{
            {"tired", 20000}, {"resurrect", 500}, {"victory", 800}, {"hit", 300}, {"fall", 700}};
        // From the start of an attack animation to its first track.
        int HitDelay = 300;
        int RangeFlight = 200;
        int MeleeFlight = 0;
        // One hex at speed 1; a given speed divides it.
        int MoveHex = 400;
        int Death = 1000;
    };

    VirtualPerformer();
    explicit VirtualPerformer(Timings timings);
    ~VirtualPerformer() override;

    Game::TickableManager::Group& Group() { return group; }
    const Timings& GetTimings() const { return timings; }
    // One tick of StepMs.
    void Step();
    // Ticks until the task completed or maxMs of battle time passed; true when it completed.
    template <class T>
    bool RunUntil(const Engine::Task<T>& task, std::int64_t maxMs)
    {
        const std::int64_t end = group.CurrentTime() + maxMs;
        while (!task.IsCompleted() && group.CurrentTime() < end) Step();
        return task.IsCompleted();
    }
    void Advance(std::int64_t ms);
    int AnimationMs(const std::string& animation) const;

    // ---- what tests read ----
    bool Recording = true;
    // Off, a landed projectile's follow-up shot is never flown (as a view that drops it would do).
    bool FlyFollowUps = true;
    std::vector<std::string> Journal;
    std::vector<std::string> Errors;
    std::vector<std::exception_ptr> ErrorExceptions;
    // Like the headless performer: ProcessError throws a FighterException, which ends the failing loop.
    bool ThrowOnError = false;
    // A performer that can no longer wait (its clock ended) answers every later wait false at once.
    bool WaitsEnded = false;
    // Animations the views lack (HasAnimation answers false); every other name exists.
    std::set<std::string> MissingAnimations;
    std::optional<Game::BattleLogic::BattleResult> EndedWith;
    int EndBattleCalls = 0;
    bool IsFighterPaused(int fighterId) const { return paused.count(fighterId) > 0; }
    // Journal lines that contain every given part.
    int Count(const std::vector<std::string>& parts) const;
    bool Contains(const std::vector<std::string>& parts) const { return Count(parts) > 0; }
    // Delivers a debug command to the battle.
    void Send(std::shared_ptr<Game::BattleLogic::Debug::BattleDebugCommand> command);
    // Flies a shot that no fighter's animation carries (a played special card), track by track; true when
    // it flew to its end.
    Engine::Task<bool> FlyShot(std::shared_ptr<Game::BattleLogic::IProjectiles> shot,
                               Engine::CancellationToken cancellationToken = {});

    // ---- IBattlePerformer ----
    void StartBattle(Game::BattleLogic::Battle& battle, bool debugMode) override;
    Game::BattleLogic::Battle* Battle() const override { return battle; }
    std::int64_t Ticks() const override { return group.Ticks(); }
    std::int64_t Time() const override { return group.CurrentTime(); }
    Disposable OnTick(std::function<void(float)> onTick, int estimateFinish, std::string_view debugInfo) override;
    Disposable OnTick(int miliseconds, std::function<void(std::int64_t)> onTick) override;
    Engine::Task<bool> DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                  std::string_view debugInfo) override;
    std::shared_ptr<Game::ITimer> StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                             std::string_view debugInfo) override;
    Disposable Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string_view debugInfo) override;
    std::shared_ptr<Game::ITimeDisposable> DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                         std::string_view debugInfo) override;
    Engine::Task<> ActivateFighterAsync(std::shared_ptr<CFighter> fighter, Engine::CancellationToken cancellationToken,
                                        bool showStatus, std::string animation,
                                        std::string additionalAnimation) override;
    void DeactivateFighter(CFighter& fighter, bool destroy) override;
    void ShowBattleStatus(CFighter& fighter, bool show) override;
    void LookTo(CFighter& fighter1, CFighter& fighter2) override;
    void LookTo(CFighter& fighter, Game::Position hex) override;
    void UpdateFighterSpeed(CFighter& fighter) override;
    Engine::Task<> ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind) override;
    bool IsPaused(CFighter& fighter) override;
    void SwitchIsPaused(CFighter& fighter, bool isPausedTickable) override;
    void PlaceFighter(CFighter& fighter, Game::Position hex) override;
    Engine::Task<bool> MoveAsync(std::shared_ptr<CFighter> fighter, Game::Position position,
                                 Engine::CancellationToken cancellationToken, bool animated, bool lookTo,
                                 std::function<void(Game::Position)> onMove, std::optional<int> speed) override;
    void PlayIdle(CFighter& fighter) override;
    bool HasAnimation(CFighter& fighter, const std::string& animation) override;
    std::optional<double> AnimationDuration(CFighter& fighter, const std::string& animation) override;
    void PlayAnimation(CFighter& fighter, const std::string& animation) override;
    Engine::Task<bool> PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                          Engine::CancellationToken cancellationToken, bool force) override;
    Engine::Task<bool> ShootAsync(CFighter& fighter, const std::string& animation,
                                  std::shared_ptr<Game::BattleLogic::IProjectiles> projectiles,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<bool> ShootUltimateAsync(std::shared_ptr<CFighter> fighter, const std::string& animation,
                                          std::shared_ptr<Game::BattleLogic::Projectiles> projectiles,
                                          Engine::CancellationToken cancellationToken) override;
    void AddState(CFighter& owner, Game::BattleLogic::State& state) override;
    void RemoveState(CFighter& owner, Game::BattleLogic::State& state) override;
    void PlayAdditionalAnimation(CFighter& fighter, const std::string& animation) override;
    void StopAdditionalAnimation(CFighter& fighter, const std::string& animation) override;
    void PlayEffect(CFighter& fighter, const std::string& animation,
                    std::shared_ptr<Game::BattleLogic::IProjectiles> projectiles) override;
    void StartDie(CFighter& fighter) override;
    Engine::Task<> DeathAsync(std::shared_ptr<CFighter> fighter,
                              std::optional<Game::BattleLogic::CustomDeathArgs> customDeathArgs) override;
    void ShowMessage(CFighter& fighter, const Game::BattleLogic::Message::Data& data) override;
    void ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float> duration) override;
    void ProcessError(const std::string& message, std::exception_ptr exception) override;
    void EndBattle(Game::BattleLogic::BattleResult battleResult) override;

    Engine::Observable<std::shared_ptr<Game::BattleLogic::Debug::BattleDebugCommand>> CommandsChannel() const override;

private:
    struct TickCallback;

    Engine::Task<bool> Wait(std::int64_t ms, Engine::CancellationToken token);
    Engine::Task<bool> FlyTracks(std::shared_ptr<Game::BattleLogic::IProjectiles> shot,
                                 Engine::CancellationToken token);
    Engine::Task<bool> Shoot(std::shared_ptr<CFighter> fighter, std::string animation,
                             std::shared_ptr<Game::BattleLogic::IProjectiles> projectiles,
                             Engine::CancellationToken token);
    void Note(const std::string& operation, const CFighter* fighter, const std::string& text = {});

    Timings timings;
    Game::TickableManager::Group group;
    Game::BattleLogic::Battle* battle = nullptr;
    std::vector<std::shared_ptr<TickCallback>> tickCallbacks;
    std::set<int> paused;
    Engine::Subject<std::shared_ptr<Game::BattleLogic::Debug::BattleDebugCommand>> commands;
};

} // namespace TestSupport
