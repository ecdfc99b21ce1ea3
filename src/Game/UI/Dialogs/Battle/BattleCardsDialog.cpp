/*
 * Lets the player arrange the battle or patrol team on a pets tab and a skills tab, and spend a
 * bottle to heal pets or charge skills. Display(tab) builds a model from the player; each
 * InternalRefresh then picks the tab's tiles, redraws cards and bottle, and starts a sync. Team
 * edits stay in the model until PreHide or the apply-to-all action saves the difference. Healing
 * runs by hold, tap or apply-to-all, and `hold` and `transfer` shut each other out. Coroutines
 * carry a Ref and a display number, so a late reply does not redraw a closed or reopened dialog.
 */
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueForAllObjectsRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/Requests/Regeneration/TryRegenObjectsValueRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Battle/NotEnoughFillerAlert.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

using BattleCardsDialogTypes::Bottle;
using BattleCardsDialogTypes::TabType;

const Logger& TeamLogger()
{
    static const Logger& logger = Logger::Create<BattleCardsDialog>();
    return logger;
}

int TabNumber(TabType tab)
{
    return static_cast<int>(tab);
}

// A part that is unset or already destroyed is skipped, so callers can switch optional parts
// without checking them.
void Show(const Engine::Ref<Engine::Transform>& transform, bool value)
{
    if (auto* alive = transform.Get()) alive->GetGameObject().SetActive(value);
}

template <class T>
void ShowObject(const Engine::Ref<T>& component, bool value)
{
    if (auto* alive = component.Get()) alive->GetGameObject().SetActive(value);
}

void Translated(const Engine::Ref<Engine::Text>& text, std::string_view key)
{
    if (auto* label = text.Get()) TextLabelExtension::SetTextFixedTranslated(*label, key);
}

std::vector<std::string> ToVector(const google::protobuf::RepeatedPtrField<std::string>& list)
{
    return {list.begin(), list.end()};
}

// Asks the room controller on each call, while Model::IsPatrol keeps the answer from the moment
// the model was built.
bool IsPatrolFlow()
{
    return GameControllers::Rooms().IsPatrol();
}

std::shared_ptr<Bottle> MakeBottle(const std::shared_ptr<Game::User>& user, PBottleType type)
{
    // The bottle's observables live as long as the player who holds them.
    Bottle::IntRP cur(user, &user->GetBottleCurrentValueRP(type));
    Bottle::EndTimeRP end(user, &user->GetBottleRecoveryEndTimeRP(type));
    // The progress function holds the player weakly; once the player is gone it reports 0 of 0
    // instead of reaching a dead object.
    std::weak_ptr<Game::User> weak = user;
    return std::make_shared<Bottle>(
        std::move(cur),
        [weak, type] {
            auto alive = weak.lock();
            return alive ? alive->CalcBottleProgress(type) : CurMaxProgress(0, 0);
        },
        std::move(end));
}

// Whether a routine's dialog is still on the display it started in.
bool Alive(const Engine::Ref<BattleCardsDialog>& self, int display, int current)
{
    // Display and PreHide both raise the number. A routine started on display 3 sees 4 after a
    // hide and 5 after reopening, so it stays stale although the same dialog is visible again. The
    // Ref is tested first, because the visibility call needs a living dialog; callers pass -1 when
    // it is gone.
    return self && display == current && self->IsVisibleState();
}

// Lists each filled slot's kind with its current value, leaving out empty slots and cards without
// progress. ApplyToAllRoutine takes one list before its request and one after, and pairs them by
// kind.
std::vector<std::pair<std::string, int>> FilledValues(const CardSelectionItemsModel& items)
{
    std::vector<std::pair<std::string, int>> values;
    for (const auto& member : items.Members())
        if (member.Card && member.Card->Progress)
            values.emplace_back(member.Card->Kind, member.Card->Progress->Progress.Cur());
    return values;
}

} // namespace

namespace BattleCardsDialogTypes {

// All three parts are required, because the dialog dereferences them later without checking.
Bottle::Bottle(IntRP cur, std::function<CurMaxProgress()> progress, EndTimeRP recoveryEndTime)
    : Cur(std::move(cur)), Progress(std::move(progress)), RecoveryEndTime(std::move(recoveryEndTime))
{
    if (!Cur) throw ArgumentNullException("cur");
    if (!Progress) throw ArgumentNullException("progress");
    if (!RecoveryEndTime) throw ArgumentNullException("recoveryEndTime");
}

Model::Model(std::shared_ptr<Widgets::TabsPanel::Model> tabsPanel, CardSelectionItemsModel petsItems,
             CardSelectionItemsModel skillsItems, std::shared_ptr<Bottle> elixirBottle,
             std::shared_ptr<Bottle> energyCrystalBottle, bool isPatrol)
    : TabsPanel(std::move(tabsPanel)), ElixirBottle(std::move(elixirBottle)),
      EnergyCrystalBottle(std::move(energyCrystalBottle)), IsPatrol(isPatrol), pets(std::move(petsItems)),
      userSkills(std::move(skillsItems))
{
    // The checks read the members, since the parameters have been moved from by now.
    if (!TabsPanel) throw ArgumentNullException("tabsPanel");
    if (!ElixirBottle) throw ArgumentNullException("elixirBottle");
    if (!EnergyCrystalBottle) throw ArgumentNullException("energyCrystalBottle");
}

// Returns a reference into the model, so moving a card edits the open tab's list in place and the
// other tab's edits survive a switch. An Unset tab throws.
CardSelectionItemsModel& Model::CurrentItems()
{
    switch (CurrentType()) {
    case TabType::Pets:
        return pets;
    case TabType::Skills:
        return userSkills;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "CurrentType", TabNumber(CurrentType())));
    }
}

// Pets are healed from the elixir bottle and skills charged from the energy crystal bottle; the
// choice follows the same tab type as CurrentItems.
Bottle& Model::CurrentBottle() const
{
    switch (CurrentType()) {
    case TabType::Pets:
        return *ElixirBottle;
    case TabType::Skills:
        return *EnergyCrystalBottle;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "CurrentType", TabNumber(CurrentType())));
    }
}

void CardTile::Refresh(const Game::CardView::Model& model)
{
    // The kind is stored even when the view is gone, so the tile still knows which card it stands
    // for.
    kind = model.Kind;
    if (auto* tile = view.Get()) tile->Refresh(model);
}

// Drops the former subscription first, so a tile has at most one handler; passing an empty handler
// just unsubscribes.
void CardTile::SetClicked(std::function<void(ICardTile&)> handler)
{
    click.Dispose();
    auto* tile = view.Get();
    if (!tile || !handler) return;
    // The callback captures this tile's address, so the tile must not move or die while `click` is
    // active.
    click = tile->Clicked().Subscribe(
        [this, handler = std::move(handler)](Elements::CardView&, const Elements::CardView::ClickedEventArgs&) {
            handler(*this);
        });
}

void CardTile::HideDebugPanel()
{
    if (auto* tile = view.Get())
        if (auto& panel = tile->DebugPetSlotPanel()) panel->Hide();
}

// `card` is built from the member `view`, as the parameter has been moved from; this needs `view`
// to be declared before `card` in the class.
MemberTile::MemberTile(Engine::Ref<Elements::MemberCardView> value)
    : view(std::move(value)), card(Engine::Ref<Elements::CardView>(view ? view->GetCardView() : nullptr))
{
}

void MemberTile::Display(const Game::MemberCardView::Model& value)
{
    model = value;
    // For an empty slot the inner card keeps its last content, so code that wants the shown card
    // has to look at the slot's model first, as InternalRefresh and MemberCardViews do.
    if (model.Card) card.Refresh(*model.Card);
    if (auto* slot = view.Get()) slot->Display(Elements::MemberCardTypes::Model{model.Card});
}

void MemberTile::Hide()
{
    if (auto* slot = view.Get()) slot->Hide();
}

void MemberTile::SetClicked(std::function<void(IMemberTile&)> handler)
{
    click.Dispose();
    auto* slot = view.Get();
    if (!slot || !handler) return;
    // Handlers left on the view by anyone else go too, so one tap reaches only the handler set
    // here.
    slot->ClearEvents();
    click = slot->Clicked().Subscribe(
        [this, handler = std::move(handler)](Elements::MemberCardView&,
                                             const Elements::MemberCardView::ClickedEventArgs&) { handler(*this); });
}

