/*
 * Shows one pet with its cards, stats, progress and 3D view, and steps to the next or previous
 * pet. An adapter supplies the pet, CreateModel turns it into a model of live values, and
 * InternalRefresh writes that model into the parts and subscribes to it. Opening and switching
 * both wait for the 3D view first, then compare counters such as petSwitches, so a call that was
 * overtaken changes nothing. Callbacks hold a Ref to the dialog and test it before use, because
 * they can run after the dialog is gone.
 */
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.Shared.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/BaseCardUtils.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/UIBase/Colors/ObjectColorsCollection.h"
#include "Game/UIBase/ColorsBank/ColorsBankManager.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::Dialogs {

using CharacterInfoDialogTypes::IntRP;
using CharacterInfoDialogTypes::StatModel;

using CharacterInfoDialogShared::Constant;
using CharacterInfoDialogShared::DialogLogger;
using CharacterInfoDialogShared::ModeName;
using CharacterInfoDialogShared::SetActive;
using CharacterInfoDialogShared::SetText;
using CharacterInfoDialogShared::Tr;

namespace {

// Uses the aliasing constructor of shared_ptr: the result points at the value but shares ownership
// of the pet. Whoever keeps the property therefore keeps the pet alive, and the pointer cannot
// dangle.
IntRP Held(const std::shared_ptr<const Pet>& pet, const Engine::IReadOnlyReactiveProperty<int>& value)
{
    return IntRP(pet, &value);
}

// Moves only along x and keeps the y the layout gave.
void SetX(Engine::RectTransform* rect, float x)
{
    if (!rect) return;
    Engine::Vector2 at = rect->AnchoredPosition();
    at.x = x;
    rect->SetAnchoredPosition(at);
}

} // namespace

// ---- opening ----

void CharacterInfoDialog::Display(bool refresh)
{
    (void)refresh;
    // A bool carries no pet to show, so this overload refuses every call. Code in this class that
    // wants the inherited opening has to name AbstractViewBase explicitly.
    throw NotSupportedException("CharacterInfoDialog opens only with Display(characterUIAdapter)");
}

Engine::Task<> CharacterInfoDialog::DisplayForPetThroughHolder(std::string kind)
{
    return DisplayForPet(Engine::Ref<CharacterInfoDialog>(&CharacterInfoDialogSingleton::Component()), std::move(kind));
}

// Opens the dialog for a kind whether or not the player owns it. The preview pet stands in until
// the user has a real one.
Engine::Task<> CharacterInfoDialog::DisplayForPet(Engine::Ref<CharacterInfoDialog> self, std::string kind)
{
    std::shared_ptr<Pet> preview = PetUtils::Create(ModelTime::Singleton().Now().Value(), kind, true);
    // The user is asked again on each call, so a pet gained while the dialog is open replaces the
    // preview the next time the getter runs. Both lambdas share ownership of the preview.
    auto adapter = std::make_shared<PetUIAdapter>(
        [kind, preview]() -> std::shared_ptr<const Pet> {
            const Game::User* user = UserHolder::User();
            if (auto owned = user ? user->GetPet(kind) : nullptr) return owned;
            return preview;
        },
        [preview] { preview->Dispose(); });
    co_await Display(std::move(self), std::move(adapter));
}

// Takes self by value, so the Ref lives in the coroutine frame and can be tested again after the
// wait, when the dialog may have been destroyed.
Engine::Task<> CharacterInfoDialog::Display(Engine::Ref<CharacterInfoDialog> self,
                                            std::shared_ptr<CharacterUIAdapter> characterUIAdapter)
{
    if (!characterUIAdapter) throw ArgumentNullException("characterUIAdapter");
    if (!self) co_return;
    // The latest opening or switch wins: an older one that resumes later drops its pet.
    const std::uint64_t switchId = ++self->petSwitches;
    co_await self->TryRefreshSimple3DView(true, characterUIAdapter->Kind());
    // Two things can happen during the wait: the dialog is destroyed, or another opening, switch
    // or hide raises petSwitches. With switchId 4 and a counter now at 5, this call ends here.
    if (!self || self->petSwitches != switchId) co_return;
    // Set only after the check, so CurrentPet does not report a pet whose opening was dropped.
    self->adapter = characterUIAdapter;
    Engine::Ref<CharacterInfoDialog> weak = self;
    // The factory owns the adapter, which the progress getters of the model hold only weakly. It
    // builds no model once the dialog is gone.
    self->modelContainer.emplace(std::function<std::shared_ptr<const Model>()>(
        [weak, characterUIAdapter] { return weak ? weak->CreateModel(characterUIAdapter) : nullptr; }));
    // The qualified name is needed: an unqualified Display(true) would pick the overload of this
    // class that throws.
    self->AbstractViewBase::Display(true);
}

