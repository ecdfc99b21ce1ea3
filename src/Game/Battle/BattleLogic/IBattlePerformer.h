#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/AnimationStop.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/Subsystems/Tickable/TickListener.h"

namespace Game::BattleLogic {

// Everything a battle shows and every passage of time it needs goes through its performer: the battle logic
// never reads a clock or touches a view. The presentation plays the calls on views in a tick group, the
// headless simulation in virtual time, and a recording decorator logs them.
//
// The contract:
// - Times are milliseconds of battle time.
// - `debugInfo` labels the caller for logs and never changes behaviour.
// - Awaitable operations complete rather than fail on cancellation: true when the time elapsed or the
//   animation ran to its end, false as soon as the token is cancelled. The fighter loop treats any exception
//   coming out of an await as a fault of the fighter, so no implementation throws on cancellation.
// - Every operation is called on the battle's thread, one at a time.
// - Fighters are passed by reference to the operations that finish within the call and by shared pointer to
//   those that run on (the returned task or what the performer keeps), so a coroutine implementation can
//   hold the fighter across its waits. A shot, the most frequent of these, takes it by reference all the
//   same: an implementation that holds it while the shot runs takes its own share (shared_from_this).
class IBattlePerformer {
public:
    using Disposable = std::shared_ptr<Engine::IDisposable>;

    virtual ~IBattlePerformer() = default;

