/*
 * Shows a patrol supply bottle beside the team's cards and moves amounts between the two. Display
 * builds a model whose tab picks the side, and InternalRefresh then lays out that side and wires
 * its heal buttons. On the special cards' side a tap goes through HandlePointerClick; on the pets'
 * side a hold runs from HandlePointerDown to EndPour, with its state in pour. Both ways change the
 * card through PatrolSupplyCards, change CurrentSupplyValue by the opposite amount and refresh.
 * Bind has to run before any display, since it makes the tiles and pools the refresh uses.
 */
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyCards.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& SupplyLogger()
{
    static Logger& logger = Logger::Create("PatrolApplySupplyDialog");
    return logger;
}

int TabNumber(PatrolApplySupplyDialogTypes::TabType tab)
{
    return static_cast<int>(tab);
}

// An empty or dead reference is skipped, so a part that was not bound does not stop a refresh.
void Show(const Engine::Ref<Engine::Transform>& part, bool value)
{
    if (Engine::Transform* alive = part.Get()) alive->GetGameObject().SetActive(value);
}

template <class T>
void ShowObject(const Engine::Ref<T>& part, bool value)
{
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(value);
}

} // namespace

namespace PatrolApplySupplyDialogTypes {

// The bottle starts full: CurrentSupplyValue begins equal to SupplyValue, and the pours here
// change only the former.
Model::Model(Widgets::TabsPanel::TabType tabType, PPatrolSupplyKind supplyKind, int supplyValue,
             CardSelectionItemsModel pets, CardSelectionItemsModel userSkills)
    : TabType(tabType), SupplyKind(supplyKind), SupplyValue(supplyValue), CurrentSupplyValue(supplyValue),
      pets(std::move(pets)), userSkills(std::move(userSkills))
{
}

// Returns the model's own list, not a copy, so changes made through the reference stay in the
// model. Unset has no list and throws like any other unexpected tab.
CardSelectionItemsModel& Model::CurrentItems()
{
    switch (TabType) {
    case Widgets::TabsPanel::TabType::Pets:
        return pets;
    case Widgets::TabsPanel::TabType::Skills:
        return userSkills;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "TabType", TabNumber(TabType)));
    }
}

} // namespace PatrolApplySupplyDialogTypes

void PatrolApplySupplyDialog::Bind(Parts value)
{
    // Both sides must be described before the dialog can show either.
    bottle.Bind({value.bootleImage, value.labelBootleKind, value.labelBottleValue, value.tabDependentSettings});
    // The bottle has to take its pieces before this line, because the move leaves value's vectors
    // and references unspecified.
    parts = std::move(value);
    // Without the clear, a second Bind would append to the tiles of the first and the row would
    // hold twice its size.
    petMemberTiles.clear();
    for (const auto& view : parts.petMembers)
        petMemberTiles.push_back(std::make_unique<BattleCardsDialogTypes::MemberTile>(view));
    petPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.petCardViewPool);
    skillPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.skillCardViewPool);
}

void PatrolApplySupplyDialog::Display(const PPatrolSupply& supply)
{
    // The tab is worked out first, so a kind that has none throws while the former model is still
    // in place.
    const TabType tab = PatrolSupplyCards::TabOf(supply.kind());
    modelContainer.emplace(CreateModel(tab, supply.kind(), supply.value()));
    // The call names the base class on purpose: a plain Display(true) would reach this class's own
    // override, which throws.
    Base::AbstractViewBase::Display(true);
}

void PatrolApplySupplyDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("PatrolApplySupplyDialog opens only on a supply: Display(supply)");
}

// Without a model the answer is Unset, which matches neither side, so the pointer handlers return
// early on it, while CurrentPool throws.
PatrolApplySupplyDialog::TabType PatrolApplySupplyDialog::CurType() const
{
    return CurrentModel() ? CurrentModel()->TabType : TabType::Unset;
}

// Any tab but Skills, Unset included, gets the pets' count.
int PatrolApplySupplyDialog::CurMaxMembersCount() const
{
    return CurType() == TabType::Skills ? Game::User::MaxSkillMembersCount : Game::User::MaxPetMembersCount;
}

bool PatrolApplySupplyDialog::GetNewItemsForSave(std::vector<PBattleTeamItems>& items)
{
    (void)items;
    return false;
}