// Builds the view model from the pet the adapter gives now. Level, stars, stats and coins stay
// live through shared properties, while the cards, the upgrade cost and the next characteristics
// are worked out once and need a new model to change.
std::shared_ptr<const CharacterInfoDialog::Model>
CharacterInfoDialog::CreateModel(const std::shared_ptr<CharacterUIAdapter>& characterUIAdapter) const
{
    if (!characterUIAdapter) throw ArgumentNullException("characterUIAdapter");
    // Only pet adapters are supported; another kind of adapter ends in the exception below.
    auto* petAdapter = dynamic_cast<PetUIAdapter*>(characterUIAdapter.get());
    if (!petAdapter)
        throw InvalidOperationException(
            fmt::format("Unexpected {0}:{1}", "characterUIAdapter", characterUIAdapter->Kind()));
    std::shared_ptr<const Pet> pet = petAdapter->GetPet();
    auto model = std::make_shared<Model>();
    model->CharacterAdapter = characterUIAdapter;
    model->Kind = pet->Kind();
    const bool locked = pet->IsLocked();
    CharacterInfoDialogTypes::AbilitiesPanel panel;
    // The same pet, not a copy; the non-const pointer is used to walk its slots.
    auto mutablePet = std::const_pointer_cast<Pet>(pet);
    for (const auto& slot : mutablePet->AbilitySlots())
        panel.Abilities.push_back(Elements::BaseCardToCardViewModelMapper::Map(
            slot, true, Elements::CharacterUIType::Pet, pet->Kind(), locked));
    for (const auto& slot : mutablePet->PassiveSlots())
        panel.Passives.push_back(Elements::BaseCardToCardViewModelMapper::Map(
            slot, true, Elements::CharacterUIType::Pet, pet->Kind(), locked));
    model->AbilitiesPanel = std::move(panel);
    model->Level = Held(pet, pet->LevelRP());
    model->Stars = Held(pet, pet->StarsRP());
    // A locked pet gets no progress getters. RefreshProgress reads an empty getter as no progress
    // and hides the level and star containers.
    if (!locked) {
        // The getter is copied into subscriptions, so it holds the adapter weakly and does not
        // prolong its life. It asks for the pet at each call and gives no value once the adapter
        // is gone.
        model->LevelProgressPanel = [petAdapter = std::weak_ptr<CharacterUIAdapter>(
                                         characterUIAdapter)]() -> std::optional<Game::SimpleProgressbarView::Model> {
            auto alive = std::dynamic_pointer_cast<PetUIAdapter>(petAdapter.lock());
            if (!alive) return std::nullopt;
            return Elements::LevelProgressPanel::Model::Create(*alive->GetPet()).ExpProgress;
        };
        model->StarsProgressPanel = [petAdapter = std::weak_ptr<CharacterUIAdapter>(
                                         characterUIAdapter)]() -> std::optional<Game::SimpleProgressbarView::Model> {
            auto alive = std::dynamic_pointer_cast<PetUIAdapter>(petAdapter.lock());
            if (!alive) return std::nullopt;
            return Elements::StarsProgressPanel::Model::Create(*alive->GetPet()).Progress;
        };
    }
    model->Stats =
        CreateStats(Held(pet, pet->MaxHealthRP()), Held(pet, pet->StrengthRP()), Held(pet, pet->EnduranceRP()),
                    Held(pet, pet->IntelligenceRP()), Held(pet, pet->ManaCapacityRP()));
    // Zero gains are the fallback when there is no dictionary or no further star. InternalRefresh
    // turns a zero into "+0" and hides that row.
    model->NextCharacteristics = PetCharacteristics(0, 0, 0, 0, 0, 0);
    if (const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary()) {
        auto next = dictionary->GetNextCharacteristicsFromStars(pet->Kind(), pet->StarsRP().Value(), 1);
        if (!next.empty()) model->NextCharacteristics = next.front();
    }
    // Only the first resource of the cost is used. Without a cost, or with an empty list,
    // UpgradeStarCost keeps the value the model started with.
    if (const PUpgradeCost* cost = pet->StarsSlot()->GetUpgradeCost(); cost && cost->resources_size() > 0)
        model->UpgradeStarCost = cost->resources(0).count();
    const Game::User* user = UserHolder::User();
    // The live property shares ownership of the user, as Held does for a pet. Without a user the
    // panel gets a fixed 0.
    model->UserCoins = user ? IntRP(UserHolder::SharedUser(), &user->CoinsRP()) : Constant(0);
    return model;
}

// The order of the result differs from the order of the parameters: strength comes before health.
// RefreshStats pairs the stats with views by index, and InternalRefresh lists its keys in this
// same order, so a change here must be made there too.
std::vector<std::shared_ptr<const StatModel>>
CharacterInfoDialog::CreateStats(IntRP health, IntRP strength, IntRP endurance, IntRP intelligence, IntRP manaCapacity)
{
    return {std::make_shared<const StatModel>(Tr("strength"), std::move(strength), std::nullopt),
            std::make_shared<const StatModel>(Tr("health"), std::move(health), std::nullopt),
            std::make_shared<const StatModel>(Tr("endurance"), std::move(endurance), std::nullopt),
            std::make_shared<const StatModel>(Tr("intelligence"), std::move(intelligence), std::nullopt),
            std::make_shared<const StatModel>(Tr("mana_capacity"), std::move(manaCapacity), std::nullopt)};
}

// Wraps battle data in a slot so that it can be shown like a card the player owns. The index i
// counts from the first ability: i = 2 gives the slot id AbilitySlotMinIndex + 2.
std::shared_ptr<PetSlot> CharacterInfoDialog::AbilityToPetSlot(int i, const BattleLogic::IAbilityData& ability)
{
    PBaseCard card;
    card.set_type(PBaseCardType_Ability);
    card.set_kind(ability.Kind());
    card.set_level(ability.Level());
    card.set_cards(0);
    card.mutable_slotid()->set_value(i + PetSlotUtils::AbilitySlotMinIndex);
    return std::make_shared<PetSlot>(std::move(card));
}

