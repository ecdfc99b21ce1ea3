/*
 * Moves the camera and its pivot step by step along an eased path between two stored states. Each
 * tick adds to the elapsed time, turns it into progress and hands that to ApplyProgress, which
 * writes the field of view and both local poses and then raises the change event. When the time is
 * up the item leaves its group first and calls the owner's handler last, so the final pose is
 * already in place by then.
 */
#include "Game/Camera/States/ApplyStateTickableItem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/Transform.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

namespace {

template <class T>
T Required(T value, const char* name)
{
    // An empty std::function tests false just as a null pointer does, so one check serves the
    // callbacks and the pointers alike.
    if (!value) throw ArgumentNullException(name);
    return value;
}

float Eased(Engine::Ease ease, float from, float to, float t)
{
    return from + (to - from) * Engine::EvaluateEase(ease, t);
}

Engine::Vector3 Eased(Engine::Ease ease, Engine::Vector3 from, Engine::Vector3 to, float t)
{
    return {Eased(ease, from.x, to.x, t), Eased(ease, from.y, to.y, t), Eased(ease, from.z, to.z, t)};
}

// Into [0, 360) for a negative angle, in one step however far below it lies.
float RaiseNegative(float angle)
{
    if (angle >= 0.0f) return angle;
    // fmod keeps the sign of the angle: -450 gives -90, and adding 360 makes 270.
    const float raised = std::fmod(angle, 360.0f) + 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float, which is outside the
    // range, so it becomes 0.
    return raised >= 360.0f ? raised - 360.0f : raised;
}

} // namespace

ApplyStateTickableItem::ApplyStateTickableItem(StoppedHandler onTicksStoppedCallback, const void* requester,
                                               Engine::Camera* cameraMain, Engine::Transform* cameraPivot,
                                               StateItem fromState, StateItem toState, float duration,
                                               Engine::Ease ease, bool push,
                                               std::function<Engine::Vector3()> globalOffset,
                                               std::function<void()> onStopped)
    : onTicksStoppedCallback(Required(std::move(onTicksStoppedCallback), "onTicksStoppedCallback")),
      requester(Required(requester, "requester")), cameraMain(Required(cameraMain, "cameraMain")),
      cameraPivot(Required(cameraPivot, "cameraPivot")), fromState(std::move(fromState)), toState(std::move(toState)),
      duration(duration), ease(ease), push(push), globalOffset(Required(std::move(globalOffset), "globalOffset")),
      onStopped(std::move(onStopped))
{
}

void ApplyStateTickableItem::Tick(float deltaTime)
{
    // The owner's handler may drop its hold on this transition; it lives until its own tick has returned.
    auto self = shared_from_this();
    elapsedTime += deltaTime;
    // A duration of zero or less skips the division and goes straight to the end. A last tick that
    // overshoots gives more than 1, which ApplyProgress clamps.
    ApplyProgress(duration > 0.0f ? elapsedTime / duration : 1.0f);
    if (elapsedTime >= duration) {
        Dispose();
        Complete();
    }
}

std::string ApplyStateTickableItem::DebugInfo() const
{
    return fmt::format("[Not supported ObjectHierarchyString] Requester:{0}", requester);
}

void ApplyStateTickableItem::FixAngles(float& from, float& to)
{
    from = RaiseNegative(from);
    to = RaiseNegative(to);
    // From 350 to 10 the gap is 340, so the target becomes 370 and the camera turns 20 degrees
    // forward instead of 340 back. At most one of the two shifts happens, since the first leaves
    // the start less than half a turn ahead.
    if (to - from > 180.0f) from += 360.0f;
    if (from - to > 180.0f) to += 360.0f;
}

const ApplyStateTickableItem::Rotation& ApplyStateTickableItem::FixedRotation()
{
    // Both states stay fixed for the life of the transition, so the angle pairs are worked out on
    // the first step and kept.
    if (!fixedRotation) {
        auto fix = [](Engine::Vector3 a, Engine::Vector3 b) {
            FixAngles(a.x, b.x);
            FixAngles(a.y, b.y);
            FixAngles(a.z, b.z);
            return std::pair{a, b};
        };
        const auto [fromRot, toRot] = fix(fromState.BaseData().Rotation(), toState.BaseData().Rotation());
        const auto [fromPivot, toPivot] = fix(fromState.PivotBaseData().Rotation(), toState.PivotBaseData().Rotation());
        fixedRotation = Rotation{fromRot, toRot, fromPivot, toPivot};
    }
    return *fixedRotation;
}

void ApplyStateTickableItem::ApplyProgress(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const Rotation& rotation = FixedRotation();
    // The camera and the pivot are looked up separately at each step: if one is gone the other
    // still moves, and the event below is raised either way.
    if (Engine::Camera* camera = cameraMain.Get()) {
        camera->SetFieldOfView(Eased(ease, fromState.FieldOfView(), toState.FieldOfView(), t));
        const TransformBaseData& from = fromState.BaseData();
        const TransformBaseData& to = toState.BaseData();
        TransformBaseData::ApplyLocal(camera->GetTransform(), Eased(ease, from.Position(), to.Position(), t),
                                      Eased(ease, rotation.FromRot, rotation.ToRot, t),
                                      Eased(ease, from.Scale(), to.Scale(), t));
    }
    if (Engine::Transform* pivot = cameraPivot.Get()) {
        const TransformBaseData& from = fromState.PivotBaseData();
        const TransformBaseData& to = toState.PivotBaseData();
        // The offset is added after the easing and read anew each step, so a change of it during
        // the transition shows in full at the next step.
        TransformBaseData::ApplyLocal(*pivot, Eased(ease, from.Position(), to.Position(), t) + globalOffset(),
                                      Eased(ease, rotation.FromPivotRot, rotation.ToPivotRot, t),
                                      Eased(ease, from.Scale(), to.Scale(), t));
    }
    changeCameraEvent.Raise();
}

void ApplyStateTickableItem::Complete()
{
    // The member is emptied before the call, so a second Complete, even from inside the handler,
    // finds nothing to run.
    if (auto handler = std::exchange(onTicksStoppedCallback, {})) handler(*this);
}

} // namespace Game::Camera