ICardTile& CardTilePool::Take()
{
    Engine::Ref<Elements::CardView> view = pool->Get();
    // A view from the pool may have served another card before; clearing its events keeps the old
    // handlers from firing for the new one. The pool must be alive here, whereas ReturnAll accepts
    // a missing one.
    view->ClearEvents();
    return taken.emplace_back(view);
}

void CardTilePool::ReturnAll()
{
    // The tiles go first, so none of them still points at a view that is back in the pool and may
    // be handed out again.
    taken.clear();
    if (auto* alive = pool.Get()) alive->ReleaseAll();
}

} // namespace BattleCardsDialogTypes

void BattleCardsDialog::Bind(Parts value)
{
    // The check runs on the argument before any member changes, so a failed Bind leaves the dialog
    // as it was. Exactly one entry for pets and one for skills is needed, because
    // CurrentTabSettings returns the first match.
    for (TabType tab : {TabType::Pets, TabType::Skills}) {
        const auto count = std::count_if(value.tabDependentSettings.begin(), value.tabDependentSettings.end(),
                                         [tab](const TabDependentSettings& s) { return s.tabType == tab; });
        if (count != 1)
            throw ArgumentException(fmt::format("{0}: {1} entries of tab {2}, expected one", "tabDependentSettings",
                                                count, TabNumber(tab)));
    }
    parts = std::move(value);
    // Tiles and pools keep their own copies of the view references, so they are rebuilt whenever
    // the parts change. RemapReferences relies on this when it calls Bind again.
    petMemberTiles.clear();
    skillMemberTiles.clear();
    for (const auto& view : parts.petMembers)
        petMemberTiles.push_back(std::make_unique<BattleCardsDialogTypes::MemberTile>(view));
    for (const auto& view : parts.skillMembers)
        skillMemberTiles.push_back(std::make_unique<BattleCardsDialogTypes::MemberTile>(view));
    petPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.petCardViewPool);
    skillPool = std::make_unique<BattleCardsDialogTypes::CardTilePool>(parts.skillCardViewPool);
}

void BattleCardsDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("BattleCardsDialog opens only with Display(tab)");
}

void BattleCardsDialog::Display(TabType tab)
{
    // Raising the number first makes routines of an earlier display stale before the new model
    // replaces the one they worked on.
    ++displayNumber;
    modelContainer.emplace(CreateModel(tab));
    // The view base is named explicitly because this class's own Display(bool) throws.
    Base::AbstractViewBase::Display(true);
}

BattleCardsDialog::TabType BattleCardsDialog::CurType() const
{
    // Gives Unset before the first display, so callers can ask for the tab without checking for a
    // model.
    return CurrentModel() ? CurrentModel()->CurrentType() : TabType::Unset;
}

int BattleCardsDialog::CurMaxMembersCount() const
{
    // Any tab but skills, Unset included, gets the pet count.
    return CurType() == TabType::Skills ? Game::User::MaxSkillMembersCount : Game::User::MaxPetMembersCount;
}

std::shared_ptr<BattleCardsDialog::Model> BattleCardsDialog::CreateModel(TabType tab) const
{
    const bool isPatrol = IsPatrolFlow();
    std::shared_ptr<Game::User> user = UserHolder::SharedUser();
    // CreateItemsModel below uses the player without a check of its own, so a missing one has to
    // be stopped here.
    if (!user) throw InvalidOperationException("BattleCardsDialog: no player");
    // One shared property that stays false serves both flag arguments of the tabs model; nothing
    // here sets it.
    static const auto none = std::make_shared<Engine::ReactiveProperty<bool>>(false);
    auto tabs = std::make_shared<Widgets::TabsPanel::Model>(tab, parts.mainPanel, user->Stage(), none, none);
    return std::make_shared<Model>(std::move(tabs), CreateItemsModel(TabType::Pets, isPatrol),
                                   CreateItemsModel(TabType::Skills, isPatrol), MakeBottle(user, PBottleType_Elixir),
                                   MakeBottle(user, PBottleType_EnergyCrystal), isPatrol);
}

// Collects the owned kinds and the stored team of one tab, from the patrol lists or the battle
// lists, and lets BuildTeamKinds split them into candidates and slots. Expects a player to exist.
CardSelectionItemsModel BattleCardsDialog::CreateItemsModel(TabType tab, bool isPatrol) const
{
    const Game::User* user = UserHolder::User();
    std::vector<std::string> owned;
    std::vector<std::string> team;
    int slots = 0;
    switch (tab) {
    case TabType::Pets:
        for (const auto& pet : user->Pets()) owned.push_back(pet->Kind());
        team = ToVector(isPatrol ? user->PatrolPets() : user->BattlePets());
        slots = Game::User::MaxPetMembersCount;
        break;
    case TabType::Skills:
        for (const auto& skill : user->Skills()) owned.push_back(skill->Kind());
        team = ToVector(isPatrol ? user->PatrolSkills() : user->BattleSkills());
        slots = Game::User::MaxSkillMembersCount;
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "cardType", TabNumber(tab)));
    }
    const bool allSkills = tab == TabType::Skills && isUseAllSkillsAsMembers;
    const BattleCards::TeamKinds kinds = BattleCards::BuildTeamKinds(owned, team, slots, allSkills);
    // The mapper keeps the tab and the patrol flag, so a kind mapped later is treated just as it
    // was when the model was built.
    return CardSelectionItemsModel::FromKinds(
        kinds.candidates, kinds.members,
        [tab, isPatrol](const std::string& kind) { return CandidateMapper(kind, tab, isPatrol); });
}

Game::CardView::Model BattleCardsDialog::CandidateMapper(const std::string& kind, TabType tab, bool isPatrol)
{
    const Game::User* user = UserHolder::User();
    // Stays empty when there is no player or the kind is not owned; the check after the switch
    // turns that into an exception, so callers do not receive a blank card.
    std::optional<Game::CardView::Model> model;
    switch (tab) {
    case TabType::Pets:
        if (auto pet = user ? user->GetPet(kind) : nullptr)
            model = Elements::PetToCardViewModelMapper::Map(
                pet, true, {}, std::nullopt, nullptr, isPatrol ? std::optional<bool>(false) : std::nullopt, !isPatrol);
        break;
    case TabType::Skills:
        if (auto skill = user ? user->GetSkill(kind) : nullptr)
            model = Elements::SkillToCardViewModelMapper::Map(skill, true, {}, std::nullopt, true, nullptr,
                                                              isPatrol ? std::optional<bool>(false) : std::nullopt,
                                                              !isPatrol);
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "cardType", TabNumber(tab)));
    }
    if (!model) throw KeyNotFoundException(fmt::format("BattleCardsDialog: the player has no card of kind={0}", kind));
    // A full bar here is full health or energy, not an upgrade: the tile asks for an upgrade check all the same.
    if (!model->CalcUpgradeResult) model->CalcUpgradeResult = [] { return BaseCard::UpgradeResult(); };
    return *model;
}

const BattleCardsDialog::TabDependentSettings& BattleCardsDialog::CurrentTabSettings() const
{
    // Bind has ensured an entry for both real tabs, so the throw below is reached for a tab such
    // as Unset, when no model is there.
    const TabType tab = CurType();
    for (const auto& settings : parts.tabDependentSettings)
        if (settings.tabType == tab) return settings;
    throw KeyNotFoundException(fmt::format("{0}: no entry of tab {1}", "tabDependentSettings", TabNumber(tab)));
}

// Points the card selection base at the tiles, pool and scroll area of the open tab. It runs on
// each refresh because the tab may have changed, and the layout holds raw pointers to tiles owned
// by this dialog.
void BattleCardsDialog::ApplyLayout()
{
    Layout layout;
    const TabType tab = CurType();
    if (tab == TabType::Pets) {
        for (auto& tile : petMemberTiles) layout.memberCardViews.push_back(tile.get());
        layout.candidatesScrollRect = parts.petScrollRect;
        layout.candidateViewPool = petPool.get();
    } else if (tab == TabType::Skills) {
        for (auto& tile : skillMemberTiles) layout.memberCardViews.push_back(tile.get());
        layout.candidatesScrollRect = parts.skillScrollRect;
        layout.candidateViewPool = skillPool.get();
    } else {
        throw InvalidOperationException(fmt::format("unexpected curType={0}", TabNumber(tab)));
    }
    layout.cardViewModelComparer = [](const Game::CardView::Model& a, const Game::CardView::Model& b) {
        const int order = Elements::CardViewModelComparer::Compare(a, b);
        // When the comparer calls two cards equal, the kind decides, so they keep the same order
        // from one refresh to the next.
        return order != 0 ? order < 0 : a.Kind < b.Kind;
    };
    SetLayout(std::move(layout));
}