std::shared_ptr<PetSlot> CharacterInfoDialog::PassiveStateToPetSlot(int i,
                                                                    const BattleLogic::IPassiveStateData& passive)
{
    PBaseCard card;
    card.set_type(PBaseCardType_Passive);
    card.set_kind(passive.Kind());
    card.set_level(passive.Level());
    card.set_cards(0);
    // Passives count from their own first index, so the same i gives a different base than in
    // AbilityToPetSlot.
    card.mutable_slotid()->set_value(i + PetSlotUtils::PassiveSlotMinIndex);
    return std::make_shared<PetSlot>(std::move(card));
}

std::shared_ptr<const Elements::CharacterInfoDialogStateView::Model>
CharacterInfoDialog::ConvertStateToViewModel(const BattleLogic::State& state)
{
    const std::string kind(BattleLogic::StateKindName(state.Kind));
    Engine::Color color = Engine::Color::White();
    // The bank is asked for the prefix joined with the state kind. On a miss the colour is set to
    // white again, so the result does not depend on what TryGet left in it.
    if (!ColorsBankManager::Bank().TryGet(std::string(GlobalUIConstants::StateColorsBankPrefix) + kind, color))
        color = Engine::Color::White();
    // A state with no duration is shown as "Duration: 0".
    return std::make_shared<const Elements::CharacterInfoDialogStateView::Model>(
        kind, std::nullopt, std::string(), fmt::format("Duration: {0}", state.Duration.value_or(0)), color);
}

// Null before the first opening has set an adapter, or when the adapter is not one for pets.
// Callers must test the result.
std::shared_ptr<const Pet> CharacterInfoDialog::CurrentPet() const
{
    auto* petAdapter = dynamic_cast<PetUIAdapter*>(adapter.get());
    return petAdapter ? petAdapter->GetPet() : nullptr;
}

bool CharacterInfoDialog::IsPetLocked() const
{
    auto pet = CurrentPet();
    // Having no pet counts as locked, so callers need no null test of their own.
    return !pet || pet->IsLocked();
}

// ---- set-up ----

void CharacterInfoDialog::OnInitialization(bool fromCreation)
{
    // The base sets itself up first; the flag below is written after it, so the value from this
    // class stands.
    Base::OnInitialization(fromCreation);
    isOpenAbilityInfoOnCardClick = false;
    tweens = std::make_unique<Tweens>();
    // The methods are registered under text names. The compiler does not check these strings, so a
    // changed name goes unnoticed until a caller fails to find it.
    auto& calls = Engine::Runtime::Current().Calls().For<CharacterInfoDialog>();
    calls.Add("Call_RefreshProgress", &CharacterInfoDialog::Call_RefreshProgress);
    calls.Add("Call_RefreshStats", &CharacterInfoDialog::Call_RefreshStats);
    calls.Add("Call_ShowLevelUpAlert", &CharacterInfoDialog::Call_ShowLevelUpAlert);
    // The order in which the views are found is the order in which RefreshStats fills them, so the
    // layout under statsContainer decides which stat appears where.
    if (auto* container = parts.statsContainer.Get())
        for (auto* view :
             container->GetGameObject().GetComponentsInChildren<Elements::CharacterInfoDialogStatView>(true))
            statViews.emplace_back(view);
    Engine::Ref<CharacterInfoDialog> self(this);
    // Ties a button to an action on the dialog. A missing button is skipped, a click after the
    // dialog is gone does nothing, and the listener handle is kept in lifetime until
    // OnDestroyInternal clears it.
    auto bind = [this, self](const Engine::Ref<Engine::Button>& button, std::function<void(CharacterInfoDialog&)> act) {
        if (auto* alive = button.Get())
            lifetime.push_back(alive->AddListener([self, act] {
                if (auto* dialog = self.Get()) act(*dialog);
            }));
    };
    bind(parts.levelPanelButton, [](CharacterInfoDialog& d) {
        // The pet is read at the click, so the window shows the present level, or 0 when there is
        // no pet.
        auto pet = d.CurrentPet();
        d.InfoWindow().Display(Tr("alert_pet_level_info_title"), Tr("alert_pet_level_info_message"), false, {}, {}, {},
                               {}, {},
                               std::make_shared<const SimpleInfoWindow::DefaultArgs>(SimpleInfoWindow::IconType::Number,
                                                                                     pet ? pet->Level() : 0));
    });
    bind(parts.statDescriptionsButton, [](CharacterInfoDialog& d) { d.StatDescriptionsClicked(); });
    bind(parts.statsHitArea, [](CharacterInfoDialog& d) { d.StatDescriptionsClicked(); });
    bind(parts.enhanceButton, [](CharacterInfoDialog& d) { d.EnhanceButton_Clicked(); });
    bind(parts.starPanel.button, [](CharacterInfoDialog& d) { d.StarUpgradeClicked(); });
    bind(parts.abilityPanel.button, [](CharacterInfoDialog& d) { d.AbilityUpgradeClicked(); });
    bind(parts.userPanelButton, [](CharacterInfoDialog& d) {
        const Game::User* user = d.User();
        // Without a user, or while the shop is locked for them, the click does nothing.
        if (!user || user->IsShopLocked()) return;
        MainUIServices::ShopDialog().Display(PShopTabType_Credits, false);
    });
    bind(parts.prevButton, [](CharacterInfoDialog& d) { d.SwitchPet(-1); });
    bind(parts.nextButton, [](CharacterInfoDialog& d) { d.SwitchPet(+1); });
    bind(parts.aboveBottomPanelArea, [](CharacterInfoDialog& d) { d.AboveBottomPanelClicked(); });
    // The glow follows the press itself, not the click: it lights when the pointer goes down and
    // goes out when it comes up.
    for (auto [button, glow] :
         {std::pair{parts.prevButton, parts.prevGlow}, std::pair{parts.nextButton, parts.nextGlow}})
        if (auto* alive = button.Get()) {
            auto& relay = Elements::PointerRelay::On(alive->GetGameObject());
            relay.down = [glow] { SetActive(glow, true); };
            relay.up = [glow] { SetActive(glow, false); };
        }
}

