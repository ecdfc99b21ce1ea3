#include "Game/UI/Widgets/DragAndDrop/DragAndDropPanels.h"

#include "Game/Global/Translator.h"

namespace Game::Subsystems::DragAndDropItemsPanel {

namespace {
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
} // namespace

void CardItemContainer::Refresh(Args newArgs)
{
    ItemContainer::Refresh(std::move(newArgs));
    if (Engine::Text* label = emptyText.Get()) {
        label->SetTextFixed(Translator::Singleton().Translate("empty"));
        label->GetGameObject().SetActive(!HasItem());
    }
}

Engine::Component* CardItemContainer::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CardItemContainer>();
    CopyItemContainerTo(*copy);
    copy->emptyText = emptyText;
    return copy;
}

void CardItemContainer::RemapReferences(const Engine::CloneMap& map)
{
    ItemContainer::RemapReferences(map);
    emptyText = map.Remap(emptyText);
}

Engine::Component* CardItemContainerPool::CopyTo(Engine::GameObject& target) const
{
    return CopyPool(*this, target);
}
Engine::Component* CardItemsPanel::CopyTo(Engine::GameObject& target) const
{
    return CopyPanel(*this, target);
}

} // namespace Game::Subsystems::DragAndDropItemsPanel
