#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class ScrollRect;
}

namespace Game::Widgets {

class DraggableItem;

// An element inside a scroll view that wants to know it is dragged without taking the drag from the view: the
// view always gets each drag event first, then the element raises its own.
class DraggableItem : public Engine::Component,
                      public Engine::IBeginDrag,
                      public Engine::IDrag,
                      public Engine::IEndDrag {
public:
    class EventArgs {
    public:
        explicit EventArgs(Engine::PointerEventData* eventData);
        Engine::PointerEventData& EventData() const { return *eventData; }

    private:
        Engine::PointerEventData* eventData;
    };
    using Handler = Engine::Event<DraggableItem&, const EventArgs&>;

    bool IsDragging() const { return isDragging; }
    void ResetState() { isDragging = false; }
    Engine::ScrollRect* ScrollView() const { return scrollRect.Get(); }

    Handler& DragStarted() { return dragStarted; }
    Handler& Dragged() { return dragged; }
    Handler& DragCompleted() { return dragCompleted; }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override { ResetState(); }
    void OnDisable() override { ResetState(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

    virtual void OnDragStarted(const EventArgs& e) { dragStarted.Raise(*this, e); }
    virtual void OnDragged(const EventArgs& e) { dragged.Raise(*this, e); }
    virtual void OnDragCompleted(const EventArgs& e) { dragCompleted.Raise(*this, e); }

private:
    // The scroll view's object, where each drag goes first (to the view and whatever else listens there).
    Engine::GameObject* ScrollObject() const;

    Engine::Ref<Engine::ScrollRect> scrollRect;
    bool isDragging = false;
    Handler dragStarted;
    Handler dragged;
    Handler dragCompleted;
};

} // namespace Game::Widgets
