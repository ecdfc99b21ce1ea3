/*
 * Turns animation records into timed events on the simulator and carries each shot through to the
 * hit of its projectiles. A complex animation flattens its shoot tracks into clips when built and
 * schedules them beside a duration event that marks its end. A clip that falls due gives up its
 * projectile argument and either lands the projectiles on the spot or starts flights. The hit
 * comes before the follow-ups are bound, and these leave from the impact point, by a death
 * animation or, when invisible, by the same muzzle. Shots and end follow the animation's speed,
 * while flights run at speed 1 and are listed by the simulator.
 */
#include "Game/Battle/FastBattleSimulation/Animations/Animations.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation::Animations {

namespace {

// The slowest a view plays: a speed of 0 (or less) would never end.
constexpr float MinSpeed = 0.01f;

std::string ClipText(const AnimationsInfo::Clip& clip)
{
    return fmt::format("[Clip Start={0} End={1} Duration={2}]", clip.Start, clip.End, clip.Duration);
}

// An invisible projectile at its muzzle's top speed lands as it is fired. Where it lands matters to its follow-ups
// alone, and a projectile's follow-up list is made with it (its hit only fills it): one without such a list lands
// without its target being looked up, and the battle's track keeps it while it lands.
[[gnu::always_inline]] inline bool LandsPlainly(BattleLogic::IProjectile& projectile)
{
    // False means the projectile has not landed here: the caller must then pass it to
    // LandWithFollowUps, or it would never hit.
    return projectile.LandAtOnce();
}

// One with follow-ups, which fly on from where it lands.
void LandWithFollowUps(Simulator& simulator, DataContainer& container, const ProjectilesArg& arg,
                       BattleLogic::IProjectile& projectile, const AnimationsInfo::Muzzle& muzzle,
                       const std::string& animationName)
{
    // The list is taken first but bound to the impact point only after OnHit, which fills it.
    // Binding it earlier would hand on a list without its projectiles.
    auto next = projectile.NextProjectiles();
    const Engine::Vector3 impact = arg.TargetOf(projectile);
    projectile.Start({});
    projectile.OnHit();
    FireInvisibleFollowUps(simulator, container, arg.FollowUps(std::move(next), impact), muzzle, animationName);
}

} // namespace

std::int64_t AnimationTime(double seconds)
{
    const std::int64_t ms = ConvertTime(seconds);
    // A length of zero stays zero, so an empty animation is due at the current time rather than 1
    // ms later.
    return ms > 0 ? ms + 1 : ms;
}

std::int64_t DueAtSpeed(std::int64_t ms, float speed)
{
    // The test is written so that NaN also falls to the minimum. At speed 0, 100 ms of animation
    // fall due after 10000 ms.
    const float s = speed > 0.0f ? speed : MinSpeed;
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(ms) / s));
}

// ---- SimpleAnimation ----

SimpleAnimation::SimpleAnimation(const std::string& ownerKind, AnimationsInfo::SimpleAnimation record)
    : data(std::move(record)), durationMs(AnimationTime(static_cast<double>(data.Duration))),
      exactAtSpeedOne(ExactAtSpeedOne(durationMs)), name(ownerKind + ":" + data.Name)
{
}

SimpleAnimation::~SimpleAnimation()
{
    // An end that has already completed, or was never scheduled, is left as it is.
    if (GetStatus() == Status::Pending && IsScheduled()) AsyncEvent::Stop();
}

Engine::Task<bool> SimpleAnimation::PlayWithArgs(Simulator&, const AnimationArgs&, float,
                                                 const Engine::CancellationToken&)
{
    // This is a plain function and not a coroutine, so the exception leaves the call itself and
    // does not wait for the task to be awaited.
    throw NotImplementedException("PlayWithArgs of the simple animation " + name);
}

void SimpleAnimation::Stop()
{
    if (GetStatus() == Status::Pending && IsScheduled()) AsyncEvent::Stop();
}

void SimpleAnimation::UpdateSpeed(float speed)
{
    // The event's own UpdateSpeed asserts that it is scheduled; the test makes a speed change on
    // an idle animation do nothing.
    if (IsScheduled()) AnimationAsyncEvent::UpdateSpeed(speed);
}

