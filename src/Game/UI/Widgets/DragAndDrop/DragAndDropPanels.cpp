/*
 * Card slots that show a translated label while they hold nothing, together with the copy and
 * remap hooks that cloning uses for the slot, its pool and its panel.
 */
#include "Game/UI/Widgets/DragAndDrop/DragAndDropPanels.h"

#include "Game/Global/Translator.h"

namespace Game::Subsystems::DragAndDropItemsPanel {

void CardItemContainer::Refresh(Args newArgs)
{
    ItemContainer::Refresh(std::move(newArgs));
    // Asked after the base call, because a slot keeps its old item when handed a different one, so
    // HasItem() may differ from what newArgs carried.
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
    return Detail::CopyPool(*this, target);
}
Engine::Component* CardItemsPanel::CopyTo(Engine::GameObject& target) const
{
    return Detail::CopyPanel(*this, target);
}

} // namespace Game::Subsystems::DragAndDropItemsPanel
