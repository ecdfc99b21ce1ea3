#pragma once

#include <functional>

#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Game::Presentation::CloseUp {

// The close-up of an ultimate attack: the main camera jumps in front of the attacker looking back at it, the
// World group stands still while the attacker's animation ticks on in the WorldUltima group, and the other
// layers of the battle (floating texts, status panels, effects, the overlay, projectiles) vanish until `Stop`,
// which undoes all of it at once. The groups are those of the scheduler of the moment, read at each use, and
// whatever went away meanwhile (the attacker, a layer) is skipped.
class BattleUltimateSceneEffect final : public ObjectSingleton<BattleUltimateSceneEffect> {
public:
    using TickableItem = TickableManager::Tickables::Item;
    // Shows (true) or hides (false) one layer of the scene.
    using LayerSwitch = std::function<void(bool visible)>;

    static constexpr float CameraDistance = 3.0f;

    // `tickableObject` is the item that ticks the attacker's running animation; it belongs to the attacker, so
    // it counts as gone with `target`. Every argument is required (ArgumentNullException naming the first one
    // missing). A close-up already running is left as it is, with an error.
    void Run(Engine::Transform* target, Engine::BoxCollider* targetCollider, TickableItem* tickableObject,
             std::function<void()> onRunCallback, std::function<void()> onStopCallback);
    // Nothing when no close-up runs.
    void Stop();
    // kept-name: IsRunned, spelled so on purpose.
    bool IsRunned() const { return isRunned; }

    // The status panels' and the overlay's canvases, installed by whoever owns them; none hides nothing.
    void SetStatusLayer(LayerSwitch value) { statusLayer = std::move(value); }
    void SetOverlayLayer(LayerSwitch value) { overlayLayer = std::move(value); }

    void ClearSingleton() override;

private:
    void SetActiveForOther(bool val);
    static TickableManager& Scheduler();

    // kept-name: isRunned, spelled so on purpose.
    bool isRunned = false;
    Engine::Ref<Engine::Transform> target;
    TickableItem* tickableObject = nullptr;
    std::function<void()> onStopCallback;
    LayerSwitch statusLayer;
    LayerSwitch overlayLayer;
};

} // namespace Game::Presentation::CloseUp