void SimpleAnimation::Pause()
{
    if (IsScheduled() && !IsPaused()) AnimationAsyncEvent::Pause();
}

void SimpleAnimation::Resume()
{
    if (IsScheduled() && IsPaused()) AnimationAsyncEvent::Resume();
}

void SimpleAnimation::OnCompleting(bool completed)
{
    if (!playing) return;
    // Cleared before the handlers run, so that a completion arriving from inside one of them
    // returns at the test above and the stop is told once per play.
    playing = false;
    onStop.Raise(*this, completed);
}

// ---- ShootClip ----

ShootClip::ShootClip(ComplexAnimation& parent, std::shared_ptr<const AnimationsInfo::ShootClip> record,
                     std::int64_t time)
    : parent(&parent), data(std::move(record)), shotTime(time)
{
}

// Spreads the shots evenly from Start to Start + Duration, both ends included. With Start 0.5,
// Duration 1 and three shots they come at 0.5, 1.0 and 1.5 s, which is 501, 1000 and 1500 ms: only
// the first shot gets the extra millisecond of AnimationTime. New clips are appended, since one
// animation gathers those of several records.
void ShootClip::CreateClips(ComplexAnimation& parent, std::shared_ptr<const AnimationsInfo::ShootClip> record,
                            ShootClips& clips)
{
    const int shots = record->ShotsNumber;
    if (shots < 1)
        Logger::Assert(false, fmt::format("Shoot clip without shots in {0}: ShotsNumber={1}", parent.Name(), shots));
    clips.reserve(clips.size() + static_cast<std::size_t>(shots));
    const std::int64_t first = ConvertTime(record->Start);
    clips.push_back(Engine::MakePooled<ShootClip>(parent, record, first > 0 ? first + 1 : first));
    // A single shot skips the loop, so the division by shots - 1 never meets zero.
    for (int k = 1; k < shots; ++k) {
        const double at = record->Duration / static_cast<double>(shots - 1) * static_cast<double>(k) + record->Start;
        clips.push_back(Engine::MakePooled<ShootClip>(parent, record, ConvertTime(at)));
    }
}

void ShootClip::UpdateSpeed(float speed)
{
    AnimationEvent::UpdateSpeed(speed);
}

void ShootClip::Pause()
{
    if (IsScheduled() && !IsPaused()) AnimationEvent::Pause();
}

void ShootClip::Resume()
{
    if (IsScheduled() && IsPaused()) AnimationEvent::Resume();
}

void ShootClip::Dispose()
{
    // Both steps matter: the event leaves the schedule, and without its argument Execute would
    // fire nothing even if it were still reached.
    Cancel();
    projectilesArg.reset();
}

void ShootClip::Execute(Simulator& simulator)
{
    // The binding serves this shot only; dropping it lets the shot's source go when the battle does.
    const auto arg = std::move(projectilesArg);
    // Nothing is bound when the animation was played without projectiles or the clip was disposed;
    // the shot then passes silently.
    if (!arg) return;
    // A melee blow, most shots: its projectiles land as they are fired, here without the general path's set-up.
    const AnimationsInfo::Muzzle& muzzle = data->Muzzle;
    // This branch mirrors the one in Shoot for the same kind of muzzle, so a change to how such
    // projectiles land belongs in both.
    if (muzzle.IsInvisibleProjectile && muzzle.UseMaxVelocity) {
        const BattleLogic::ProjectileTrack* track = arg->Track(projectilesIndex);
        if (!track) return;
        for (const auto& battleProjectile : *track)
            if (!LandsPlainly(*battleProjectile))
                LandWithFollowUps(simulator, parent->Container(), *arg, *battleProjectile, muzzle, parent->Name());
        return;
    }
    // Handing over the clip's own record slot means the container is asked for the projectile
    // once, at the first visible shot, and not at each replay.
    Shoot(simulator, parent->Container(), arg, projectilesIndex, muzzle, parent->Name(), &projectileRecord);
}