// ---- refresh ----

void CharacterInfoDialog::InternalRefresh()
{
    // Only the first refresh of a display resets the page and the chosen ability; later ones keep
    // what the player had open. The mode is set before the base refresh because RefreshClosePanel
    // throws while it is still Unset.
    if (IsCurDisplayFirstRefresh()) {
        InitBottomPanelMode(BottomPanelMode::Abilities);
        isShowStatDescriptionsMode = false;
        currentAbilityFunc = nullptr;
        currentAbilitySlotId.reset();
    }
    Base::InternalRefresh();
    const std::shared_ptr<const Model>& model = CurrentModel();
    // Without a model the parts keep their last contents.
    if (!model) return;
    // Also clears lockerFollowsLevelUp, so Update stops watching the level-up animation.
    SetLocker(false);
    SetActive(parts.bottomPanelMask, true);
    RefreshAbilitiesPanelAlpha();

    SetText(parts.enhanceButtonText, Tr("rank"));
    SetText(parts.starPanel.buttonText, Tr("upgrade_1"));
    SetText(parts.statDescriptionsButtonText, Tr("hide"));
    for (const auto& label : parts.nextLevelLabels) SetText(label, Tr("at_the_next_level") + ":");

    // Level 0 means locked here: the arrows and the rank button go away and the locked container
    // takes their place.
    const bool locked = model->Level->Value() < 1;
    SetActive(parts.prevButton, !locked);
    SetActive(parts.nextButton, !locked);
    SetActive(parts.enhanceButtonArea, !locked);
    SetActive(parts.lockedPetContainer, locked);
    // Text keys are built from the kind: a kind "wolf" would look up "wolf_how_get" and
    // "wolf_desc".
    SetText(parts.howGetText, Tr(model->Kind + "_how_get"));
    SetText(parts.lockedDescText, Tr(model->Kind + "_desc"));
    SetActive(parts.lockedDescText, false);

    SetText(parts.nameText, Tr(model->Kind));
    // The fighting ways have no texts or icons in the content yet: the line stays empty rather than show a key.
    SetActive(parts.fighterWayText, false);
    Engine::Ref<CharacterInfoDialog> self(this);
    // Kept in displaySubscriptions, which StopExecutableInternal empties at the end of the
    // display.
    displaySubscriptions.push_back(model->Stars->Subscribe([self](const int& stars) {
        if (auto* alive = self.Get()) SetText(alive->parts.starsText, std::to_string(stars));
    }));

    // The cards.
    cardClicks.clear();
    // Cards go back to their pools before new ones are taken, so those of the previous pet do not
    // stay beside the new ones. Their click subscriptions were dropped just above.
    for (const Engine::Ref<CardViewPool>& pool : {parts.abilityPool, parts.passivePool})
        if (auto* alive = pool.Get()) alive->ReleaseAll();
    if (model->AbilitiesPanel) {
        // Fills one pooled card and listens to its clicks. A pooled view may have served before,
        // so its events are cleared ahead of the new subscription; the other way round would
        // remove the handler just added.
        auto take = [this, self](CardViewPool* pool, const Game::CardView::Model& card) {
            if (!pool) return;
            Engine::Ref<Elements::CardView> view = pool->Get();
            view->Refresh(card);
            view->ClearEvents();
            cardClicks.push_back(
                view->Clicked().Subscribe([self](Elements::CardView&, const Elements::CardView::ClickedEventArgs& e) {
                    if (auto* alive = self.Get()) alive->CardClicked(e.Model);
                }));
            if (auto& panel = view->DebugPetSlotPanel()) panel->ClearEvents();
        };
        for (const auto& card : model->AbilitiesPanel->Abilities) take(parts.abilityPool.Get(), card);
        for (const auto& card : model->AbilitiesPanel->Passives) take(parts.passivePool.Get(), card);
    }

    RefreshStats(model->Stats);
    // Same order as in CreateStats. The index also selects the description, title and value texts
    // below, so the keys, the gains and those arrays must stay in step.
    static constexpr std::array<const char*, statsCount> keys{"strength", "health", "endurance", "intelligence",
                                                              "mana_capacity"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        SetText(parts.statDescriptionTexts[i], Tr(std::string(keys[i]) + "_desc"));

    RefreshProgress(*model, model->Level, model->Stars, model->LevelProgressPanel, model->StarsProgressPanel);

    const std::optional<PetCharacteristics>& next = model->NextCharacteristics;
    // The gains follow the order of keys, not the order of the fields in PetCharacteristics. Unset
    // characteristics give five empty entries.
    const std::array<std::optional<int>, statsCount> gains{next ? std::optional<int>(next->Strength) : std::nullopt,
                                                           next ? std::optional<int>(next->Health) : std::nullopt,
                                                           next ? std::optional<int>(next->Endurance) : std::nullopt,
                                                           next ? std::optional<int>(next->Intelligence) : std::nullopt,
                                                           next ? std::optional<int>(next->ManaCapacity)
                                                                : std::nullopt};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A gain of 12 reads "+12". An unset gain reads "?" and stays visible, while 0 reads "+0"
        // and hides both its title and its value.
        const std::string value = gains[i] ? fmt::format("+{0}", *gains[i]) : std::string("?");
        SetText(parts.nextStatTitleTexts[i], Tr(keys[i]) + ":");
        SetText(parts.nextStatValueTexts[i], value);
        SetActive(parts.nextStatTitleTexts[i], value != "+0");
        SetActive(parts.nextStatValueTexts[i], value != "+0");
    }

    // The true asks for no slide: the page is put in its place at once, and a later refresh keeps
    // the page that was open.
    SetStatDescriptionsMode(isShowStatDescriptionsMode, true);
    RefreshPetUpgradeMode(true);
    RefreshAbilityUpgradeMode(true);

    displaySubscriptions.push_back(model->UserCoins->Subscribe([self](const int& coins) {
        if (auto* alive = self.Get()) SetText(alive->parts.userPanelText, NumberText::FormatGrouped(coins, " "));
    }));
    // Puts out a glow whose press never got its release.
    SetActive(parts.prevGlow, false);
    SetActive(parts.nextGlow, false);
}