std::vector<const Game::CardView::Model*>
BattleCardsDialog::GetSortedCandidateModels(const std::vector<Game::CardView::Model>& models) const
{
    // In this mode the list order is the player's own, set by dragging, and sorting would undo the
    // last drop. The result points into `models`, so it is valid only until that vector changes.
    if (CurType() == TabType::Skills && isUseAllSkillsAsMembers) {
        std::vector<const Game::CardView::Model*> inOrder;
        for (const auto& model : models) inOrder.push_back(&model);
        return inOrder;
    }
    return Base::GetSortedCandidateModels(models);
}

void BattleCardsDialog::RefreshMembers(const std::vector<Game::MemberCardView::Model>& memberModels)
{
    // InternalRefresh hides the skill slots in this mode, so there is nothing to draw there.
    if (CurType() == TabType::Skills && isUseAllSkillsAsMembers) return;
    Base::RefreshMembers(memberModels);
}

void BattleCardsDialog::RefreshCandidates(const std::vector<Game::CardView::Model>& candidateModels)
{
    const bool skills = CurType() == TabType::Skills;
    // The cards go back to their pool before it hands them out again, then into the panel's places in order.
    if (skills) RefreshSkillsPanel(false);
    Base::RefreshCandidates(candidateModels);
    // Outside the mode where all skills fight, the panel stays empty, and the cards then cannot be
    // dragged to new places.
    if (skills && isUseAllSkillsAsMembers) RefreshSkillsPanel(true);
}

// Rebuilds the drag panel: with `withItems` false it gets no cards, which frees the views for the
// pool, and with true it gets the pool's handed-out cards.
void BattleCardsDialog::RefreshSkillsPanel(bool withItems)
{
    auto* panel = parts.skillDragAndDropItemsPanel.Get();
    auto* pool = parts.skillCardViewPool.Get();
    if (!panel || !pool) return;
    using Panel = Subsystems::DragAndDropItemsPanel::CardItemsPanel;
    std::vector<Panel::Args> args;
    if (withItems) {
        std::vector<Elements::CardView*> views;
        for (auto& tile : skillPool->Taken())
            if (tile.View()) views.push_back(tile.View());
        // The pool's order of handing out need not be the order on screen, so the views are sorted
        // by their place under the parent. Each panel place then matches what the player sees.
        std::sort(views.begin(), views.end(), [](const Elements::CardView* a, const Elements::CardView* b) {
            return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
        });
        for (Elements::CardView* view : views)
            args.emplace_back(Engine::Ref<Elements::CardView>(view), Subsystems::DragAndDropItemsPanel::NoData{});
    }
    // The drag maps the pointer over the canvas the dialog is drawn on.
    if (!parts.canvas)
        parts.canvas = Engine::Ref<Engine::Canvas>(GetGameObject().GetComponentInParent<Engine::Canvas>());
    panel->Refresh(Panel::Model(std::move(args), pool->itemsContainer, parts.canvas, parts.skillScrollRect));
}

// Reads the new order from the panel's places. A place without a card is logged and left out, and
// ReorderSkills later puts back any skill that is absent from the list.
void BattleCardsDialog::SkillsPanel_DragEnded()
{
    auto* panel = parts.skillDragAndDropItemsPanel.Get();
    if (!panel) return;
    std::vector<std::string> kinds;
    for (auto* slot : panel->ItemContainerArr()) {
        if (Elements::CardView* card = slot->Item()) {
            kinds.push_back(card->CurrentModel().Kind);
        } else {
            TeamLogger().LogWarning("a place of the skill cards holds no card after the drop");
        }
    }
    // The panel's places are rebuilt by the refresh: not from inside the panel's own drop handler.
    ReorderNextFrame(Engine::Ref<BattleCardsDialog>(this), std::move(kinds), displayNumber).Forget();
}

Engine::Task<> BattleCardsDialog::ReorderNextFrame(Engine::Ref<BattleCardsDialog> self, std::vector<std::string> kinds,
                                                   int display)
{
    // A cancelled wait is an ordinary end, so it is swallowed here and nothing is reordered.
    try {
        co_await Engine::NextFrame();
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    // The dialog may have been closed or reopened during that frame; the dropped order would then
    // belong to an older model, so it is discarded.
    if (Alive(self, display, self ? self->displayNumber : -1)) self->ReorderSkills(kinds);
}

void BattleCardsDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    // The listeners capture a Ref instead of `this`, so a click arriving after the dialog is
    // destroyed does nothing.
    Engine::Ref<BattleCardsDialog> self(this);
    if (auto* button = parts.petsTabButton.Get())
        wiring.push_back(button->AddListener([self] {
            if (self) self->SwitchTab(TabType::Pets);
        }));
    if (auto* button = parts.skillsTabButton.Get())
        wiring.push_back(button->AddListener([self] {
            if (self) self->SwitchTab(TabType::Skills);
        }));
    if (auto* button = parts.applyToAllButton.Get())
        wiring.push_back(button->AddListener([self] {
            if (self) self->ApplyToAllButton_Clicked();
        }));
    if (auto* panel = parts.skillDragAndDropItemsPanel.Get()) {
        // A tap on a place is no choice here (the card itself shows its hint); a drop gives the new order.
        wiring.push_back(panel->ItemContainerDragEnded().Subscribe([self](auto&, const auto&) {
            if (self) self->SkillsPanel_DragEnded();
        }));
    }
    // The original tops are remembered once as a baseline. InternalRefresh adds its shift to these
    // values and not to the current ones, so repeated refreshes do not push the list up by 500
    // each time.
    if (auto* background = parts.tabsBackground.Get()) tabsBackgroundTop = background->OffsetMax().y;
    if (auto* scroll = parts.skillScrollRect.Get())
        if (auto* rect = scroll->GetGameObject().GetComponent<Engine::RectTransform>())
            skillScrollTop = rect->OffsetMax().y;
}

