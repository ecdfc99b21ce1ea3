/*
 * Turns the clicks an object receives into a stream that outside code can follow. Both free
 * functions fetch the object's trigger, or add it, and listen to its one subject, which completes
 * when the trigger is destroyed.
 */
#include "Engine/UI/ObservablePointerClickTrigger.h"

#include <utility>

#include "Engine/Objects/GameObject.h"

namespace Engine {

ObservablePointerClickTrigger::ObservablePointerClickTrigger() : clicks(std::make_unique<Subject<PointerEventData>>())
{
}

// The stream ends with its object: listeners hear that no more clicks come.
ObservablePointerClickTrigger::~ObservablePointerClickTrigger()
{
    clicks->OnCompleted();
}

Component* ObservablePointerClickTrigger::CopyTo(GameObject& target) const
{
    return target.AddComponent<ObservablePointerClickTrigger>();
}

Observable<PointerEventData> OnPointerClickAsObservable(GameObject& object)
{
    return object.GetOrAddComponent<ObservablePointerClickTrigger>()->OnPointerClickAsObservable();
}

void SubscribeClicksForObjectLifetime(GameObject& object, std::function<void(const PointerEventData&)> handler)
{
    auto* trigger = object.GetOrAddComponent<ObservablePointerClickTrigger>();
    // The subscription is stored in the trigger itself, so it does not end when this call returns.
    trigger->Hold(trigger->OnPointerClickAsObservable().Subscribe(std::move(handler)));
}

} // namespace Engine
