/*
 * Slides an object from an offset position back to its resting place with a tween, and holds a
 * particle system reference in a second, passive component. Run records the resting place once,
 * builds the tween when there is no active one and otherwise restarts it; KillTweener drops the
 * tween but keeps the recorded place.
 */
#include "Game/Playables/Effects/MoveFromOffsetToStartAnimation.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Playables/Clips/ClipReading.h"

namespace Game::Playables {

Engine::Transform& MoveFromOffsetToStartAnimation::CurrentTransform() const
{
    if (Engine::Transform* chosen = customTransform.Get()) return *chosen;
    return GetTransform();
}

void MoveFromOffsetToStartAnimation::OnEnable()
{
    if (runOnEnable) Run();
}

void MoveFromOffsetToStartAnimation::Run()
{
    Engine::Transform& moved = CurrentTransform();
    // Recorded only once, because a later run may begin while the object is still displaced, and
    // that spot would then become the resting place.
    if (!startedPosition) startedPosition = Engine::Vector2(moved.LocalPosition().x, moved.LocalPosition().y);
    // A restarted tween keeps the values it was built with, so a changed offset, duration, ease or
    // delay takes effect only after KillTweener.
    if (tweener && tweener->IsActive()) {
        tweener->Restart(true);
        return;
    }
    // A resting place of (10, 20) with the default offset (0, -100) gives a start at (10, -80).
    // The object is put there before the tween is made, since LocalMove is given only the end
    // point; z is 0 at both ends.
    const Engine::Vector2 from = *startedPosition + offset;
    moved.SetLocalPosition(Engine::Vector3(from.x, from.y, 0.0f));
    Engine::Ref<MoveFromOffsetToStartAnimation> self(this);
    tweener = Engine::Tween::LocalMove(moved, Engine::Vector3(startedPosition->x, startedPosition->y, 0.0f), duration);
    // Auto-kill is off so that a finished tween can be replayed by the next Run. The callback goes
    // through a Ref, so a completion after the component is gone does nothing.
    tweener->SetEase(ease).SetDelay(delay).SetAutoKill(false).OnComplete([self] {
        if (MoveFromOffsetToStartAnimation* alive = self.Get()) alive->OnCompleted();
    });
}

void MoveFromOffsetToStartAnimation::KillTweener()
{
    if (tweener) tweener->Kill(false);
    tweener.reset();
}

void MoveFromOffsetToStartAnimation::OnDestroy()
{
    KillTweener();
}

void MoveFromOffsetToStartAnimation::Read(MoveFromOffsetToStartAnimation& animation,
                                          const Engine::ComponentSettings& settings)
{
    if (Engine::GameObject* chosen = settings.ObjectRef("customTransform"))
        animation.customTransform = Engine::Ref<Engine::Transform>(&chosen->GetTransform());
    animation.runOnEnable = settings.Bool("runOnEnable", animation.runOnEnable);
    animation.offset = settings.Vec2("offset", animation.offset);
    animation.duration = settings.Float("duration", animation.duration);
    // Without the key the present ease stays, as the current values passed as fallbacks do for the
    // other settings.
    if (settings.Has("ease")) animation.ease = ReadEase(settings, "ease");
    animation.delay = settings.Float("delay", animation.delay);
}

// The recorded place and the tween are left out, so a copy takes its own resting place at its
// first run.
Engine::Component* MoveFromOffsetToStartAnimation::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MoveFromOffsetToStartAnimation>();
    copy->customTransform = customTransform;
    copy->runOnEnable = runOnEnable;
    copy->offset = offset;
    copy->duration = duration;
    copy->ease = ease;
    copy->delay = delay;
    return copy;
}

void MoveFromOffsetToStartAnimation::RemapReferences(const Engine::CloneMap& map)
{
    // CopyTo carries the reference over unchanged, still aimed at the source's target; the clone
    // map turns it into the matching object of the clone.
    customTransform = map.Remap(customTransform);
}

void ParticleSystemAdjuster0::Read(ParticleSystemAdjuster0& adjuster, const Engine::ComponentSettings& settings)
{
    adjuster.ps = Engine::Ref<Engine::ParticleSystem>(settings.ComponentRef<Engine::ParticleSystem>("ps"));
}

Engine::Component* ParticleSystemAdjuster0::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ParticleSystemAdjuster0>();
    copy->ps = ps;
    return copy;
}

void ParticleSystemAdjuster0::RemapReferences(const Engine::CloneMap& map)
{
    ps = map.Remap(ps);
}

} // namespace Game::Playables
