#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"
#include "Game/Battle/FastBattleSimulation/Animations/AnimationEvents.h"
#include "Game/Battle/FastBattleSimulation/Animations/IAnimationPlayer.h"
#include "Game/Battle/FastBattleSimulation/Animations/ProjectilesArg.h"

namespace Game::FastSimulation {
class DataContainer;
}

namespace Game::FastSimulation::Animations {

// An animation that is one duration.
class SimpleAnimation final : public AnimationAsyncEvent, public IAnimationPlayer {
public:
    SimpleAnimation(const std::string& ownerKind, AnimationsInfo::SimpleAnimation data);
    // A pending play ends as a stopped one: its waiters resume with false.
    ~SimpleAnimation() override;
    // Held by an owner that outlives its plays: they take no hold on it.
    void SetHeldByOwner() { EventCore::SetHeldByOwner(); }

    const std::string& Name() const override { return name; }
    double Duration() const override { return data.Duration; }
    Engine::Task<bool> Play(Simulator& simulator, float speed, const Engine::CancellationToken& token) override
    {
        return PlayHere(simulator, speed, token);
    }
    // The same without the virtual call, inline: an animation set knows its simple players and plays one at every
    // rest and pause.
    [[gnu::always_inline]] Engine::Task<bool> PlayHere(Simulator& simulator, float speed,
                                                       const Engine::CancellationToken& token)
    {
        if (speed == 1.0f && exactAtSpeedOne)
            ScheduleAtSpeedOne(simulator, durationMs);
        else
            Schedule(simulator, durationMs, speed);
        playing = true;
        return AsyncEvent::Wait(token);
    }
    // Not implemented: a simple animation shoots nothing.
    Engine::Task<bool> PlayWithArgs(Simulator& simulator, const AnimationArgs& args, float speed,
                                    const Engine::CancellationToken& token) override;
    Engine::Task<bool> Wait(const Engine::CancellationToken& token) override { return AsyncEvent::Wait(token); }
    void Stop() override;
    void UpdateSpeed(float speed) override;
    void Pause() override;
    void Resume() override;
    AnimationStopEvent& OnStop() override { return onStop; }
    // Its end handled without the virtual hook between, as a timeline's is.
    void Execute(Simulator&) override
    {
        ExecuteWith([this](bool completed) { OnCompleting(completed); });
    }

protected:
    void OnCompleting(bool completed) override;

private:
    AnimationsInfo::SimpleAnimation data;
    // The length of a play at speed 1, worked out once: the record never changes.
    std::int64_t durationMs;
    // A play at speed 1 schedules the length as it is.
    bool exactAtSpeedOne;
    std::string name;
    AnimationStopEvent onStop;
    bool playing = false;
};

class ComplexAnimation;
class ShootClip;

// The shots of an animation, from the thread's pool: a projectile's death animation is made for one play.
using ShootClips =
    std::vector<std::shared_ptr<ShootClip>, Engine::Detail::FramePoolAllocator<std::shared_ptr<ShootClip>>>;

// One shot of a shooting clip: when it falls due, the projectiles of its track start, and each flies to its
// target (or hits at once) by the rules of its muzzle.
class ShootClip final : public AnimationEvent, public IClip {
public:
    ShootClip(ComplexAnimation& parent, std::shared_ptr<const AnimationsInfo::ShootClip> data, std::int64_t shotTime);

    // The shots of a timing clip: shot 0 at ConvertTime(Start), plus 1 ms when that is more than 0; shot k at
    // ConvertTime(Duration / (N - 1) * k + Start).
    // They are appended to `clips`.
    static void CreateClips(ComplexAnimation& parent, std::shared_ptr<const AnimationsInfo::ShootClip> record,
                            ShootClips& clips);
    // Fires track `index` of the argument as a shot of this muzzle. `record`, when given, keeps the muzzle's
    // projectile record from one shot to the next: the container's records never change once read, and a clip
    // fires its muzzle every time its animation plays.
    static void Shoot(Simulator& simulator, DataContainer& container, const std::shared_ptr<ProjectilesArg>& arg,
                      int index, const AnimationsInfo::Muzzle& muzzle, const std::string& animationName,
                      std::shared_ptr<const AnimationsInfo::Projectile>* record = nullptr);

