/*
 * Lets the player hold a card's heal button to pour a patrol's supply out of a bottle into that
 * card. The current model's tab decides which member tiles, candidate pool and scroll area the
 * helpers hand out, so each refresh and each pour works on one tab. Pointer-down starts the pour
 * and a bar animation, each frame asks the pour whether it has to end, and both that end and
 * pointer-up go through EndPour, which books the amount and refreshes. Bind has to run before the
 * first refresh, because it builds the tiles and pools. Hiding the dialog sends the request if
 * something was poured.
 */
#include "Game/UI/Dialogs/Patrol/OLDPatrolApplySupplyDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dialogs/Battle/NotEnoughFillerAlert.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyCards.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& SupplyLogger()
{
    static Logger& logger = Logger::Create("OLDPatrolApplySupplyDialog");
    return logger;
}

// A reference whose object is missing or already destroyed is skipped, so a layout may leave such
// a part out.
template <class T>
void ShowObject(const Engine::Ref<T>& part, bool value)
{
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(value);
}

// Both ends of a hold use this test: HandlePointerDown refuses other types before starting, and
// EndPour cancels the pour for them.
bool IsPourType(CardMenuView::ItemType itemType)
{
    return itemType == CardMenuView::ItemType::Heal || itemType == CardMenuView::ItemType::DebugUnheal;
}

void LogUnexpectedItemType(CardMenuView::ItemType itemType)
{
    SupplyLogger().LogError(fmt::format("unexpected {0}={1}", "itemType", static_cast<int>(itemType)));
}

} // namespace

void OLDPatrolApplySupplyDialog::Bind(Parts value)
{
    const PatrolApplySupplyDialog::Parts& supply = value.supply;
    // The bottle takes its parts before the move below, because supply refers into value, which is
    // moved from afterwards.
    bottle.Bind({supply.bootleImage, supply.labelBootleKind, supply.labelBottleValue, supply.tabDependentSettings});
    parts = std::move(value);
    // Clearing first makes a second Bind replace the tiles instead of appending to those of the
    // earlier layout.
    petMemberTiles.clear();
    for (const auto& view : parts.supply.petMembers)
        petMemberTiles.push_back(std::make_unique<BattleCardsDialogTypes::MemberTile>(view));
    skillMemberTiles.clear();
    for (const auto& view : parts.skillMembers)
        skillMemberTiles.push_back(std::make_unique<BattleCardsDialogTypes::MemberTile>(view));
    petPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.supply.petCardViewPool);
    skillPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.supply.skillCardViewPool);
}

void OLDPatrolApplySupplyDialog::Display(const PPatrolSupply& supply)
{
    const TabType tab = PatrolSupplyCards::TabOf(supply.kind());
    Display(CreateModel(tab, supply.kind(), supply.value()));
}

std::shared_ptr<OLDPatrolApplySupplyDialog::Model> OLDPatrolApplySupplyDialog::DefaultModel() const
{
    return CreateModel(TabType::Pets, PPatrolSupplyKind_Elixir, 0);
}

std::shared_ptr<OLDPatrolApplySupplyDialog::Model>
OLDPatrolApplySupplyDialog::CreateModel(TabType tab, PPatrolSupplyKind kind, int value) const
{
    return PatrolSupplyCards::CreateModel<Model>(User(), tab, kind, value, false,
                                                 {.isSupportHeal = std::nullopt, .isShowTime = true});
}

// Gives Unset without a model. CurrentMembers and CurrentPool throw on that value, while
// CurrentScroll answers null, so callers check the model before asking for tiles.
OLDPatrolApplySupplyDialog::TabType OLDPatrolApplySupplyDialog::CurType() const
{
    return CurrentModel() ? CurrentModel()->TabType : TabType::Unset;
}

std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>>& OLDPatrolApplySupplyDialog::CurrentMembers()
{
    switch (CurType()) {
    case TabType::Pets:
        return petMemberTiles;
    case TabType::Skills:
        return skillMemberTiles;
    default:
        throw InvalidOperationException(fmt::format("unexpected curType={0}", static_cast<int>(CurType())));
    }
}