// Fires one track in one of three ways: invisible at top speed lands at once, invisible with a
// velocity becomes a timed flight, and visible gets a trajectory plus a flight that also waits for
// the birth animation. A missing or empty track fires nothing, and is let through before the
// muzzle is checked.
void ShootClip::Shoot(Simulator& simulator, DataContainer& container, const std::shared_ptr<ProjectilesArg>& arg,
                      int index, const AnimationsInfo::Muzzle& muzzle, const std::string& animationName,
                      std::shared_ptr<const AnimationsInfo::Projectile>* record)
{
    const BattleLogic::ProjectileTrack* track = arg->Track(index);
    if (!track || track->empty()) return;
    // Written as a negation so that NaN is refused together with zero and negative numbers. The
    // flight times below divide by this velocity.
    if (!muzzle.UseMaxVelocity && !(muzzle.Velocity > 0.0f))
        Logger::Assert(false, fmt::format("Muzzle of {0} without a velocity: {1}", animationName, muzzle.Velocity));
    if (muzzle.IsInvisibleProjectile) {
        if (muzzle.UseMaxVelocity) {
            for (const auto& battleProjectile : *track)
                if (!LandsPlainly(*battleProjectile))
                    LandWithFollowUps(simulator, container, *arg, *battleProjectile, muzzle, animationName);
            return;
        }
        // Flight time is distance over velocity, measured from the muzzle's place on the shooter:
        // 10 units at velocity 4 take 2.5 s. The target's position is read now and kept by the
        // flight, so follow-ups leave from there even if the target moves meanwhile.
        for (const auto& battleProjectile : *track) {
            const Engine::Vector3 target = arg->TargetOf(*battleProjectile);
            const float distance = Engine::Vector3::Distance(arg->From().ApplyTransform(muzzle.Position), target);
            const float seconds = distance / muzzle.Velocity;
            battleProjectile->Start({});
            MoveProjectilesEvent::StartInvisible(simulator, container, arg, *battleProjectile, target, muzzle,
                                                 animationName, static_cast<double>(seconds));
        }
        return;
    }
    static const std::string none;
    const std::string& templateName = muzzle.ProjectileTemplateName ? *muzzle.ProjectileTemplateName : none;
    std::shared_ptr<const AnimationsInfo::Projectile> looked;
    // A caller without a slot, such as FireInvisibleFollowUps, gets a local one that lasts for
    // this call.
    if (!record) record = &looked;
    if (!*record) *record = container.GetProjectile(templateName);
    // The record belongs to the container; the clip that keeps the handle may go while its shots start.
    const AnimationsInfo::Projectile& projectileData = **record;
    // A record without a birth animation adds no delay.
    const float birth =
        projectileData.BirthAnimation ? static_cast<float>(projectileData.BirthAnimation->Duration) : 0.0f;
    // A flight holds the argument, and through it the shot's list and so the projectile: an argument is bound
    // to other tracks only when nothing else holds it.
    for (const auto& battleProjectile : *track) {
        BattleLogic::IProjectile& projectile = *battleProjectile;
        float flight = birth;
        Engine::Vector3 target;
        // At top speed the projectile is told a trajectory of zero seconds, and its hit waits for
        // the birth animation alone.
        if (muzzle.UseMaxVelocity) {
            target = arg->TargetOf(projectile);
            projectile.Start({std::nullopt, BattleLogic::ShootTrajectoryInfo{Engine::Vector3(), target, 0.0f}});
        } else {
            const Engine::Vector3 start = arg->From().ApplyTransform(muzzle.Position);
            target = arg->TargetOf(projectile);
            const float seconds = Engine::Vector3::Distance(start, target) / muzzle.Velocity;
            // The trajectory gets the travel time only, while the hit waits for birth as well.
            // With a birth of 0.5 s, 6 units to go and velocity 3, the projectile is told 2 s and
            // hits after 2.5 s.
            projectile.Start({std::nullopt, BattleLogic::ShootTrajectoryInfo{start, target, seconds}});
            flight = birth + seconds;
        }
        // Follow-ups need a flight that remembers the impact point and the death animation that
        // fires them. All others take the lighter landing flight, which the simulator reuses.
        if (projectile.HasNextProjectiles()) {
            if (!projectileData.DeathAnimation)
                Logger::Assert(false, "Projectile from " + animationName + " <" + templateName +
                                          "> has nextProjectils and no death animation");
            MoveProjectilesEvent::Start(simulator, container, arg, projectile, target, projectileData.DeathAnimation,
                                        flight);
        } else {
            LandingFlight::Start(simulator, arg, projectile, static_cast<double>(flight));
        }
    }
}

