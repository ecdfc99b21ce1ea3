#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

// The clicks on its object as a stream: a world object with a collider seen by a world raycaster, or a UI
// element. Code that must not be a component of the object listens here instead.
class ObservablePointerClickTrigger final : public Component, public IPointerClick {
public:
    ObservablePointerClickTrigger();
    ~ObservablePointerClickTrigger() override;

    Observable<PointerEventData> OnPointerClickAsObservable() const { return clicks->AsObservable(); }
    void OnPointerClick(PointerEventData& data) override { clicks->OnNext(data); }

protected:
    // Listeners stay with the original: a copy starts with none.
    Component* CopyTo(GameObject& target) const override;

private:
    std::unique_ptr<Subject<PointerEventData>> clicks;
};

} // namespace Engine
