/*
 * Freezes the battle around one attacker and later puts it back. Run records the item and the stop
 * callback, places the camera, pauses World, moves the item to WorldUltima and hides the other
 * layers; Stop takes that record, clears it and reverses the steps. The isRunned flag pairs the
 * two, so a second Run or a Stop without a Run leaves the scene as it is.
 */
#include "Game/Presentation/CloseUp/BattleUltimateSceneEffect.h"

#include <fmt/format.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Ease.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::CloseUp {

namespace {

Logger& EffectLogger()
{
    static Logger& logger = Logger::Create("BattleUltimateSceneEffect");
    return logger;
}

} // namespace

TickableManager& BattleUltimateSceneEffect::Scheduler()
{
    return TickableManagerSingleton::Component();
}

void BattleUltimateSceneEffect::Run(Engine::Transform* runTarget, Engine::BoxCollider* targetCollider,
                                    TickableItem* runTickableObject, std::function<void()> onRunCallback,
                                    std::function<void()> runOnStopCallback)
{
    // The checks come before any change, so a throwing call leaves the effect as it was, even
    // during a running close-up.
    if (!runTarget) throw ArgumentNullException("target");
    if (!targetCollider) throw ArgumentNullException("targetCollider");
    if (!runTickableObject) throw ArgumentNullException("tickableObject");
    if (!onRunCallback) throw ArgumentNullException("onRunCallback");
    if (!runOnStopCallback) throw ArgumentNullException("onStopCallback");
    // A refused call drops both of its callbacks uncalled, so its caller must not wait for the
    // stop callback.
    if (isRunned) {
        EffectLogger().LogError(fmt::format(
            "{0}, Already runned, stop, this.tickableObject:{1}, tickableObject:{2}", Engine::Time::FrameCount(),
            tickableObject ? tickableObject->DebugInfo() : "null", runTickableObject->DebugInfo()));
        return;
    }
    isRunned = true;
    target = Engine::Ref<Engine::Transform>(runTarget);
    tickableObject = runTickableObject;
    onStopCallback = std::move(runOnStopCallback);

    Camera::CameraController& rig = Camera::CameraControllerSingleton::Component();
    // Without a main camera only the placing is skipped; the rest of the close-up still runs.
    if (Engine::Camera* camera = rig.CameraMain()) {
        const Engine::Vector3 forward = runTarget->Forward();
        Engine::Transform& eye = camera->GetTransform();
        // With the collider centred at (0, 1, 0) and forward (0, 0, 1), the camera lands at (0, 1,
        // 3) and looks along (0, 0, -1).
        eye.SetPosition(targetCollider->GetBounds().center + forward * CameraDistance);
        eye.SetRotation(Engine::Quaternion::LookRotation(forward * -1.0f));
    }
    rig.StatesController().PushCurrentState(this);

    TickableManager& scheduler = Scheduler();
    TickableManager::Group& world = scheduler.GetOrCreateGroup(GlobalTickableGroupIds::World);
    world.SetIsPaused(true);
    scheduler.MoveFromToGroup(tickableObject, &world, &scheduler.GetOrCreateGroup(GlobalTickableGroupIds::WorldUltima));
    SetActiveForOther(false);
    // Called last, with the close-up fully set up, so a Stop from inside this callback finds
    // everything it has to undo.
    onRunCallback();
}

void BattleUltimateSceneEffect::Stop()
{
    if (!isRunned) return;
    // The record moves to locals and the members are cleared before other systems are called, so a
    // nested Stop returns at the guard.
    TickableItem* kept = tickableObject;
    // Must be read before target is reset. The item belongs to the attacker, so kept may be
    // dereferenced below only when this is true.
    const bool attackerLives = static_cast<bool>(target);
    std::function<void()> stopped = std::move(onStopCallback);
    isRunned = false;
    tickableObject = nullptr;
    onStopCallback = nullptr;
    target.Reset();

    // The state is popped under the same key, this, that Run pushed it with.
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().StatesController().PopAndApplyState(this, 0.0f,
                                                                                           Engine::Ease::Linear);
    // A scheduler gone meanwhile took its paused world with it; a new one was never paused here.
    if (TickableManagerSingleton::HasComponent()) {
        TickableManager& scheduler = Scheduler();
        TickableManager::Group& world = scheduler.GetOrCreateGroup(GlobalTickableGroupIds::World);
        world.SetIsPaused(false);
        // An animation that ended in the close-up has left its group already; one of a vanished attacker is gone.
        if (attackerLives && !kept->Disposed())
            scheduler.MoveFromToGroup(kept, &scheduler.GetOrCreateGroup(GlobalTickableGroupIds::WorldUltima), &world);
    }
    SetActiveForOther(true);
    // Runs after the world and the layers are restored, so the callback may start another close-up
    // without this Stop undoing it.
    if (stopped) stopped();
}

void BattleUltimateSceneEffect::SetActiveForOther(bool val)
{
    // Each layer is tested on its own, so a missing one does not keep the others from switching.
    if (Messages::FlyingMessagesManager::HasSingleton())
        Messages::FlyingMessagesManager::Singleton().SetEnabledForContainerCanvas(val);
    if (statusLayer) statusLayer(val);
    if (Playables::EffectsManager::HasSingleton()) Playables::EffectsManager::Singleton().SetVisibility(val);
    if (overlayLayer) overlayLayer(val);
    if (Playables::ProjectilesContainer::HasSingleton())
        Playables::ProjectilesContainer::Singleton().SetVisibilityForChilds(val);
}

void BattleUltimateSceneEffect::ClearSingleton()
{
    // A soft restart in a close-up must not leave the next world paused.
    Stop();
    // Dropped only after Stop, which still needs both switches to show their layers again.
    statusLayer = nullptr;
    overlayLayer = nullptr;
    ObjectSingleton<BattleUltimateSceneEffect>::ClearSingleton();
}

} // namespace Game::Presentation::CloseUp
