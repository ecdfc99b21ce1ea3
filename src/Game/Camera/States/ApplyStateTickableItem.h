#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tween/Ease.h"
#include "Game/Camera/States/StateItem.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Camera {

// One eased transition of the camera rig from one state to another, ticked by a tick group (or applied at once
// by its owner). It completes once: when its time is up it leaves the group and calls its owner's handler.
class ApplyStateTickableItem final : public TickableManager::Tickables::Item,
                                     public std::enable_shared_from_this<ApplyStateTickableItem> {
public:
    using StoppedHandler = std::function<void(ApplyStateTickableItem&)>;

    struct Rotation {
        Engine::Vector3 FromRot, ToRot, FromPivotRot, ToPivotRot;
    };

    // Everything but `onStopped` is required (ArgumentNullException naming it).
    ApplyStateTickableItem(StoppedHandler onTicksStoppedCallback, const void* requester, Engine::Camera* cameraMain,
                           Engine::Transform* cameraPivot, StateItem fromState, StateItem toState, float duration,
                           Engine::Ease ease, bool push, std::function<Engine::Vector3()> globalOffset,
                           std::function<void()> onStopped);

    void Start() override { elapsedTime = 0.0f; }
    void Tick(float deltaTime) override;
    std::string DebugInfo() const override;

    // The rig at progress t (clamped to 0..1) of the way, the pivot shifted by the room offset read now.
    void ApplyProgress(float t);
    // Calls the owner's handler, the first time only.
    void Complete();

    const void* Requester() const { return requester; }
    bool Push() const { return push; }
    float Duration() const { return duration; }
    // The caller's own callback, handed over once.
    std::function<void()> TakeOnStopped() { return std::exchange(onStopped, {}); }
    Engine::Event<>& OnChangeMainCamera() { return changeCameraEvent; }
    // Held with the transition, so what listens to it goes with it.
    void Keep(Engine::Subscription subscription) { kept = std::move(subscription); }

    // The shorter way between two angles (degrees), for each axis: negative angles raised into [0, 360), then the
    // one behind by more than half a turn moved a turn on.
    static void FixAngles(float& from, float& to);
    const Rotation& FixedRotation();

private:
    StoppedHandler onTicksStoppedCallback;
    const void* requester;
    Engine::Ref<Engine::Camera> cameraMain;
    Engine::Ref<Engine::Transform> cameraPivot;
    StateItem fromState;
    StateItem toState;
    float duration;
    Engine::Ease ease;
    bool push;
    std::function<Engine::Vector3()> globalOffset;
    std::function<void()> onStopped;
    float elapsedTime = 0.0f;
    std::optional<Rotation> fixedRotation;
    Engine::Event<> changeCameraEvent;
    Engine::Subscription kept;
};

} // namespace Game::Camera