    bool Disposed() const override { return EventCore::Disposed(); }
    // Inline into the play of every attack, as the binding below.
    void ScheduleWithSpeed(Simulator& simulator, float speed) override
    {
        AnimationEvent::Schedule(simulator, shotTime, speed);
    }
    // For a shot time its animation found ExactAtSpeedOne, played at speed 1.
    [[gnu::always_inline]] void ScheduleAtSpeedOne(Simulator& simulator)
    {
        AnimationEvent::ScheduleAtSpeedOne(simulator, shotTime);
    }
    void UpdateSpeed(float speed) override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;
    void SetProjectiles(const std::shared_ptr<ProjectilesArg>& arg, int index)
    {
        projectilesArg = arg;
        projectilesIndex = index;
    }
    void Execute(Simulator& simulator) override;
    std::int64_t ShotTime() const { return shotTime; }

protected:
    void OnDropped() override { projectilesArg.reset(); }

private:
    ComplexAnimation* parent;
    std::shared_ptr<const AnimationsInfo::ShootClip> data;
    std::shared_ptr<ProjectilesArg> projectilesArg;
    // The muzzle's projectile record, looked up at the first shot.
    std::shared_ptr<const AnimationsInfo::Projectile> projectileRecord;
    int projectilesIndex = 0;
    std::int64_t shotTime;
};

// An animation of a timeline: its duration plus the shots of its shoot tracks.
class ComplexAnimation : public IAnimationPlayer, public std::enable_shared_from_this<ComplexAnimation> {
public:
    // "Shoot track but not shoot clip. {name}:{track type}:{clip}" when a shoot track holds another clip.
    // `keptName`, when given, is the name ready made, kept elsewhere for as long as this animation lives.
    ComplexAnimation(const std::string& ownerKind, std::shared_ptr<const AnimationsInfo::ComplexAnimation> data,
                     DataContainer& container, const std::string* keptName = nullptr);
    ComplexAnimation(const ComplexAnimation&) = delete;
    ComplexAnimation& operator=(const ComplexAnimation&) = delete;
    ~ComplexAnimation() override;

    const std::string& Name() const override { return *name; }
    double Duration() const override { return data->Duration; }
    const AnimationsInfo::ComplexAnimation& Data() const { return *data; }
    DataContainer& Container() const { return *container; }
    std::size_t ClipsCount() const { return clipEvents.size(); }
    const ShootClips& Clips() const { return clipEvents; }
    // Held by an owner that outlives its plays: its shots and its end take no hold on themselves.
    void SetHeldByOwner();

    Engine::Task<bool> Play(Simulator& simulator, float speed, const Engine::CancellationToken& token) override;
    Engine::Task<bool> PlayWithArgs(Simulator& simulator, const AnimationArgs& args, float speed,
                                    const Engine::CancellationToken& token) final
    {
        return PlayWith(simulator, args, speed, token);
    }
    // The same without the virtual call, inline: an animation set knows its timeline players and plays one at every
    // attack.
    Engine::Task<bool> PlayWith(Simulator& simulator, const AnimationArgs& args, float speed,
                                const Engine::CancellationToken& token);
    // Binds shot i to track i of the argument and schedules the shots only; then the number of shots must
    // equal the number of tracks ("Incorrect number of projectiles {shots} <> {tracks} in {name}").
    void PlayClips(Simulator& simulator, const AnimationArgs& args, float speed);
    Engine::Task<bool> Wait(const Engine::CancellationToken& token) override;
    void Stop() override;
    void UpdateSpeed(float speed) override;
    void Pause() override;
    void Resume() override;
    AnimationStopEvent& OnStop() override { return onStop; }

private:
    class DurationEvent;
    // `exact`: the play is at speed 1 and the animation's times are exactly at speed 1.
    void ScheduleClips(Simulator& simulator, const AnimationArgs& args, float speed, bool exact);
    // Out of line and cold: a play checks for it every time.
    [[gnu::noinline, gnu::cold]] void FailTracksCount(int tracks) const;
    void OnDurationEnd(bool completed);
    // Out of line: nearly no play has handlers.
    [[gnu::noinline]] void RaiseStopHeld(bool completed);
    void DisposeClips();

