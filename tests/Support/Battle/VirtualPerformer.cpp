/*
 * Stands in for the visible side of a battle: calls are written to a journal, and waits run on a
 * virtual clock that moves when a test calls Step or Advance. A step ticks the timer group first,
 * which resumes the operations waiting on it, and then the per-tick callbacks. Moves, shots and
 * deaths take their lengths from the timings, so a battle unfolds the same way without real time
 * passing. Errors thrown by projectile hits are gathered through ProcessError, which can also
 * throw them on.
 */
#include "Support/Battle/VirtualPerformer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Reactive/Disposable.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/Message.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"

namespace TestSupport {

using namespace Game::BattleLogic;

namespace {

Engine::TimeSpan Ms(std::int64_t ms)
{
    // Negative lengths become zero: Ms(-5) waits as long as Ms(0).
    return std::chrono::milliseconds(std::max<std::int64_t>(0, ms));
}

// An exception_ptr can be read only by throwing it again. A null one gives an empty text, and
// something not derived from std::exception gives a fixed one.
std::string ErrorText(const std::exception_ptr& e)
{
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
    return {};
}

} // namespace

// A per-tick callback; disposing it only marks it, so that it may be disposed from inside its own call.
struct VirtualPerformer::TickCallback final : Engine::IDisposable {
    explicit TickCallback(std::function<void(float)> onTick) : onTick(std::move(onTick)) {}
    void Dispose() override { disposed = true; }
    std::function<void(float)> onTick;
    bool disposed = false;
};

VirtualPerformer::VirtualPerformer() : VirtualPerformer(Timings{}) {}

VirtualPerformer::VirtualPerformer(Timings t) : timings(std::move(t)), group(1) {}

VirtualPerformer::~VirtualPerformer() = default;

void VirtualPerformer::Step()
{
    // The group and the callbacks take seconds: a StepMs of 50 gives 0.05.
    const float dt = static_cast<float>(timings.StepMs) / 1000.0f;
    group.Tick(dt);
    // The callbacks present before this tick's timers ran; those added meanwhile tick from the next step.
    const std::size_t count = tickCallbacks.size();
    // The second bound matters when the list shrinks during the loop, as when a callback itself
    // calls Step and the inner call erases disposed entries.
    for (std::size_t i = 0; i < count && i < tickCallbacks.size(); ++i) {
        // Holding a copy keeps the callback alive while it runs, even if it registers another and
        // the vector reallocates.
        auto callback = tickCallbacks[i];
        // A callback disposed by a timer or by an earlier callback of the same step is skipped
        // here.
        if (!callback->disposed) callback->onTick(dt);
    }
    // Removed after the loop, so that the indexes above do not shift under it.
    std::erase_if(tickCallbacks, [](const auto& c) { return c->disposed; });
}

void VirtualPerformer::Advance(std::int64_t ms)
{
    // The end is fixed once and reached in whole steps, so the clock may pass it: with steps of
    // 50, Advance(120) takes three and ends 150 later. Zero or less takes no step.
    const std::int64_t end = group.CurrentTime() + ms;
    while (group.CurrentTime() < end) Step();
}

int VirtualPerformer::AnimationMs(const std::string& animation) const
{
    auto it = timings.Animations.find(animation);
    return it == timings.Animations.end() ? timings.DefaultAnimation : it->second;
}

// Counts the journal lines that contain all the parts, in any order. Parts match as plain
// substrings, so "LookTo" also finds "LookToHex" lines, and an id such as "1" also matches inside
// "12" or a time. An empty list counts the whole journal.
int VirtualPerformer::Count(const std::vector<std::string>& parts) const
{
    int count = 0;
    for (const auto& line : Journal) {
        bool all = true;
        for (const auto& part : parts)
            if (line.find(part) == std::string::npos) {
                all = false;
                break;
            }
        if (all) ++count;
    }
    return count;
}

void VirtualPerformer::Note(const std::string& operation, const CFighter* fighter, const std::string& text)
{
    if (!Recording) return;
    // A line holds time, operation, fighter id and text, as in "150 LookTo 1 101"; -1 stands for
    // no fighter.
    Journal.push_back(fmt::format("{} {} {} {}", group.CurrentTime(), operation, fighter ? fighter->Id() : -1, text));
}

void VirtualPerformer::Send(std::shared_ptr<Debug::BattleDebugCommand> command)
{
    // Reaches the battle through the observable that CommandsChannel returns.
    commands.OnNext(command);
}

Engine::Observable<std::shared_ptr<Debug::BattleDebugCommand>> VirtualPerformer::CommandsChannel() const
{
    return commands.AsObservable();
}

Engine::Task<bool> VirtualPerformer::Wait(std::int64_t ms, Engine::CancellationToken token)
{
    co_return co_await group.ScheduleAsync(Ms(ms), std::move(token));
}

void VirtualPerformer::StartBattle(Game::BattleLogic::Battle& b, bool debugMode)
{
    // A plain pointer, not ownership: PlayEffect asks it for the stop token later, so the battle
    // must still exist then.
    battle = &b;
    Note("StartBattle", nullptr, debugMode ? "debug" : "");
}

IBattlePerformer::Disposable VirtualPerformer::OnTick(std::function<void(float)> onTick, int, std::string_view)
{
    // Shared between the list and the caller. Letting go of the returned handle does not stop the
    // ticks; only Dispose does. The order argument is ignored, so callbacks run as they were
    // registered.
    auto callback = std::make_shared<TickCallback>(std::move(onTick));
    tickCallbacks.push_back(callback);
    return callback;
}

IBattlePerformer::Disposable VirtualPerformer::OnTick(int miliseconds, std::function<void(std::int64_t)> onTick)
{
    // The callback gets the clock's current time, not the time since its last call.
    return group.SchedulePeriodic(Ms(miliseconds), [this, onTick = std::move(onTick)] { onTick(group.CurrentTime()); });
}

Engine::Task<bool> VirtualPerformer::DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                                std::string_view)
{
    // With WaitsEnded set, the delay is over at once with false, the same answer the waits here
    // treat as cancelled. Other waits, such as moves and animations, do not look at this flag.
    if (WaitsEnded) return Engine::Task<bool>::FromResult(false);
    return Wait(miliseconds, std::move(cancellationToken));
}

