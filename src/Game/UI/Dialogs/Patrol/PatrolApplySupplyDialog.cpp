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
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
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

std::vector<std::string> ToVector(const auto& kinds)
{
    return std::vector<std::string>(kinds.begin(), kinds.end());
}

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

Model::Model(Widgets::TabsPanel::TabType tabType, PPatrolSupplyKind supplyKind, int supplyValue,
             CardSelectionItemsModel pets, CardSelectionItemsModel userSkills)
    : TabType(tabType), SupplyKind(supplyKind), SupplyValue(supplyValue), CurrentSupplyValue(supplyValue),
      pets(std::move(pets)), userSkills(std::move(userSkills))
{
}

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

const TabDependentSettings& GetTabDependentSettings(const std::vector<TabDependentSettings>& settings, TabType tab)
{
    const TabDependentSettings* found = nullptr;
    for (const TabDependentSettings& entry : settings) {
        if (entry.tabType != tab) continue;
        if (found)
            throw ArgumentException(
                fmt::format("{0}: more than one entry of tab {1}", "tabDependentSettings", TabNumber(tab)));
        found = &entry;
    }
    if (!found)
        throw ArgumentException(fmt::format("{0}: no entry of tab {1}", "tabDependentSettings", TabNumber(tab)));
    return *found;
}

} // namespace PatrolApplySupplyDialogTypes

void PatrolApplySupplyDialog::Bind(Parts value)
{
    // Both sides must be described before the dialog can show either.
    for (TabType tab : {TabType::Pets, TabType::Skills})
        (void)PatrolApplySupplyDialogTypes::GetTabDependentSettings(value.tabDependentSettings, tab);
    parts = std::move(value);
    petMemberTiles.clear();
    for (const auto& view : parts.petMembers)
        petMemberTiles.push_back(std::make_unique<BattleCardsDialogTypes::MemberTile>(view));
    petPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.petCardViewPool);
    skillPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.skillCardViewPool);
}

void PatrolApplySupplyDialog::Display(const PPatrolSupply& supply)
{
    TabType tab = TabType::Unset;
    switch (supply.kind()) {
    case PPatrolSupplyKind_Elixir:
        tab = TabType::Pets;
        break;
    case PPatrolSupplyKind_Energy:
        tab = TabType::Skills;
        break;
    default:
        throw ArgumentException(fmt::format("Unknown type supply : {0}", static_cast<int>(supply.kind())));
    }
    modelContainer.emplace(CreateModel(tab, supply.kind(), supply.value()));
    Base::AbstractViewBase::Display(true);
}

void PatrolApplySupplyDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("PatrolApplySupplyDialog opens only on a supply: Display(supply)");
}

PatrolApplySupplyDialog::TabType PatrolApplySupplyDialog::CurType() const
{
    return CurrentModel() ? CurrentModel()->TabType : TabType::Unset;
}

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
    CardSelectionItemsModel pets = CreateItemsModel(TabType::Pets);
    CardSelectionItemsModel skills = CreateItemsModel(TabType::Skills);
    return std::make_shared<Model>(tab, kind, value, std::move(pets), std::move(skills));
}

CardSelectionItemsModel PatrolApplySupplyDialog::CreateItemsModel(TabType cardType) const
{
    const Game::User* user = User();
    if (!user) throw InvalidOperationException("PatrolApplySupplyDialog: no player");
    std::vector<std::string> owned;
    std::vector<std::string> team;
    int slots = 0;
    switch (cardType) {
    case TabType::Pets:
        for (const auto& pet : user->Pets()) owned.push_back(pet->Kind());
        team = ToVector(user->PatrolPets());
        slots = Game::User::MaxPetMembersCount;
        break;
    case TabType::Skills:
        for (const auto& skill : user->Skills()) owned.push_back(skill->Kind());
        team = ToVector(user->PatrolSkills());
        slots = Game::User::MaxSkillMembersCount;
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "cardType", TabNumber(cardType)));
    }
    // The special cards show the whole patrol deck in its order, topped up by a tap, with no member row.
    const BattleCards::TeamKinds kinds = BattleCards::BuildTeamKinds(owned, team, slots, cardType == TabType::Skills);
    return CardSelectionItemsModel::FromKinds(kinds.candidates, kinds.members, [cardType](const std::string& kind) {
        return CandidateMapper(kind, cardType);
    });
}