void BattleCardsDialog::InternalRefresh()
{
    // The layout comes before the base refresh, because the base draws through the tiles and pool
    // set there.
    ApplyLayout();
    Base::InternalRefresh();
    Model& model = *CurrentModel();
    const TabType tab = model.CurrentType();
    const bool allSkills = tab == TabType::Skills && isUseAllSkillsAsMembers;
    // The heal buttons of every tile shown, once the base has filled them.
    if (tab == TabType::Pets || !allSkills) {
        for (auto& slot : tab == TabType::Pets ? petMemberTiles : skillMemberTiles) {
            // An emptied slot's inner card still carries its previous model, so it must not get a
            // heal button.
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
    // Taken lists the views the pool has handed out for the open tab, so candidates can be healed
    // as well as team members.
    for (auto& tile : (tab == TabType::Pets ? petPool : skillPool)->Taken())
        if (auto* card = tile.View()) FillHealButton(*card);

    Translated(parts.titleText, "team");
    Translated(parts.petsTabText, "guards");
    Translated(parts.skillsTabText, "spells");
    // A stage equal to the limit still counts as locked. SwitchTab makes the same comparison, so
    // the two have to change together.
    if (auto* button = parts.skillsTabButton.Get())
        button->SetInteractable(static_cast<int>(model.TabsPanel->CurrentStage) >
                                Widgets::TabsPanel::skillsLockedUpToStage);
    RefreshBottle();

    ShowObject(parts.petScrollRect, tab == TabType::Pets);
    Show(parts.petMembersContainer, tab == TabType::Pets);
    ShowObject(parts.skillScrollRect, tab == TabType::Skills);
    Show(parts.skillMembersContainer, tab == TabType::Skills && !isUseAllSkillsAsMembers);
    // In the mode where every skill card fights the list reaches 500 up, over the members' place.
    if (auto* scroll = parts.skillScrollRect.Get(); scroll && skillScrollTop) {
        // Only the top edge moves and x is passed back as read. With a stored top of -200 the list
        // reaches 300 in this mode and returns to -200 outside it.
        if (auto* rect = scroll->GetGameObject().GetComponent<Engine::RectTransform>())
            rect->SetOffsetMax({rect->OffsetMax().x, *skillScrollTop + (isUseAllSkillsAsMembers ? 500.0f : 0.0f)});
    }
    if (auto* background = parts.tabsBackground.Get(); background && tabsBackgroundTop)
        background->SetOffsetMax({background->OffsetMax().x, *tabsBackgroundTop + (allSkills ? 500.0f : 0.0f)});

    if (auto* title = parts.membersTitleText.Get()) {
        if (tab == TabType::Skills) {
            // One title text serves both tabs, so the pets branch has to switch it on again after
            // the skills tab may have hidden it.
            TextLabelExtension::SetTextFixedTranslated(*title, "active_cards");
            title->GetGameObject().SetActive(!isUseAllSkillsAsMembers);
            Translated(parts.skillCandidatesDescText, "battle_cards_dialog_skills_desc");
        } else {
            TextLabelExtension::SetTextFixedTranslated(*title, "active_guards");
            title->GetGameObject().SetActive(true);
        }
    }
    ShowObject(parts.skillCandidatesDescText, tab == TabType::Skills);
    const CardSelectionItemsModel& items = model.CurrentItems();
    // The hint needs both lists empty: a player whose skills all sit in slots has no candidates
    // either, yet owns cards.
    const bool noSkills = tab == TabType::Skills && !items.HasFilledMemberSlot() && items.Candidates().empty();
    Show(parts.noSkillsHintContainer, noSkills);
    if (auto* text = parts.noSkillsHintText.Get(); text && noSkills) {
        const Translator& translator = Translator::Singleton();
        text->SetTextFixed(translator.Translate("no_onyra_skills_hint_1") + "\n" +
                           translator.Translate("no_onyra_skills_hint_2"));
    }
    ShowObject(parts.debugUnhealToggle, DebugConfig::Singleton().IsShowDebugInDialogs());
    // Comes last because the sync may refresh the dialog again, even from inside this call.
    StartTrySync();
}

void BattleCardsDialog::PostDisplay(bool refresh)
{
    Base::PostDisplay(refresh);
    // Opening the dialog counts as having seen the news; the request goes out only while something
    // is marked new, and nobody waits for its reply.
    if (const Game::User* user = User(); user && user->HasNewInBattleCards())
        PetDialogsServices::SendRequest(std::make_shared<MarkHUDButtonAsViewedRequest>(PHUDButtonType_BattleCards))
            .Forget();
    // A normalized time of 1 is the end of the state, so the dialog opens with its cards in place;
    // SwitchTab passes 0 to play the movement from its start.
    PlayShowState(1.0f);
}

void BattleCardsDialog::PreHide()
{
    // Routines still waiting for a reply become stale here and will not redraw the closing dialog.
    // The requests they have sent are not withdrawn.
    ++displayNumber;
    // The card selection's own hide step saves through the game server directly; this dialog saves through the
    // dialogs' request sender like its other requests.
    BaseGameDialog<std::shared_ptr<Model>>::PreHide();
    if (CurrentModel()) SaveTeam().Forget();
}

// The changes are gathered before the first await and nothing of the dialog is used after it, so
// the save needs no Alive check and can finish once the dialog is hidden.
Engine::Task<> BattleCardsDialog::SaveTeam()
{
    std::vector<PBattleTeamItems> items;
    if (!GetNewItemsForSave(items)) co_return;
    co_await PetDialogsServices::SendRequest(std::make_shared<SetBattleTeamRequest>(std::move(items)));
}

void BattleCardsDialog::PlayShowState(float normalizedTime)
{
    const TabType tab = CurType();
    Engine::Animator* members = nullptr;
    Engine::Animator* candidates = nullptr;
    if (tab == TabType::Pets) {
        members = parts.toPetMembersAnimator.Get();
        candidates = parts.toPetCandidatesAnimator.Get();
    } else if (tab == TabType::Skills) {
        members = parts.toSkillMembersAnimator.Get();
        candidates = parts.toSkillCandidatesAnimator.Get();
    } else {
        // Without a model the tab is Unset and this throws, so callers must have a display
        // running.
        throw InvalidOperationException(fmt::format("unexpected {0}", TabNumber(tab)));
    }
    if (members) members->Play("show", 0, normalizedTime);
    if (candidates) candidates->Play("show", 0, normalizedTime);
}

void BattleCardsDialog::SwitchTab(TabType tab)
{
    // Tapping the open tab again is ignored, which spares a full refresh and a replayed animation.
    if (!CurrentModel() || tab == CurType()) return;
    // Checked here as well as on the button, since SwitchTab itself does not look at whether the
    // button is interactable.
    if (tab == TabType::Skills &&
        static_cast<int>(CurrentModel()->TabsPanel->CurrentStage) <= Widgets::TabsPanel::skillsLockedUpToStage) {
        TeamLogger().LogWarning("stop because the skills tab is locked");
        return;
    }
    // Only the tab type changes and the model stays, so unsaved edits on the tab being left are
    // kept.
    CurrentModel()->TabsPanel->CurrentType = tab;
    Refresh();
    PlayShowState(0.0f);
}

// Compares both tabs with the player's stored teams, whichever tab is open, and replaces the
// content of `items` instead of adding to it. False means there is nothing to send.
bool BattleCardsDialog::GetNewItemsForSave(std::vector<PBattleTeamItems>& items)
{
    const Game::User* user = User();
    if (!user || !CurrentModel()) return false;
    const bool isPatrol = IsPatrolFlow();
    auto filled = [](const CardSelectionItemsModel& team) {
        // Empty slots travel as nullopt, and FilledKinds reduces the list to the kinds that are
        // really there.
        std::vector<std::optional<std::string>> kinds;
        for (const auto& member : team.Members())
            kinds.push_back(member.Card ? std::optional<std::string>(member.Card->Kind) : std::nullopt);
        return BattleCards::FilledKinds(kinds);
    };
    items = BattleCards::ItemsForSave(filled(CurrentModel()->Pets()), filled(CurrentModel()->UserSkills()),
                                      ToVector(isPatrol ? user->PatrolPets() : user->BattlePets()),
                                      ToVector(isPatrol ? user->PatrolSkills() : user->BattleSkills()),
                                      CurrentModel()->IsPatrol);
    return !items.empty();
}

void BattleCardsDialog::HandleClick(ICardTile& target, ItemType itemType)
{
    // All skills are in the team in this mode, so a tap has no slot to move the card to and shows
    // the item hint instead. A target that is not a CardTile, or has lost its view, is ignored.
    if (CurType() == TabType::Skills && isUseAllSkillsAsMembers) {
        auto* tile = dynamic_cast<BattleCardsDialogTypes::CardTile*>(&target);
        Elements::CardView* view = tile ? tile->View() : nullptr;
        if (view)
            MainUISingleton::TryShowItemHint(
                target.Kind(),
                Engine::Ref<Engine::RectTransform>(view->GetGameObject().GetComponent<Engine::RectTransform>()), 0.0f,
                0.5f, false, false);
        return;
    }
    Base::HandleClick(target, itemType);
}

// Puts the skills into the dropped order. With candidates A, B, C and kinds C, A the result is C,
// A, B: named cards come first and cards missing from the list follow in their old order, so a
// short list loses no skill.
void BattleCardsDialog::ReorderSkills(const std::vector<std::string>& kinds)
{
    if (!CurrentModel()) return;
    CardSelectionItemsModel& skills = CurrentModel()->UserSkills();
    std::vector<Game::CardView::Model> byOrder;
    for (const auto& kind : kinds) {
        auto found = std::find_if(skills.Candidates().begin(), skills.Candidates().end(),
                                  [&](const Game::CardView::Model& model) { return model.Kind == kind; });
        if (found == skills.Candidates().end()) {
            // A container left without its card: the order is rebuilt from the cards that are there.
            TeamLogger().LogWarning(fmt::format("skip a dropped place without its card, kind={0}", kind));
            continue;
        }
        // The cards are copied, because `found` points into the list that is cleared below.
        byOrder.push_back(*found);
    }
    for (const auto& model : skills.Candidates())
        if (std::find(kinds.begin(), kinds.end(), model.Kind) == kinds.end()) byOrder.push_back(model);
    skills.ClearCandidates();
    skills.ClearMembers();
    for (auto& model : byOrder) {
        // The member copy has to be made before the next line moves the model away. Both lists get
        // the same order, since each skill is a candidate and a member at once in this mode.
        skills.AddMember(Game::MemberCardView::Model(model));
        skills.AddCandidate(std::move(model));
    }
    Refresh();
}

// Gives the first handed-out card of the open tab whose view is alive, or null before Bind or when
// no such card exists.
Elements::CardView* BattleCardsDialog::Candidate()
{
    auto& pool = CurType() == TabType::Skills ? skillPool : petPool;
    if (!pool) return nullptr;
    for (auto& tile : pool->Taken())
        if (tile.View()) return tile.View();
    return nullptr;
}

// Entries may be null: an empty slot keeps its position in the result, so index i stays slot i.
// Callers have to check each pointer.
std::vector<Elements::CardView*> BattleCardsDialog::MemberCardViews()
{
    std::vector<Elements::CardView*> views;
    const TabType tab = CurType();
    if (tab == TabType::Skills && isUseAllSkillsAsMembers) {
        for (auto& tile : skillPool->Taken()) views.push_back(tile.View());
        return views;
    }
    // The slot's model decides whether a card is shown, as the inner card view exists for an empty
    // slot too.
    for (auto& slot : tab == TabType::Skills ? skillMemberTiles : petMemberTiles)
        views.push_back(slot->CurrentModel().Card ? slot->CardView() : nullptr);
    return views;
}

// ---- The bottle panel ----

void BattleCardsDialog::RefreshBottle()
{
    // Needs a model; InternalRefresh calls it only after reading one.
    Model& model = *CurrentModel();
    const TabType tab = model.CurrentType();
    // Patrol has no bottle to spend: a label replaces the panel and the method returns before it
    // subscribes to the clock or the bottle.
    if (model.IsPatrol) {
        Show(parts.bottlePanel, false);
        Show(parts.patrolBottlePanel, true);
        if (auto* label = parts.patrolBottleLabel.Get()) {
            if (tab == TabType::Skills)
                TextLabelExtension::SetTextFixedTranslated(*label, "patrol_cards_no_bottle_spells");
            else if (tab == TabType::Pets)
                TextLabelExtension::SetTextFixedTranslated(*label, "patrol_cards_no_bottle_pets");
            else
                label->SetTextFixed(std::to_string(TabNumber(tab)));
        }
        return;
    }
    Show(parts.patrolBottlePanel, false);
    Show(parts.bottlePanel, true);
    Show(parts.hiddenBottlePanelSpacer, false);
    Bottle& bottle = model.CurrentBottle();
    Engine::Ref<BattleCardsDialog> self(this);
    // The callback looks up the model and its bottle again on each tick, so it follows a tab
    // switch instead of holding on to the bottle of this refresh.
    bottleTime = ModelTime::Singleton().Now().Subscribe([self](const double& now) {
        if (!self || !self->CurrentModel()) return;
        self->RefreshBottleTime(now, self->CurrentModel()->CurrentBottle().RecoveryEndTime->Value());
    });
    currentDisplayDisposables.Add(bottle.RecoveryEndTime->Subscribe([self](const std::optional<double>& end) {
        if (self) self->RefreshBottleTime(ModelTime::Singleton().Now().Value(), end);
    }));
    const std::string filler = CurrentTabSettings().bottleProgressbarFillerIcon;
    bottleCur = bottle.Cur->Subscribe([self, filler](const int&) {
        // While a hold or an apply-to-all runs, its animation owns the bar. Drawing the stored
        // value then would make the bar jump, so the change is skipped and the refresh after the
        // action shows it.
        if (!self || !self->CurrentModel() || self->transfer || self->hold.IsRunning()) return;
        const CurMaxProgress progress = self->CurrentModel()->CurrentBottle().Progress();
        if (auto* bar = self->parts.bottleProgressbar.Get())
            bar->Refresh(Game::SimpleProgressbarView::Model(progress.Cur(), progress.Max(), false, filler));
    });
    if (auto* text = parts.applyToAllButtonText.Get()) {
        if (tab == TabType::Skills)
            TextLabelExtension::SetTextFixedTranslated(*text, "recharge_all");
        else if (tab == TabType::Pets)
            TextLabelExtension::SetTextFixedTranslated(*text, "heal_everyone");
        else {
            TeamLogger().LogError(fmt::format("unexpected curTabType={0}", TabNumber(tab)));
            text->SetTextFixed(std::to_string(TabNumber(tab)));
        }
    }
    RefreshApplyToAllButtonInteractable();
    Show(parts.petsBottleIcon, tab == TabType::Pets);
    Show(parts.skillsBottleIcon, tab == TabType::Skills);
}

void BattleCardsDialog::RefreshBottleTime(double now, std::optional<double> end)
{
    // With an end at 120, a clock of 90 shows 30 left; at 125 the remainder is -5, so the text is
    // hidden and the loading bar shows until a new end arrives. No end at all clears the title and
    // hides both.
    if (end) {
        const double remaining = *end - now;
        if (auto* text = parts.bottleTimeValueText.Get()) {
            text->SetTextFixed(GlobalUIConstants::GetFormattedTime1(remaining));
            text->GetGameObject().SetActive(remaining >= 0.0);
        }
        Show(parts.bottleTimeValueLoadingBar, remaining < 0.0);
        Translated(parts.bottleTimeTitleText, "will_restore_through");
        if (auto* title = parts.bottleTimeTitleText.Get())
            title->SetTextFixed(Translator::Singleton().Translate("will_restore_through") + ":");
        return;
    }
    if (auto* title = parts.bottleTimeTitleText.Get()) title->SetTextFixed("");
    ShowObject(parts.bottleTimeValueText, false);
    Show(parts.bottleTimeValueLoadingBar, false);
}

// An override forces the state, which ApplyToAllRoutine uses to keep the button off while it
// works. Otherwise one team member below its maximum is enough: 40 of 100 enables the button,
// while a team of full cards or empty slots disables it.
void BattleCardsDialog::RefreshApplyToAllButtonInteractable(std::optional<bool> override)
{
    bool interactable = false;
    if (override) {
        interactable = *override;
    } else if (CurrentModel()) {
        for (const auto& member : CurrentModel()->CurrentItems().Members())
            if (member.Card && member.Card->Progress &&
                member.Card->Progress->Progress.Cur() < member.Card->Progress->Progress.Max())
                interactable = true;
    }
    if (auto* button = parts.applyToAllButton.Get()) button->SetInteractable(interactable);
    if (auto* image = parts.applyToAllButtonImage.Get())
        image->SetMaterial(interactable ? std::string() : parts.disabled1Material);
    if (auto* text = parts.applyToAllButtonText.Get())
        text->SetColor(interactable ? parts.openedApplyToAllButtonTextColor : parts.closedApplyToAllButtonTextColor);
}

// ---- Heal buttons: the hold, the tap ----

BattleCardsDialog::ItemType BattleCardsDialog::HealItemType() const
{
    // The toggle counts only while it is visible, switched on and cheats are enabled, so one left
    // on inside a hidden panel does not turn healing into draining.
    const Engine::Toggle* toggle = parts.debugUnhealToggle.Get();
    const bool on = toggle && toggle->GetGameObject().ActiveInHierarchy() && toggle->IsOn();
    return on && GameServer::CheatsEnabled() ? ItemType::DebugUnheal : ItemType::Heal;
}

void BattleCardsDialog::FillHealButton(Elements::CardView& card)
{
    // Card views are pooled and the dialog can go away, so the button callbacks hold Refs and do
    // nothing once either is gone.
    Engine::Ref<BattleCardsDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    std::shared_ptr<Elements::CardView::HealButtonStateArgs> state;
    const Game::CardView::Model& model = card.CurrentModel();
    // Only skills get a disabled state, because a skill is charged in whole steps that the bottle
    // may not cover, whereas a pet can be healed by any amount.
    if (CurType() == TabType::Skills && model.Progress && CurrentModel()) {
        auto disabled = std::make_shared<Engine::ReactiveProperty<bool>>(false);
        auto disposables = std::make_shared<std::vector<Engine::Subscription>>();
        const std::string kind = model.Kind;
        auto recompute = [self, disabled, kind](const int&) {
            if (!self || !self->CurrentModel()) return;
            const bool cheat = self->HealItemType() == ItemType::DebugUnheal;
            const std::optional<int> delta = CalcSkillDeltaValueToOneCharge(kind, cheat);
            // Disabled when there is no charge to add or the bottle holds less than it costs: a
            // step of 30 with 20 in the bottle is disabled, with 30 it is not. The cheat takes
            // nothing from the bottle, so only the missing step counts.
            disabled->SetValue(!delta || (!cheat && self->CurrentModel()->EnergyCrystalBottle->Cur->Value() < *delta));
        };
        disposables->push_back(CurrentModel()->EnergyCrystalBottle->Cur->Subscribe(recompute));
        disposables->push_back(model.Progress->Progress.CurRP()->Subscribe(recompute));
        // The subscriptions travel with the state they feed, so they are held for as long as that
        // state is.
        state = std::make_shared<Elements::CardView::HealButtonStateArgs>(std::nullopt, parts.disabled1Material,
                                                                          disabled, disposables);
    }
    // All three callbacks are set in each mode and the handlers sort it out: the click acts only
    // where all skills fight, the press and the lift only elsewhere.
    card.FillHealButton(
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerClick(*tile);
        },
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerDown(*tile);
        },
        [self, tile](const Elements::CardView::HealButtonEventArgs&) {
            if (self && tile) self->HandlePointerUp(*tile);
        },
        std::move(state));
}