void PatrolApplySupplyDialog::HandleClick(ICardTile& target, ItemType itemType)
{
    // kept-empty: HandleClick of the supply dialog, whose cards are poured into, never chosen.
    (void)target;
    (void)itemType;
}

std::shared_ptr<PatrolApplySupplyDialog::Model>
PatrolApplySupplyDialog::CreateModel(TabType tab, PPatrolSupplyKind kind, int value) const
{
    // The special cards show the whole patrol deck in its order, topped up by a tap, with no member row.
    return PatrolSupplyCards::CreateModel<Model>(User(), tab, kind, value, true,
                                                 {.isSupportHeal = true, .isShowTime = false});
}

void PatrolApplySupplyDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    Engine::Ref<PatrolApplySupplyDialog> self(this);
    // The listener holds a Ref instead of a bare this, so a click that comes after the dialog is
    // gone does nothing. The subscription stays in wiring until OnDestroyInternal.
    if (Engine::Button* button = parts.button.Get())
        wiring.push_back(button->AddListener([self] {
            if (self) self->ClickButton();
        }));
    // The top is remembered once, before the special cards' side raises it. Measuring from the
    // current top at each refresh would add 550 every time: 550 after the first, 1100 after the
    // second.
    if (Engine::RectTransform* container = parts.candidatesContainer.Get()) candidatesTop = container->OffsetMax().y;
}

BattleCardsDialogTypes::CardTilePool* PatrolApplySupplyDialog::CurrentPool() const
{
    switch (CurType()) {
    case TabType::Pets:
        return petPool.get();
    case TabType::Skills:
        return skillPool.get();
    default:
        throw InvalidOperationException(fmt::format("unexpected curType={0}", TabNumber(CurType())));
    }
}

// The special cards keep the order of the list, while the pets take the base's sorting. The result
// points into models, so it is valid only as long as that vector lives unchanged.
std::vector<const Game::CardView::Model*>
PatrolApplySupplyDialog::GetSortedCandidateModels(const std::vector<Game::CardView::Model>& models) const
{
    if (CurType() != TabType::Skills) return Base::GetSortedCandidateModels(models);
    std::vector<const Game::CardView::Model*> inOrder;
    for (const auto& model : models) inOrder.push_back(&model);
    return inOrder;
}

// The special cards' side passes no member tiles in its layout, so there is nothing for the base
// to fill.
void PatrolApplySupplyDialog::RefreshMembers(const std::vector<Game::MemberCardView::Model>& memberModels)
{
    if (CurType() == TabType::Skills) return;
    Base::RefreshMembers(memberModels);
}

// The order matters: the layout is set before the base refresh that works from it, and the heal
// buttons come after, because they go on the cards that refresh has left in the slots and the
// pool.
void PatrolApplySupplyDialog::InternalRefresh()
{
    const TabType tab = CurType();
    Layout layout;
    if (tab == TabType::Pets)
        for (auto& tile : petMemberTiles) layout.memberCardViews.push_back(tile.get());
    layout.candidatesScrollRect = tab == TabType::Pets ? parts.petScrollRect : parts.skillScrollRect;
    layout.candidateViewPool = CurrentPool();
    // Cards that compare equal are ordered by Kind. A refresh follows every pour, and without the
    // tie-break equal cards could change places under the player's finger.
    layout.cardViewModelComparer = [](const Game::CardView::Model& a, const Game::CardView::Model& b) {
        const int order = Elements::CardViewModelComparer::Compare(a, b);
        return order != 0 ? order < 0 : a.Kind < b.Kind;
    };
    SetLayout(std::move(layout));
    Base::InternalRefresh();
    if (!CurrentModel()) return;
    if (tab == TabType::Pets) {
        for (auto& slot : petMemberTiles) {
            if (!slot->CurrentModel().Card) continue;
            if (auto* card = slot->CardView()) {
                FillHealButton(*card);
                // An icon with no configured offset gets the default vector, so an offset set for
                // an earlier card in this slot does not linger.
                if (auto* member = slot->View())
                    member->SetIconOffset(GlobalGameConfig::Singleton()
                                              .IconOffset(slot->CurrentModel().Card->Icon)
                                              .value_or(Engine::Vector2{}));
            }
        }
    }
    for (auto& tile : CurrentPool()->Taken())
        if (auto* card = tile.View()) FillHealButton(*card);

    Show(parts.petMembersContainer, tab == TabType::Pets);
    ShowObject(parts.petScrollRect, tab == TabType::Pets);
    ShowObject(parts.skillScrollRect, tab == TabType::Skills);
    Show(parts.skillMembersContainer, false);
    // The special cards' list grows 550 upward over the hidden member row, from where the layout put its top.
    if (Engine::RectTransform* container = parts.candidatesContainer.Get(); container && candidatesTop)
        container->SetOffsetMax({container->OffsetMax().x, *candidatesTop + (tab == TabType::Skills ? 550.0f : 0.0f)});
    // The label is written from the model, which replaces whatever in-between value a hold was
    // showing.
    bottle.Refresh(tab, CurrentModel()->CurrentSupplyValue);
}

