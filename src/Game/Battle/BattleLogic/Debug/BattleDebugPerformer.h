#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"
#include "Game/Battle/BattleLogic/Debug/RecordArena.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"

namespace Game::BattleLogic {

// A difference between a run and the dump it replays.
class DumpValidationException : public std::runtime_error {
public:
    explicit DumpValidationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game::BattleLogic

namespace Game::BattleLogic::Debug {

class BattleDump;

// The log of one battle, in call order. A dump made after the battle shares it. A recording's list is held
// together with the arena its records live in: a handle on the list keeps them, while the records' own handles
// in it own nothing (copied out of the list, a record lives only as long as some handle on its list).
using LogList = std::vector<std::shared_ptr<const BattleLogs::BattleLog>>;

// What a dump is made from: the performer's log, and the clock steps the battle received.
class IBattleLogsHolder {
public:
    virtual ~IBattleLogsHolder() = default;
    virtual const std::shared_ptr<LogList>& Logs() const = 0;
};

class IPerformerLogsHolder {
public:
    virtual ~IPerformerLogsHolder() = default;
    // Seconds per clock step; null when the performer keeps none.
    virtual const std::vector<float>* TicksLog() const = 0;
};

// The logging decorator over any performer: it forwards every operation and, for each call that changes what
// the battle shows or how it waits, first appends a record stamped with its index and the ticks and time since
// StartBattle. Given a dump, each new record is compared right away with the dump's record of the same index;
// every difference is reported through ProcessValidationError (the base logs it) and the battle goes on.
//
// It serves one battle: constructed, StartBattle, the battle's calls, EndBattle. The wrapped performer is not
// owned and must outlive it.
// The performer interface is a virtual base: a debug performer that also takes the testers' orders
// (IBattleDebugPerformer) has one performer, this one.
class BattleDebugPerformerBase : public virtual IBattlePerformer, public IBattleLogsHolder {
public:
    BattleDebugPerformerBase(IBattlePerformer& performer, std::shared_ptr<const BattleDump> dump);
    ~BattleDebugPerformerBase() override;

    const std::shared_ptr<LogList>& Logs() const final { return logs; }
    // The differences reported so far.
    int ValidationErrors() const { return validationErrors; }
    const std::shared_ptr<const BattleDump>& Dump() const { return dump; }

    // ---- IBattlePerformer ----
    void StartBattle(BattleLogic::Battle& battle, bool debugMode) override;
    BattleLogic::Battle* Battle() const final;
    std::int64_t Ticks() const final;
    std::int64_t Time() const final;
    Disposable OnTick(std::function<void(float)> onTick, int estimateFinish, std::string_view debugInfo) final;
    void ListenTicks(TickListener& listener, std::string_view debugInfo) final;
    // kept-name: miliseconds, spelled so on purpose.
    Disposable OnTick(int miliseconds, std::function<void(std::int64_t)> onTick) final;
    void ListenBeats(BeatListener& listener, int miliseconds) final;
    Engine::Task<bool> DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                  std::string_view debugInfo) final;
    std::shared_ptr<ITimer> StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                       std::string_view debugInfo) final;
    Disposable Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string_view debugInfo) final;
    std::shared_ptr<ITimeDisposable> DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                   std::string_view debugInfo) final;
    bool DelayWithTimeAgain(ITimeDisposable& delay, std::int64_t miliseconds, std::string_view debugInfo) final;
    void ListenDelay(DelayListener& listener, std::int64_t miliseconds, std::string_view debugInfo) final;
    void ListenSimpleDelay(DelayListener& listener, std::int64_t miliseconds, std::string_view debugInfo) final;
    Engine::Task<> ActivateFighterAsync(std::shared_ptr<CFighter> fighter, Engine::CancellationToken cancellationToken,
                                        bool showStatus, std::string animation, std::string additionalAnimation) final;
    void DeactivateFighter(CFighter& fighter, bool destroy) final;
    void ShowBattleStatus(CFighter& fighter, bool show) final;
    void LookTo(CFighter& fighter1, CFighter& fighter2) final;
    void LookTo(CFighter& fighter, Position hex) final;
    void UpdateFighterSpeed(CFighter& fighter) final;
    Engine::Task<> ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind) final;
    bool IsPaused(CFighter& fighter) final;
    void SwitchIsPaused(CFighter& fighter, bool isPausedTickable) final;
    void PlaceFighter(CFighter& fighter, Position hex) final;
    Engine::Task<bool> MoveAsync(std::shared_ptr<CFighter> fighter, Position position,
                                 Engine::CancellationToken cancellationToken, bool animated, bool lookTo,
                                 std::function<void(Position)> onMove, std::optional<int> speed) final;
    void PlayIdle(CFighter& fighter) final;
    bool HasAnimation(CFighter& fighter, const std::string& animation) final;
    std::optional<double> AnimationDuration(CFighter& fighter, const std::string& animation) final;
    void PlayAnimation(CFighter& fighter, const std::string& animation) final;
    Engine::Task<bool> PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                          Engine::CancellationToken cancellationToken, bool force) final;
    // Logged as the play it is, and stopped by the performer underneath.
    Engine::Task<bool> PlayStoppableAnimationAsync(CFighter& fighter, const std::string& animation,
                                                   const Engine::CancellationToken& cancellationToken,
                                                   AnimationStop& stop) final;
    Engine::Task<bool> ShootAsync(CFighter& fighter, const std::string& animation,
                                  std::shared_ptr<IProjectiles> projectiles,
                                  Engine::CancellationToken cancellationToken) final;
    Engine::Task<bool> ShootUltimateAsync(std::shared_ptr<CFighter> fighter, const std::string& animation,
                                          std::shared_ptr<Projectiles> projectiles,
                                          Engine::CancellationToken cancellationToken) final;
    void AddState(CFighter& owner, State& state) final;
    void RemoveState(CFighter& owner, State& state) final;
    void PlayAdditionalAnimation(CFighter& fighter, const std::string& animation) final;
    void StopAdditionalAnimation(CFighter& fighter, const std::string& animation) final;
    void PlayEffect(CFighter& fighter, const std::string& animation, std::shared_ptr<IProjectiles> projectiles) final;
    void StartDie(CFighter& fighter) final;
    Engine::Task<> DeathAsync(std::shared_ptr<CFighter> fighter, std::optional<CustomDeathArgs> customDeathArgs) final;
    void ShowMessage(CFighter& fighter, const Message::Data& data) final;
    void ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float> duration) final;
    void ProcessError(const std::string& message, std::exception_ptr exception) override;
    void EndBattle(BattleResult battleResult) override;

