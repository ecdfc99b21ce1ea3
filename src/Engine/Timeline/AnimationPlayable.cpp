/*
 * Plays a clip on an Animator from a timeline node, blending by the frame's weight from a captured
 * pose. ProcessFrame finds the bound animator, takes hold of it and writes the pose; pausing or
 * destroying the node lets go, except when the director itself paused. Each AddDriver in Hold is
 * matched by a RemoveDriver in Let.
 */
#include "Engine/Timeline/AnimationPlayable.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"

namespace Engine {

Animator* AnimationPlayableBehaviour::AnimatorOf(Object* binding)
{
    if (auto* animator = dynamic_cast<Animator*>(binding)) return animator;
    if (auto* object = dynamic_cast<GameObject*>(binding)) return object->GetComponent<Animator>();
    if (auto* component = dynamic_cast<Component*>(binding)) return component->GetComponent<Animator>();
    return nullptr;
}

void AnimationPlayableBehaviour::Hold(Animator& held)
{
    if (animator.Get() == &held) return;
    Let();
    held.AddDriver();
    animator = &held;
    bound = clip->Bind(held.GetGameObject());
    // Captured before the first Write, or the clip's own pose would be blended from.
    from = bound->Capture();
}

void AnimationPlayableBehaviour::Let()
{
    if (Animator* held = animator.Get()) held->RemoveDriver();
    animator.Reset();
    bound.reset();
}

void AnimationPlayableBehaviour::OnBehaviourPlay(TimelineNode& node, const FrameData& frame)
{
    (void)frame;
    fresh = true;
    lastLocal = node.Time();
    // The pose blended from is the one of this entry.
    if (bound) from = bound->Capture();
}

void AnimationPlayableBehaviour::Write(TimelineNode& node, float weight, bool fireEvents, bool includeFrom)
{
    Animator* held = animator.Get();
    if (!held || !bound) return;
    const double local = node.Time();
    // Time that stands still or runs back fires nothing, except on the entry frame, where
    // `includeFrom` lets equal times through.
    if (fireEvents && (local > lastLocal || includeFrom))
        Animator::FireEvents(held->GetGameObject(), *clip, lastLocal, local, includeFrom);
    // An event may have destroyed the animator.
    if (animator.Get() != held) return;
    clip->Sample(*bound, clip->ClipTime(local), weight, &from);
    held->SetDrivenClip(*clip, local);
    lastLocal = local;
}

void AnimationPlayableBehaviour::ProcessFrame(TimelineNode& node, const FrameData& frame, Object* binding)
{
    if (!clip) return;
    Animator* target = AnimatorOf(binding);
    if (!target) {
        Let();
        return;
    }
    Hold(*target);
    const bool playback = frame.evaluation == FrameData::Evaluation::Playback;
    Write(node, frame.weight, playback, playback && fresh);
    // Other evaluations leave `fresh` set, so the first playback frame still includes the entry
    // time.
    if (playback) fresh = false;
}

void AnimationPlayableBehaviour::OnBehaviourPause(TimelineNode& node, const FrameData& frame)
{
    if (frame.cause == FrameData::Cause::DirectorPaused) return;
    // One last write covers the time since the previous frame, events included, before the
    // animator is let go.
    if (frame.cause == FrameData::Cause::ClipEnd) Write(node, frame.weight, true, fresh);
    fresh = false;
    Let();
}

void AnimationPlayableBehaviour::OnPlayableDestroy(TimelineNode& node)
{
    (void)node;
    Let();
}

} // namespace Engine