// All three callbacks are set on both sides, and the handlers sort them out: the click works only
// for special cards, press and release only for pets. They capture the tile and not its kind, so a
// tile that shows another card after a refresh acts on the card it shows at that moment.
void PatrolApplySupplyDialog::FillHealButton(Elements::CardView& card)
{
    Engine::Ref<PatrolApplySupplyDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    card.FillHealButton(
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerClick(*tile, ItemType::Heal);
        },
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerDown(*tile, ItemType::Heal);
        },
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerUp(*tile, ItemType::Heal);
        },
        nullptr);
}

void PatrolApplySupplyDialog::HandlePointerClick(Elements::CardView& card, ItemType itemType)
{
    Model* model = CurrentModel().get();
    if (!model || CurType() != TabType::Skills) return;
    const std::string kind = card.CurrentModel().Kind;
    const Game::User* user = User();
    auto skill = user ? user->GetSkill(kind) : nullptr;
    if (!skill) throw KeyNotFoundException(fmt::format("PatrolApplySupplyDialog: no skill card of kind={0}", kind));
    const int energy = PatrolSupplyCards::CurrentValue(TabType::Skills, kind);
    std::optional<int> amount;
    // With 10 energy in a charge and 4 on the card, the amount is -4, and a bottle at 20 goes to
    // 24. The max keeps a negative energy from turning the taking into a gift: -3 counts as 0.
    if (itemType == ItemType::DebugUnheal) {
        // The cheat takes one charge back, never more than the card holds.
        amount = -std::min(skill->EnergyInCharge(), std::max(0, energy));
    } else {
        std::string error;
        amount = PatrolSupplyRules::TapAmount(energy, skill->EnergyInCharge(), skill->MaxCharges(),
                                              model->CurrentSupplyValue, &error);
        if (!error.empty()) SupplyLogger().LogError(fmt::format("{0}, kind='{1}'", error, kind));
    }
    // An empty amount changes nothing and skips the refresh. Zero is not empty: it goes through
    // and refreshes.
    if (!amount) return;
    PatrolSupplyCards::AddValue(TabType::Skills, kind, *amount);
    model->CurrentSupplyValue -= *amount;
    Refresh();
}

void PatrolApplySupplyDialog::HandlePointerDown(Elements::CardView& card, ItemType itemType)
{
    Model* model = CurrentModel().get();
    if (!model || CurType() != TabType::Pets) return;
    if (itemType != ItemType::Heal && itemType != ItemType::DebugUnheal) {
        SupplyLogger().LogError(fmt::format("unexpected {0}={1}", "itemType", static_cast<int>(itemType)));
        return;
    }
    const Game::CardView::Model& cardModel = card.CurrentModel();
    if (!cardModel.Progress) return;
    const CurMaxProgress& progress = cardModel.Progress->Progress;
    const bool unheal = itemType == ItemType::DebugUnheal;
    // A card the player no longer owns fails before any hold starts.
    const float speed = PatrolSupplyRules::Speed(PatrolSupplyCards::MaxValue(User(), TabType::Pets, cardModel.Kind));
    // Begin comes before scrolling is switched off, so a refused hold leaves the list scrollable.
    if (!pour.Begin(cardModel.Kind, progress.Cur(), progress.Max(), model->CurrentSupplyValue,
                    SupplyPour::Limit::Bottle, unheal))
        return;
    SetCandidatesScrollEnabled(false);
    // Kept so that StopExecutableInternal can stop this card's bar when the display ends in the
    // middle of a hold.
    pouringCard = Engine::Ref<Elements::CardView>(&card);
    Engine::Ref<PatrolApplySupplyDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    // Each frame hands the shown bar value to pour and moves only the bottle's label; the team and
    // the model stay as they were until EndPour. A negative speed makes the bar fall. The tile may
    // be gone by the last frame, and EndPour accepts null for that.
    card.AnimateFillingProgress(unheal ? -speed : speed, nullptr, [self, tile](const CurMaxProgress& shown) {
        if (!self) return;
        const SupplyPour::Step step = self->pour.Frame(shown.Cur());
        if (step.end)
            self->EndPour(tile.Get(), self->pour.IsUnheal() ? ItemType::DebugUnheal : ItemType::Heal);
        else
            self->bottle.RefreshBottleValue(step.bottleShown);
    });
}

