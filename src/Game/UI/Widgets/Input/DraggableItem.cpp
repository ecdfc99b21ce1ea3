/*
 * Passes each drag step to the enclosing scroll view's object, then raises the item's own event
 * with the same pointer data. The dragging flag changes before either is told, so listeners see it
 * true at the start and already false at the end.
 */
#include "Game/UI/Widgets/Input/DraggableItem.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Widgets {

DraggableItem::EventArgs::EventArgs(Engine::PointerEventData* eventData) : eventData(eventData)
{
    // EventData() returns a reference through this pointer, so null is refused on construction.
    if (!eventData) throw ArgumentNullException("eventData");
}

void DraggableItem::Awake()
{
    // Looked up once; an item later moved under another scroll view keeps sending to this one.
    scrollRect = Engine::Ref<Engine::ScrollRect>(GetGameObject().GetComponentInParent<Engine::ScrollRect>());
}

Engine::GameObject* DraggableItem::ScrollObject() const
{
    Engine::ScrollRect* view = scrollRect.Get();
    return view ? &view->GetGameObject() : nullptr;
}

void DraggableItem::OnBeginDrag(Engine::PointerEventData& data)
{
    isDragging = true;
    Engine::Events::Send<Engine::IBeginDrag>(ScrollObject(), data);
    OnDragStarted(EventArgs(&data));
}

void DraggableItem::OnDrag(Engine::PointerEventData& data)
{
    Engine::Events::Send<Engine::IDrag>(ScrollObject(), data);
    OnDragged(EventArgs(&data));
}

void DraggableItem::OnEndDrag(Engine::PointerEventData& data)
{
    isDragging = false;
    Engine::Events::Send<Engine::IEndDrag>(ScrollObject(), data);
    OnDragCompleted(EventArgs(&data));
}

Engine::Component* DraggableItem::CopyTo(Engine::GameObject& target) const
{
    // The scroll view is looked up again where the copy lives.
    return target.AddComponent<DraggableItem>();
}

} // namespace Game::Widgets
