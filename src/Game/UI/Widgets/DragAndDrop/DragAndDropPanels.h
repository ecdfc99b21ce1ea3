#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Widgets/DragAndDrop/DragAndDropItemsPanel.h"

// The panel the game makes of the generic one: card tiles in slots without data of their own. (The panel's
// developers' scene has its own, of text items: Tests/TestDragAndDropItemsPanel.h.)
namespace Game::Subsystems::DragAndDropItemsPanel {

struct NoData {};

class CardItemContainer final : public ItemContainer<Elements::CardView, NoData> {
public:
    // Set in the scene: the label an empty slot shows, "empty" translated.
    Engine::Ref<Engine::Text> emptyText;
    void Refresh(Args newArgs) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class CardItemContainerPool final : public ItemContainerPool<Elements::CardView, CardItemContainer, NoData> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

class CardItemsPanel final
    : public DragAndDropItemsPanel<Elements::CardView, CardItemContainer, CardItemContainerPool, NoData> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Subsystems::DragAndDropItemsPanel