BattleCardsDialogTypes::CardTilePool& OLDPatrolApplySupplyDialog::CurrentPool()
{
    switch (CurType()) {
    case TabType::Pets:
        return *petPool;
    case TabType::Skills:
        return *skillPool;
    default:
        throw InvalidOperationException(fmt::format("unexpected curType={0}", static_cast<int>(CurType())));
    }
}

Engine::ScrollRect* OLDPatrolApplySupplyDialog::CurrentScroll() const
{
    switch (CurType()) {
    case TabType::Pets:
        return parts.supply.petScrollRect.Get();
    case TabType::Skills:
        return parts.supply.skillScrollRect.Get();
    default:
        return nullptr;
    }
}

void OLDPatrolApplySupplyDialog::SetScrollEnabled(bool value)
{
    if (Engine::ScrollRect* scroll = CurrentScroll()) scroll->SetVertical(value);
}

// Moves a card between the team and the candidates, then redraws. Heal returns without a refresh
// because pouring runs through the pointer handlers, and DebugUnheal falls into the default branch
// and throws.
void OLDPatrolApplySupplyDialog::HandleClick(const std::string& kind, ItemType itemType)
{
    Model* model = CurrentModel().get();
    if (!model) return;
    CardSelectionItemsModel& team = model->CurrentItems();
    switch (itemType) {
    case ItemType::Unselect:
        team.ReplaceMember(kind, Game::MemberCardView::Model());
        team.AddCandidate(team.GetCandidateMapper()(kind));
        break;
    case ItemType::Select:
        // Checked before the candidate is removed, so with a full team the card stays in the list
        // instead of dropping out of both.
        if (!team.HasEmptyMemberSlot()) return;
        team.RemoveCandidate(kind);
        team.ReplaceMember(std::nullopt, team.GetMemberMapper()(kind));
        break;
    case ItemType::Heal:
        return;
    default:
        throw ArgumentException(fmt::format("Unexpected {0}={1}", "itemType", static_cast<int>(itemType)));
    }
    Refresh();
}

void OLDPatrolApplySupplyDialog::InternalRefresh()
{
    Base::InternalRefresh();
    Model* model = CurrentModel().get();
    if (!model) return;
    const TabType tab = CurType();
    ShowObject(parts.supply.petMembersContainer, tab == TabType::Pets);
    ShowObject(parts.supply.petScrollRect, tab == TabType::Pets);
    ShowObject(parts.supply.skillMembersContainer, tab == TabType::Skills);
    ShowObject(parts.supply.skillScrollRect, tab == TabType::Skills);
    RefreshMembers();
    RefreshCandidates();
    bottle.Refresh(tab, model->CurrentSuppluValue());
}

// Fills the slots in model order and hides the rest: with 3 models and 5 tiles, tiles 0 to 2 are
// shown and 3 and 4 hidden.
void OLDPatrolApplySupplyDialog::RefreshMembers()
{
    const std::vector<Game::MemberCardView::Model>& models = CurrentModel()->CurrentItems().Members();
    auto& tiles = CurrentMembers();
    // A layout with fewer slots than the team is refused before any slot changes.
    if (models.size() > tiles.size())
        throw IndexOutOfRangeException(
            fmt::format("{0}: {1} member models for {2} slots", ToString(), models.size(), tiles.size()));
    for (std::size_t i = 0; i < models.size(); ++i) {
        BattleCardsDialogTypes::MemberTile& tile = *tiles[i];
        tile.Display(models[i]);
        tile.SetClicked(nullptr);
        tile.CardTile().HideDebugPanel();
        // An empty slot has no card, so it gets neither a heal button nor an icon offset.
        if (!models[i].Card) continue;
        if (Elements::CardView* card = tile.CardView()) {
            // The same tiles are reused at every refresh, so the earlier events are dropped before
            // the button is filled again.
            card->ClearEvents();
            FillHealButton(*card);
        }
        if (Elements::MemberCardView* slot = tile.View())
            slot->SetIconOffset(
                GlobalGameConfig::Singleton().IconOffset(models[i].Card->Icon).value_or(Engine::Vector2{}));
    }
    for (std::size_t i = models.size(); i < tiles.size(); ++i) tiles[i]->Hide();
}

