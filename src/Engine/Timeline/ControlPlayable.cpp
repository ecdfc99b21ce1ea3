/*
 * Keeps a nested director in step with a clip of an outer timeline and switches the clip's source
 * object on and off. OnBehaviourPlay claims the director in `driven`, Drive moves it in each
 * ProcessFrame, and Release gives it up. `driven` and `activeBefore` survive a pause of the outer
 * director, so that a resume continues with them; Release clears both.
 */
#include "Engine/Timeline/ControlPlayable.h"

#include "Engine/Timeline/Director.h"

namespace Engine {

Director* ControlPlayableBehaviour::Nested(const TimelineNode& node) const
{
    GameObject* object = source.Get();
    if (!object) return nullptr;
    Director* nested = object->GetComponent<Director>();
    // A clip that names its own director's object only switches it.
    return nested == &node.Graph().Owner() ? nullptr : nested;
}

void ControlPlayableBehaviour::OnBehaviourPlay(TimelineNode& node, const FrameData& frame)
{
    (void)frame;
    if (GameObject* object = source.Get()) {
        // Kept once per stay in the clip: after a pause and resume the source is already active by
        // this clip's doing, and reading it again would lose the state to revert to.
        if (!activeBefore) activeBefore = object->ActiveSelf();
        if (!object->ActiveSelf()) object->SetActive(true);
    }
    Director* nested = Nested(node);
    if (!nested) return;
    if (driven.Get() != nested) {
        if (Director* before = driven.Get()) before->RemoveParentDriver();
        nested->AddParentDriver();
        driven = nested;
        finished = false;
    }
    // Switching the source on may already have started the director, through its own
    // play-on-awake; it is then left running.
    if (nested->IsPlaying()) return;
    if (nested->Graph() && nested->Graph()->HasStarted()) {
        nested->Resume();
        return;
    }
    finished = false;
    nested->SetTime(0.0);
    nested->Play();
}

void ControlPlayableBehaviour::Drive(TimelineNode& node)
{
    Director* nested = driven.Get();
    if (!nested || finished) return;
    if (!nested->Graph()) {
        // It ended by itself (wrap None, or its own clips stopped it).
        finished = true;
        return;
    }
    const double target = node.Time();
    const double at = nested->Time();
    // Stepping forward goes through Advance so that the nested clips see the time pass; going back
    // is a jump. With the clip at 1.5 and the nested director at 1.25 it advances by 0.25.
    if (target >= at) {
        nested->Advance(static_cast<float>(target - at));
    } else {
        nested->SetTime(target);
        nested->Evaluate();
    }
    if (!nested->Graph()) finished = true;
}

void ControlPlayableBehaviour::ProcessFrame(TimelineNode& node, const FrameData& frame, Object* binding)
{
    (void)frame, (void)binding;
    Drive(node);
}

void ControlPlayableBehaviour::OnBehaviourPause(TimelineNode& node, const FrameData& frame)
{
    switch (frame.cause) {
    case FrameData::Cause::DirectorPaused:
        if (Director* nested = driven.Get(); nested && nested->IsPlaying()) nested->Pause();
        return;
    case FrameData::Cause::ClipEnd:
        // The last step must come before Release, which clears `driven` and would leave Drive
        // nothing to move.
        Drive(node);
        Release(node, true);
        return;
    default:
        Release(node, true);
        return;
    }
}

void ControlPlayableBehaviour::Release(TimelineNode& node, bool stopNested)
{
    (void)node;
    if (Director* nested = driven.Get()) {
        nested->RemoveParentDriver();
        if (stopNested) nested->Stop();
    }
    driven.Reset();
    finished = false;
    const std::optional<bool> wasActive = activeBefore;
    activeBefore.reset();
    GameObject* object = source.Get();
    if (!object) return;
    bool after = false;
    switch (postPlayback) {
    case ControlPostPlayback::Revert:
        // A clip left without ever being entered has nothing to revert.
        after = wasActive.value_or(object->ActiveSelf());
        break;
    case ControlPostPlayback::Inactive:
        after = false;
        break;
    case ControlPostPlayback::Active:
        after = true;
        break;
    }
    if (object->ActiveSelf() != after) object->SetActive(after);
}

void ControlPlayableBehaviour::OnPlayableDestroy(TimelineNode& node)
{
    if (driven.Get()) Release(node, true);
}

} // namespace Engine
