/*
 * Turns the player's cards and the dictionary's kinds into tile models and shows those of the
 * current tab in pooled views. Display(cardType) stores a fresh model before the base display
 * runs, and InternalRefresh fills the tabs and tiles from it. The chosen tab is kept only in the
 * model's TabsPanel, which CurType, CurrentItems and SwitchTab all work on. RefreshItems releases
 * the old tiles, rebuilds the models and subscribes to each tile's click, and a click ends in a
 * coroutine that may outlive the dialog. Two subjects carry the player's notification state to the
 * tab indicators.
 */
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/ReadOnlyReactiveProperty.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& CollectionLogger()
{
    static const Logger& logger = Logger::Create<CardsCollectionDialog>();
    return logger;
}

// Returns the first Success at once, otherwise the first result that lacks only resources,
// otherwise a default result. For example, cards giving Err_NotEnoughResources, then Success,
// yield Success although the other came first. Null cards are skipped, and an empty list gives the
// default.
template <class TCards>
BaseCard::UpgradeResult BestUpgradeResult(const TCards& cards)
{
    std::optional<BaseCard::UpgradeResult> missingResources;
    for (const auto& card : cards) {
        if (!card) continue;
        BaseCard::UpgradeResult result = Elements::CalcUpgradeResultWithResources(*card);
        if (result.Type() == BaseCard::UpgradeResultType::Success) return result;
        // Only the first such result is kept; later ones do not replace it, and any other failure
        // is dropped.
        if (result.Type() == BaseCard::UpgradeResultType::Err_NotEnoughResources && !missingResources)
            missingResources = result;
    }
    return missingResources.value_or(BaseCard::UpgradeResult());
}

// Flattens the slots of all pets into one list of base cards, so BestUpgradeResult can take them
// just as it takes the skills. Empty slots may stay in the list, since they are skipped there.
std::vector<std::shared_ptr<BaseCard>> PetsCards(const User& user)
{
    std::vector<std::shared_ptr<BaseCard>> cards;
    for (const auto& pet : user.Pets())
        for (const auto& slot : pet->Slots()) cards.push_back(slot);
    return cards;
}

// The property starts at false, so an indicator stays off until InternalRefresh pushes the first
// value into the subject.
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>> Over(const Engine::Subject<bool>& subject)
{
    return std::make_shared<Engine::ReadOnlyReactiveProperty<bool>>(subject, false);
}

} // namespace

// Only the setup is copied, not the tiles in use. The copy holds the source's references until
// RemapReferences passes them through the clone map.
Engine::Component* CardViewPool::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CardViewPool>();
    copy->prototype = prototype;
    copy->itemsContainer = itemsContainer;
    return copy;
}

void CardViewPool::RemapReferences(const Engine::CloneMap& map)
{
    prototype = map.Remap(prototype);
    itemsContainer = map.Remap(itemsContainer);
}

namespace CardsCollectionDialogTypes {

ItemsModel::ItemsModel(std::vector<Game::CardView::Model> items,
                       std::function<void(const std::string&, bool)> itemIsNewSetter)
    : Items(std::move(items)), ItemIsNewSetter(std::move(itemIsNewSetter))
{
    // The member is tested, not the parameter, which was moved from in the initializer list.
    if (!ItemIsNewSetter) throw ArgumentNullException("itemIsNewSetter");
}

Model::Model(std::shared_ptr<Widgets::TabsPanel::Model> tabsPanel, Builder pets, Builder userSkills)
    : TabsPanel(std::move(tabsPanel)), Pets(std::move(pets)), UserSkills(std::move(userSkills))
{
    if (!TabsPanel) throw ArgumentNullException("TabsPanel");
    if (!Pets) throw ArgumentNullException("Pets");
    if (!UserSkills) throw ArgumentNullException("UserSkills");
}

// Runs the tab's builder on each call, so the items show the player as of now and nothing is
// cached between calls. The Unset tab ends in the exception.
ItemsModel Model::CurrentItems() const
{
    switch (TabsPanel->CurrentType) {
    case TabType::Skills:
        return UserSkills();
    case TabType::Pets:
        return Pets();
    default:
        throw InvalidOperationException(
            fmt::format("Unexpected {0}:{1}", "CurrentType", static_cast<int>(TabsPanel->CurrentType)));
    }
}

} // namespace CardsCollectionDialogTypes