// Pairs views and stats by index. With five stats and six views the sixth view is hidden; with
// four views the fifth stat is not shown.
void CharacterInfoDialog::RefreshStats(const std::vector<std::shared_ptr<const StatModel>>& stats)
{
    for (std::size_t i = 0; i < statViews.size(); ++i) {
        auto* view = statViews[i].Get();
        // A view that is gone still uses up its index, so the ones after it keep their stats.
        if (!view) continue;
        if (i < stats.size())
            view->Display(stats[i]);
        else
            view->Hide();
    }
}

// Replaces both progress subscriptions, so calling it again leaves one of each. The getters run
// inside the callbacks, which lets the bars read the pet afresh at each change of level or stars.
void CharacterInfoDialog::RefreshProgress(const Model& model, IntRP level, IntRP stars,
                                          const CharacterInfoDialogTypes::ProgressGetter& levelPanel,
                                          const CharacterInfoDialogTypes::ProgressGetter& starsPanel)
{
    levelSubscription.Dispose();
    starsSubscription.Dispose();
    Engine::Ref<CharacterInfoDialog> self(this);
    levelSubscription = level->Subscribe([self, levelPanel](const int& value) {
        auto* d = self.Get();
        if (!d) return;
        // An empty getter, as a locked pet has, and a getter without a value both hide the level
        // container.
        auto progress = levelPanel ? levelPanel() : std::nullopt;
        SetActive(d->parts.levelContainer, progress.has_value());
        SetText(d->parts.levelTitleText, Tr("level"));
        SetText(d->parts.levelValueText, std::to_string(value));
        if (progress)
            if (auto* bar = d->parts.experienceBar.Get()) bar->Refresh(*progress);
    });
    // Copied because the callback outlives the model reference passed in.
    const std::string kind = model.Kind;
    starsSubscription = stars->Subscribe([self, starsPanel, kind](const int&) {
        auto* d = self.Get();
        if (!d) return;
        auto progress = starsPanel ? starsPanel() : std::nullopt;
        SetActive(d->parts.starContainer, progress.has_value());
        // The container is already hidden at this point, so its contents may stay as they were.
        if (!progress) return;
        d->starAvatarSprite.Load(kind + ".avatars.ui", d->parts.starAvatarImage);
        SetText(d->parts.starProgressText, fmt::format("{0}/{1}", progress->Progress.Cur(), progress->Progress.Max()));
        const auto count = static_cast<float>(d->parts.starFillerParts.size());
        for (std::size_t i = 0; i < d->parts.starFillerParts.size(); ++i) {
            auto* part = d->parts.starFillerParts[i].Get();
            if (!part) continue;
            // Spreads one progress value over the parts from first to last. With five parts and
            // progress 0.5 the product is 2.5: parts 0 and 1 are full, part 2 gets 0.5, and the
            // clamp holds parts 3 and 4 at 0.
            float fill = std::clamp(progress->Progress.Normalized() * count - static_cast<float>(i), 0.0f, 1.0f);
            // The first part keeps a minimum fill, so the star does not look empty at zero
            // progress.
            if (i == 0) fill = std::max(fill, minFirstStarPartFill);
            part->SetFillAmount(fill);
        }
    });
}