    std::shared_ptr<const AnimationsInfo::ComplexAnimation> data;
    // The length of a play at speed 1, worked out once: the record never changes.
    std::int64_t durationMs;
    // The duration and every shot time are ExactAtSpeedOne, so that a play at speed 1 schedules them as they are.
    bool timesExact = false;
    DataContainer* container;
    std::string ownName;
    const std::string* name;
    ShootClips clipEvents;
    std::shared_ptr<DurationEvent> durationEvent;
    AnimationStopEvent onStop;
    bool playing = false;
};

class ComplexAnimation::DurationEvent final : public AnimationAsyncEvent {
public:
    explicit DurationEvent(ComplexAnimation& parent) : parent(&parent) {}
    // Every play of a timeline ends here: its end is handled without the virtual hook between.
    void Execute(Simulator&) override
    {
        ExecuteWith([this](bool completed) { OnCompleting(completed); });
    }
    ComplexAnimation* parent;

protected:
    void OnCompleting(bool completed) override
    {
        if (parent) parent->OnDurationEnd(completed);
    }
};

// Inline into the end's completion: every play of a timeline ends here.
inline void ComplexAnimation::OnDurationEnd(bool completed)
{
    if (!completed) DisposeClips();
    if (!playing) return;
    playing = false;
    // The listener alone needs no hold: it is the animation set, whose table keeps every animation it plays.
    if (onStop.HasHandlers()) {
        RaiseStopHeld(completed);
        return;
    }
    onStop.Raise(*this, completed);
}

// Inline into the play of every attack.
[[gnu::always_inline]] inline void ComplexAnimation::ScheduleClips(Simulator& simulator, const AnimationArgs& args,
                                                                   float speed, bool exact)
{
    // The clips and the argument read once: a shot's schedule cannot change either, which the compiler does not know
    // of the calls between.
    const std::shared_ptr<ProjectilesArg>& arg = args.Projectiles;
    const std::shared_ptr<ShootClip>* const clips = clipEvents.data();
    const std::size_t count = clipEvents.size();
    for (std::size_t i = 0; i < count; ++i) {
        clips[i]->SetProjectiles(arg, static_cast<int>(i));
        if (exact)
            clips[i]->ScheduleAtSpeedOne(simulator);
        else
            clips[i]->ScheduleWithSpeed(simulator, speed);
    }
    const int tracks = arg ? arg->TracksCount() : 0;
    if (static_cast<int>(count) != tracks) FailTracksCount(tracks);
}

[[gnu::always_inline]] inline Engine::Task<bool> ComplexAnimation::PlayWith(Simulator& simulator,
                                                                            const AnimationArgs& args, float speed,
                                                                            const Engine::CancellationToken& token)
{
    // Nearly every play is at speed 1, which is told here once for the shots and the end.
    const bool exact = speed == 1.0f && timesExact;
    ScheduleClips(simulator, args, speed, exact);
    if (exact)
        durationEvent->ScheduleAtSpeedOne(simulator, durationMs);
    else
        durationEvent->Schedule(simulator, durationMs, speed);
    playing = true;
    return durationEvent->Wait(token);
}

// A projectile with follow-ups on its way: it hits when it arrives and plays its death animation there, whose shots
// fire the follow-ups from the point of impact (see LandingFlight for the others). Flights go at speed 1, whatever
// the shooter does.
class MoveProjectilesEvent final : public AnimationEvent, public IProjectileFlight {
public:
    // The flight of one of the argument's projectiles: the argument keeps its list, and the list the projectile.
    MoveProjectilesEvent(DataContainer& container, const std::shared_ptr<ProjectilesArg>& arg,
                         BattleLogic::IProjectile& projectile)
        : container(&container), arg(arg), projectile(&projectile)
    {
    }