Game::CardView::Model CardsCollectionDialog::CreateLockedCardViewModel(const std::string& kind, PBaseCardType cardType)
{
    // Both properties are shared by all locked tiles, which saves an allocation per tile. They
    // must stay constant: a value written to one would appear on every locked tile at once.
    static const auto level = std::make_shared<Engine::ReactiveProperty<int>>(0);
    static const auto none = std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(std::nullopt);
    // The locked state given here is what FirstPetCardView and UnlockedPetsView look at to pass
    // over these tiles.
    return Game::CardView::Model(cardType, kind, kind, 0,
                                 Elements::BaseCardToCardViewModelMapper::GetIcon(kind, cardType, kind), level, none,
                                 none, Game::CardView::LockedStateModel(std::nullopt, true, true), std::nullopt,
                                 std::nullopt, true, false, std::nullopt, nullptr, nullptr, false);
}

// Adds the owned pets, then a locked tile for each dictionary kind the player lacks. With pet A
// owned and A, B and C in the dictionary, the result is one owned tile and two locked ones.
// Without a player every kind comes out locked; without a dictionary only the owned pets appear.
CardsCollectionDialog::ItemsModel CardsCollectionDialog::CreatePetsItems()
{
    std::vector<Game::CardView::Model> items;
    const Game::User* user = UserHolder::User();
    if (user)
        for (const auto& pet : user->Pets())
            items.push_back(
                Elements::PetToCardViewModelMapper::Map(pet, false, {}, std::nullopt, nullptr, false, true));
    if (const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary()) {
        for (const PCharacterData& info : dictionary->PetClassInfoItems()) {
            const std::string& kind = info.kind();
            // An owned kind already has its tile from the loop above and must not get a second,
            // locked one.
            if (user && user->GetPet(kind)) continue;
            items.push_back(CreateLockedCardViewModel(kind, PBaseCardType_Star));
        }
    }
    // The player is looked up again when the setter runs, because the setter can be kept longer
    // than the pointer used above stays valid. A kind the player does not own is ignored.
    return ItemsModel(std::move(items), [](const std::string& kind, bool value) {
        const Game::User* current = UserHolder::User();
        if (auto pet = current ? current->GetPet(kind) : nullptr) pet->SetIsNew(value);
    });
}

// Works like CreatePetsItems, with the player's skills and the dictionary's skill kinds.
CardsCollectionDialog::ItemsModel CardsCollectionDialog::CreateSkillsItems()
{
    std::vector<Game::CardView::Model> items;
    const Game::User* user = UserHolder::User();
    if (user)
        for (const auto& skill : user->Skills())
            items.push_back(Elements::BaseCardToCardViewModelMapper::Map(skill, true, Elements::CharacterUIType::Pet,
                                                                         std::nullopt, false));
    if (const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary()) {
        for (const std::string& kind : dictionary->GetAllOnyraSkillsKinds()) {
            if (user && user->GetSkill(kind)) continue;
            items.push_back(CreateLockedCardViewModel(kind, PBaseCardType_OnyraCard));
        }
    }
    // ItemsModel rejects an empty setter, so skills pass one that changes nothing and logs the
    // call as an error.
    return ItemsModel(std::move(items), [](const std::string& kind, bool) {
        CollectionLogger().LogError(fmt::format("skills have no new flag, kind={0}", kind));
    });
}

void CardsCollectionDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("CardsCollectionDialog opens only with Display(cardType)");
}

void CardsCollectionDialog::Display(TabType cardType)
{
    // The model has to be in place first, since the refresh of this display reads the tab and the
    // items from it.
    modelContainer.emplace(CreateModel(cardType));
    // The qualified call goes past this class's own Display(bool), which throws.
    Base::AbstractViewBase::Display(true);
}