// The speed is half of the card's maximum, so any card fills from empty in two units of time: a
// maximum of 300 gives 150. A kind the player does not own throws.
float BattleCardsDialog::CalcValueSpeed(const std::string& kind) const
{
    const Game::User* user = User();
    switch (CurType()) {
    case TabType::Pets:
        if (auto pet = user ? user->GetPet(kind) : nullptr) return static_cast<float>(pet->MaxHealth()) * 0.5f;
        break;
    case TabType::Skills:
        if (auto skill = user ? user->GetSkill(kind) : nullptr) return static_cast<float>(skill->MaxEnergy()) * 0.5f;
        break;
    default:
        throw InvalidOperationException(fmt::format("unexpected curTab={0}, kind='{1}'", TabNumber(CurType()), kind));
    }
    throw InvalidOperationException(fmt::format("unexpected obj={0}, objKind='{1}'", "null", kind));
}

// Returns true when the bottle holds at least `amount`, in which case no alert appears; false
// means the alert was shown and the caller has to stop.
bool BattleCardsDialog::TryShowNotEnoughFillerAlert(int amount)
{
    if (CurrentModel()->CurrentBottle().Cur->Value() >= amount) return true;
    const TabType tab = CurType();
    const std::string prefix = tab == TabType::Pets ? "elixir_" : tab == TabType::Skills ? "energy_" : "";
    NotEnoughFillerAlert::Show(InfoWindow(), tab, TeamLogger(), [prefix] {
        // The shop takes no item to scroll to yet: it opens on its consumables.
        TeamLogger().Log(fmt::format("open the shop's consumables for prefix={0}", prefix));
        MainUIServices::ShopDialog().Display(PShopTabType_Consumables, false);
    });
    return false;
}

