#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Elements/Cards/CardMenuViews.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/CardSelection/CardSelectionTiles.h"

namespace Game::Dialogs {

// The card models of the arena's pets: a stars card with the avatar, level and stars, nothing to heal or upgrade.
namespace ArenaCards {
// The pet's live level and its stars as they are now.
CardView::Model CreateViewModel(const std::shared_ptr<Pet>& pet);
// Fixed level and stars, as another player's record lists them.
CardView::Model CreateViewModel(const std::string& kind, int level, int stars);
// The offset the tuning asset gives the icon; none: zero.
Engine::Vector2 IconOffset(const std::string& icon);
} // namespace ArenaCards

// A card tile of the UI elements as the card selection dialogs handle it.
class ArenaCardTile final : public ICardTile {
public:
    explicit ArenaCardTile(Engine::Ref<Elements::CardView> view) : view(std::move(view)) {}

    void Refresh(const CardView::Model& model) override;
    const std::string& Kind() const override { return kind; }
    void SetClicked(std::function<void(ICardTile&)> handler) override;
    void HideDebugPanel() override;
    Elements::CardView* View() const { return view.Get(); }

private:
    Engine::Ref<Elements::CardView> view;
    std::string kind;
    Engine::Subscription clicked;
};

// A member slot of the UI elements as the card selection dialogs handle it.
class ArenaMemberTile final : public IMemberTile {
public:
    explicit ArenaMemberTile(Engine::Ref<Elements::MemberCardView> view);

    void Display(const MemberCardView::Model& model) override;
    void Hide() override;
    const MemberCardView::Model& CurrentModel() const override { return model; }
    void SetClicked(std::function<void(IMemberTile&)> handler) override;
    ICardTile& CardTile() override { return tile; }
    Elements::MemberCardView* View() const { return view.Get(); }

private:
    Engine::Ref<Elements::MemberCardView> view;
    ArenaCardTile tile;
    MemberCardView::Model model;
    Engine::Subscription clicked;
};

class ArenaCardViewPool final : public Subsystems::Pools::ComponentPool<Elements::CardView> {};

// The candidates' tiles from a component pool, each wrapped once and kept with its view.
class ArenaCardTilePool final : public ICardTilePool {
public:
    explicit ArenaCardTilePool(Engine::Ref<ArenaCardViewPool> pool) : pool(std::move(pool)) {}

    ICardTile& Take() override;
    void ReturnAll() override;

private:
    Engine::Ref<ArenaCardViewPool> pool;
    std::vector<std::unique_ptr<ArenaCardTile>> tiles;
};

} // namespace Game::Dialogs
