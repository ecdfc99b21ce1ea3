/*
 * Puts two kinds of scene object, an animated character and a race effect, behind one player
 * interface, so the test scene can drive either one. Both adapters look their object up again
 * through a Ref on each use and fall back to a quiet default when it is gone. The character
 * adapter also owns at most one walk: Move starts it, and StopMove, a newer Move or the destructor
 * ends it. The walk's task tells the waiter true on arrival and false when cut short. A race
 * effect neither walks nor reports when an animation ends.
 */
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/EasedStream.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/RaceEffect.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsParts.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace {

using Detail::Log;

std::string PointText(Engine::Vector3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

// Wraps a value that is already known as a task, so methods that are no coroutines can return
// early with the same type as for real work.
Engine::Task<bool> Completed(bool value)
{
    co_return value;
}

} // namespace

// ---- a character ----

TestCharacterAnimations::ObjectAnimationsPlayer::ObjectAnimationsPlayer(Playables::ObjectAnimations* objectAnimations)
    : animations(objectAnimations)
{
    if (!objectAnimations) throw ArgumentNullException("objectAnimations");
}

TestCharacterAnimations::ObjectAnimationsPlayer::~ObjectAnimationsPlayer()
{
    // Ends a walk still in progress, so its waiter gets false instead of waiting on a task that
    // nobody would complete.
    StopMove();
}

void TestCharacterAnimations::ObjectAnimationsPlayer::Play(const std::string& name,
                                                           std::shared_ptr<const Playables::AnimationPlayerArgs> args)
{
    if (Playables::ObjectAnimations* alive = animations.Get()) alive->Play(name, std::move(args), true);
}

Engine::Task<bool> TestCharacterAnimations::ObjectAnimationsPlayer::PlayAsync(
    std::string name, std::shared_ptr<const Playables::AnimationPlayerArgs> args, Engine::CancellationToken token)
{
    Playables::ObjectAnimations* alive = animations.Get();
    // The finished false also ends the repeat loop in TestCharacterAnimations::Play.
    if (!alive) return Completed(false);
    return alive->PlayAsync(name, std::move(args), token, true);
}

void TestCharacterAnimations::ObjectAnimationsPlayer::Stop()
{
    if (Playables::ObjectAnimations* alive = animations.Get()) alive->Stop();
}

std::vector<std::string> TestCharacterAnimations::ObjectAnimationsPlayer::AnimationNames()
{
    Playables::ObjectAnimations* alive = animations.Get();
    return alive ? alive->AnimationNames() : std::vector<std::string>{};
}

Engine::Transform* TestCharacterAnimations::ObjectAnimationsPlayer::Transform() const
{
    Playables::ObjectAnimations* alive = animations.Get();
    return alive ? &alive->GetTransform() : nullptr;
}

float TestCharacterAnimations::ObjectAnimationsPlayer::MoveSpeed() const
{
    Playables::ObjectAnimations* alive = animations.Get();
    return alive ? alive->moveSpeed : 0.0f;
}

// Judged by absence: a character without the RangedAttackProbe animation counts as melee, and so
// does one that no longer exists.
bool TestCharacterAnimations::ObjectAnimationsPlayer::IsMelee()
{
    Playables::ObjectAnimations* alive = animations.Get();
    return !alive || !alive->HasAnimation(RangedAttackProbe);
}

void TestCharacterAnimations::ObjectAnimationsPlayer::SetCustomIdle(const std::string& name)
{
    if (Playables::ObjectAnimations* alive = animations.Get()) alive->SetCustomIdle(name);
}

Engine::Task<bool> TestCharacterAnimations::ObjectAnimationsPlayer::Move(Engine::Vector3 toPosition)
{
    Log().Log("Move try start to " + PointText(toPosition));
    StopMove();
    Playables::ObjectAnimations* alive = animations.Get();
    if (!alive) return Completed(false);
    Engine::Transform& transform = alive->GetTransform();
    const Engine::Vector3 from = transform.Position();
    // Height is dropped so the character turns without tilting. A goal straight above or below
    // leaves a zero vector, which gives no direction, and the rotation is kept.
    Engine::Vector3 flat = toPosition - from;
    flat.y = 0.0f;
    if (flat.SqrMagnitude() > 1e-8f) transform.SetRotation(Engine::Quaternion::LookRotation(flat));
    alive->Play(MoveAnimation);

    walk = std::make_unique<Walk>();
    Walk* current = walk.get();
    const Engine::Task<bool> done = current->done.GetTask();
    const float speed = alive->moveSpeed;
    // Height counts here, unlike in the facing: from (0, 0, 0) to (3, 4, 0) the distance is 5, so
    // a moveSpeed of 2.5 gives a duration of 2.
    const float distance = (toPosition - from).Magnitude();
    // A speed of nothing would never arrive: such a walk lands at once.
    const float duration = speed > 0.0f && std::isfinite(speed) ? distance / speed : 0.0f;
    Log().Log("Move start to " + PointText(toPosition));
    const Engine::Ref<Playables::ObjectAnimations> target = animations;
    // Shared by the immediate landing and the end of the stream. Idle starts before the task
    // completes, so an animation started by the resumed waiter is not replaced by it. The finished
    // walk stays in the member until the next StopMove.
    auto arrive = [target, current, toPosition] {
        Log().Log("Move finished to " + PointText(toPosition));
        if (Playables::ObjectAnimations* walker = target.Get()) walker->Play(IdleAnimation);
        current->done.TrySetResult(true);
    };
    if (duration <= 0.0f) {
        transform.SetPosition(toPosition);
        arrive();
        return done;
    }
    current->motion =
        Engine::EasedStream::FromTo(from, toPosition, duration, Engine::Ease::Linear,
                                    &TickableManagerSingleton::Component().GetOrCreateGroup(WalkTickableGroupId),
                                    Engine::Ref<Engine::Object>(&alive->GetGameObject()))
            .Subscribe(
                [target](const Engine::Vector3& position) {
                    if (Playables::ObjectAnimations* walker = target.Get())
                        walker->GetTransform().SetPosition(position);
                },
                nullptr, arrive);
    return done;
}

void TestCharacterAnimations::ObjectAnimationsPlayer::StopMove()
{
    if (!walk) return;
    // Moved out first: the waiter resumed below may start the next walk.
    const std::unique_ptr<Walk> stopped = std::move(walk);
    // The motion is disposed before the waiter resumes; otherwise the old stream could still set
    // positions while a new walk runs. The character stays where it got to, and its animation is
    // not changed here.
    stopped->motion.Dispose();
    stopped->done.TrySetResult(false);
}

// ---- a race effect ----

TestCharacterAnimations::RaceEffectPlayer::RaceEffectPlayer(Playables::RaceEffect* raceEffect) : effect(raceEffect)
{
    if (!raceEffect) throw ArgumentNullException("raceEffect");
}

void TestCharacterAnimations::RaceEffectPlayer::Play(const std::string& name,
                                                     std::shared_ptr<const Playables::AnimationPlayerArgs>)
{
    // The args, and any target in them, are ignored: an effect is started by name alone.
    if (Playables::RaceEffect* alive = effect.Get()) alive->PlayAnimation(name);
}

Engine::Task<bool>
TestCharacterAnimations::RaceEffectPlayer::PlayAsync(std::string, std::shared_ptr<const Playables::AnimationPlayerArgs>,
                                                     Engine::CancellationToken)
{
    // Thrown by the call itself, not through a task, as this is no coroutine. The looping branch
    // of TestCharacterAnimations::Play catches and logs it.
    throw NotImplementedException("RaceEffectPlayer.PlayAsync: a race effect does not tell when a timeline ends");
}

void TestCharacterAnimations::RaceEffectPlayer::Stop()
{
    if (Playables::RaceEffect* alive = effect.Get()) alive->StopAnimation();
}

std::vector<std::string> TestCharacterAnimations::RaceEffectPlayer::AnimationNames()
{
    Playables::RaceEffect* alive = effect.Get();
    return alive ? alive->AnimationNames() : std::vector<std::string>{};
}

Engine::Transform* TestCharacterAnimations::RaceEffectPlayer::Transform() const
{
    Playables::RaceEffect* alive = effect.Get();
    return alive ? &alive->GetTransform() : nullptr;
}

Engine::Task<bool> TestCharacterAnimations::RaceEffectPlayer::Move(Engine::Vector3)
{
    // Reports arrival without moving anything, so a floor click leaves an effect where it stands.
    return Completed(true);
}

} // namespace Game::Tests