// Starts a hold: the card and the bottle bar are animated locally, and no request is sent until
// EndHold. The early returns all come before any animation starts, so a refused press leaves
// nothing to undo.
void BattleCardsDialog::HandlePointerDown(Elements::CardView& card)
{
    if (!CurrentModel() || transfer) return;
    if (CurType() == TabType::Skills && isUseAllSkillsAsMembers) return;
    const ItemType itemType = HealItemType();
    // One unit is enough to start a hold; how far it can go is watched by the steps below.
    // Draining by cheat needs no filler.
    if (itemType == ItemType::Heal && !TryShowNotEnoughFillerAlert(1)) return;
    const Game::CardView::Model& model = card.CurrentModel();
    if (!model.Progress) return;
    const CurMaxProgress& progress = model.Progress->Progress;
    if (!hold.Begin(model.Kind, progress.Cur(), progress.Max(), itemType == ItemType::DebugUnheal)) return;
    // A finger that drifts while pressing would otherwise scroll the list away under it; EndHold
    // and StopExecutableInternal switch scrolling on again.
    SetCandidatesScrollEnabled(false);
    float speed = CalcValueSpeed(model.Kind);
    // Card and bottle run in opposite directions. A heal at speed 150 raises the card by 150 and
    // lowers the bottle by 150; the cheat reverses both signs.
    if (itemType == ItemType::DebugUnheal) speed = -std::abs(speed);
    Engine::Ref<BattleCardsDialog> self(this);
    Engine::Ref<Elements::CardView> tile(&card);
    // Either animation may end the hold, depending on whether the card or the bottle reaches its
    // limit first. The item type is the one from the press, so a toggle changed meanwhile does not
    // alter this hold.
    card.AnimateFillingProgress(speed, nullptr, [self, tile, itemType](const CurMaxProgress& shown) {
        if (self && self->hold.CardStep(shown.Cur())) self->EndHold(tile.Get(), itemType);
    });
    if (auto* bar = parts.bottleProgressbar.Get()) {
        bar->AnimateFilling(-speed, nullptr, true, [self, tile, itemType](const CurMaxProgress& shown) {
            if (self && self->hold.BottleStep(static_cast<float>(shown.Cur()))) self->EndHold(tile.Get(), itemType);
        });
    }
}

void BattleCardsDialog::HandlePointerUp(Elements::CardView& card)
{
    if (!CurrentModel()) return;
    if (CurType() == TabType::Skills && isUseAllSkillsAsMembers) return;
    // Another card's lift while one is held ends nothing.
    if (hold.IsRunning() && hold.Kind() != card.CurrentModel().Kind) return;
    EndHold(&card, HealItemType());
}

// Reached by lifting the finger and by either animation step, so it can be called more than once
// for a press. Only a call that gets a result from hold.End goes on to send a request.
void BattleCardsDialog::EndHold(Elements::CardView* card, ItemType itemType)
{
    // Stopping comes first, so no further step arrives while the hold is being settled.
    StopAnimateFilling(card);
    // This is the stored value, not the drawn one: the bar was only animated and nothing has been
    // spent yet.
    const int bottle = CurrentModel() ? CurrentModel()->CurrentBottle().Cur->Value() : 0;
    const std::optional<BattleCards::HealHold::Result> result = hold.End(bottle);
    if (!result) return;
    SetCandidatesScrollEnabled(true);
    const PRegenerableObjectType type =
        CurType() == TabType::Skills ? PRegenerableObjectType_Skill_Energy : PRegenerableObjectType_Pet_Health;
    // The routine receives copies of the kind and the change, so a new hold can begin while the
    // request is still out.
    HoldEndRoutine(Engine::Ref<BattleCardsDialog>(this), type, result->kind, result->change,
                   itemType == ItemType::DebugUnheal, displayNumber)
        .Forget();
}

void BattleCardsDialog::StopAnimateFilling(Elements::CardView* card)
{
    // The card may be null, as an animation step passes a view that can have gone by then; the bar
    // is stopped regardless.
    if (card) card->StopAnimateFillingProgress();
    if (auto* bar = parts.bottleProgressbar.Get()) bar->StopAnimateFilling();
}

// Gives the energy needed for one charge step, or nothing when ChargeDelta finds no step to make.
// It uses the extrapolated energy, which can differ from the last stored value. An unknown skill
// throws.
std::optional<int> BattleCardsDialog::CalcSkillDeltaValueToOneCharge(const std::string& kind, bool isCheat)
{
    const Game::User* user = UserHolder::User();
    auto skill = user ? user->GetSkill(kind) : nullptr;
    if (!skill) throw KeyNotFoundException(fmt::format("BattleCardsDialog: no skill card of kind={0}", kind));
    return BattleCards::ChargeDelta(kind, skill->ExtrapolatedEnergy(), skill->EnergyInCharge(), skill->MaxCharges(),
                                    isCheat);
}

void BattleCardsDialog::HandlePointerClick(Elements::CardView& card)
{
    if (!CurrentModel() || transfer) return;
    // The counterpart of HandlePointerDown: where all skills fight, one tap buys one charge and
    // holding has no effect.
    if (CurType() != TabType::Skills || !isUseAllSkillsAsMembers) return;
    const bool isCheat = HealItemType() == ItemType::DebugUnheal;
    const std::string kind = card.CurrentModel().Kind;
    const std::optional<int> delta = CalcSkillDeltaValueToOneCharge(kind, isCheat);
    if (!delta) return;
    // Unlike a hold, which needs one unit, a tap needs the whole step in the bottle, since a
    // partial charge is not offered here.
    if (!isCheat && !TryShowNotEnoughFillerAlert(*delta)) return;
    ChargeRoutine(Engine::Ref<BattleCardsDialog>(this), kind, *delta, isCheat, displayNumber).Forget();
}

// ---- Routines ----

void BattleCardsDialog::StartTrySync()
{
    // The flags live for one display: the first refresh of a display clears them (the sync's own refresh, which
    // may run inside that first refresh, must not clear them again).
    const bool isResetFlag = syncFlagsDisplay != displayNumber;
    // Recorded before the routine starts, so a refresh from inside it already counts as a later
    // one. When display 4 opens with 3 stored, the first refresh resets the flags and the nested
    // one finds 4 and does not.
    syncFlagsDisplay = displayNumber;
    SyncRoutine(Engine::Ref<BattleCardsDialog>(this), isResetFlag, displayNumber).Forget();
}