Game::CardView::Model PatrolApplySupplyDialog::CandidateMapper(const std::string& kind, TabType cardType)
{
    const Game::User* user = UserHolder::User();
    IPatrolController& patrol = GameControllers::Patrols();
    std::optional<Game::CardView::Model> model;
    switch (cardType) {
    case TabType::Pets:
        if (auto pet = user ? user->GetPet(kind) : nullptr)
            model =
                Elements::PetToCardViewModelMapper::Map(pet, true, {}, std::nullopt, patrol.PetHPRP(kind), true, false);
        break;
    case TabType::Skills:
        if (auto skill = user ? user->GetSkill(kind) : nullptr)
            model = Elements::SkillToCardViewModelMapper::Map(skill, true, {}, std::nullopt, true,
                                                              patrol.SkillEnergyRP(kind), true, false);
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "cardType", TabNumber(cardType)));
    }
    if (!model)
        throw KeyNotFoundException(fmt::format("PatrolApplySupplyDialog: the player has no card of kind={0}", kind));
    if (!model->CalcUpgradeResult) model->CalcUpgradeResult = [] { return BaseCard::UpgradeResult(); };
    return *model;
}

void PatrolApplySupplyDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    Engine::Ref<PatrolApplySupplyDialog> self(this);
    if (Engine::Button* button = parts.button.Get())
        wiring.push_back(button->AddListener([self] {
            if (self) self->ClickButton();
        }));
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

std::vector<const Game::CardView::Model*>
PatrolApplySupplyDialog::GetSortedCandidateModels(const std::vector<Game::CardView::Model>& models) const
{
    if (CurType() != TabType::Skills) return Base::GetSortedCandidateModels(models);
    std::vector<const Game::CardView::Model*> inOrder;
    for (const auto& model : models) inOrder.push_back(&model);
    return inOrder;
}

void PatrolApplySupplyDialog::RefreshMembers(const std::vector<Game::MemberCardView::Model>& memberModels)
{
    if (CurType() == TabType::Skills) return;
    Base::RefreshMembers(memberModels);
}

void PatrolApplySupplyDialog::InternalRefresh()
{
    const TabType tab = CurType();
    Layout layout;
    if (tab == TabType::Pets)
        for (auto& tile : petMemberTiles) layout.memberCardViews.push_back(tile.get());
    layout.candidatesScrollRect = tab == TabType::Pets ? parts.petScrollRect : parts.skillScrollRect;
    layout.candidateViewPool = CurrentPool();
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
    RefreshBottle();
}

void PatrolApplySupplyDialog::RefreshBottle()
{
    const TabDependentSettings& settings =
        PatrolApplySupplyDialogTypes::GetTabDependentSettings(parts.tabDependentSettings, CurType());
    if (!settings.bottleIcon.empty()) bottleRequest.Load(settings.bottleIcon, parts.bootleImage);
    if (Engine::Text* label = parts.labelBootleKind.Get())
        TextLabelExtension::SetTextFixedTranslated(*label, settings.bottleLangKind);
    RefreshBottleValue(CurrentModel()->CurrentSupplyValue);
}

void PatrolApplySupplyDialog::RefreshBottleValue(int value)
{
    if (Engine::Text* label = parts.labelBottleValue.Get()) label->SetTextFixed(std::to_string(value), false);
}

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
    const int energy = GameControllers::Patrols().GetSpell(kind).energy();
    std::optional<int> amount;
    if (itemType == ItemType::DebugUnheal) {
        amount = -skill->EnergyInCharge();
    } else {
        std::string error;
        amount = PatrolSupplyRules::TapAmount(energy, skill->EnergyInCharge(), skill->MaxCharges(),
                                              model->CurrentSupplyValue, &error);
        if (!error.empty()) SupplyLogger().LogError(fmt::format("{0}, kind='{1}'", error, kind));
    }
    if (!amount) return;
    GameControllers::Patrols().AddSpellEnergy(kind, *amount);
    model->CurrentSupplyValue -= *amount;
    Refresh();
}