// Either pointer may be null when the layout lacks that part, so callers test before use. A tab
// other than pets and skills throws, which SwitchTab relies on.
std::pair<Engine::ScrollRect*, CardViewPool*> CardsCollectionDialog::GetCurrentCardElements(TabType cardType) const
{
    switch (cardType) {
    case TabType::Pets:
        return {parts.petScrollRect.Get(), parts.petCardViewPool.Get()};
    case TabType::Skills:
        return {parts.skillScrollRect.Get(), parts.skillCardViewPool.Get()};
    default:
        throw InvalidOperationException(fmt::format("unexpected curType={0}", static_cast<int>(cardType)));
    }
}

std::shared_ptr<CardsCollectionDialog::Model> CardsCollectionDialog::CreateModel(TabType cardType)
{
    auto [scrollRect, pool] = GetCurrentCardElements(cardType);
    (void)pool;
    Engine::Ref<Engine::RectTransform> content(
        scrollRect ? scrollRect->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr);
    const Game::User* user = User();
    auto tabs = std::make_shared<Widgets::TabsPanel::Model>(
        cardType, content, user ? user->Stage() : PStage{}, Over(petsCollection_ShowIndicator_Subject),
        Over(skillsCollection_ShowIndicator_Subject),
        [] {
            // The two checks capture nothing and fetch the player on each call, so they follow the
            // current player for as long as the model lives.
            const Game::User* current = UserHolder::User();
            return current ? BestUpgradeResult(PetsCards(*current)) : BaseCard::UpgradeResult();
        },
        [] {
            const Game::User* current = UserHolder::User();
            return current ? BestUpgradeResult(current->Skills()) : BaseCard::UpgradeResult();
        });
    // The builders are static functions, so the model keeps no pointer back to the dialog.
    return std::make_shared<Model>(std::move(tabs), &CardsCollectionDialog::CreatePetsItems,
                                   &CardsCollectionDialog::CreateSkillsItems);
}

void CardsCollectionDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    if (auto* tabs = parts.tabsPanel.Get()) {
        // The handler captures this, so the subscription is held in a member and disposed in
        // OnDestroyInternal.
        tabClickedSubscription =
            tabs->TabClicked().Subscribe([this](Widgets::TabsPanel&, const Widgets::TabsPanel::ClickedEventArgs&) {
                Refresh();
                PlayTransitionAnim(0.0f);
            });
        // The tabs draw above the scrolled tiles: right after the scroll views' container.
        Engine::Transform* row = tabs->TabsContainerTransform();
        Engine::Animator* container = parts.scrollViewContainerAnimator.Get();
        if (row && container && container->GetTransform().Parent()) {
            Engine::Transform& containerTransform = container->GetTransform();
            row->SetParent(containerTransform.Parent(), true);
            // The index is read after the row has joined the new parent, because siblings are
            // counted there. With the container at index 2 the row goes to 3.
            row->SetSiblingIndex(containerTransform.GetSiblingIndex() + 1);
        }
    }
}

// Needs a model, as the tabs are refreshed from it without a test. The tiles are filled before the
// player is looked up, so without a player the locked kinds still show and only the indicator part
// is left out.
void CardsCollectionDialog::InternalRefresh()
{
    Base::InternalRefresh();
    if (auto* text = parts.titleText.Get()) text->SetTextFixed(Translator::Singleton().Translate("collection"));
    if (auto* text = parts.petsTabText.Get()) text->SetTextFixed(Translator::Singleton().Translate("guards"));
    if (auto* text = parts.skillsTabText.Get()) text->SetTextFixed(Translator::Singleton().Translate("spells"));
    if (auto* tabs = parts.tabsPanel.Get()) tabs->Refresh(CurrentModel()->TabsPanel);
    RefreshItems();
    Game::User* user = User();
    if (!user) return;
    auto& events = user->Events();
    currentDisplayDisposables.Add(events.PetsChanged().Subscribe([this](const SomeEventArgs&) {
        if (const Game::User* current = User())
            petsCollection_ShowIndicator_Subject.OnNext(current->HasPetsCollectionNotifications());
    }));
    currentDisplayDisposables.Add(events.SkillsChanged().Subscribe([this](const SomeEventArgs&) {
        if (const Game::User* current = User())
            skillsCollection_ShowIndicator_Subject.OnNext(current->HasSkillsCollectionNotifications());
    }));
    // The events report later changes only, so the present state is pushed once by hand.
    skillsCollection_ShowIndicator_Subject.OnNext(user->HasSkillsCollectionNotifications());
    petsCollection_ShowIndicator_Subject.OnNext(user->HasPetsCollectionNotifications());
}