    // Once per battle, before any fighter is activated.
    virtual void StartBattle(BattleLogic::Battle& battle, bool debugMode) = 0;
    // The battle given to StartBattle (not owned).
    virtual BattleLogic::Battle* Battle() const = 0;
    // Ticks of the battle clock so far (log stamps, cooldown bookkeeping).
    virtual std::int64_t Ticks() const = 0;
    // Elapsed battle time.
    virtual std::int64_t Time() const = 0;
    // The timed calls' debug texts name the caller for logs; a performer reads them during the call only, so a
    // caller's kept name goes in without a copy.
    // False when the performer never reads them, so that a caller may leave out a text it would have to build.
    virtual bool ReadsDebugTexts() const { return true; }
    // Calls onTick on every tick with the tick's step in seconds until disposed; estimateFinish (0: none)
    // tells a virtual-time performer how long the caller expects to need ticks.
    virtual Disposable OnTick(std::function<void(float)> onTick, int estimateFinish, std::string_view debugInfo) = 0;
    // The same for a listener the caller keeps (a rest's refill), until it stops listening or goes: a performer
    // whose clock links listeners in place calls it without a function or an allocation. Unless overridden the
    // listener holds a subscription of OnTick's.
    virtual void ListenTicks(TickListener& listener, std::string_view debugInfo)
    {
        listener.Hold(OnTick([&listener](float seconds) { listener.OnTick(seconds); }, 0, debugInfo));
    }
    // kept-name: miliseconds (the parameter of the timed calls here and in every performer), spelled so on purpose.
    // Calls onTick every `miliseconds` of battle time until disposed.
    virtual Disposable OnTick(int miliseconds, std::function<void(std::int64_t)> onTick) = 0;
    // The same for a listener the caller keeps (a dot's periods), until it stops listening or goes: a performer
    // whose clock keeps beats of its own links one to it without a function or a handle. Unless overridden the
    // listener holds a subscription of OnTick's (out of line, so that the headless callers' frames stay small).
    [[gnu::noinline]] virtual void ListenBeats(BeatListener& listener, int miliseconds)
    {
        listener.Hold(OnTick(miliseconds, [&listener](std::int64_t count) { listener.OnBeat(count); }));
    }
    // True after the time, false on cancellation.
    virtual Engine::Task<bool> DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                          std::string_view debugInfo) = 0;
    // The same as a pausable timer.
    virtual std::shared_ptr<ITimer> StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                               std::string_view debugInfo) = 0;
    // Calls the action once after the time; disposing first cancels it.
    virtual Disposable Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string_view debugInfo) = 0;
    // The same; disposing returns the milliseconds that were left (0 once it ran).
    virtual std::shared_ptr<ITimeDisposable> DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                           std::string_view debugInfo) = 0;
    // What DelayWithTime does, with a delay it made before that ran or was disposed: the same action again,
    // without a new delay. False when the performer does not (the caller makes a new delay).
    virtual bool DelayWithTimeAgain(ITimeDisposable& /*delay*/, std::int64_t /*miliseconds*/,
                                    std::string_view /*debugInfo*/)
    {
        return false;
    }
    // What DelayWithTime does for a listener the caller keeps (an ultimate's cooldown), started again after it ran or
    // was disposed: a performer whose clock keeps delays of its own links one to it without a function or a handle.
    // Unless overridden the listener holds a delay of DelayWithTime's, which DelayWithTimeAgain starts again (out of
    // line, so that the headless callers' frames stay small).
    [[gnu::noinline]] virtual void ListenDelay(DelayListener& listener, std::int64_t miliseconds,
                                               std::string_view debugInfo)
    {
        if (ITimeDisposable* held = listener.Held(); held && DelayWithTimeAgain(*held, miliseconds, debugInfo)) return;
        listener.Hold(DelayWithTime(
            miliseconds, [&listener] { listener.OnDelayEnd(); }, debugInfo));
    }
    // What Delay does for a listener the caller keeps (a state's duration), until it runs or is disposed: a performer
    // whose clock keeps delays of its own links one to it without a function or a handle. Unless overridden the
    // listener holds a delay of Delay's (out of line, so that the headless callers' frames stay small).
    [[gnu::noinline]] virtual void ListenSimpleDelay(DelayListener& listener, std::int64_t miliseconds,
                                                     std::string_view debugInfo)
    {
        listener.Hold(std::make_shared<HeldDelay>(Delay(
            miliseconds, [&listener] { listener.OnDelayEnd(); }, debugInfo)));
    }
    // Brings the fighter's view into the battle; completes when the view is ready.
    virtual Engine::Task<> ActivateFighterAsync(std::shared_ptr<CFighter> fighter,
                                                Engine::CancellationToken cancellationToken, bool showStatus,
                                                std::string animation, std::string additionalAnimation) = 0;
    // Takes a fighter out without a death animation; `destroy` removes its view (summons).
    virtual void DeactivateFighter(CFighter& fighter, bool destroy) = 0;
    virtual void ShowBattleStatus(CFighter& fighter, bool show) = 0;
    virtual void LookTo(CFighter& fighter1, CFighter& fighter2) = 0;
    virtual void LookTo(CFighter& fighter, Position hex) = 0;
    // Re-reads the fighter's speed after its speed modifiers changed.
    virtual void UpdateFighterSpeed(CFighter& fighter) = 0;
    // Swaps the fighter's view for the view of another character kind.
    virtual Engine::Task<> ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind) = 0;
    virtual bool IsPaused(CFighter& fighter) = 0;
    // Pauses or resumes the fighter's view (its animations and moves).
    virtual void SwitchIsPaused(CFighter& fighter, bool isPausedTickable) = 0;
    // Puts the view on a hex at once.
    virtual void PlaceFighter(CFighter& fighter, Position hex) = 0;
    // Moves the view, calling onMove with each hex it reaches (a performer without a screen may tell the last one
    // only: the fighter reads the hex it is shown on where it arrives); true when it arrived (the last onMove was the
    // target), false when cancelled.
    virtual Engine::Task<bool> MoveAsync(std::shared_ptr<CFighter> fighter, Position position,
                                         Engine::CancellationToken cancellationToken, bool animated, bool lookTo,
                                         std::function<void(Position)> onMove, std::optional<int> speed) = 0;
    virtual void PlayIdle(CFighter& fighter) = 0;
    virtual bool HasAnimation(CFighter& fighter, const std::string& animation) = 0;
    virtual std::optional<double> AnimationDuration(CFighter& fighter, const std::string& animation) = 0;
    // Starts an animation without waiting.
    virtual void PlayAnimation(CFighter& fighter, const std::string& animation) = 0;
    // True when the animation ended, false on cancellation; `force` restarts it even while it plays. The fighter and
    // the name are read during the call only, as in the shots: a rest plays its animation at every pause.
    virtual Engine::Task<bool> PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                                  Engine::CancellationToken cancellationToken, bool force) = 0;
    // The same, forced, for a play its caller may also end by `stop` (see AnimationStop); the token is read during
    // the call only. Unless overridden it plays on a source linked to the token.
    virtual Engine::Task<bool> PlayStoppableAnimationAsync(CFighter& fighter, const std::string& animation,
                                                           const Engine::CancellationToken& cancellationToken,
                                                           AnimationStop& stop);
    // Plays the attack animation and launches the shot's projectiles, whose handlers run as they land; true
    // when the shot ran to its end. The animation's name is read during the call only (an ability's kept name
    // goes in without a copy at every shot), as the debug texts are.
    virtual Engine::Task<bool> ShootAsync(CFighter& fighter, const std::string& animation,
                                          std::shared_ptr<IProjectiles> projectiles,
                                          Engine::CancellationToken cancellationToken) = 0;
    // The same for the two shots of nearly every basic attack, a shot of one projectile and a shot of one
    // projectile per track, given as their projectiles (moved from), for a performer that keeps the last shot's list of
    // tracks and makes it anew in place (KeepsShotLists). Unless overridden they go to ShootAsync in a list made as
    // `Projectiles::OneShot` and `Projectiles::MultiTrackShot` make it; a fighter hands a list to ShootAsync
    // itself when its performer keeps none (a wrapper, which makes a wrapper of every list: a call more would
    // cost it more than the list).
    virtual bool KeepsShotLists() const { return false; }
    virtual Engine::Task<bool> ShootOneAsync(CFighter& fighter, const std::string& animation,
                                             std::shared_ptr<IProjectile>&& projectile,
                                             Engine::CancellationToken cancellationToken);
    virtual Engine::Task<bool> ShootTracksAsync(CFighter& fighter, const std::string& animation,
                                                std::span<std::shared_ptr<IProjectile>> projectiles,
                                                Engine::CancellationToken cancellationToken);
    // A shot of one projectile at a fighter, which a performer that keeps its lists makes itself from `shot`, so that
    // the last shot's projectile, landed, is renewed in place (`Projectiles::SetOne`); unless overridden the shooter
    // makes it and it goes to ShootOneAsync.
    virtual Engine::Task<bool> ShootAtAsync(CFighter& fighter, const std::string& animation, const FighterShot& shot,
                                            Engine::CancellationToken cancellationToken);
    // The same for a shot of one such projectile per track (`Projectiles::SetTracks`); unless overridden the shooter
    // makes them and they go to ShootTracksAsync.
    virtual Engine::Task<bool> ShootAtTracksAsync(CFighter& fighter, const std::string& animation,
                                                  std::span<const FighterShot> shots,
                                                  Engine::CancellationToken cancellationToken);
    // The same for an ultimate's shot.
    virtual Engine::Task<bool> ShootUltimateAsync(std::shared_ptr<CFighter> fighter, const std::string& animation,
                                                  std::shared_ptr<Projectiles> projectiles,
                                                  Engine::CancellationToken cancellationToken) = 0;
    // Shows a state the fighter received (after it is stored) and hides a removed one.
    virtual void AddState(CFighter& owner, State& state) = 0;
    virtual void RemoveState(CFighter& owner, State& state) = 0;
    // Starts and stops an overlay animation or effect ("heal_fx", "recovery_fx").
    virtual void PlayAdditionalAnimation(CFighter& fighter, const std::string& animation) = 0;
    virtual void StopAdditionalAnimation(CFighter& fighter, const std::string& animation) = 0;
    // Plays an effect from the fighter, with optional projectiles (may be null).
    virtual void PlayEffect(CFighter& fighter, const std::string& animation,
                            std::shared_ptr<IProjectiles> projectiles) = 0;
    // The fighter has begun to die.
    virtual void StartDie(CFighter& fighter) = 0;
    // Plays the death (the custom one when given); the fighter counts as dead when it completes.
    virtual Engine::Task<> DeathAsync(std::shared_ptr<CFighter> fighter,
                                      std::optional<CustomDeathArgs> customDeathArgs) = 0;
    virtual void ShowMessage(CFighter& fighter, const Message::Data& data) = 0;
    // False when ShowMessage does nothing, so that a fighter need not make the message (one per damage).
    virtual bool ShowsMessages() const { return true; }
    // A speech bubble for a duration in seconds (the bubble's own duration when none).
    virtual void ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float> duration) = 0;
    // A fault of a fighter or a projectile.
    virtual void ProcessError(const std::string& message, std::exception_ptr exception) = 0;
    // Once per battle, after the finish animations.
    virtual void EndBattle(BattleResult battleResult) = 0;

private:
    // Delay's handle as a listener holds it: disposing it disposes the delay (the time left is not told), and
    // dropping it after the delay ran lets go of the handle alone, as dropping the handle would.
    class HeldDelay final : public ITimeDisposable {
    public:
        explicit HeldDelay(Disposable delay) : delay(std::move(delay)) {}
        std::int64_t Dispose() override
        {
            if (auto held = std::exchange(delay, nullptr)) held->Dispose();
            return 0;
        }

    private:
        Disposable delay;
    };
};

} // namespace Game::BattleLogic
