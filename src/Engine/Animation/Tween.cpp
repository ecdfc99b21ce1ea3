/*
 * Runs values from a captured start to an end over time. The factories wrap a target's getter and
 * setter in a tween and hand it to Join, which adds it to a runtime's animation system. Step then
 * advances it frame by frame: it uses up the delay, captures the start once, applies the eased
 * progress, and loops or finishes. The flags started, captured, complete, paused and killed carry
 * the state between Step, BackToStart and Kill; killed is final, and callbacks may change the
 * others or kill the tween in the middle of a step.
 */
#include "Engine/Animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

namespace {
// Exact at both ends: the end value itself at 1, not a sum that rounds near it.
float Mix(float a, float b, float t)
{
    return a * (1.0f - t) + b * t;
}
Vector3 Mix(Vector3 a, Vector3 b, float t)
{
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
Color Mix(Color a, Color b, float t)
{
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// A tween of one value read and written through two functions of its target.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(float duration, Ref<Object> target, bool hasTarget, T to, std::function<T()> get,
               std::function<void(T)> set)
        : Tween(duration, std::move(target), hasTarget), to(to), get(std::move(get)), set(std::move(set))
    {
    }

protected:
    void Capture() override { from = get(); }
    // An ease that overshoots passes a progress outside 0 to 1, and Mix then extrapolates beyond
    // the two values.
    void Apply(float progress) override { set(Mix(from, to, progress)); }

private:
    T from{};
    T to;
    std::function<T()> get;
    std::function<void(T)> set;
};

// Moves along the straight line and adds the height of the arcs to y. The eased progress drives
// both, so an ease changes the timing of the arcs too.
class JumpTween final : public Tween {
public:
    JumpTween(Transform& transform, Vector3 to, float power, int jumps, float duration)
        : Tween(duration, Ref<Object>(&transform), true), transform(&transform), to(to), power(power),
          jumps(std::max(jumps, 1))
    {
    }

protected:
    void Capture() override { from = transform.Get()->Position(); }
    void Apply(float progress) override
    {
        Transform* target = transform.Get();
        if (!target) return;
        Vector3 at = Mix(from, to, progress);
        // The arcs follow the progress along the way: `jumps` parabolas from the ground up to `power`.
        const float lap = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jumps);
        // The fraction of the current arc; 4 * f * (1 - f) is 0 at its ends and 1 in its middle.
        // With 2 jumps, progress 0.25 gives lap 0.5 and the full power, and progress 0.5 gives lap
        // 1, back on the line.
        const float inLap = lap - static_cast<float>(static_cast<int>(lap));
        if (progress < 1.0f) at.y += power * 4.0f * inLap * (1.0f - inLap);
        target->SetPosition(at);
    }

private:
    Ref<Transform> transform;
    Vector3 from;
    Vector3 to;
    float power;
    int jumps;
};
} // namespace

// A negative duration becomes 0, which Step treats as finished on its first moving frame.
// hasTarget tells a tween made without a target from one whose target has gone, since the
// reference is empty in both cases.
Tween::Tween(float duration, Ref<Object> target, bool hasTarget)
    : duration(std::max(duration, 0.0f)), target(std::move(target)), hasTarget(hasTarget)
{
}