void CardsCollectionDialog::RefreshItems()
{
    const TabType tab = CurType();
    if (auto* scroll = parts.petScrollRect.Get()) scroll->GetGameObject().SetActive(tab == TabType::Pets);
    if (auto* scroll = parts.skillScrollRect.Get()) scroll->GetGameObject().SetActive(tab == TabType::Skills);
    auto [scrollRect, pool] = GetCurrentCardElements(tab);
    (void)scrollRect;
    // Without a pool there are no tiles to fill, but the scroll views have already been switched.
    if (!pool) return;
    // Tiles go back to the pool and their click subscriptions are dropped together; a reused tile
    // would otherwise still report to a handler from the previous fill.
    pool->ReleaseAll();
    tileClicks.clear();
    std::vector<Game::CardView::Model> items = CurrentModel()->CurrentItems().Items;
    // The comparer decides the final order, not the order in which the builder added the items.
    Elements::CardViewModelComparer::Sort(items);
    for (const Game::CardView::Model& model : items) {
        Engine::Ref<Elements::CardView> tile = pool->Get();
        tile->Refresh(model);
        // Must come before the subscription below, or it would remove the handler just added.
        tile->ClearEvents();
        tileClicks.push_back(tile->Clicked().Subscribe(
            [this](Elements::CardView&, const Elements::CardView::ClickedEventArgs& e) { CardView_Clicked(e.Model); }));
        if (auto& panel = tile->DebugPetSlotPanel()) panel->ClearEvents();
    }
}

void CardsCollectionDialog::PostDisplay(bool refresh)
{
    Base::PostDisplay(refresh);
    // The request is sent without waiting, so the display does not depend on its answer.
    if (const Game::User* user = User(); user && user->HasNewInCardsCollection())
        PetDialogsServices::SendRequest(std::make_shared<MarkHUDButtonAsViewedRequest>(PHUDButtonType_CardsCollection))
            .Forget();
    // Time 1 puts the animator at the end of the transition, so a display shows the settled view;
    // tab changes pass 0 to play it from the start.
    PlayTransitionAnim(1.0f);
}

// The state is chosen before the animator is tested, so an unset tab throws even in a layout
// without an animator.
void CardsCollectionDialog::PlayTransitionAnim(float normalizedTime)
{
    const TabType tab = CurType();
    const char* state = nullptr;
    if (tab == TabType::Pets)
        state = "right_left";
    else if (tab == TabType::Skills)
        state = "left_right";
    else
        throw InvalidOperationException(fmt::format("unexpected {0}", static_cast<int>(tab)));
    if (auto* animator = parts.scrollViewContainerAnimator.Get()) animator->Play(state, 0, normalizedTime);
}

void CardsCollectionDialog::SwitchTab(TabType tab)
{
    if (!CurrentModel()) return;
    // Called only for its exception: an unknown tab is refused before the model changes.
    GetCurrentCardElements(tab);
    const Game::User* user = User();
    const int stage = user ? static_cast<int>(user->Stage()) : 0;
    // The limit is inclusive: a stage equal to skillsLockedUpToStage is still locked. A missing
    // player counts as stage 0.
    if (tab == TabType::Skills && stage <= Widgets::TabsPanel::skillsLockedUpToStage) {
        CollectionLogger().LogWarning(fmt::format("stop because the skills tab is locked, stage={0}", stage));
        return;
    }
    // Set before the refresh, which reads the tab from the model to pick the pool and the items.
    CurrentModel()->TabsPanel->CurrentType = tab;
    Refresh();
    PlayTransitionAnim(0.0f);
}

// Returns the first tile in use without a locked state, or null when there is none or the pool is
// not initialized. The tile still belongs to the pool, and the next RefreshItems may give it
// another card, so the pointer is not for keeping.
Elements::CardView* CardsCollectionDialog::FirstPetCardView()
{
    auto* pool = parts.petCardViewPool.Get();
    if (!pool || !pool->IsInitialized()) return nullptr;
    for (const auto& tile : pool->InUse())
        if (tile && !tile->CurrentModel().LockedState) return tile.Get();
    return nullptr;
}