void PatrolApplySupplyDialog::HandlePointerDown(Elements::CardView& card, ItemType itemType)
{
    Model* model = CurrentModel().get();
    if (!model || CurType() != TabType::Pets) return;
    if (itemType != ItemType::Heal) {
        SupplyLogger().LogError(fmt::format("unexpected {0}={1}", "itemType", static_cast<int>(itemType)));
        return;
    }
    const Game::CardView::Model& cardModel = card.CurrentModel();
    if (!cardModel.Progress) return;
    const CurMaxProgress& progress = cardModel.Progress->Progress;
    if (!pour.Begin(cardModel.Kind, progress.Cur(), progress.Max(), model->CurrentSupplyValue)) return;
    SetCandidatesScrollEnabled(false);
    const Game::User* user = User();
    auto pet = user ? user->GetPet(cardModel.Kind) : nullptr;
    if (!pet) throw InvalidOperationException(fmt::format("unexpected obj={0}, objKind='{1}'", "null", cardModel.Kind));
    pouringCard = Engine::Ref<Elements::CardView>(&card);
    Engine::Ref<PatrolApplySupplyDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    card.AnimateFillingProgress(PatrolSupplyRules::Speed(pet->MaxHealth()), nullptr,
                                [self, tile](const CurMaxProgress& shown) {
                                    if (!self) return;
                                    const SupplyPour::Step step = self->pour.Frame(shown.Cur());
                                    if (step.end)
                                        self->EndPour(tile.Get(), ItemType::Heal);
                                    else
                                        self->RefreshBottleValue(step.bottleShown);
                                });
}

void PatrolApplySupplyDialog::HandlePointerUp(Elements::CardView& card, ItemType itemType)
{
    if (!CurrentModel() || CurType() != TabType::Pets) return;
    // Another card's lift while one is held ends nothing.
    if (pour.IsRunning() && pour.Kind() != card.CurrentModel().Kind) return;
    EndPour(&card, itemType);
}

void PatrolApplySupplyDialog::EndPour(Elements::CardView* card, ItemType itemType)
{
    if (card) card->StopAnimateFillingProgress();
    pouringCard = nullptr;
    if (!pour.IsRunning()) return;
    const std::string kind = pour.Kind();
    SetCandidatesScrollEnabled(true);
    if (itemType != ItemType::Heal) {
        pour.Cancel();
        SupplyLogger().LogError(fmt::format("unexpected {0}={1}", "itemType", static_cast<int>(itemType)));
        return;
    }
    const Game::User* user = User();
    auto pet = user ? user->GetPet(kind) : nullptr;
    IPatrolController& patrol = GameControllers::Patrols();
    const int health = patrol.GetPet(kind).health();
    const int amount = pour.End(health, pet ? pet->MaxHealth() : health);
    Model* model = CurrentModel().get();
    if (amount > 0) {
        patrol.AddPetHP(kind, amount);
        model->CurrentSupplyValue -= amount;
    }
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
    GameControllers::Patrols().ApplySupplyRequest(model->SupplyKind).Forget();
    Hide();
}

std::vector<Elements::CardView*> PatrolApplySupplyDialog::CandidateViews()
{
    std::vector<Elements::CardView*> views;
    if (!CurrentModel()) return views;
    for (auto& tile : CurrentPool()->Taken())
        if (auto* card = tile.View()) views.push_back(card);
    return views;
}

std::vector<Elements::CardView*> PatrolApplySupplyDialog::MemberViews()
{
    std::vector<Elements::CardView*> views;
    for (auto& slot : petMemberTiles)
        if (slot->CurrentModel().Card)
            if (auto* card = slot->CardView()) views.push_back(card);
    return views;
}

void ScenePatrolSupplyDialog::Display(const PPatrolSupply& supply)
{
    PatrolApplySupplyDialogSingleton::Component().Display(supply);
}

} // namespace Game::Dialogs