void OLDPatrolApplySupplyDialog::RefreshCandidates()
{
    SetScrollEnabled(true);
    // Only the first refresh of a display jumps to the top (1 is the top, 0 the bottom), so the
    // refresh after a pour keeps the player's place in the list.
    if (Engine::ScrollRect* scroll = CurrentScroll(); scroll && IsCurDisplayFirstRefresh())
        scroll->SetVerticalNormalizedPosition(1.0f);
    BattleCardsDialogTypes::CardTilePool& pool = CurrentPool();
    pool.ReturnAll();
    std::vector<const Game::CardView::Model*> sorted;
    // Sorting pointers leaves the model's own order alone and copies no card. They stay valid
    // because the candidates don't change within this method.
    for (const auto& model : CurrentModel()->CurrentItems().Candidates()) sorted.push_back(&model);
    // Cards that compare equal keep the order they have in the model, so they don't swap places
    // between refreshes.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Game::CardView::Model* a, const Game::CardView::Model* b) {
        return Elements::CardViewModelComparer::Compare(*a, *b) < 0;
    });
    // The candidates are only shown: a tile taken from the pool has neither a click action nor a heal button.
    for (const Game::CardView::Model* model : sorted) {
        ICardTile& tile = pool.Take();
        tile.Refresh(*model);
        tile.HideDebugPanel();
    }
}

void OLDPatrolApplySupplyDialog::FillHealButton(Elements::CardView& card)
{
    // The callbacks hold references that are checked on each call, so one arriving after the
    // dialog or tile is destroyed does nothing.
    Engine::Ref<OLDPatrolApplySupplyDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    card.FillHealButton(
        nullptr,
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerDown(*tile, ItemType::Heal);
        },
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerUp(*tile, ItemType::Heal);
        },
        nullptr);
}

// True means the message was shown and the hold must not start. DebugUnheal skips this check, so
// it can begin with an empty bottle.
bool OLDPatrolApplySupplyDialog::TryShowNotEnoughFillerAlert()
{
    Model* model = CurrentModel().get();
    if (model && model->CurrentSuppluValue() > 0) return false;
    // A room's supply is not sold: the answer only closes the message.
    NotEnoughFillerAlert::Show(InfoWindow(), CurType(), SupplyLogger(), [] {});
    return true;
}

void OLDPatrolApplySupplyDialog::HandlePointerDown(Elements::CardView& card, ItemType itemType)
{
    Model* model = CurrentModel().get();
    if (!model) return;
    if (!IsPourType(itemType)) {
        LogUnexpectedItemType(itemType);
        return;
    }
    if (itemType == ItemType::Heal && TryShowNotEnoughFillerAlert()) return;
    const Game::CardView::Model& cardModel = card.CurrentModel();
    if (!cardModel.Progress) return;
    const CurMaxProgress& progress = cardModel.Progress->Progress;
    const bool unheal = itemType == ItemType::DebugUnheal;
    // A card the player no longer owns fails before any hold starts.
    const float speed = PatrolSupplyRules::Speed(PatrolSupplyCards::MaxValue(User(), CurType(), cardModel.Kind));
    // A refused start returns before the scroll or the bar is touched, so there is nothing to
    // undo.
    if (!pour.Begin(cardModel.Kind, progress.Cur(), progress.Max(), model->CurrentSuppluValue(),
                    SupplyPour::Limit::FullBar, unheal))
        return;
    if (Engine::ScrollRect* scroll = CurrentScroll()) scroll->StopMovement();
    // The list is locked for the length of the hold so that a moving finger doesn't drag it.
    // EndPour and StopExecutableInternal unlock it.
    SetScrollEnabled(false);
    pouringCard = Engine::Ref<Elements::CardView>(&card);
    Engine::Ref<OLDPatrolApplySupplyDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    // A negative speed runs the bar down for an unheal. When the pour reports its end, the frame
    // finishes it the way a lift would, and tile may be null by then, which EndPour accepts.
    card.AnimateFillingProgress(unheal ? -speed : speed, nullptr, [self, tile](const CurMaxProgress& shown) {
        if (!self) return;
        if (self->pour.Frame(shown.Cur()).end)
            self->EndPour(tile.Get(), self->pour.IsUnheal() ? ItemType::DebugUnheal : ItemType::Heal);
    });
}