std::shared_ptr<Game::ITimer>
VirtualPerformer::StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken, std::string_view)
{
    return group.StartTimer(Ms(miliseconds), std::move(cancellationToken));
}

IBattlePerformer::Disposable VirtualPerformer::Delay(std::int64_t miliseconds, std::function<void()> onDelay,
                                                     std::string_view debugInfo)
{
    // Delays without a debug text are scheduled all the same but leave no line in the journal.
    if (!debugInfo.empty()) Note("Delay", nullptr, fmt::format("{} {}", debugInfo, miliseconds));
    return group.Schedule(Ms(miliseconds), std::move(onDelay));
}

std::shared_ptr<Game::ITimeDisposable> VirtualPerformer::DelayWithTime(std::int64_t miliseconds,
                                                                       std::function<void()> onDelay, std::string_view)
{
    return group.ScheduleWithTimeDisposable(Ms(miliseconds), std::move(onDelay));
}

Engine::Task<> VirtualPerformer::ActivateFighterAsync(std::shared_ptr<CFighter> fighter,
                                                      Engine::CancellationToken cancellationToken, bool showStatus,
                                                      std::string animation, std::string additionalAnimation)
{
    Note("Activate", fighter.get(), fmt::format("{} {} {}", showStatus, animation, additionalAnimation));
    // Without an animation the activation ends at once. The result of the wait is dropped, so a
    // cancelled activation also ends normally.
    if (!animation.empty()) co_await group.ScheduleAsync(Ms(AnimationMs(animation)), std::move(cancellationToken));
}

void VirtualPerformer::DeactivateFighter(CFighter& fighter, bool destroy)
{
    Note("Deactivate", &fighter, destroy ? "destroy" : "");
}

void VirtualPerformer::ShowBattleStatus(CFighter& fighter, bool show)
{
    Note("ShowBattleStatus", &fighter, show ? "show" : "hide");
}

void VirtualPerformer::LookTo(CFighter& fighter1, CFighter& fighter2)
{
    Note("LookTo", &fighter1, std::to_string(fighter2.Id()));
}

void VirtualPerformer::LookTo(CFighter& fighter, Game::Position hex)
{
    Note("LookToHex", &fighter, hex.ToString());
}

void VirtualPerformer::UpdateFighterSpeed(CFighter& fighter)
{
    Note("UpdateSpeed", &fighter);
}

Engine::Task<> VirtualPerformer::ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind)
{
    Note("ReplaceView", fighter.get(), kind);
    // Makes the function a coroutine that finishes without any wait.
    co_return;
}

bool VirtualPerformer::IsPaused(CFighter& fighter)
{
    // Pauses are kept by fighter id. Pausing twice needs a single resume, because erasing by key
    // removes whatever is stored under it.
    return paused.count(fighter.Id()) > 0;
}

void VirtualPerformer::SwitchIsPaused(CFighter& fighter, bool isPausedTickable)
{
    Note("SwitchIsPaused", &fighter, isPausedTickable ? "pause" : "resume");
    if (isPausedTickable)
        paused.insert(fighter.Id());
    else
        paused.erase(fighter.Id());
}

void VirtualPerformer::PlaceFighter(CFighter& fighter, Game::Position hex)
{
    Note("Place", &fighter, hex.ToString());
}

