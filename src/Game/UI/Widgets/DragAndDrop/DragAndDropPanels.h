#pragma once

#include <string>

#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Widgets/DragAndDrop/DragAndDropItemsPanel.h"

// The panels the game makes of the generic one: card tiles in slots without data of their own, and text items
// in slots that show a text of their own (the panel's developers' scene).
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

// An item that is a text label.
class TextItem final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class TextItemContainer final : public ItemContainer<TextItem, std::string> {
public:
    // Set in the scene: shows the slot's own data.
    Engine::Ref<Engine::Text> dataText;
    void Refresh(Args newArgs) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class TextItemContainerPool final : public ItemContainerPool<TextItem, TextItemContainer, std::string> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

class TextItemsPanel final
    : public DragAndDropItemsPanel<TextItem, TextItemContainer, TextItemContainerPool, std::string> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Subsystems::DragAndDropItemsPanel