void OLDPatrolApplySupplyDialog::HandlePointerUp(Elements::CardView& card, ItemType itemType)
{
    if (!CurrentModel()) return;
    // Another card's lift while one is held ends nothing.
    if (pour.IsRunning() && pour.Kind() != card.CurrentModel().Kind) return;
    EndPour(&card, itemType);
}

void OLDPatrolApplySupplyDialog::StopAnimateFilling(Elements::CardView* card)
{
    if (card) card->StopAnimateFillingProgress();
}

void OLDPatrolApplySupplyDialog::EndPour(Elements::CardView* card, ItemType itemType)
{
    StopAnimateFilling(card);
    pouringCard = nullptr;
    // After a frame has ended the pour, the player's later lift still arrives here. It stops at
    // this line, so nothing is booked twice.
    if (!pour.IsRunning()) return;
    SetScrollEnabled(true);
    if (!IsPourType(itemType)) {
        pour.Cancel();
        LogUnexpectedItemType(itemType);
        return;
    }
    const TabType tab = CurType();
    const std::string kind = pour.Kind();
    int max = 0;
    // MaxValue may throw; cancelling first keeps the pour from staying marked as running, then the
    // error goes on to the caller.
    try {
        max = PatrolSupplyCards::MaxValue(User(), tab, kind);
    } catch (...) {
        pour.Cancel();
        throw;
    }
    // The bar may have run past what the bottle holds: only what the bottle holds goes in, never past the maximum.
    const int amount = pour.End(PatrolSupplyCards::CurrentValue(tab, kind), max);
    Model* model = CurrentModel().get();
    // What leaves the bottle enters the card: with 100 in the bottle, an amount of 30 leaves 70
    // and adds 30 to the card.
    if (amount != 0) {
        model->CurrentSuppluValue() -= amount;
        PatrolSupplyCards::AddValue(tab, kind, amount);
        isPoured = true;
    }
    // Runs for a zero amount too, so the bar moved by the animation is drawn again from the member
    // model.
    Refresh();
}

void OLDPatrolApplySupplyDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    // A display that ends during a hold pours nothing: the bar stops and the hold is forgotten.
    if (pour.IsRunning()) {
        StopAnimateFilling(pouringCard.Get());
        pour.Cancel();
        SetScrollEnabled(true);
    }
    pouringCard = nullptr;
}

void OLDPatrolApplySupplyDialog::PostHide()
{
    Base::PostHide();
    // Sending with nothing poured would use the room's supply up for nothing.
    if (!isPoured) return;
    // Cleared before sending, so a second hide without a new pour sends nothing. The request
    // carries only the supply kind, and its result isn't awaited.
    isPoured = false;
    if (Model* model = CurrentModel().get()) GameControllers::Patrols().ApplySupplyRequest(model->SupplyKind).Forget();
}

std::vector<Elements::CardView*> OLDPatrolApplySupplyDialog::MemberViews()
{
    std::vector<Elements::CardView*> views;
    // CurrentMembers throws when there is no model, so the empty list is returned first.
    if (!CurrentModel()) return views;
    for (auto& slot : CurrentMembers())
        if (slot->CurrentModel().Card)
            if (auto* card = slot->CardView()) views.push_back(card);
    return views;
}

std::vector<Elements::CardView*> OLDPatrolApplySupplyDialog::CandidateViews()
{
    std::vector<Elements::CardView*> views;
    if (!CurrentModel()) return views;
    // These tiles go back to the pool at the next refresh, so the pointers are for immediate use.
    for (auto& tile : CurrentPool().Taken())
        if (auto* card = tile.View()) views.push_back(card);
    return views;
}

} // namespace Game::Dialogs