// Does up to two things per refresh: it sends the full skill list if the stored team lacks part of
// it, then asks the server to regenerate the open tab's values. Failures are logged and do not
// reach the refresh that started it.
Engine::Task<> BattleCardsDialog::SyncRoutine(Engine::Ref<BattleCardsDialog> self, bool isResetFlag, int display)
{
    ++self->runningRoutines;
    // The routine has many exits, so the counter is lowered by a destructor, which runs on each
    // co_return and on an exception. It goes through the Ref because the dialog may be gone by
    // then.
    struct Count {
        Engine::Ref<BattleCardsDialog> self;
        ~Count()
        {
            if (auto* alive = self.Get()) --alive->runningRoutines;
        }
    } count{self};
    if (isResetFlag) {
        self->wasSkillMembersSync = false;
        self->regenSync.Reset();
    }
    try {
        const Game::User* user = UserHolder::User();
        if (user && self->CurType() == TabType::Skills && self->isUseAllSkillsAsMembers && !self->wasSkillMembersSync) {
            const bool isPatrol = IsPatrolFlow();
            std::vector<std::string> owned;
            for (const auto& skill : user->Skills()) owned.push_back(skill->Kind());
            const std::vector<std::string> battle = ToVector(isPatrol ? user->PatrolSkills() : user->BattleSkills());
            if (BattleCards::SkillTeamDiffers(owned, battle)) {
                TeamLogger().LogWarning(fmt::format("sync skill members ({0}={1}, {2}={3}) ...", "_battleSkills",
                                                    battle.size(), "_collectionSkills", owned.size()));
                // Set before the request and kept even if it fails, so the refreshes of this
                // display do not send the same team again and again.
                self->wasSkillMembersSync = true;
                std::vector<PBattleTeamItems> items(1);
                items[0].set_type(isPatrol ? PBattleTeamItemsType_PatrolSkills : PBattleTeamItemsType_Skills);
                for (const auto& kind : owned) items[0].add_values(kind);
                co_await PetDialogsServices::SendRequest(std::make_shared<SetBattleTeamRequest>(std::move(items)));
                if (!Alive(self, display, self ? self->displayNumber : -1)) co_return;
                // The stored team has changed, so the old model's members are outdated and a new
                // model is built for the open tab.
                self->modelContainer.emplace(self->CreateModel(self->CurType()));
                self->Refresh();
                // The regeneration is not lost: the Refresh above starts another SyncRoutine,
                // which finds the skill flag set and goes on to the part below.
                co_return;
            }
        }
        const TabType tab = self->CurType();
        if (tab != TabType::Pets && tab != TabType::Skills) {
            TeamLogger().LogError(fmt::format("bad {0}={1}", "CurTabType", TabNumber(tab)));
            co_return;
        }
        const auto flag =
            tab == TabType::Pets ? BattleCards::RegenSyncFlags::Tab::Pets : BattleCards::RegenSyncFlags::Tab::Skills;
        // Asked per tab, so opening pets does not use up the request for skills.
        if (!self->regenSync.ShouldAsk(flag)) co_return;
        self->regenSync.Begin(flag);
        bool succeeded = false;
        // The inner try lets End run after a failed request too; with the outer catch alone, the
        // flag would stay in its begun state.
        try {
            co_await PetDialogsServices::SendRequest(std::make_shared<TryRegenObjectsValueRequest>(
                tab == TabType::Pets ? PRegenerableObjectType_Pet_Health : PRegenerableObjectType_Skill_Energy));
            succeeded = true;
        } catch (...) {
            TeamLogger().LogException(std::current_exception());
        }
        if (self) self->regenSync.End(flag, succeeded);
    } catch (...) {
        TeamLogger().LogException(std::current_exception());
    }
}

// Sends one tapped charge. A failed request is only logged, with no redraw, because a tap animates
// nothing that would have to be put back.
Engine::Task<> BattleCardsDialog::ChargeRoutine(Engine::Ref<BattleCardsDialog> self, std::string kind, int delta,
                                                bool isCheat, int display)
{
    ++self->runningRoutines;
    try {
        co_await PetDialogsServices::SendRequest(
            std::make_shared<IncRegenerableValueRequest>(PRegenerableObjectType_Skill_Energy, kind, delta, isCheat));
        // Runs before the Alive check, because the server has already applied the change and it
        // matters even if the dialog was closed meanwhile.
        BattleCardsDialogServices::ScheduleRecoverTeamHP();
        if (Alive(self, display, self ? self->displayNumber : -1)) self->Refresh();
    } catch (...) {
        TeamLogger().LogException(std::current_exception());
    }
    if (auto* alive = self.Get()) --alive->runningRoutines;
}

Engine::Task<> BattleCardsDialog::HoldEndRoutine(Engine::Ref<BattleCardsDialog> self, PRegenerableObjectType type,
                                                 std::string kind, int change, bool isCheat, int display)
{
    ++self->runningRoutines;
    try {
        co_await PetDialogsServices::SendRequest(
            std::make_shared<IncRegenerableValueRequest>(type, kind, change, isCheat));
        BattleCardsDialogServices::ScheduleRecoverTeamHP();
    } catch (...) {
        // A refused heal must not leave the bars showing what was poured: the refresh below draws the stored values.
        TeamLogger().LogException(std::current_exception());
    }
    // Outside the try, so it happens after success and failure alike. HandlePointerDown had moved
    // the card and the bar ahead of the server.
    if (Alive(self, display, self ? self->displayNumber : -1)) self->Refresh();
    if (auto* alive = self.Get()) --alive->runningRoutines;
}

void BattleCardsDialog::ApplyToAllButton_Clicked()
{
    // A running hold or an earlier press blocks a new start, so two actions do not spend the same
    // bottle at once.
    if (!CurrentModel() || transfer || hold.IsRunning()) return;
    ApplyToAllRoutine(Engine::Ref<BattleCardsDialog>(this), displayNumber).Forget();
}