// ---- ComplexAnimation ----

ComplexAnimation::ComplexAnimation(const std::string& ownerKind,
                                   std::shared_ptr<const AnimationsInfo::ComplexAnimation> record,
                                   DataContainer& dataContainer, const std::string* keptName)
    : data(std::move(record)), durationMs(AnimationTime(data->Duration)), container(&dataContainer),
      ownName(keptName ? std::string() : ownerKind + ":" + data->Name), name(keptName ? keptName : &ownName),
      durationEvent(Engine::MakePooled<DurationEvent>(*this))
{
    // The clips end up in one flat list ordered by track, then clip, then shot. Tracks that do not
    // shoot add nothing to it.
    for (const auto& track : data->Tracks) {
        if (!track.IsShootTrack()) continue;
        for (const auto& clip : track.Clips) {
            auto shoot = std::dynamic_pointer_cast<const AnimationsInfo::ShootClip>(clip);
            if (!shoot)
                Logger::Assert(false, fmt::format("Shoot track but not shoot clip. {0}:{1}:{2}", data->Name, track.Type,
                                                  ClipText(*clip)));
            ShootClip::CreateClips(*this, shoot, clipEvents);
        }
    }
    // Worked out once, because the shot times and the duration are fixed from here on. One time
    // beyond 2^24 ms is enough to make it false.
    timesExact = ExactAtSpeedOne(durationMs) && std::all_of(clipEvents.begin(), clipEvents.end(), [](const auto& clip) {
                     return ExactAtSpeedOne(clip->ShotTime());
                 });
}

ComplexAnimation::~ComplexAnimation()
{
    // The link back is cut first: the duration event is shared and may outlive this object, and
    // stopping it below must not reach an animation that is being destroyed.
    durationEvent->parent = nullptr;
    for (const auto& clip : clipEvents) clip->Dispose();
    if (durationEvent->GetStatus() == AsyncEvent::Status::Pending && durationEvent->IsScheduled())
        durationEvent->Stop();
}

void ComplexAnimation::SetHeldByOwner()
{
    durationEvent->SetHeldByOwner();
    for (const auto& clip : clipEvents) clip->SetHeldByOwner();
}

void ComplexAnimation::FailTracksCount(int tracks) const
{
    // Each shot takes a track of its own, so the count compared is that of shots and not of clip
    // records: one record with three shots and another with one need four tracks.
    Logger::Assert(
        false, fmt::format("Incorrect number of projectiles {0} <> {1} in {2}", clipEvents.size(), tracks, data->Name));
}

// Schedules shots and end at the same speed but binds no projectiles. The task returned is the
// wait on the duration event, so the play finishes with the duration and not with the last shot.
Engine::Task<bool> ComplexAnimation::Play(Simulator& simulator, float speed, const Engine::CancellationToken& token)
{
    for (const auto& clip : clipEvents) clip->ScheduleWithSpeed(simulator, speed);
    durationEvent->Schedule(simulator, durationMs, speed);
    playing = true;
    return durationEvent->Wait(token);
}

void ComplexAnimation::PlayClips(Simulator& simulator, const AnimationArgs& args, float speed)
{
    ScheduleClips(simulator, args, speed, false);
}

Engine::Task<bool> ComplexAnimation::Wait(const Engine::CancellationToken& token)
{
    return durationEvent->Wait(token);
}

// Drops the remaining shots only. The duration event is untouched, so the animation still ends at
// its time.
void ComplexAnimation::DisposeClips()
{
    for (const auto& clip : clipEvents)
        if (!clip->Disposed()) clip->Dispose();
}

