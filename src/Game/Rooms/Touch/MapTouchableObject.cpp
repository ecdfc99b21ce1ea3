/*
 * Turns clicks on a started object into touch events carrying its hot point, which the car passes
 * on as a car event of its own once its Start has subscribed.
 */
#include "Game/Rooms/Touch/MapTouchableObject.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::Rooms {

Engine::BoxCollider* MapTouchableObject::Collider()
{
    // Looked up again on each call while none is found, so a collider added later is still picked
    // up.
    if (!touchCollider) touchCollider = Engine::Ref<Engine::BoxCollider>(GetComponent<Engine::BoxCollider>());
    return touchCollider.Get();
}

void MapTouchableObject::TouchObject()
{
    touchEvent.Raise(hotPoint);
}

void MapTouchableObject::OnPointerClick(Engine::PointerEventData&)
{
    if (started) TouchObject();
}

void MapTouchableObject::Start()
{
    started = true;
}

Engine::Component* MapTouchableObject::CopyTo(Engine::GameObject& target) const
{
    // Subscriptions and the started flag are not copied: the copy counts clicks only after its own
    // Start.
    auto* copy = target.AddComponent<MapTouchableObject>();
    CopyTouchableTo(*copy);
    return copy;
}

void CarController::SetSelection(bool isSelect)
{
    if (selectionEffect) selectionEffect->SetActive(isSelect);
}

void CarController::Start()
{
    MapTouchableObject::Start();
    ownTouch = OnTouch().Subscribe([this](Position hex) { TouchCar(hex); });
}

Engine::Component* CarController::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CarController>();
    CopyTouchableTo(*copy);
    copy->selectionEffect = selectionEffect;
    return copy;
}

void CarController::RemapReferences(const Engine::CloneMap& map)
{
    selectionEffect = map.Remap(selectionEffect);
}

} // namespace Game::Rooms
