#pragma once

#include <functional>
#include <memory>
#include <vector>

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
    // Keeps a listener for as long as the object lives: one that must outlast whoever subscribed.
    void Hold(Subscription subscription) { held.push_back(std::move(subscription)); }

protected:
    // Listeners stay with the original: a copy starts with none.
    Component* CopyTo(GameObject& target) const override;

private:
    std::unique_ptr<Subject<PointerEventData>> clicks;
    // Declared after the stream: dropped before it, after it has told its listeners it is done.
    std::vector<Subscription> held;
};

// The clicks on any object (a UI label, a world object with a collider) as a stream that completes when the
// object is destroyed; the object's trigger is added on first use.
Observable<PointerEventData> OnPointerClickAsObservable(GameObject& object);

// Calls `handler` at every click on the object until the object is destroyed; the object holds the listener, so
// it outlives the caller (who must capture nothing it does not own).
void SubscribeClicksForObjectLifetime(GameObject& object, std::function<void(const PointerEventData&)> handler);

} // namespace Engine