void ComplexAnimation::Stop()
{
    // Shots go before the end is stopped, so that code woken by the stop finds none left to fire.
    DisposeClips();
    if (durationEvent->GetStatus() == AsyncEvent::Status::Pending && durationEvent->IsScheduled())
        durationEvent->Stop();
}

void ComplexAnimation::RaiseStopHeld(bool completed)
{
    // Held for the handlers: one may give this animation back and drop the last reference to it.
    auto self = weak_from_this().lock();
    // The lock gives null when no shared pointer owns the animation any more; the handlers are
    // told all the same.
    onStop.Raise(*this, completed);
}

// Shots and duration must change together, or a shot would slip out of its place within the
// animation. Flights already started are not reached from here and keep their arrival time.
void ComplexAnimation::UpdateSpeed(float speed)
{
    for (const auto& clip : clipEvents)
        if (!clip->Disposed()) clip->UpdateSpeed(speed);
    if (durationEvent->IsScheduled()) durationEvent->UpdateSpeed(speed);
}

void ComplexAnimation::Pause()
{
    for (const auto& clip : clipEvents)
        if (!clip->Disposed()) clip->Pause();
    // The checks let a repeated pause, or one after the end, pass without effect; Resume does the
    // same in reverse.
    if (durationEvent->IsScheduled() && !durationEvent->IsPaused()) durationEvent->Pause();
}

void ComplexAnimation::Resume()
{
    for (const auto& clip : clipEvents)
        if (!clip->Disposed()) clip->Resume();
    if (durationEvent->IsScheduled() && durationEvent->IsPaused()) durationEvent->Resume();
}

// ---- flights ----

void LandingFlight::Start(Simulator& simulator, const std::shared_ptr<ProjectilesArg>& arg,
                          BattleLogic::IProjectile& projectile, double seconds)
{
    // The simulator keeps only landing flights.
    auto& flight =
        static_cast<LandingFlight&>(simulator.TakeKeptFlight([] { return std::make_unique<LandingFlight>(); }));
    // The argument is held because it keeps the projectile alive, which the next line stores only
    // as a plain pointer.
    flight.arg = arg;
    flight.projectile = &projectile;
    flight.home = &simulator;
    // The seconds already account for the muzzle's velocity, so the flight runs at speed 1
    // whatever the animation's speed.
    flight.ScheduleAtSpeedOne(simulator, AnimationTime(seconds));
    simulator.AddKept(flight);
}

void LandingFlight::Execute(Simulator& simulator)
{
    // Taken off the list before the hit and given back after it. While OnHit runs, the flight
    // still holds its argument and cannot be handed out again for a shot that the hit sets off.
    simulator.RemoveProjectile(*this);
    projectile->OnHit();
    ReleaseKept();
}

void LandingFlight::ReleaseKept()
{
    arg.reset();
    projectile = nullptr;
    // Giving back comes last: from then on the simulator may hand this object to another shot, so
    // its fields must already be empty and must not be touched again.
    home->GiveBackFlight(*this);
}

void LandingFlight::OnDropped()
{
    // A reset lets go of the list first; a failed batch leaves it listed.
    home->RemoveProjectile(*this);
    ReleaseKept();
}

void MoveProjectilesEvent::Start(Simulator& simulator, DataContainer& container,
                                 const std::shared_ptr<ProjectilesArg>& arg, BattleLogic::IProjectile& projectile,
                                 Engine::Vector3 target,
                                 std::shared_ptr<const AnimationsInfo::ComplexAnimation> deathAnimation, float seconds)
{
    auto flight = Engine::MakePooled<MoveProjectilesEvent>(container, arg, projectile);
    flight->targetPosition = target;
    flight->deathAnimationData = std::move(deathAnimation);
    flight->AnimationEvent::Schedule(simulator, static_cast<double>(seconds));
    // The event is filled and scheduled before the simulator's list takes over this function's
    // reference to it.
    simulator.AddProjectile(std::move(flight));
}

