#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Reactive/Subscription.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"

namespace Game::MemberCardView {

// One team slot: a card, or none for an empty slot.
struct Model {
    explicit Model(std::optional<CardView::Model> card = std::nullopt) : Card(std::move(card)) {}
    std::optional<CardView::Model> Card;
};

} // namespace Game::MemberCardView

namespace Game::CardMenuView {

enum class ItemType : int { None = 0, Heal = 1, Select = 2, Unselect = 4, DebugUnheal = 8 };

} // namespace Game::CardMenuView

namespace Game {

// What the card selection dialogs need of a card tile; the tiles themselves come with the UI elements.
class ICardTile {
public:
    virtual ~ICardTile() = default;
    virtual void Refresh(const CardView::Model& model) = 0;
    // The kind of the card it shows.
    virtual const std::string& Kind() const = 0;
    // Drops every click handler, then adds this one.
    virtual void SetClicked(std::function<void(ICardTile&)> handler) = 0;
    virtual void HideDebugPanel() = 0;
};

// A team slot with its card tile.
class IMemberTile {
public:
    virtual ~IMemberTile() = default;
    virtual void Display(const MemberCardView::Model& model) = 0;
    virtual void Hide() = 0;
    virtual const MemberCardView::Model& CurrentModel() const = 0;
    virtual void SetClicked(std::function<void(IMemberTile&)> handler) = 0;
    virtual ICardTile& CardTile() = 0;
};

// The pool of candidate tiles.
class ICardTilePool {
public:
    virtual ~ICardTilePool() = default;
    virtual ICardTile& Take() = 0;
    virtual void ReturnAll() = 0;
};

} // namespace Game
