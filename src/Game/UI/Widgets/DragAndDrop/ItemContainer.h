#pragma once

#include <string>

#include <fmt/format.h>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Subsystems::DragAndDropItemsPanel {

// One slot of a drag-and-drop panel: it holds at most one item (parented under `itemContainer`) and keeps a
// data value of its own; only items move between slots. Each pointer event on it is raised with it as sender.
template <class TItem, class TData>
class ItemContainer : public Engine::Component,
                      public Engine::IPointerClick,
                      public Engine::IInitializePotentialDrag,
                      public Engine::IBeginDrag,
                      public Engine::IDrag,
                      public Engine::IEndDrag {
public:
    struct Args {
        Args() = default;
        Args(Engine::Ref<TItem> item, TData data) : Item(std::move(item)), Data(std::move(data)) {}
        Engine::Ref<TItem> Item;
        TData Data{};
    };

    struct PointerEventArgs {
        PointerEventArgs(ItemContainer* sender, Engine::PointerEventData* pointerEventData)
            : Sender(sender), PointerEventData(pointerEventData)
        {
            if (!sender) throw ArgumentNullException("sender");
            if (!pointerEventData) throw ArgumentNullException("pointerEventData");
        }
        ItemContainer* Sender;
        Engine::PointerEventData* PointerEventData;
    };
    using Handler = Engine::Event<const PointerEventArgs&>;

    // Set in the scene: where the held item goes.
    Engine::Ref<Engine::Transform> itemContainer;

    const Args& CurArgs() const { return args; }
    bool HasItem() const { return args.Item.Get() != nullptr; }
    TItem* Item() const { return args.Item.Get(); }
    Engine::RectTransform* RectTransform() const
    {
        return GetGameObject().template GetComponent<Engine::RectTransform>();
    }

    // Takes the item and the data; a slot holding another item keeps it (items leave only by TryReleaseItem).
    virtual void Refresh(Args newArgs)
    {
        if (HasItem() && newArgs.Item.Get() != args.Item.Get()) {
            Logger::LogErrorStatic(
                fmt::format("stop because already has other item, this={0}", GetGameObject().Name()));
            return;
        }
        args = std::move(newArgs);
        if (TItem* item = args.Item.Get()) SetParent(*item, itemContainer.Get());
    }

    // Gives up the held item, parked under `itemsDefaultContainer`; whether there was one.
    bool TryReleaseItem(Engine::Transform* itemsDefaultContainer, Engine::Ref<TItem>& item)
    {
        item = args.Item;
        const bool had = item.Get() != nullptr;
        if (had) {
            SetParent(*item, itemsDefaultContainer);
            args.Item.Reset();
        }
        Refresh(args);
        return had;
    }
    bool TryReleaseItem(Engine::Transform* itemsDefaultContainer)
    {
        Engine::Ref<TItem> ignored;
        return TryReleaseItem(itemsDefaultContainer, ignored);
    }

    // Under `parent` at its origin, keeping the item's own depth.
    static void SetParent(TItem& item, Engine::Transform* parent)
    {
        Engine::Transform& transform = item.GetTransform();
        transform.SetParent(parent, false);
        const Engine::Vector3 local = transform.LocalPosition();
        transform.SetLocalPosition({0.0f, 0.0f, local.z});
    }

    void ClearEvents()
    {
        clicked.Clear();
        dragBegined.Clear();
        dragEnded.Clear();
        dragged.Clear();
        potentialDragInitialized.Clear();
    }

    Handler& Clicked() { return clicked; }
    Handler& DragBegined() { return dragBegined; }
    Handler& DragEnded() { return dragEnded; }
    Handler& Dragged() { return dragged; }
    Handler& PotentialDragInitialized() { return potentialDragInitialized; }

    void OnPointerClick(Engine::PointerEventData& data) override { clicked.Raise(PointerEventArgs(this, &data)); }
    void OnBeginDrag(Engine::PointerEventData& data) override { dragBegined.Raise(PointerEventArgs(this, &data)); }
    void OnDrag(Engine::PointerEventData& data) override { dragged.Raise(PointerEventArgs(this, &data)); }
    void OnEndDrag(Engine::PointerEventData& data) override { dragEnded.Raise(PointerEventArgs(this, &data)); }
    void OnInitializePotentialDrag(Engine::PointerEventData& data) override
    {
        potentialDragInitialized.Raise(PointerEventArgs(this, &data));
    }

protected:
    // What a concrete slot's CopyTo calls: the scene's settings; the held item and the listeners stay here.
    void CopyItemContainerTo(ItemContainer& copy) const { copy.itemContainer = itemContainer; }
    void RemapReferences(const Engine::CloneMap& map) override { itemContainer = map.Remap(itemContainer); }

private:
    Args args;
    Handler clicked;
    Handler dragBegined;
    Handler dragEnded;
    Handler dragged;
    Handler potentialDragInitialized;
};

// The pool of a panel's slots: a handed-out slot is activated and made the last of its siblings.
template <class TItem, class TItemContainer, class TData>
class ItemContainerPool : public Pools::ComponentPool<TItemContainer> {
public:
    using ItemType = TItemContainer;
};

} // namespace Game::Subsystems::DragAndDropItemsPanel