void MoveProjectilesEvent::StartInvisible(Simulator& simulator, DataContainer& container,
                                          const std::shared_ptr<ProjectilesArg>& arg,
                                          BattleLogic::IProjectile& projectile, Engine::Vector3 target,
                                          AnimationsInfo::Muzzle muzzle, std::string name, double seconds)
{
    auto flight = Engine::MakePooled<MoveProjectilesEvent>(container, arg, projectile);
    flight->targetPosition = target;
    // A stored muzzle is also what tells Execute to fire the follow-ups directly instead of
    // through a death animation. Muzzle and name are kept by value, as the flight may outlast the
    // clip that fired it.
    flight->invisibleMuzzle = std::move(muzzle);
    flight->animationName = std::move(name);
    flight->AnimationEvent::Schedule(simulator, seconds);
    simulator.AddProjectile(std::move(flight));
}

void MoveProjectilesEvent::Execute(Simulator& simulator)
{
    simulator.RemoveProjectile(*this);
    // The hit must precede the calls to NextProjectiles below, because it fills the list that they
    // return.
    projectile->OnHit();
    if (!targetPosition) return;
    if (invisibleMuzzle) {
        FireInvisibleFollowUps(simulator, *container, arg->FollowUps(projectile->NextProjectiles(), *targetPosition),
                               *invisibleMuzzle, animationName);
        return;
    }
    auto next = arg->FollowUps(projectile->NextProjectiles(), *targetPosition);
    // Without follow-ups no death animation is played at all, even if the record has one.
    if (!next || !deathAnimationData) return;
    auto player = Engine::MakePooled<DeathAnimationPlayer>(deathAnimationData, *container);
    player->Start(simulator, AnimationArgs{std::move(next)});
}

void FireInvisibleFollowUps(Simulator& simulator, DataContainer& container, const std::shared_ptr<ProjectilesArg>& next,
                            const AnimationsInfo::Muzzle& muzzle, const std::string& animationName)
{
    if (!next) return;
    // For a muzzle with a velocity, Shoot starts new invisible flights whose Execute comes back
    // here, so a chain goes on hop by hop until a projectile brings no follow-ups. At top speed
    // the whole chain runs within one call.
    for (int track = 0; track < next->TracksCount(); ++track)
        ShootClip::Shoot(simulator, container, next, track, muzzle, animationName);
}

// The container supplies the name, so the text need not be put together for every projectile that
// dies; given a null, the base class builds it from "projectile" and the record's name.
DeathAnimationPlayer::DeathAnimationPlayer(std::shared_ptr<const AnimationsInfo::ComplexAnimation> record,
                                           DataContainer& container)
    : ComplexAnimation("projectile", record, container, container.DeathAnimationName(*record))
{
}

void DeathAnimationPlayer::Start(Simulator& owner, const AnimationArgs& args)
{
    simulator = &owner;
    (void)PlayWithArgs(owner, args, 1.0f, {});
    // Needs a player already owned by a shared pointer, as MakePooled gives. The simulator's list
    // then keeps it alive once the flight that made it lets go.
    auto self = std::static_pointer_cast<DeathAnimationPlayer>(shared_from_this());
    owner.AddProjectile(std::move(self));
    // Capturing the bare pointer avoids a reference cycle that would keep the player alive. The
    // handler is therefore removed in both RemoveFromContainer and Dispose.
    stopHandler = OnStop().Add([this](IAnimationPlayer&, bool) { RemoveFromContainer(); });
}

void DeathAnimationPlayer::RemoveFromContainer()
{
    // The exchange zeroes the field before the removal, and zero stands for no handler, so calling
    // this twice removes it once.
    if (stopHandler != 0) OnStop().Remove(std::exchange(stopHandler, 0));
    if (simulator) simulator->RemoveProjectile(*this);
}

void DeathAnimationPlayer::Dispose()
{
    // Unhooked before Stop, so that the stop raised by it does not call RemoveFromContainer and
    // change the simulator's list from within the disposal.
    if (stopHandler != 0) OnStop().Remove(std::exchange(stopHandler, 0));
    Stop();
}

} // namespace Game::FastSimulation::Animations