Engine::Task<bool> VirtualPerformer::MoveAsync(std::shared_ptr<CFighter> fighter, Game::Position position,
                                               Engine::CancellationToken cancellationToken, bool animated, bool,
                                               std::function<void(Game::Position)> onMove, std::optional<int> speed)
{
    Note("Move", fighter.get(), fmt::format("{} {}", position.ToString(), animated ? "walk" : "slide"));
    // The speed divides the time for a hex, with at least 1 ms left: a MoveHex of 600 at speed 2
    // takes 300, and at speed 1000 takes 1 instead of 0. A missing, zero or negative speed uses
    // the full time.
    const int ms = speed && *speed > 0 ? std::max(1, timings.MoveHex / *speed) : timings.MoveHex;
    const bool moved = co_await group.ScheduleAsync(Ms(ms), std::move(cancellationToken));
    if (!moved) co_return false;
    // Reported after the wait and before the task completes, so whoever awaits the move finds the
    // new hex in place. A cancelled move never reports it.
    onMove(position);
    co_return true;
}

void VirtualPerformer::PlayIdle(CFighter& fighter)
{
    Note("Idle", &fighter);
}

bool VirtualPerformer::HasAnimation(CFighter&, const std::string& animation)
{
    // Any animation exists unless a test lists it in MissingAnimations; the timings table plays no
    // part.
    return MissingAnimations.count(animation) == 0;
}

std::optional<double> VirtualPerformer::AnimationDuration(CFighter&, const std::string& animation)
{
    if (MissingAnimations.count(animation)) return std::nullopt;
    // Seconds here, milliseconds in the timings: 750 becomes 0.75.
    return AnimationMs(animation) / 1000.0;
}

void VirtualPerformer::PlayAnimation(CFighter& fighter, const std::string& animation)
{
    Note("Animation", &fighter, animation);
}

Engine::Task<bool> VirtualPerformer::PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                                        Engine::CancellationToken cancellationToken, bool)
{
    Note("Animation", &fighter, animation);
    // The length comes from the timings even for a name listed in MissingAnimations, which this
    // call does not consult.
    return Wait(AnimationMs(animation), std::move(cancellationToken));
}

Engine::Task<bool> VirtualPerformer::FlyTracks(std::shared_ptr<IProjectiles> shot, Engine::CancellationToken token)
{
    // Tracks fly one after another: the next starts once the hits of this one, and any follow-ups
    // flown, are done.
    for (int i = 0; i < shot->Count(); ++i) {
        const ProjectileTrack track = (*shot)[i];
        int flight = 0;
        for (const auto& projectile : track) {
            projectile->Start({});
            const auto* fighterProjectile = dynamic_cast<const FighterProjectile*>(projectile.get());
            // A FighterProjectile says itself whether it is melee. Of the other kinds,
            // SelfProjectile counts as melee and the rest as ranged.
            const bool melee = fighterProjectile ? fighterProjectile->IsMelee
                                                 : dynamic_cast<const SelfProjectile*>(projectile.get()) != nullptr;
            // The whole track lands together, after its slowest projectile: with 100 for melee and
            // 400 for range, a mixed track takes 400.
            flight = std::max(flight, melee ? timings.MeleeFlight : timings.RangeFlight);
        }
        // An empty track, or flight times of zero, goes on without a wait, so its hits fall in the
        // same moment.
        if (flight > 0) {
            const bool landed = co_await group.ScheduleAsync(Ms(flight), token);
            // Cancelled in flight, this track does not hit and later tracks do not start.
            if (!landed) co_return false;
        }
        for (const auto& projectile : track) {
            Note("Hit", nullptr, std::to_string(projectile->Id()));
            // A hit that throws is reported and the other projectiles still land. With
            // ThrowOnError set, ProcessError throws out of the handler instead, which ends the
            // flight and fails its task.
            try {
                projectile->OnHit();
            } catch (...) {
                ProcessError(fmt::format("projectile {}", projectile->Id()), std::current_exception());
            }
        }
        for (const auto& projectile : track) {
            // Asked for after all hits of the track, and also when FlyFollowUps is off; the flag
            // only keeps the answer from being flown.
            auto next = projectile->NextProjectiles();
            if (FlyFollowUps && next && next->Count() > 0) {
                const bool flown = co_await FlyTracks(next, token);
                if (!flown) co_return false;
            }
        }
    }
    co_return true;
}

Engine::Task<bool> VirtualPerformer::Shoot(std::shared_ptr<CFighter> fighter, std::string animation,
                                           std::shared_ptr<IProjectiles> projectiles, Engine::CancellationToken token)
{
    (void)fighter; // held while the shot flies
    const int total = AnimationMs(animation);
    // The shot leaves at HitDelay, but no later than the animation's end. With an animation of
    // 1000 and a delay of 300, it waits 300, flies, then waits the other 700, so the flight time
    // comes on top. An animation of 200 releases at 200 and has no rest.
    const int hitDelay = std::min(timings.HitDelay, total);
    const bool released = co_await group.ScheduleAsync(Ms(hitDelay), token);
    if (!released) co_return false;
    const bool flown = co_await FlyTracks(projectiles, token);
    if (!flown) co_return false;
    if (total > hitDelay) co_return co_await group.ScheduleAsync(Ms(total - hitDelay), token);
    co_return true;
}

