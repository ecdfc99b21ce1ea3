#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/Widgets/DragAndDrop/ItemContainer.h"

namespace Game::Subsystems::DragAndDropItemsPanel {

namespace Detail {
// The axis-aligned bounds of a rectangle's four world corners.
struct WorldRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // The minimum edges belong to the rectangle, the maximum edges to its neighbour.
    bool Contains(float x, float y) const { return x >= xMin && x < xMax && y >= yMin && y < yMax; }
};
inline WorldRect WorldRectOf(const Engine::RectTransform& rect)
{
    WorldRect bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
        bounds.xMin = std::min(bounds.xMin, corner.x);
        bounds.yMin = std::min(bounds.yMin, corner.y);
        bounds.xMax = std::max(bounds.xMax, corner.x);
        bounds.yMax = std::max(bounds.yMax, corner.y);
    }
    return bounds;
}
// Whether the pointer that began a gesture is still down and tracked by the scene's input module.
inline bool IsPointerHeld(int pointerId)
{
    Engine::EventSystem* system = Engine::EventSystem::Current();
    Engine::InputModule* module = system ? system->GetGameObject().GetComponent<Engine::InputModule>() : nullptr;
    const Engine::PointerEventData* data = module ? module->Pointer(pointerId) : nullptr;
    return data && (data->pointerDrag.Get() || data->pointerPress.Get());
}
// What a concrete pool's and a concrete panel's `CopyTo` make: a component of the same type with the scene's
// settings; what they hold in use stays with the original.
template <class TPool>
Engine::Component* CopyPool(const TPool& pool, Engine::GameObject& target)
{
    auto* copy = target.AddComponent<TPool>();
    copy->prototype = pool.prototype;
    copy->itemsContainer = pool.itemsContainer;
    return copy;
}
template <class TPanel>
Engine::Component* CopyPanel(const TPanel& panel, Engine::GameObject& target)
{
    auto* copy = target.AddComponent<TPanel>();
    copy->itemContainerPool = panel.itemContainerPool;
    copy->draggableContainer = panel.draggableContainer;
    copy->scrollMaxTime = panel.scrollMaxTime;
    return copy;
}
} // namespace Detail

// A panel of slots in a scroll view whose items the player rearranges: press, hold briefly and drag lifts the
// item of the slot, the items of the slots passed over move into the free slot, the release drops the item in
// the slot under the pointer. A quick swipe scrolls the view instead and a tap reports a click on the slot.
// One gesture at a time: while a pointer holds one, other pointers are ignored.
template <class TItem, class TItemContainer, class TItemContainerPool, class TData>
class DragAndDropItemsPanel : public Engine::Component {
public:
    using Container = ItemContainer<TItem, TData>;
    using Args = typename Container::Args;
    using PointerEventArgs = typename Container::PointerEventArgs;
    using PanelEvent = Engine::Event<DragAndDropItemsPanel&, const PointerEventArgs&>;

    struct Model {
        Model() = default;
        Model(std::vector<typename Container::Args> args, Engine::Ref<Engine::Transform> itemsDefaultContainer,
              Engine::Ref<Engine::Canvas> canvas, Engine::Ref<Engine::ScrollRect> scrollRect)
            : Args(std::move(args)), ItemsDefaultContainer(std::move(itemsDefaultContainer)), Canvas(std::move(canvas)),
              ScrollRect(std::move(scrollRect))
        {
        }
        std::vector<typename Container::Args> Args;
        Engine::Ref<Engine::Transform> ItemsDefaultContainer;
        Engine::Ref<Engine::Canvas> Canvas;
        Engine::Ref<Engine::ScrollRect> ScrollRect;
    };

    struct DragVars {
        bool IsScroll = false;
        bool IsWasInit = false;
        double PotentialDragInitializedTime = 0.0;
        Engine::Ref<TItem> CurDraggableItem;
        Engine::Ref<Container> BeginedDragItemContainer;
        Engine::Ref<Container> IntersectedDragItemContainer;
    };

    // Set in the scene.
    Engine::Ref<TItemContainerPool> itemContainerPool;
    Engine::Ref<Engine::Transform> draggableContainer;
    float scrollMaxTime = 0.1f;

    void Refresh(Model newModel)
    {
        model = std::move(newModel);
        EndLiftedGesture();
        TItemContainerPool& pool = Pool();
        // The slots' events are cleared when they are handed out again; these handles only go with them.
        slotSubscriptions.Clear();
        for (TItemContainer* slot : ItemContainerArr()) {
            pool.Release(Engine::Ref<TItemContainer>(slot));
            slot->TryReleaseItem(model.ItemsDefaultContainer.Get());
        }
        for (const Args& entry : model.Args) {
            TItemContainer& slot = *pool.Get();
            slot.Refresh(entry);
            slot.ClearEvents();
            Subscribe(slot);
        }
    }