void PatrolApplySupplyDialog::HandlePointerUp(Elements::CardView& card, ItemType itemType)
{
    if (!CurrentModel() || CurType() != TabType::Pets) return;
    // Another card's lift while one is held ends nothing.
    if (pour.IsRunning() && pour.Kind() != card.CurrentModel().Kind) return;
    EndPour(&card, itemType);
}

// Reached both from the bar's own end and from the finger's lift. Whichever comes second finds no
// running hold and returns after stopping the bar, so one hold is never poured twice.
void PatrolApplySupplyDialog::EndPour(Elements::CardView* card, ItemType itemType)
{
    if (card) card->StopAnimateFillingProgress();
    pouringCard = nullptr;
    if (!pour.IsRunning()) return;
    // Copied while the hold still runs, because the steps below need the kind after pour has
    // ended.
    const std::string kind = pour.Kind();
    SetCandidatesScrollEnabled(true);
    if (itemType != ItemType::Heal && itemType != ItemType::DebugUnheal) {
        pour.Cancel();
        SupplyLogger().LogError(fmt::format("unexpected {0}={1}", "itemType", static_cast<int>(itemType)));
        return;
    }
    const Game::User* user = User();
    auto pet = user ? user->GetPet(kind) : nullptr;
    const int health = PatrolSupplyCards::CurrentValue(TabType::Pets, kind);
    // The health is read afresh from the team, not from the animated bar. If the pet is not found,
    // the maximum passed equals the present health, which leaves no room to rise.
    const int amount = pour.End(health, pet ? pet->MaxHealth() : health);
    Model* model = CurrentModel().get();
    if (amount != 0) {
        PatrolSupplyCards::AddValue(TabType::Pets, kind, amount);
        model->CurrentSupplyValue -= amount;
    }
    // Needed even when the amount is 0: the bar and the bottle's label have moved during the hold
    // and must return to the real values.
    Refresh();
}

void PatrolApplySupplyDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    // A display that ends during a hold pours nothing: the bar stops and the hold is forgotten.
    if (pour.IsRunning()) {
        if (Elements::CardView* card = pouringCard.Get()) card->StopAnimateFillingProgress();
        pour.Cancel();
        SetCandidatesScrollEnabled(true);
    }
    pouringCard = nullptr;
}

void PatrolApplySupplyDialog::OnDestroyInternal()
{
    Base::OnDestroyInternal();
    wiring.clear();
}

void PatrolApplySupplyDialog::ClickButton()
{
    Model* model = CurrentModel().get();
    if (!model) return;
    // The request carries only the supply's kind, since the pours are already in the patrol team.
    // It goes out even when nothing was poured, and the dialog hides without waiting for the
    // answer.
    GameControllers::Patrols().ApplySupplyRequest(model->SupplyKind).Forget();
    Hide();
}

std::vector<Elements::CardView*> PatrolApplySupplyDialog::CandidateViews()
{
    std::vector<Elements::CardView*> views;
    // CurrentPool throws on Unset, so a dialog without a model has to return its empty list here.
    if (!CurrentModel()) return views;
    for (auto& tile : CurrentPool()->Taken())
        if (auto* card = tile.View()) views.push_back(card);
    return views;
}

// Empty slots are left out, so an index in the result need not match the slot's place in the row.
std::vector<Elements::CardView*> PatrolApplySupplyDialog::MemberViews()
{
    std::vector<Elements::CardView*> views;
    for (auto& slot : petMemberTiles)
        if (slot->CurrentModel().Card)
            if (auto* card = slot->CardView()) views.push_back(card);
    return views;
}

// Relies on the singleton component that PatrolApplySupplyDialogBuild::Build puts on the dialog's
// object, as it is not added on demand.
void ScenePatrolSupplyDialog::Display(const PPatrolSupply& supply)
{
    PatrolApplySupplyDialogSingleton::Component().Display(supply);
}

} // namespace Game::Dialogs