Engine::Task<bool> VirtualPerformer::ShootAsync(CFighter& fighter, const std::string& animation,
                                                std::shared_ptr<IProjectiles> projectiles,
                                                Engine::CancellationToken cancellationToken)
{
    Note("Shoot", &fighter, animation);
    // Turns the reference into ownership, so the fighter lives until the shot is over; it must
    // already be held by a shared_ptr.
    return Shoot(fighter.shared_from_this(), animation, std::move(projectiles), std::move(cancellationToken));
}

Engine::Task<bool> VirtualPerformer::ShootUltimateAsync(std::shared_ptr<CFighter> fighter, const std::string& animation,
                                                        std::shared_ptr<Projectiles> projectiles,
                                                        Engine::CancellationToken cancellationToken)
{
    Note("ShootUltimate", fighter.get(), animation);
    return Shoot(std::move(fighter), animation, std::move(projectiles), std::move(cancellationToken));
}

void VirtualPerformer::AddState(CFighter& owner, State& state)
{
    Note("AddState", &owner, std::string(StateKindName(state.Kind)));
}

void VirtualPerformer::RemoveState(CFighter& owner, State& state)
{
    Note("RemoveState", &owner, std::string(StateKindName(state.Kind)));
}

void VirtualPerformer::PlayAdditionalAnimation(CFighter& fighter, const std::string& animation)
{
    Note("Additional", &fighter, animation);
}

void VirtualPerformer::StopAdditionalAnimation(CFighter& fighter, const std::string& animation)
{
    Note("StopAdditional", &fighter, animation);
}

// Returns at once: the flight is started and its task let go, so the caller never waits for an
// effect. Before StartBattle has stored a battle, the flight gets a default token instead of the
// battle's.
void VirtualPerformer::PlayEffect(CFighter& fighter, const std::string& animation,
                                  std::shared_ptr<IProjectiles> projectiles)
{
    Note("Effect", &fighter, animation);
    // An effect's projectiles fly on their own, until the battle stops.
    if (projectiles && projectiles->Count() > 0)
        FlyTracks(std::move(projectiles), battle ? battle->StopToken() : Engine::CancellationToken()).Forget();
}

Engine::Task<bool> VirtualPerformer::FlyShot(std::shared_ptr<IProjectiles> shot,
                                             Engine::CancellationToken cancellationToken)
{
    Note("Fly", nullptr, std::to_string(shot ? shot->Count() : 0));
    // No shot counts as flown, so the caller goes on as after a landed one; the journal shows it
    // as 0.
    if (!shot) co_return true;
    co_return co_await FlyTracks(std::move(shot), std::move(cancellationToken));
}

void VirtualPerformer::StartDie(CFighter& fighter)
{
    Note("StartDie", &fighter);
}

Engine::Task<> VirtualPerformer::DeathAsync(std::shared_ptr<CFighter> fighter,
                                            std::optional<CustomDeathArgs> customDeathArgs)
{
    Note("Death", fighter.get(), customDeathArgs ? customDeathArgs->AnimationName : std::string());
    // Takes no token, so a death runs its full time once begun. Custom arguments change the
    // journal line, not the length.
    co_await group.ScheduleAsync(Ms(timings.Death));
}

void VirtualPerformer::ShowMessage(CFighter& fighter, const Message::Data& data)
{
    Note("Message", &fighter, fmt::format("{} {}", static_cast<int>(data.Skin), data.MessageText()));
}

void VirtualPerformer::ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float>)
{
    Note("Speech", &fighter, message);
}

void VirtualPerformer::ProcessError(const std::string& message, std::exception_ptr exception)
{
    // Stored before the possible throw, so a test finds the error either way. Errors and
    // ErrorExceptions fill in step, and do so even when Recording is off and Note writes nothing.
    Errors.push_back(message + ": " + ErrorText(exception));
    ErrorExceptions.push_back(exception);
    Note("Error", nullptr, Errors.back());
    if (ThrowOnError) throw Exceptions::FighterException(message, exception);
}

void VirtualPerformer::EndBattle(BattleResult battleResult)
{
    // Counting the calls lets a test notice a battle that ends twice; EndedWith keeps the last
    // result.
    ++EndBattleCalls;
    EndedWith = battleResult;
    Note("EndBattle", nullptr, std::string(BattleResultName(battleResult)));
}

} // namespace TestSupport