// Subscribes again to the current model, which also replaces any other source the progress was
// showing. Does nothing without a model.
void CharacterInfoDialog::Call_RefreshProgress()
{
    if (const auto& model = CurrentModel())
        RefreshProgress(*model, model->Level, model->Stars, model->LevelProgressPanel, model->StarsProgressPanel);
}

void CharacterInfoDialog::Call_RefreshStats()
{
    // Puts the live stats of the model back into the views.
    if (const auto& model = CurrentModel()) RefreshStats(model->Stats);
}

// Ends what belongs to one display. The button listeners in lifetime and the tweens object stay,
// because the dialog can be shown again.
void CharacterInfoDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    displaySubscriptions.clear();
    levelSubscription.Dispose();
    starsSubscription.Dispose();
    if (waitTokenSource) {
        // Cancelled before it is dropped, so that whoever waits on the token learns of the end.
        waitTokenSource->Cancel();
        waitTokenSource.reset();
    }
    // Assigning a fresh set lets go of the old tweens but keeps the pointer valid for the next
    // display.
    if (tweens) *tweens = Tweens{};
    if (auto* notice = parts.upgradeNotice.Get()) notice->Hide();
}

void CharacterInfoDialog::PlayShow()
{
    // The layer count is tested first, since the animator content may lack the level-up layer.
    if (auto* animator = parts.animator.Get(); animator && animator->LayerCount() > levelUpLayer) {
        animator->SetSpeed(1.0f);
        // A normalized time of 1 is the end of the state, so the dialog opens in the finished pose
        // instead of replaying or resuming a level-up.
        animator->Play(levelUpState, levelUpLayer, 1.0f);
    }
    // Raised before the base shows the dialog, so a switch begun in an earlier display fails its
    // IsSameDisplay test.
    ++displays;
    Base::PlayShow();
}

// Raises both counters. A pending Display compares only petSwitches, so without that step it could
// resume after the hide and open the dialog again.
void CharacterInfoDialog::PreHide()
{
    ++displays;
    ++petSwitches;
    Base::PreHide();
    // Nothing waits for this task; hiding goes on at once.
    TryRefreshSimple3DView(false, {}).Forget();
}

// The arguments are ignored: the bottom panel mode alone decides the state and the icon. Abilities
// closes the dialog, while the two upgrade modes use Hide with an arrow.
void CharacterInfoDialog::RefreshClosePanel(ClosePanel::State state, ClosePanel::IconType iconType)
{
    (void)state;
    (void)iconType;
    switch (bottomPanelMode) {
    case BottomPanelMode::Abilities:
        Base::RefreshClosePanel(ClosePanel::State::Close, ClosePanel::IconType::Cross);
        return;
    case BottomPanelMode::AbilityUpgrade:
        Base::RefreshClosePanel(ClosePanel::State::Hide, ClosePanel::IconType::DownArrow);
        return;
    case BottomPanelMode::PetUpgrade:
        Base::RefreshClosePanel(ClosePanel::State::Hide, ClosePanel::IconType::UpArrow);
        return;
    default:
        // Unset ends here, so a mode must have been chosen before the first call.
        throw InvalidOperationException(fmt::format("Unexpected mainMode={0}", ModeName(bottomPanelMode)));
    }
}

// Lists the cards now taken from the pools, abilities before passives. The pointers are borrowed:
// the ReleaseAll calls in InternalRefresh put these views back, so do not keep the list across a
// refresh.
std::vector<Elements::CardView*> CharacterInfoDialog::ActiveCards() const
{
    std::vector<Elements::CardView*> cards;
    for (const Engine::Ref<CardViewPool>& pool : {parts.abilityPool, parts.passivePool}) {
        auto* alive = pool.Get();
        if (!alive || !alive->IsInitialized()) continue;
        for (const auto& view : alive->InUse())
            if (view) cards.push_back(view.Get());
    }
    return cards;
}

// Returns the first match in the order of ActiveCards, so an ability wins over a passive of the
// same kind. Null when no shown card has the kind.
Elements::CardView* CharacterInfoDialog::GetActiveCard(const std::string& kind) const
{
    for (auto* view : ActiveCards())
        if (view->CurrentModel().Kind == kind) return view;
    return nullptr;
}

// ---- the stat-descriptions page ----

void CharacterInfoDialog::StatDescriptionsClicked()
{
    // The page cannot be turned while an ability upgrade is open; the click is only logged.
    if (bottomPanelMode == BottomPanelMode::AbilityUpgrade) {
        DialogLogger().LogWarning(
            fmt::format("stop because bad mode, {0}={1}", "bottomPanelMode", ModeName(bottomPanelMode)));
        return;
    }
    SetStatDescriptionsMode(!isShowStatDescriptionsMode, false);
}