    // A flight whose follow-ups fly on from the target point by the projectile's death animation.
    static void Start(Simulator& simulator, DataContainer& container, const std::shared_ptr<ProjectilesArg>& arg,
                      BattleLogic::IProjectile& projectile, Engine::Vector3 targetPosition,
                      std::shared_ptr<const AnimationsInfo::ComplexAnimation> deathAnimationData, float seconds);
    // A flight of an invisible projectile: its follow-ups fly on from the target point as shots of the same
    // muzzle, for it has no death animation to fire them.
    static void StartInvisible(Simulator& simulator, DataContainer& container,
                               const std::shared_ptr<ProjectilesArg>& arg, BattleLogic::IProjectile& projectile,
                               Engine::Vector3 targetPosition, AnimationsInfo::Muzzle muzzle, std::string animationName,
                               double seconds);

    void Execute(Simulator& simulator) override;
    void Dispose() override { Cancel(); }

private:
    DataContainer* container;
    std::shared_ptr<ProjectilesArg> arg;
    BattleLogic::IProjectile* projectile;
    std::optional<Engine::Vector3> targetPosition;
    std::shared_ptr<const AnimationsInfo::ComplexAnimation> deathAnimationData;
    std::optional<AnimationsInfo::Muzzle> invisibleMuzzle;
    std::string animationName;
};

// A projectile on its way with nothing to fly on from its target, most flights: it hits when it arrives. It holds
// only what its landing reads, so that a shot's flight is made and dropped without the follow-ups' parts.
// The simulator keeps them from one flight to the next.
class LandingFlight final : public AnimationEvent, public IProjectileFlight {
public:
    LandingFlight() { SetHeldByOwner(); }

    // The flight of one of the argument's projectiles (the argument keeps its list, and the list the projectile),
    // registered with the simulator's flights.
    static void Start(Simulator& simulator, const std::shared_ptr<ProjectilesArg>& arg,
                      BattleLogic::IProjectile& projectile, double seconds);

    void Execute(Simulator& simulator) override;
    // Its release comes with the simulator's list of flights, which disposes every flight before it drops any.
    void Dispose() override { Cancel(); }

protected:
    void ReleaseKept() override;
    void OnDropped() override;

private:
    std::shared_ptr<ProjectilesArg> arg;
    BattleLogic::IProjectile* projectile = nullptr;
    Simulator* home = nullptr;
};

// The death animation of a projectile with follow-ups, in the simulator's flights until it ends.
class DeathAnimationPlayer final : public ComplexAnimation, public IProjectileFlight {
public:
    DeathAnimationPlayer(std::shared_ptr<const AnimationsInfo::ComplexAnimation> data, DataContainer& container);

    void Start(Simulator& simulator, const AnimationArgs& args);
    // Cancelled with the battle's flights: its remaining shots never fire.
    void Dispose() override;

private:
    void RemoveFromContainer();

    Simulator* simulator = nullptr;
    std::size_t stopHandler = 0;
};

// Fires every track of the follow-ups of an invisible projectile (null: none) from its point of impact.
void FireInvisibleFollowUps(Simulator& simulator, DataContainer& container, const std::shared_ptr<ProjectilesArg>& next,
                            const AnimationsInfo::Muzzle& muzzle, const std::string& animationName);

} // namespace Game::FastSimulation::Animations