protected:
    // The base writes the report to the log and returns: the battle goes on.
    virtual void ProcessValidationError(const DumpValidationException& exception);
    IBattlePerformer& Inner() const { return *performer; }

    // The wrapped performer's clock as a record's stamps read it. By default through the performer's interface;
    // a derived performer that knows the wrapped one's type reads it in one plain call, the two reads inlined.
    struct Clock {
        std::int64_t ticks;
        std::int64_t time;
    };
    using ClockReader = Clock (*)(const void* wrapped);
    void ReadClockWith(ClockReader reader, const void* wrapped)
    {
        clockReader = reader;
        clockOwner = wrapped;
    }

    // Cleared by a derived performer to stop validating.
    std::shared_ptr<const BattleDump> dump;
    std::int64_t StartTick = 0;
    std::int64_t StartTime = 0;
    BattleLogic::Battle* battle = nullptr;

private:
    class DebugProjectile;
    class DebugProjectiles;
    struct RecordedLog;
    static constexpr std::size_t InitialLogCapacity = 2048;

    // Made in the log's arena, then appended.
    template <class T, class... Args>
    void Log(Args&&... args)
    {
        AddLog(arena->Make<T>(std::forward<Args>(args)...));
    }
    // Stamps and appends the record, then compares it with the dump's record of its index (when there is a dump).
    template <class T>
    void AddLog(T* log)
    {
        const std::size_t index = Append(*log);
        if (dump) [[unlikely]]
            Validate<T>(*log, index);
    }
    std::size_t Append(BattleLogs::BattleLog& log);
    // Past the room taken at the start: out of line, so that the common append keeps only the record and the
    // performer across its clock's call.
    [[gnu::noinline]] static void AppendGrowing(LogList& list, const BattleLogs::BattleLog& log);
    template <class T>
    void Validate(const T& added, std::size_t index);
    void ThrowError(const BattleLogs::BattleLog* newLog, const BattleLogs::BattleLog& oldLog,
                    const std::string& message);
    Engine::Task<bool> FinishDelay(Engine::Task<bool> wait, std::uint32_t timerId);

    BattleDebugPerformerBase(IBattlePerformer& performer, std::shared_ptr<const BattleDump> dump,
                             const std::shared_ptr<RecordedLog>& recorded);

    static Clock InterfaceClock(const void* wrapped);

    IBattlePerformer* performer;
    ClockReader clockReader = &InterfaceClock;
    const void* clockOwner;
    // A handle on the list that shares the whole recorded log (the list with its arena).
    std::shared_ptr<LogList> logs;
    // The records, their snapshots and projectile entries: the arena of the recorded log, as long as `logs`.
    BattleLogs::RecordArena* arena;
    FighterSnapshots snapshots;
    int validationErrors = 0;
};

// The decorator with the wrapped performer's own type.
template <class T>
class BattleDebugPerformer : public BattleDebugPerformerBase {
public:
    BattleDebugPerformer(T& performer, std::shared_ptr<const BattleDump> dump)
        : BattleDebugPerformerBase(performer, std::move(dump)), typed(&performer)
    {
        ReadClockWith(
            [](const void* wrapped) {
                const T& inner = *static_cast<const T*>(wrapped);
                return Clock{inner.Ticks(), inner.Time()};
            },
            &performer);
    }
    T& Performer() const { return *typed; }

private:
    T* typed;
};

} // namespace Game::BattleLogic::Debug
