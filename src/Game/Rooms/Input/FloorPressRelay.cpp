/*
 * Places relays on a room's floor colliders and hands their pointer events to one TapSurface.
 * RelayFloors walks the tree once and gives each relay its target; from then on the handlers pass
 * the event data through unchanged, or drop it when the target is gone.
 */
#include "Game/Rooms/Input/FloorPressRelay.h"

#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/TapSurface.h"

namespace Game::Rooms {

void FloorPressRelay::RelayFloors(Engine::GameObject& root, Camera::TapSurface& floor)
{
    for (Engine::BoxCollider* collider : root.GetComponentsInChildren<Engine::BoxCollider>(true)) {
        Engine::GameObject& object = collider->GetGameObject();
        if (object.Layer() != Camera::FloorLayer::Layer) continue;
        // An object that answers presses of its own keeps them.
        if (object.GetComponent<Engine::IPointerDown>() || object.GetComponent<Engine::IPointerClick>()) continue;
        // A relay itself answers presses, so the test above also skips objects that already have
        // one. A second box collider on the same object, or a second call, therefore adds no
        // second relay, and the first target stays.
        object.AddComponent<FloorPressRelay>()->target = Engine::Ref<Camera::TapSurface>(&floor);
    }
}

void FloorPressRelay::OnPointerDown(Engine::PointerEventData& data)
{
    if (Camera::TapSurface* floor = target.Get()) floor->OnPointerDown(data);
}

void FloorPressRelay::OnPointerUp(Engine::PointerEventData& data)
{
    if (Camera::TapSurface* floor = target.Get()) floor->OnPointerUp(data);
}

void FloorPressRelay::OnPointerClick(Engine::PointerEventData& data)
{
    if (Camera::TapSurface* floor = target.Get()) floor->OnPointerClick(data);
}

void FloorPressRelay::OnBeginDrag(Engine::PointerEventData& data)
{
    if (Camera::TapSurface* floor = target.Get()) floor->OnBeginDrag(data);
}

void FloorPressRelay::OnDrag(Engine::PointerEventData& data)
{
    if (Camera::TapSurface* floor = target.Get()) floor->OnDrag(data);
}

void FloorPressRelay::OnEndDrag(Engine::PointerEventData& data)
{
    if (Camera::TapSurface* floor = target.Get()) floor->OnEndDrag(data);
}

Engine::Component* FloorPressRelay::CopyTo(Engine::GameObject& copy) const
{
    auto* made = copy.AddComponent<FloorPressRelay>();
    // The copy reports to the same surface as its source.
    made->target = target;
    return made;
}

} // namespace Game::Rooms
