/*
 * Turns arena pets into card models and adapts card views and member slots to the tile interfaces
 * used for card selection. A model goes into Refresh or Display, which remembers what it needs and
 * passes the model on to the view, while a tap on the view comes back through the handler given to
 * SetClicked. The views are held by references that can run empty, so the tiles check them on use.
 * The pool at the end keeps one tile for each view it has handed out.
 */
#include "Game/UI/Dialogs/Arena/ArenaCardTiles.h"

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Utils/Exceptions.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"

namespace Game::Dialogs {

namespace ArenaCards {

namespace {

CardView::Model Card(const std::string& kind, CardView::Model::IntRP level, CardView::Model::OptionalIntRP stars)
{
    const auto none = std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(std::nullopt);
    return CardView::Model(PBaseCardType_Star, kind, kind, 0, GlobalUIConstants::GetCharacterAvatarName_Normal(kind),
                           std::move(level), std::move(stars), none, std::nullopt, std::nullopt, std::nullopt, true,
                           false, std::nullopt, nullptr, nullptr, false);
}

} // namespace

// The pet must not be null, because its level is read at once.
CardView::Model CreateViewModel(const std::shared_ptr<Pet>& pet)
{
    // The level follows the pet; the handle keeps the pet alive while a tile shows it.
    CardView::Model::IntRP level(pet, &pet->LevelRP());
    return Card(pet->Kind(), std::move(level),
                std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(pet->StarsRP().Value()));
}

CardView::Model CreateViewModel(const std::string& kind, int level, int stars)
{
    return Card(kind, std::make_shared<Engine::ReactiveProperty<int>>(level),
                std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(stars));
}

Engine::Vector2 IconOffset(const std::string& icon)
{
    return GlobalGameConfig::Singleton().IconOffset(icon).value_or(Engine::Vector2{});
}

} // namespace ArenaCards

void ArenaCardTile::Refresh(const CardView::Model& model)
{
    kind = model.Kind;
    if (Elements::CardView* shown = view.Get()) shown->Display(model);
}

void ArenaCardTile::SetClicked(std::function<void(ICardTile&)> handler)
{
    // The old subscription ends first, so the former handler is dropped even when the view is gone
    // and no new one can be made.
    clicked.Dispose();
    Elements::CardView* shown = view.Get();
    if (!shown) return;
    shown->ClearEvents();
    // The lambda holds a bare this, so the tile must keep its address while subscribed.
    clicked = shown->Clicked().Subscribe(
        [this, handler = std::move(handler)](Elements::CardView&, const Elements::CardView::ClickedEventArgs&) {
            handler(*this);
        });
}

void ArenaCardTile::HideDebugPanel()
{
    if (Elements::CardView* shown = view.Get())
        if (const auto& panel = shown->DebugPetSlotPanel()) panel->Hide();
}

// Without a view the inner card tile is built on a null card and its calls do nothing to the
// screen.
ArenaMemberTile::ArenaMemberTile(Engine::Ref<Elements::MemberCardView> view)
    : view(view), tile(Engine::Ref<Elements::CardView>(view ? view->GetCardView() : nullptr))
{
}

void ArenaMemberTile::Display(const MemberCardView::Model& value)
{
    // Stored before the view is checked, so CurrentModel answers even without a view.
    model = value;
    Elements::MemberCardView* shown = view.Get();
    if (!shown) return;
    shown->GetGameObject().SetActive(true);
    shown->Display(Elements::MemberCardView::Model{model.Card});
    // The tile's kind follows the slot, so a tap on it moves the right pet.
    if (model.Card) tile.Refresh(*model.Card);
}

void ArenaMemberTile::Hide()
{
    if (Elements::MemberCardView* shown = view.Get()) shown->GetGameObject().SetActive(false);
}

void ArenaMemberTile::SetClicked(std::function<void(IMemberTile&)> handler)
{
    clicked.Dispose();
    Elements::MemberCardView* shown = view.Get();
    if (!shown) return;
    shown->ClearEvents();
    clicked = shown->Clicked().Subscribe(
        [this, handler = std::move(handler)](Elements::MemberCardView&,
                                             const Elements::MemberCardView::ClickedEventArgs&) { handler(*this); });
}

ICardTile& ArenaCardTilePool::Take()
{
    ArenaCardViewPool* alive = pool.Get();
    if (!alive) throw InvalidOperationException("ArenaCardTilePool: the pool is gone");
    Engine::Ref<Elements::CardView> view = alive->Get();
    // A view that comes out of the pool again gets its former tile back instead of a second
    // wrapper.
    for (const auto& tile : tiles)
        if (tile->View() == view.Get()) return *tile;
    tiles.push_back(std::make_unique<ArenaCardTile>(view));
    return *tiles.back();
}

void ArenaCardTilePool::ReturnAll()
{
    // Only the views go back; the tiles stay for later calls of Take.
    if (ArenaCardViewPool* alive = pool.Get()) alive->ReleaseAll();
}

} // namespace Game::Dialogs