// Slides two pages side by side. With a width of 400, showing the descriptions takes x from 0 to
// -400: the main page ends at -400 and the descriptions move from 400 to 0. Hiding runs the same
// path backwards.
void CharacterInfoDialog::SetStatDescriptionsMode(bool show, bool zeroDuration)
{
    isShowStatDescriptionsMode = show;
    // Measured at each call, so a changed layout is taken into account. Without the rect the width
    // is 0 and the pages do not move.
    const float width = parts.mainWidthRT ? parts.mainWidthRT->GetRect().width : 0.0f;
    Engine::Ref<CharacterInfoDialog> self(this);
    auto write = [self, width](float x) {
        auto* d = self.Get();
        if (!d) return;
        SetX(d->parts.mainInfoContainer.Get(), x);
        SetX(d->parts.abilitiesPanel.Get(), x);
        SetX(d->parts.statDescriptionContainer.Get(), width + x);
        SetX(d->parts.petDescriptionScroll.Get(), width + x);
    };
    // The slide starts from the full end position, not from where the page stands at the moment.
    if (tweens)
        Tweens::Run(tweens->statDescriptions, show ? 0.0f : -width, show ? -width : 0.0f,
                    settings.statDescriptionsDuration, zeroDuration, write);
    SetActive(parts.arrowIcon, show);
    SetActive(parts.questionIcon, !show);
    SetActive(parts.statDescriptionsButtonText, show);
    // Reads isShowStatDescriptionsMode, so it has to come after the assignment at the top.
    RefreshJumperText();
    if (show)
        if (const auto& model = CurrentModel()) SetText(parts.petDescriptionText, Tr(model->Kind + "_desc"));
}

void CharacterInfoDialog::RefreshJumperText()
{
    SetText(parts.jumperText, Tr(isShowStatDescriptionsMode ? "description" : "abilities"));
    // Also depends on the bottom panel mode, so it must run again when that mode changes.
    SetActive(parts.jumperText, bottomPanelMode != BottomPanelMode::PetUpgrade);
}

// ---- switching pets ----

std::vector<std::string> CharacterInfoDialog::NavigationKinds()
{
    std::vector<Game::CardView::Model> items;
    try {
        items = CardsCollectionDialogSingleton::Component().SortedPets();
    } catch (const KeyNotFoundException&) {
        // No collection in the scene: the same list, built from the player.
        items = CardsCollectionDialog::CreatePetsItems().Items;
        Elements::CardViewModelComparer::Sort(items);
    }
    std::vector<std::string> kinds;
    const Game::User* user = UserHolder::User();
    // Leaves out locked cards and pets the user does not have. Without a user the list is empty,
    // and SwitchPetRoutine then stops.
    for (const auto& item : items)
        if (!item.LockedState && user && user->GetPet(item.Kind)) kinds.push_back(item.Kind);
    return kinds;
}

void CharacterInfoDialog::SwitchPet(int dir)
{
    // The wrap in SwitchPetRoutine corrects a single step past either end, so larger steps are
    // refused.
    if (dir != -1 && dir != 1) throw InvalidOperationException(fmt::format("unexpected {0}={1}", "dir", dir));
    SwitchPetRoutine(Engine::Ref<CharacterInfoDialog>(this), dir).Forget();
}

Engine::Task<> CharacterInfoDialog::SwitchPetRoutine(Engine::Ref<CharacterInfoDialog> self, int dir)
{
    const std::vector<std::string> kinds = NavigationKinds();
    if (kinds.empty()) {
        DialogLogger().LogWarning(fmt::format("stop because no pets to step through, dir={0}", dir));
        co_return;
    }
    const std::string shown = self->adapter ? self->adapter->Kind() : std::string();
    const auto found = std::find(kinds.begin(), kinds.end(), shown);
    // A shown pet that is not in the list leads to the first one, whichever way the step goes.
    auto index = found == kinds.end() ? 0 : static_cast<int>(found - kinds.begin()) + dir;
    const int count = static_cast<int>(kinds.size());
    // Wraps round at both ends. With three kinds, index 2 and +1 give 3, which becomes 0; index 0
    // and -1 give -1, which becomes 2.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    const std::string kind = kinds[static_cast<std::size_t>(index)];
    // Needs no preview as in DisplayForPet, because the kind comes from a list of pets the user
    // has. The kind is captured by value, since the getter outlives this routine.
    auto next = std::make_shared<PetUIAdapter>([kind]() -> std::shared_ptr<const Pet> {
        const Game::User* user = UserHolder::User();
        return user ? user->GetPet(kind) : nullptr;
    });
    // Both counters are read before the wait: switchId detects a newer switch, display detects
    // that the dialog was hidden or shown again meanwhile.
    const std::uint64_t display = self->displays;
    const std::uint64_t switchId = ++self->petSwitches;
    co_await self->TryRefreshSimple3DView(true, kind);
    // An older switch, or one of a display that has ended, drops its pet.
    if (!self || self->petSwitches != switchId || !self->IsSameDisplay(display)) co_return;
    // The adapter changes only once the 3D view is done, so an overtaken switch leaves the shown
    // pet as it was.
    self->adapter = next;
    Engine::Ref<CharacterInfoDialog> weak = self;
    self->modelContainer.emplace(std::function<std::shared_ptr<const Model>()>(
        [weak, next] { return weak ? weak->CreateModel(next) : nullptr; }));
    // A refresh, not a new Display: the same display goes on with the new model.
    self->Refresh();
}

// ---- turning the 3D pet ----

void CharacterInfoDialog::OnBeginDrag(const Engine::PointerEventData& eventData)
{
    (void)eventData;
    isCharacterDragging = true;
    // Drops the turn still left from an earlier drag, so a new drag starts from rest.
    characterDragAccum = 0.0f;
    isRotating = true;
}

