#include "Engine/UI/ObservablePointerClickTrigger.h"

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

} // namespace Engine