// Finds the runtime through the scene of the context object, whether that is a component, a game
// object or a transform. With no context, or one without a scene, the active runtime takes the
// tween. The same pointer comes back so that a factory can return it directly.
std::shared_ptr<Tween> Tween::Join(std::shared_ptr<Tween> tween, const Object* context)
{
    Runtime* runtime = nullptr;
    if (context) {
        if (const auto* component = dynamic_cast<const Component*>(context); component && !component->IsDestroyed()) {
            if (Scene* scene = component->GetGameObject().GetScene()) runtime = &scene->GetRuntime();
        } else if (const auto* object = dynamic_cast<const GameObject*>(context); object && object->GetScene()) {
            runtime = &object->GetScene()->GetRuntime();
        } else if (const auto* transform = dynamic_cast<const Transform*>(context)) {
            if (Scene* scene = transform->GetGameObject().GetScene()) runtime = &scene->GetRuntime();
        }
    }
    if (!runtime) runtime = &Runtime::Active();
    runtime->Animation().Add(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::Move(Transform& target, Vector3 to, float duration)
{
    // The functions hold a Ref, not a raw pointer, because they outlive this call and the target
    // may be destroyed before a later frame. The setter looks it up again at each write.
    Ref<Transform> t(&target);
    return Join(std::make_shared<ValueTween<Vector3>>(
                    duration, Ref<Object>(&target), true, to, [t] { return t->Position(); },
                    [t](Vector3 v) {
                        if (Transform* at = t.Get()) at->SetPosition(v);
                    }),
                &target);
}

std::shared_ptr<Tween> Tween::LocalMove(Transform& target, Vector3 to, float duration)
{
    Ref<Transform> t(&target);
    return Join(std::make_shared<ValueTween<Vector3>>(
                    duration, Ref<Object>(&target), true, to, [t] { return t->LocalPosition(); },
                    [t](Vector3 v) {
                        if (Transform* at = t.Get()) at->SetLocalPosition(v);
                    }),
                &target);
}

std::shared_ptr<Tween> Tween::Jump(Transform& target, Vector3 to, float jumpPower, int jumps, float duration)
{
    return Join(std::make_shared<JumpTween>(target, to, jumpPower, jumps, duration), &target);
}

std::shared_ptr<Tween> Tween::Scale(Transform& target, Vector3 to, float duration)
{
    Ref<Transform> t(&target);
    return Join(std::make_shared<ValueTween<Vector3>>(
                    duration, Ref<Object>(&target), true, to, [t] { return t->LocalScale(); },
                    [t](Vector3 v) {
                        if (Transform* at = t.Get()) at->SetLocalScale(v);
                    }),
                &target);
}

std::shared_ptr<Tween> Tween::Fade(CanvasGroup& target, float to, float duration)
{
    Ref<CanvasGroup> g(&target);
    return Join(std::make_shared<ValueTween<float>>(
                    duration, Ref<Object>(&target), true, to, [g] { return g->Alpha(); },
                    [g](float v) {
                        if (CanvasGroup* at = g.Get()) at->SetAlpha(v);
                    }),
                &target);
}

std::shared_ptr<Tween> Tween::ToColor(Graphic& target, Color to, float duration)
{
    Ref<Graphic> g(&target);
    return Join(std::make_shared<ValueTween<Color>>(
                    duration, Ref<Object>(&target), true, to, [g] { return g->GetColor(); },
                    [g](Color v) {
                        if (Graphic* at = g.Get()) at->SetColor(v);
                    }),
                &target);
}

// The start is the given number, so capturing just returns it. Without a lifetime object hasTarget
// is false and the tween runs until it is completed or killed; an empty setter is skipped.
std::shared_ptr<Tween> Tween::Float(float from, float to, float duration, std::function<void(float)> setter,
                                    const Object* lifetime)
{
    Ref<Object> life(const_cast<Object*>(lifetime));
    return Join(std::make_shared<ValueTween<float>>(
                    duration, life, lifetime != nullptr, to, [from] { return from; },
                    [setter = std::move(setter)](float v) {
                        if (setter) setter(v);
                    }),
                lifetime);
}

Tween& Tween::SetDelay(float seconds)
{
    delay = std::max(seconds, 0.0f);
    // Before the start the countdown begins again with the new value. Once started, the new delay
    // waits for the next Rewind or Restart.
    if (!started) delayLeft = delay;
    return *this;
}

Tween& Tween::SetEase(Ease value)
{
    ease = value;
    return *this;
}

Tween& Tween::SetAutoKill(bool value)
{
    // Read at the moment of completion, so it can still be changed while the tween runs.
    autoKill = value;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool value)
{
    unscaled = value;
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLoops(int count)
{
    // Any negative count means endless and is stored as -1; 0 is raised to 1, a single pass.
    loops = count < 0 ? -1 : std::max(count, 1);
    return *this;
}

void Tween::Rewind()
{
    BackToStart(true, true);
}

void Tween::Restart(bool includeDelay)
{
    BackToStart(false, includeDelay);
}

// Shared by Rewind and Restart. captured stays set, so the start value read the first time is used
// again, while clearing started makes OnStart fire once more.
void Tween::BackToStart(bool pause, bool includeDelay)
{
    if (killed) return;
    if (TargetGone()) {
        killed = true;
        return;
    }
    // Without a capture there is no start value to put back, and applying would write an unread
    // one.
    if (captured) Apply(0.0f);
    elapsed = 0.0f;
    started = false;
    complete = false;
    paused = pause;
    completedLoops = 0;
    delayLeft = includeDelay ? delay : 0.0f;
}

// Completing first works before the start as well: the start value is captured if need be, then
// the end is applied. It skips the remaining loops and calls OnComplete, but neither OnStart nor
// OnUpdate.
void Tween::Kill(bool completeFirst)
{
    if (killed) return;
    if (completeFirst && !complete && !TargetGone()) {
        if (!captured) {
            Capture();
            captured = true;
        }
        Apply(1.0f);
        Finish();
    }
    killed = true;
}

void Tween::Finish()
{
    // Set before the callback, so that a Kill(true) from inside OnComplete does not complete a
    // second time.
    complete = true;
    // Held: a callback may drop the last handle.
    const auto self = shared_from_this();
    if (onComplete) onComplete();
}

void Tween::Step(float scaledDelta, float unscaledDelta)
{
    // A member is moved by its sequence, so here it is only checked for removal: it dies with the
    // sequence or with its own target.
    if (inSequence) {
        const auto owner = sequence.lock();
        if (!owner || !owner->IsActive() || TargetGone()) killed = true;
        return;
    }
    if (killed || paused || complete) return;
    if (TargetGone()) {
        killed = true;
        return;
    }
    // Keeps the tween alive to the end of this step, even if a callback drops the last handle
    // elsewhere.
    const auto self = shared_from_this();
    float delta = std::max(unscaled ? unscaledDelta : scaledDelta, 0.0f);
    if (delayLeft > 0.0f) {
        if (delta < delayLeft) {
            delayLeft -= delta;
            return;
        }
        // The rest of the frame goes into the movement: with 0.01 s of delay left and a frame of
        // 0.016 s, the tween moves by 0.006 s at once.
        delta -= delayLeft;
        delayLeft = 0.0f;
    }
    if (!started) {
        started = true;
        if (!captured) {
            Capture();
            captured = true;
        }
        if (onStart) onStart();
        // OnStart may have killed or completed the tween or destroyed its target, so nothing more
        // is applied then.
        if (killed || complete || TargetGone()) return;
    }
    elapsed += delta;
    const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    // The end is passed as exactly 1, so the final value does not depend on how the ease rounds
    // there.
    Apply(t >= 1.0f ? 1.0f : EvaluateEase(ease, t));
    if (onUpdate) onUpdate();
    if (killed || complete) return;
    if (t >= 1.0f) {
        // With 3 loops the passes end at completedLoops 0, 1 and 2; the first two go on and the
        // third finishes.
        if (loops < 0 || completedLoops + 1 < loops) {
            // The next loop from the start value, with what this frame had left over.
            ++completedLoops;
            elapsed = duration > 0.0f ? std::fmod(elapsed, duration) : 0.0f;
            Apply(EvaluateEase(ease, duration > 0.0f ? elapsed / duration : 0.0f));
            return;
        }
        Finish();
        // Comes after OnComplete, so a Restart made in that callback lasts only when autoKill is
        // off.
        if (autoKill) killed = true;
    }
}

} // namespace Engine