// The same selection as FirstPetCardView, but with all matches; the pointers are just as
// short-lived.
std::vector<Elements::CardView*> CardsCollectionDialog::UnlockedPetsView()
{
    std::vector<Elements::CardView*> views;
    auto* pool = parts.petCardViewPool.Get();
    if (!pool || !pool->IsInitialized()) return views;
    for (const auto& tile : pool->InUse())
        if (tile && !tile->CurrentModel().LockedState) views.push_back(tile.Get());
    return views;
}

std::vector<Game::CardView::Model> CardsCollectionDialog::SortedPets() const
{
    // Before its first display the collection has no model: the player's pets with the same builder and order.
    std::vector<Game::CardView::Model> items = CurrentModel() ? CurrentModel()->Pets().Items : CreatePetsItems().Items;
    Elements::CardViewModelComparer::Sort(items);
    return items;
}

// Without a model the tab is Unset, which GetCurrentCardElements and PlayTransitionAnim answer
// with an exception.
CardsCollectionDialog::TabType CardsCollectionDialog::CurType() const
{
    return CurrentModel() ? CurrentModel()->TabsPanel->CurrentType : TabType::Unset;
}

void CardsCollectionDialog::CardView_Clicked(const Game::CardView::Model& model)
{
    // The kind is copied into the coroutine, because the tile and its model can be reused while
    // the coroutine waits.
    CardViewClickedRoutine(Engine::Ref<CardsCollectionDialog>(this), CurType(), model.Kind).Forget();
}

// Static with a Ref instead of this, since the dialog can be destroyed during the wait. The tab is
// passed in as it was at the click, so a later switch does not change what opens.
Engine::Task<> CardsCollectionDialog::CardViewClickedRoutine(Engine::Ref<CardsCollectionDialog> self, TabType tab,
                                                             std::string kind)
{
    ++self->runningTaps;
    try {
        switch (tab) {
        case TabType::Pets:
            // A pet tap counts as running until this wait ends, while a skill tap only starts its
            // dialog and finishes at once.
            co_await CharacterInfoDialog::DisplayForPetThroughHolder(kind);
            break;
        case TabType::Skills:
            PetDialogsServices::Openers().DisplaySkillDialog(kind);
            break;
        default:
            throw InvalidOperationException(fmt::format("Unexpected curType: {0}", static_cast<int>(tab)));
        }
    } catch (...) {
        // A failed tap ends here; the collection stays open.
        CollectionLogger().LogException(std::current_exception());
    }
    // Reached after success and failure alike, so the count goes back down; a destroyed dialog is
    // left alone.
    if (auto* alive = self.Get()) --alive->runningTaps;
}

void CardsCollectionDialog::OnDestroyInternal()
{
    Base::OnDestroyInternal();
    // The tab and tile handlers hold this, so they must go before the dialog does.
    tabClickedSubscription.Dispose();
    tileClicks.clear();
}

// Only the parts are copied; the clone starts with its own subjects, no subscriptions and no
// running taps.
Engine::Component* CardsCollectionDialog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CardsCollectionDialog>();
    copy->parts = parts;
    return copy;
}

// Every Ref in Parts needs its line here. One left out would keep the clone working on the
// source's object.
void CardsCollectionDialog::RemapReferences(const Engine::CloneMap& map)
{
    parts.titleText = map.Remap(parts.titleText);
    parts.tabsPanel = map.Remap(parts.tabsPanel);
    parts.scrollViewContainerAnimator = map.Remap(parts.scrollViewContainerAnimator);
    parts.petScrollRect = map.Remap(parts.petScrollRect);
    parts.petCardViewPool = map.Remap(parts.petCardViewPool);
    parts.skillScrollRect = map.Remap(parts.skillScrollRect);
    parts.skillCardViewPool = map.Remap(parts.skillCardViewPool);
    parts.petsTabText = map.Remap(parts.petsTabText);
    parts.skillsTabText = map.Remap(parts.skillsTabText);
}

} // namespace Game::Dialogs