// Runs in stages: save the edited team, send the request, compare values from before and after,
// then animate the cards and the bottle between them. `transfer` is set during all of this and
// marks the dialog as busy, so each way out after it is set has to reset it.
Engine::Task<> BattleCardsDialog::ApplyToAllRoutine(Engine::Ref<BattleCardsDialog> self, int display)
{
    ++self->runningRoutines;
    try {
        if (!self->TryShowNotEnoughFillerAlert(1)) {
            // This exit comes before `transfer` is set, so only the counter has to be put back.
            --self->runningRoutines;
            co_return;
        }
        // While the requests are out the holds, taps and a second press wait: an empty transfer marks the action.
        self->transfer = std::make_unique<BattleCards::ApplyToAllTransfer>(
            std::vector<BattleCards::ApplyToAllTransfer::Fill>{}, 0, 0);
        self->RefreshApplyToAllButtonInteractable(false);
        // The edited team is stored first, so that the healing applies to the cards the player
        // sees in the slots.
        co_await self->SaveTeam();
        // Throwing leads to the catch below, which releases `transfer`; a plain co_return here
        // would leave the dialog blocked for the next display.
        if (!Alive(self, display, self ? self->displayNumber : -1)) throw Engine::OperationCanceledException();
        const TabType tab = self->CurType();
        PRegenerableObjectType objectType = PRegenerableObjectType_Pet_Health;
        PBattleTeamItemsType teamType = PBattleTeamItemsType_Pets;
        if (tab == TabType::Skills) {
            objectType = PRegenerableObjectType_Skill_Energy;
            teamType = PBattleTeamItemsType_Skills;
        } else if (tab != TabType::Pets) {
            throw InvalidOperationException(fmt::format("unexpected tabType={0}", TabNumber(tab)));
        }
        std::vector<std::string> customObjects;
        std::vector<PBattleTeamItems> changes;
        // Any difference that remains after the save is passed along as an explicit list of kinds;
        // with no difference the list stays empty.
        if (self->GetNewItemsForSave(changes)) {
            for (const auto& item : changes)
                if (item.type() == teamType) customObjects.assign(item.values().begin(), item.values().end());
        }
        // Read before the request, as the stored values change with the reply and the animation
        // needs the old ones to start from.
        const auto before = FilledValues(self->CurrentModel()->CurrentItems());
        const int bottleBefore = self->CurrentModel()->CurrentBottle().Cur->Value();
        co_await PetDialogsServices::SendRequest(
            std::make_shared<IncRegenerableValueForAllObjectsRequest>(objectType, std::move(customObjects)));
        BattleCardsDialogServices::ScheduleRecoverTeamHP();
        if (!Alive(self, display, self ? self->displayNumber : -1)) throw Engine::OperationCanceledException();
        // This second model is only read for the new values; the dialog keeps its own, and with it
        // the team as edited.
        std::shared_ptr<Model> fresh = self->CreateModel(tab);
        const auto after = FilledValues(fresh->CurrentItems());
        const int bottleAfter = fresh->CurrentBottle().Cur->Value();
        // A raw pointer is enough here because nothing is awaited before its last direct use; the
        // wait further down tests the Ref before touching it.
        BattleCardsDialog* dialog = self.Get();
        auto fills = BattleCards::ApplyToAllTransfer::PairByKind(
            before, after, [dialog](const std::string& kind) { return dialog->CalcValueSpeed(kind); });
        // A card without a view is not animated.
        std::erase_if(fills, [dialog](const auto& fill) { return dialog->FindCardView(fill.kind) == nullptr; });
        // Replaces the empty placeholder with the real fills. Cards without a view were removed
        // first, since no animation step would ever report them finished and the wait below would
        // not end.
        self->transfer = std::make_unique<BattleCards::ApplyToAllTransfer>(fills, bottleBefore, bottleAfter);
        for (const auto& fill : fills) {
            Engine::Ref<Elements::CardView> view(self->FindCardView(fill.kind));
            // The animation starts from the old value held in this property, because the card's
            // stored value has already jumped to the new one.
            auto from = std::make_shared<Engine::ReactiveProperty<int>>(fill.from);
            std::string kind = fill.kind;
            view->AnimateFillingProgress(fill.speed, from, [self, view, kind, from](const CurMaxProgress& shown) {
                // `transfer` can be reset while the last steps still arrive, so it is checked on
                // each one. Once CardStep reports the card finished, it stops and is redrawn from
                // its model.
                if (!self || !self->transfer || !self->transfer->CardStep(kind, shown.Cur())) return;
                if (auto* tile = view.Get()) {
                    tile->StopAnimateFillingProgress();
                    tile->Refresh(tile->CurrentModel());
                }
                // With one card fewer still filling, the bottle drains at a new speed; this keeps
                // the bar in step with the cards that remain.
                if (auto* bar = self->parts.bottleProgressbar.Get(); bar && !self->transfer->Running().empty())
                    bar->SetAnimateFillingSpeed(self->transfer->BottleSpeed());
            });
        }
        if (auto* bar = self->parts.bottleProgressbar.Get()) {
            const CurMaxProgress progress = fresh->CurrentBottle().Progress();
            // If the bottle has nothing left to move, the bar is drawn at its final value at once;
            // otherwise it is set back to the old value and animated down from there.
            if (self->transfer->IsBottleDone()) {
                bar->Refresh(Game::SimpleProgressbarView::Model(
                    bottleAfter, progress.Max(), false, self->CurrentTabSettings().bottleProgressbarFillerIcon));
            } else {
                bar->Refresh(Game::SimpleProgressbarView::Model(
                    bottleBefore, progress.Max(), false, self->CurrentTabSettings().bottleProgressbarFillerIcon));
                bar->AnimateFilling(self->transfer->BottleSpeed(), nullptr, true, [self](const CurMaxProgress& shown) {
                    if (!self || !self->transfer) return;
                    if (self->transfer->BottleStep(static_cast<float>(shown.Cur())))
                        if (auto* alive = self->parts.bottleProgressbar.Get()) alive->StopAnimateFilling();
                });
            }
        }
        // The button stays off during the animation; the Refresh at the end works out its real
        // state.
        self->RefreshApplyToAllButtonInteractable(false);
        // Ends when the display changes, the transfer is dropped or all of it is done. Alive has
        // to be tested first, because `dialog` is a raw pointer and may be used only while the Ref
        // still holds.
        co_await Engine::WaitUntil([dialog = self.Get(), self, display] {
            return !Alive(self, display, self ? self->displayNumber : -1) || !dialog->transfer ||
                   dialog->transfer->IsDone();
        });
        // Reset before the refresh: while `transfer` is set, the bottle subscription leaves the
        // bar alone and would not draw the stored value.
        if (self) self->transfer.reset();
        if (Alive(self, display, self ? self->displayNumber : -1)) self->Refresh();
    } catch (...) {
        // Closing the dialog midway also arrives here, as a cancellation. The transfer is released
        // in either case, but only a display that is still current is redrawn.
        if (self) self->transfer.reset();
        TeamLogger().LogException(std::current_exception());
        if (Alive(self, display, self ? self->displayNumber : -1)) self->Refresh();
    }
    if (auto* alive = self.Get()) --alive->runningRoutines;
}

// Searches only the cards from MemberCardViews, so a candidate is not found unless all skills
// count as members. Null means no visible card has that kind.
Elements::CardView* BattleCardsDialog::FindCardView(const std::string& kind)
{
    for (Elements::CardView* view : MemberCardViews())
        if (view && view->CurrentModel().Kind == kind) return view;
    return nullptr;
}

void BattleCardsDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    bottleTime.Dispose();
    bottleCur.Dispose();
    // The hold is cancelled and not ended, so no request is sent for what was poured so far.
    // Scrolling is restored here because EndHold, which normally does it, is skipped.
    if (hold.IsRunning()) {
        hold.Cancel();
        SetCandidatesScrollEnabled(true);
    }
    // Only cancelled, not reset: ApplyToAllRoutine may still be waiting on it and resets it when
    // it resumes.
    if (transfer) transfer->Cancel();
    // The card views go on existing after this display, so a running fill is stopped here; its
    // callback would otherwise keep stepping.
    for (Elements::CardView* view : MemberCardViews())
        if (view) view->StopAnimateFillingProgress();
    if (auto* bar = parts.bottleProgressbar.Get()) bar->StopAnimateFilling();
}

void BattleCardsDialog::OnDestroyInternal()
{
    Base::OnDestroyInternal();
    // Drops the button and panel listeners made in OnInitialization. The two bottle subscriptions
    // end here as well, in case the dialog is destroyed without being stopped first.
    wiring.clear();
    bottleTime.Dispose();
    bottleCur.Dispose();
}

Engine::Component* BattleCardsDialog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleCardsDialog>();
    // The copy starts with references to this dialog's own widgets; RemapReferences has to
    // redirect them to the cloned ones before the copy is used.
    copy->Bind(parts);
    copy->isUseAllSkillsAsMembers = isUseAllSkillsAsMembers;
    return copy;
}

void BattleCardsDialog::RemapReferences(const Engine::CloneMap& map)
{
    // Each Ref in Parts needs its line here. One that is left out keeps pointing at the source
    // dialog, and the clone would then drive the widget of the original.
    auto remap = [&](auto& ref) { ref = map.Remap(ref); };
    remap(parts.titleText);
    remap(parts.petsTabButton);
    remap(parts.petsTabText);
    remap(parts.skillsTabButton);
    remap(parts.skillsTabText);
    remap(parts.mainPanel);
    remap(parts.tabsBackground);
    remap(parts.petMembersContainer);
    for (auto& view : parts.petMembers) remap(view);
    remap(parts.skillMembersContainer);
    for (auto& view : parts.skillMembers) remap(view);
    remap(parts.petScrollRect);
    remap(parts.petCardViewPool);
    remap(parts.skillScrollRect);
    remap(parts.skillCardViewPool);
    remap(parts.skillDragAndDropItemsPanel);
    remap(parts.canvas);
    remap(parts.membersTitleText);
    remap(parts.skillCandidatesDescText);
    remap(parts.noSkillsHintContainer);
    remap(parts.noSkillsHintText);
    remap(parts.bottlePanel);
    remap(parts.bottleProgressbar);
    remap(parts.bottleTimeTitleText);
    remap(parts.bottleTimeValueText);
    remap(parts.bottleTimeValueLoadingBar);
    remap(parts.petsBottleIcon);
    remap(parts.skillsBottleIcon);
    remap(parts.hiddenBottlePanelSpacer);
    remap(parts.patrolBottlePanel);
    remap(parts.patrolBottleLabel);
    remap(parts.applyToAllButton);
    remap(parts.applyToAllButtonImage);
    remap(parts.applyToAllButtonText);
    remap(parts.debugUnhealToggle);
    remap(parts.toPetMembersAnimator);
    remap(parts.toPetCandidatesAnimator);
    remap(parts.toSkillMembersAnimator);
    remap(parts.toSkillCandidatesAnimator);
    // Binding again rebuilds the tiles and pools, which still hold the references from before the
    // remap. The parts are passed by value, so Bind does not move from the member it is assigning.
    Bind(parts);
}

} // namespace Game::Dialogs