    // The slots in use, in sibling order: the order of the last model's entries.
    std::vector<TItemContainer*> ItemContainerArr()
    {
        std::vector<TItemContainer*> slots;
        for (const Engine::Ref<TItemContainer>& slot : Pool().InUse())
            if (TItemContainer* alive = slot.Get()) slots.push_back(alive);
        std::sort(slots.begin(), slots.end(), [](const TItemContainer* a, const TItemContainer* b) {
            return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
        });
        return slots;
    }

    PanelEvent& ItemContainerClicked() { return itemContainerClicked; }
    PanelEvent& ItemContainerDragEnded() { return itemContainerDragEnded; }
    const DragVars& CurrentDragVars() const { return dragVars; }
    const Model& CurrentModel() const { return model; }

protected:
    void OnDisable() override { PutBackLiftedItem(); }

    static double NowTime() { return Engine::Time::RealtimeSinceStartup(); }

    void ClearDragVars() { dragVars = DragVars{}; }

    void ItemContainer_PotentialDragInitialized(const PointerEventArgs& e)
    {
        const int pointerId = e.PointerEventData->pointerId;
        if (isGesture && pointerId != gesturePointerId && Detail::IsPointerHeld(gesturePointerId)) return;
        // A gesture that never got its end (the pointer was lost) gives its item back first.
        PutBackLiftedItem();
        ClearDragVars();
        dragVars.PotentialDragInitializedTime = NowTime();
        isGesture = true;
        gesturePointerId = pointerId;
    }

    void ItemContainer_Clicked(const PointerEventArgs& e)
    {
        if (!IsOfGesture(e)) return;
        if (!dragVars.IsScroll && !dragVars.CurDraggableItem.Get()) OnItemContainerClicked(e);
        if (!dragVars.IsWasInit) isGesture = false;
    }

    void ItemContainer_DragBegined(const PointerEventArgs& e) { (void)e; }

    void ItemContainer_Dragged(const PointerEventArgs& e)
    {
        if (!IsOfGesture(e)) return;
        const bool first = !dragVars.IsWasInit;
        dragVars.IsWasInit = true;
        if (first) dragVars.IsScroll = NowTime() - dragVars.PotentialDragInitializedTime <= scrollMaxTime;
        if (dragVars.IsScroll) {
            Engine::GameObject* scroll = ScrollObject();
            if (first) Engine::Events::Send<Engine::IBeginDrag>(scroll, *e.PointerEventData);
            Engine::Events::Send<Engine::IDrag>(scroll, *e.PointerEventData);
            return;
        }
        if (first) {
            dragVars.BeginedDragItemContainer = Engine::Ref<Container>(e.Sender);
            dragVars.IntersectedDragItemContainer = Engine::Ref<Container>(e.Sender);
            Engine::Ref<TItem> lifted;
            e.Sender->TryReleaseItem(draggableContainer.Get(), lifted);
            dragVars.CurDraggableItem = lifted;
        }
        const Engine::Vector2 world = PointerInWorld(*e.PointerEventData);
        if (Engine::Transform* carrier = draggableContainer.Get())
            carrier->SetPosition({world.x, world.y, carrier->Position().z});
        MoveAside(world);
    }

    void ItemContainer_DragEnded(const PointerEventArgs& e)
    {
        if (!IsOfGesture(e)) return;
        isGesture = false;
        if (dragVars.IsScroll) {
            Engine::Events::Send<Engine::IEndDrag>(ScrollObject(), *e.PointerEventData);
            ClearDragVars();
            return;
        }
        Container* intersected = dragVars.IntersectedDragItemContainer.Get();
        Container* destination =
            intersected && !intersected->HasItem() ? intersected : dragVars.BeginedDragItemContainer.Get();
        if (destination) destination->Refresh(Args(dragVars.CurDraggableItem, destination->CurArgs().Data));
        ClearDragVars();
        OnItemContainerDragEnded(e);
    }

    void OnItemContainerClicked(const PointerEventArgs& e)
    {
        if (itemContainerClicked.HasHandlers()) itemContainerClicked.Raise(*this, e);
    }
    void OnItemContainerDragEnded(const PointerEventArgs& e)
    {
        if (itemContainerDragEnded.HasHandlers()) itemContainerDragEnded.Raise(*this, e);
    }

private:
    TItemContainerPool& Pool() const
    {
        TItemContainerPool* pool = itemContainerPool.Get();
        if (!pool) throw InvalidOperationException("DragAndDropItemsPanel has no itemContainerPool");
        return *pool;
    }

