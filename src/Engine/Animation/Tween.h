#pragma once

#include <functional>
#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class AnimationSystem;
class CanvasGroup;
class Graphic;
class Transform;

// A value moved from where it is to an end over a duration, in the frame's animation phase: a position (world
// or local), a jump, a scale, a canvas group's alpha, a graphic's colour or any float through a setter.
//
// Life of a tween: made (it joins the animation phase of its target's runtime at once) -> waits its delay ->
// starts (takes the start value from the target, `OnStart`) -> moves every frame (`OnUpdate`) -> completes at its
// end (the end value exactly, `OnComplete`). A tween released on completion (the default) is killed then; one
// that is kept (`SetAutoKill(false)`) stays complete and can be restarted. `Restart` puts the start value back and
// plays again from the delay (or without it); `Kill(true)` jumps to the end and completes first. A tween whose
// target is destroyed dies without a word. Time is the scaled frame time, or the unscaled one when asked.
//
// The handle may be dropped: the animation phase keeps a tween alive until it is killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    // The world position of `target` to `to`.
    static std::shared_ptr<Tween> Move(Transform& target, Vector3 to, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform& target, Vector3 to, float duration);
    // To the world position `to` in `jumps` arcs of height `jumpPower` (up the world's y) above the straight way.
    static std::shared_ptr<Tween> Jump(Transform& target, Vector3 to, float jumpPower, int jumps, float duration);
    // The local scale.
    static std::shared_ptr<Tween> Scale(Transform& target, Vector3 to, float duration);
    static std::shared_ptr<Tween> Fade(CanvasGroup& target, float to, float duration);
    static std::shared_ptr<Tween> ToColor(Graphic& target, Color to, float duration);
    // From `from` to `to` through `setter`; with a `lifetime` object the tween dies with it.
    static std::shared_ptr<Tween> Float(float from, float to, float duration, std::function<void(float)> setter,
                                        const Object* lifetime = nullptr);

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Settings: chained, and meant for before the tween starts.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease value);
    Tween& SetAutoKill(bool value);
    Tween& SetUnscaledTime(bool value);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    // Plays `count` times (-1: without end), each loop from the start value again.
    Tween& SetLoops(int count);

    // The start value back, then the delay (when `includeDelay`) and the movement again. Nothing once killed.
    void Restart(bool includeDelay = true);
    // Out of the animation phase for good; with `complete`, a tween not yet complete first jumps to its end and
    // calls `OnComplete`.
    void Kill(bool complete = false);
    // The start value back and paused there, ready for a later `Play` (or `Restart`).
    void Rewind();
    void Pause() { paused = true; }
    void Play() { paused = false; }

    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && !paused && !complete; }
    bool IsComplete() const { return complete; }
    float Delay() const { return delay; }
    float Duration() const { return duration; }
    // Seconds of movement so far in this loop (the delay not counted).
    float Elapsed() const { return elapsed; }
    int Loops() const { return loops; }
    int CompletedLoops() const { return completedLoops; }

    // One frame of the animation phase.
    void Step(float scaledDelta, float unscaledDelta);

protected:
    Tween(float duration, Ref<Object> target, bool hasTarget);

    // Reads the start value from the target.
    virtual void Capture() = 0;
    // Writes the value at the eased progress (0 the start, 1 the end; may overshoot).
    virtual void Apply(float progress) = 0;

    static std::shared_ptr<Tween> Join(std::shared_ptr<Tween> tween, const Object* context);
    void SetDurationInternal(float value) { duration = value; }

private:
    friend class TweenSequence;

    bool TargetGone() const { return hasTarget && !target; }
    void BackToStart(bool pause, bool includeDelay);
    void Finish();

    float duration;
    Ref<Object> target;
    bool hasTarget;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    bool autoKill = true;
    bool unscaled = false;
    bool started = false;
    bool captured = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    int loops = 1;
    int completedLoops = 0;
    // Set for a member of a sequence: the sequence moves it, the animation phase only drops it once the sequence
    // (or its own target) is gone.
    std::weak_ptr<Tween> sequence;
    bool inSequence = false;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
};

} // namespace Engine