void CharacterInfoDialog::OnDrag(const Engine::PointerEventData& eventData)
{
    const int width = Engine::Screen::Width();
    // Movement is stored as a share of the screen width: 192 pixels on a screen 1920 wide add 0.1.
    // The test on width avoids a division by zero.
    if (width > 0) characterDragAccum += eventData.delta.x / static_cast<float>(width);
}

void CharacterInfoDialog::OnEndDrag(const Engine::PointerEventData& eventData)
{
    (void)eventData;
    // Leaves isRotating on, so Update goes on turning until the stored movement is used up.
    isCharacterDragging = false;
}

// Spends the stored drag at one screen width per second, and a full width is worth 360 degrees.
// With 0.1 stored and a step of 0.016 s, 0.084 stays and the pivot turns 5.76 degrees. Returns the
// degrees of this step, signed by the direction of the drag.
float CharacterInfoDialog::StepCharacterRotation(float deltaTime)
{
    const float before = characterDragAccum;
    // The min and max stop the value at exactly 0 instead of overshooting: 0.01 left with a step
    // of 0.016 gives 0 and a last turn of 3.6 degrees.
    if (characterDragAccum < 0.0f)
        characterDragAccum = std::min(0.0f, characterDragAccum + deltaTime);
    else if (characterDragAccum > 0.0f)
        characterDragAccum = std::max(0.0f, characterDragAccum - deltaTime);
    const float degrees = 360.0f * (before - characterDragAccum);
    // Without a pivot the movement is still used up, so it does not build up for later.
    if (degrees != 0.0f)
        if (Engine::Transform* pivot = DialogServices::Preview().CameraPivot())
            pivot->SetLocalRotation(pivot->LocalRotation() * Engine::Quaternion::AngleAxis(degrees, {0, 1, 0}));
    // The exact comparison works because the clamp above yields a true 0. While the drag goes on
    // the flag stays set, since more movement may come.
    if (characterDragAccum == 0.0f && !isCharacterDragging) isRotating = false;
    return degrees;
}

void CharacterInfoDialog::Update()
{
    if (isRotating) StepCharacterRotation(static_cast<float>(Engine::Time::DeltaTime()));
    // Content whose level-up animation never calls its alert would keep the locker on: it goes off when the
    // animation ends.
    if (lockerFollowsLevelUp) {
        auto* animator = parts.animator.Get();
        const auto info = animator ? animator->GetCurrentAnimatorStateInfo(levelUpLayer) : Engine::AnimatorStateInfo{};
        // Either sign ends the lock: the layer has moved to another state, or the level-up state
        // has played through once.
        if (!info.IsName(levelUpState) || info.normalizedTime >= 1.0f) {
            lockerFollowsLevelUp = false;
            SetLocker(false);
        }
    }
}

// Switching off also ends the watch in Update. Switching on leaves lockerFollowsLevelUp as it is,
// so a caller that wants the lock to end with the animation sets that flag itself.
void CharacterInfoDialog::SetLocker(bool on)
{
    SetActive(parts.locker, on);
    if (!on) lockerFollowsLevelUp = false;
}

bool CharacterInfoDialog::IsLockerOn() const
{
    auto* locker = parts.locker.Get();
    // Reads the locker's own active flag, and a missing locker counts as off.
    return locker && locker->ActiveSelf();
}

void CharacterInfoDialog::OnDestroyInternal()
{
    Base::OnDestroyInternal();
    // Drops the button listeners made in OnInitialization, which outlast single displays.
    lifetime.clear();
    cardClicks.clear();
    displaySubscriptions.clear();
    levelSubscription.Dispose();
    starsSubscription.Dispose();
    // From here on tweens is null, which is why StopExecutableInternal and SetStatDescriptionsMode
    // test it.
    tweens.reset();
}

Engine::Component* CharacterInfoDialog::CopyTo(Engine::GameObject& target) const
{
    // The pet dialog is made in place, never cloned from a template: a copy takes only its settings.
    auto* copy = target.AddComponent<CharacterInfoDialog>();
    copy->settings = settings;
    return copy;
}

// Passes the drag of the object it sits on to the dialog, so the area that takes the drag need not
// be the dialog's own object. Events are ignored once the dialog is gone.
void CharacterDragRelay::OnBeginDrag(Engine::PointerEventData& data)
{
    if (auto* alive = dialog.Get()) alive->OnBeginDrag(data);
}

void CharacterDragRelay::OnDrag(Engine::PointerEventData& data)
{
    if (auto* alive = dialog.Get()) alive->OnDrag(data);
}

void CharacterDragRelay::OnEndDrag(Engine::PointerEventData& data)
{
    if (auto* alive = dialog.Get()) alive->OnEndDrag(data);
}

Engine::Component* CharacterDragRelay::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterDragRelay>();
    // Still refers to the dialog of the source object; RemapReferences replaces it.
    copy->dialog = dialog;
    return copy;
}

// Second step of cloning: exchanges the reference carried over by CopyTo for the one the map
// gives. Any further Ref member added to this relay has to be remapped here as well.
void CharacterDragRelay::RemapReferences(const Engine::CloneMap& map)
{
    dialog = map.Remap(dialog);
}

} // namespace Game::Dialogs