    void Subscribe(TItemContainer& slot)
    {
        Engine::Ref<DragAndDropItemsPanel> self(this);
        const auto forward = [self](void (DragAndDropItemsPanel::*handler)(const PointerEventArgs&)) {
            return [self, handler](const PointerEventArgs& e) {
                if (DragAndDropItemsPanel* alive = self.Get()) (alive->*handler)(e);
            };
        };
        slotSubscriptions.Add(slot.PotentialDragInitialized().Subscribe(
            forward(&DragAndDropItemsPanel::ItemContainer_PotentialDragInitialized)));
        slotSubscriptions.Add(slot.Clicked().Subscribe(forward(&DragAndDropItemsPanel::ItemContainer_Clicked)));
        slotSubscriptions.Add(slot.DragBegined().Subscribe(forward(&DragAndDropItemsPanel::ItemContainer_DragBegined)));
        slotSubscriptions.Add(slot.DragEnded().Subscribe(forward(&DragAndDropItemsPanel::ItemContainer_DragEnded)));
        slotSubscriptions.Add(slot.Dragged().Subscribe(forward(&DragAndDropItemsPanel::ItemContainer_Dragged)));
    }

    // Only the events of the pointer that pressed last, until its gesture ends.
    bool IsOfGesture(const PointerEventArgs& e) const
    {
        return isGesture && e.PointerEventData->pointerId == gesturePointerId;
    }

    Engine::GameObject* ScrollObject() const
    {
        Engine::ScrollRect* scroll = model.ScrollRect.Get();
        return scroll ? &scroll->GetGameObject() : nullptr;
    }

    Engine::Vector2 PointerInWorld(const Engine::PointerEventData& data) const
    {
        Engine::Canvas* canvas = model.Canvas.Get();
        auto* rect = canvas ? canvas->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) throw InvalidOperationException("DragAndDropItemsPanel's model has no canvas rectangle");
        const Detail::WorldRect bounds = Detail::WorldRectOf(*rect);
        const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
        const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
        const float nx = std::clamp(data.position.x / width, 0.0f, 1.0f);
        const float ny = std::clamp(data.position.y / height, 0.0f, 1.0f);
        return {bounds.xMin + nx * (bounds.xMax - bounds.xMin), bounds.yMin + ny * (bounds.yMax - bounds.yMin)};
    }

    // The item of a filled slot the pointer enters goes to the first free slot in order.
    void MoveAside(Engine::Vector2 world)
    {
        const std::vector<TItemContainer*> slots = ItemContainerArr();
        Container* previous = dragVars.IntersectedDragItemContainer.Get();
        for (TItemContainer* slot : slots) {
            const Engine::RectTransform* rect = slot->RectTransform();
            if (rect && Detail::WorldRectOf(*rect).Contains(world.x, world.y)) {
                dragVars.IntersectedDragItemContainer = Engine::Ref<Container>(slot);
                break;
            }
        }
        Container* entered = dragVars.IntersectedDragItemContainer.Get();
        if (!entered || entered == previous) return;
        Engine::Ref<TItem> displaced;
        if (!entered->TryReleaseItem(model.ItemsDefaultContainer.Get(), displaced)) return;
        for (TItemContainer* slot : slots) {
            if (slot == entered || slot->HasItem()) continue;
            slot->Refresh(Args(displaced, slot->CurArgs().Data));
            return;
        }
        Logger::LogErrorStatic("null otherEmptyItemContainer");
    }

    // A new model during a drag ends the drag: the lifted item goes where the model puts it (the slots' refresh
    // parents it), or under the default container when the model has no place for it. No drag-ended event.
    void EndLiftedGesture()
    {
        if (!isGesture || dragVars.IsScroll) return;
        if (TItem* lifted = dragVars.CurDraggableItem.Get())
            Container::SetParent(*lifted, model.ItemsDefaultContainer.Get());
        ClearDragVars();
        isGesture = false;
    }

    // A gesture that ended without its end (pointer lost, panel disabled): the lifted item back to the slot it
    // came from, or the first free slot when that one took a displaced item, else under the default container.
    void PutBackLiftedItem()
    {
        TItem* lifted = dragVars.CurDraggableItem.Get();
        if (lifted && !dragVars.IsScroll) {
            Container* home = dragVars.BeginedDragItemContainer.Get();
            if (!home || home->HasItem()) {
                home = nullptr;
                for (TItemContainer* slot : ItemContainerArr())
                    if (!slot->HasItem()) {
                        home = slot;
                        break;
                    }
            }
            if (home)
                home->Refresh(Args(dragVars.CurDraggableItem, home->CurArgs().Data));
            else
                Container::SetParent(*lifted, model.ItemsDefaultContainer.Get());
        }
        ClearDragVars();
        isGesture = false;
    }

    Model model;
    DragVars dragVars;
    bool isGesture = false;
    int gesturePointerId = 0;
    Engine::CompositeDisposable slotSubscriptions;
    PanelEvent itemContainerClicked;
    PanelEvent itemContainerDragEnded;
};

} // namespace Game::Subsystems::DragAndDropItemsPanel
