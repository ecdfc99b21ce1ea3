/*
 * Puts the player's first waiting booster on screen and takes it from closed pack to face-up-ready
 * cards. TryOpenUserBooster checks that nothing else holds the screen, then Display stores a
 * factory that builds the model, and InternalRefresh clears leftovers and shows either the pack or
 * the cards, depending on whether the booster is opened. OpenBooster then starts two independent
 * strands: a timer that brings in the cards, and a wait on the figure's animation that puts the
 * pack away. Card and charge counts are read from the booster and the user at each call, so the
 * views have to be refreshed after either changes. Callbacks and coroutines reach the dialog
 * through a weak handle that is emptied on destruction, so late ones do nothing.
 */
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Boosters/BoosterCardToViewModelMapper.Map.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& DialogLogger()
{
    static const Logger& logger = Logger::Create("BoosterActivationDialog");
    return logger;
}

std::string Tr(std::string_view key)
{
    return GlobalUIConstants::Translate(key);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (auto* shown = label.Get()) shown->SetTextFixed(text);
}

// A protobuf enum field can carry a number this build has no name for; such a value is printed as
// its number so the log and the fallback text still show it.
std::string SourceTypeName(PBoosterSourceType type)
{
    if (PBoosterSourceType_IsValid(type)) return PBoosterSourceType_Name(type);
    return std::to_string(static_cast<int>(type));
}

} // namespace

// ---- Model ----

namespace BoosterActivationDialogTypes {

Model::Model(std::shared_ptr<Game::Booster> booster, std::function<int()> userChargesFunc, int startedAdditionalCharges)
    : Booster(std::move(booster)), userChargesFunc(std::move(userChargesFunc)),
      StartedAdditionalCharges(startedAdditionalCharges)
{
    // The check reads the member, because the parameter has already been moved from by the time
    // the body runs.
    if (!Booster) throw ArgumentNullException("booster");
}

std::vector<std::shared_ptr<Model::CardModel>> Model::Cards() const
{
    std::vector<std::shared_ptr<CardModel>> cards;
    cards.reserve(Booster->Cards().size());
    for (const auto& card : Booster->Cards())
        cards.push_back(std::make_shared<CardModel>(BoosterCardToViewModelMapper::Map(*card)));
    return cards;
}

int Model::UserCharges() const
{
    // Calling an empty std::function would throw, so a model made without a charge source simply
    // counts 0 charges.
    return userChargesFunc ? userChargesFunc() : 0;
}

int Model::TotalCardsCount() const
{
    return Booster->CardsCount();
}

int Model::FreeCardsCount() const
{
    return std::max(0, Booster->OpenableCount());
}

// While the pack is closed only the booster's own openings count; the player's charges join in
// once it is opened. With 5 cards, 3 free openings and 4 charges this gives 3 before opening, and
// 3 + clamp(4, 0, 2) = 5 after it.
int Model::OpenableCardsCount() const
{
    // The charges counted now, not when the model was made: those spent on this booster since are gone.
    return FreeCardsCount() + (IsOpened() ? CalcStartedAdditionalCharges(*Booster, UserCharges()) : 0);
}

std::string Model::BoosterKind() const
{
    return Booster->Kind();
}

std::string Model::BoosterView() const
{
    return Booster->View();
}

// A booster with an opened card counts as opened even in a freshly made model, so one left halfway
// comes back showing its cards and not the closed pack.
bool Model::IsOpened() const
{
    return _isOpened || Booster->OpenedCardsCount() > 0;
}

// The sum alone would also hold for a finished booster: 5 opened of 5 with 0 openable gives 5 >=
// 5. Requiring at least one openable card keeps that case out, so it falls through to the take
// button.
bool Model::IsCanOpenAllCards() const
{
    const int openable = OpenableCardsCount();
    return openable >= 1 && openable + Booster->OpenedCardsCount() >= TotalCardsCount();
}

bool Model::IsFullBoosterAtStart() const
{
    return Booster->IsFullAtStart();
}

// The closed check has to come first: a closed booster with no free openings also satisfies
// IsDisplayTakeButton and would otherwise be offered for taking unopened. Inactive is what remains
// when some cards can be opened but not all, for example 1 opened and 2 openable of 5, where the
// player has to choose cards by tapping.
ForwardButtonState Model::GetForwardButtonState() const
{
    if (IsClosed()) return ForwardButtonState::OpenBooster;
    if (IsCanOpenAllCards()) return ForwardButtonState::OpenCards;
    if (IsDisplayTakeButton()) return ForwardButtonState::TakeBooster;
    return ForwardButtonState::Inactive;
}

int Model::CalcStartedAdditionalCharges(const Game::Booster& booster, int userCharges)
{
    // Counted against the cards still closed: once charges were spent on the booster its own openings are used
    // up, and the definition's count of extra cards would leave a card the player can pay for unopened.
    const int free = std::max(0, booster.OpenableCount());
    const int closed = booster.CardsCount() - booster.OpenedCardsCount();
    // With 5 cards, 1 opened and 2 free openings, 4 are closed and at most 2 need charges, so a
    // player with 7 charges gets 2. The inner max keeps the upper bound from dropping below 0 when
    // free openings outnumber closed cards; std::clamp is undefined when its bounds are reversed.
    return std::clamp(userCharges, 0, std::max(0, closed - free));
}

} // namespace BoosterActivationDialogTypes

// ---- Opening ----

bool BoosterActivationDialog::TryOpenUserBooster()
{
    // Every refusal in this method returns before Display is called, so the booster stays with the
    // user and a later call can offer it again.
    if (PetDialogsServices::LevelupDialogs().TryShowLevelup() || DialogsManager::Singleton().HasDisplayedDialogs())
        return false;
    IBoosterDialogsWorld& world = BoosterDialogsServices::World();
    if (world.HasRunningCutscene()) {
        DialogLogger().LogWarning("no try display booster dialog because HasRunningCutscene");
        return false;
    }
    if (world.IsQuestsConversationActive()) {
        DialogLogger().LogWarning("no try display booster dialog because quests conversation is show");
        return false;
    }
    if (world.IsBattleRunning()) {
        DialogLogger().LogWarning("no try display booster dialog because battle not finished");
        return false;
    }
    const Game::User* user = UserHolder::User();
    std::shared_ptr<Game::Booster> booster = user ? user->GetFirstBoosterOrDefault(false) : nullptr;
    if (!booster) return false;
    // Asked with no dialog built, the holder would make an empty one of its own that hides the one built later.
    if (!BoosterActivationDialogSingleton::HasComponent() &&
        Engine::Runtime::Current()
            .Scenes()
            .FindObjectsOfTypeIncludingDisabled<BoosterActivationDialogSingleton>()
            .empty()) {
        DialogLogger().LogWarning("stop because no booster dialog in the scenes");
        return false;
    }
    BoosterActivationDialog& dialog = BoosterActivationDialogSingleton::Component();
    // A dialog that is already visible is only reported; the call goes on and replaces its booster
    // with the new one.
    if (dialog.IsVisibleState())
        DialogLogger().LogWarning(fmt::format("TryOpenUserBooster: already IsVisibleState, {0}", dialog.ToString()));
    dialog.Display(std::move(booster));
    return true;
}

std::shared_ptr<BoosterActivationDialog::Model>
BoosterActivationDialog::CreateModel(std::shared_ptr<Game::Booster> booster)
{
    if (!booster) throw ArgumentNullException("booster");
    const Game::User* user = UserHolder::User();
    const int charges = user ? user->BoosterChargesAmount() : 0;
    // The booster is copied into the model, not moved, because it is still read for the starting
    // charges and the log line. The charge function looks the user up on each call instead of
    // capturing the pointer fetched above, so it keeps no pointer to a user that may be replaced;
    // the starting charges, by contrast, are fixed here.
    auto model = std::make_shared<Model>(
        booster,
        [] {
            const Game::User* now = UserHolder::User();
            return now ? now->BoosterChargesAmount() : 0;
        },
        Model::CalcStartedAdditionalCharges(*booster, charges));
    DialogLogger().Log(fmt::format("CreateModel: UserCharges={0}, OpenableCardsCount={1}, TotalCardsCount={2}, "
                                   "StartedAdditionalCharges={3}, MaxAdditionalCharges={4}",
                                   model->UserCharges(), model->OpenableCardsCount(), model->TotalCardsCount(),
                                   model->StartedAdditionalCharges, booster->MaxAdditionalCharges()));
    return model;
}

void BoosterActivationDialog::Display(std::shared_ptr<Game::Booster> booster)
{
    if (!booster) throw ArgumentNullException("booster");
    // The container gets a factory that owns the booster, not a finished model, so the counts
    // fixed in CreateModel are those at the moment the factory runs.
    modelContainer.emplace(std::function<std::shared_ptr<Model>()>([booster] { return CreateModel(booster); }));
    // The call is qualified because this class overrides Display(bool) to throw; an unqualified
    // Display(true) would end up there.
    AbstractViewBase::Display(true);
}

void BoosterActivationDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("BoosterActivationDialog shows a booster: use Display(booster)");
}

void BoosterActivationDialog::Display(std::shared_ptr<Model> model)
{
    (void)model;
    throw NotSupportedException("BoosterActivationDialog shows a booster: use Display(booster)");
}

// ---- Texts ----

const BoosterActivationDialog::SourceKeys& BoosterActivationDialog::RewardSourceKeys()
{
    // Sources whose text needs no number. None and the two arena sources that do not appear here
    // are handled by the switch in RewardTypeText; a source added to neither place ends in the
    // error text.
    static const SourceKeys keys = {
        {PBoosterSourceType_Quest, "br_reward_quest"},
        {PBoosterSourceType_Levelup, "br_reward_levelup"},
        {PBoosterSourceType_Dungeon, "br_reward_dungeon"},
        {PBoosterSourceType_ShopDaily, "br_reward_shop_daily"},
        {PBoosterSourceType_ShopPurchased, "br_reward_shop_purchased"},
        {PBoosterSourceType_ArenaNextLeague, "br_reward_arena_next_league"},
        {PBoosterSourceType_Patrol, "br_reward_patrol"},
    };
    return keys;
}

std::string BoosterActivationDialog::RewardTypeText(const Game::Booster& booster)
{
    const PBooster& record = booster.ProtoData();
    const PBoosterSourceType type = record.sourcetype();
    const std::string n = std::to_string(record.has_value1() ? record.value1().value() : 0);
    // Replaces each "__N__" (5 characters) with the record's number, or 0 when it has none. The
    // search resumes behind the inserted digits: in "Place __N__" with 12 the marker is at 6, the
    // text becomes "Place 12" and the next search starts at 8.
    auto withN = [&n](const char* key) {
        std::string text = Tr(key);
        for (std::size_t at = text.find("__N__"); at != std::string::npos; at = text.find("__N__", at + n.size()))
            text.replace(at, 5, n);
        return text;
    };
    switch (type) {
    case PBoosterSourceType_None:
        return Tr("open_cards_1");
    case PBoosterSourceType_ArenaCompetition:
        return withN("arena_reward_competition");
    case PBoosterSourceType_ArenaDaily:
        return withN("arena_reward_daily");
    default:
        break;
    }
    for (const auto& [source, key] : RewardSourceKeys())
        if (source == type) return Tr(key);
    DialogLogger().LogError(fmt::format("unexpected {0}={1}", "rewardType", SourceTypeName(type)));
    return Tr("open_cards_1") + " " + SourceTypeName(type);
}

// Reads the whole part after the first colon as a number: "gold:3" gives 3, while "gold" and
// "gold:" give none. In "gold:3a" std::stoi uses 1 of 2 characters, so the length check rejects it
// silently; "gold:x" or a number too large for int throws, which is logged and also gives none. An
// unknown kind gives none as well.
std::optional<int> BoosterActivationDialog::BoosterRank(const std::string& boosterKind)
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    const PBoosterInfo* info = dictionary ? dictionary->GetBoosterInfo(boosterKind, true) : nullptr;
    if (!info) return std::nullopt;
    const std::string& view = info->view();
    const auto colon = view.find(':');
    if (colon == std::string::npos || colon + 1 >= view.size()) return std::nullopt;
    try {
        std::size_t used = 0;
        const int rank = std::stoi(view.substr(colon + 1), &used);
        if (used != view.size() - colon - 1) return std::nullopt;
        return rank;
    } catch (const std::exception&) {
        DialogLogger().LogError(fmt::format("bad booster rank in view '{0}' of {1}", view, boosterKind));
        return std::nullopt;
    }
}

// ---- Life cycle ----

void BoosterActivationDialog::OnInitialization(bool fromCreation)
{
    // The lists are cleared before they are filled, so running initialization again does not
    // collect the same children twice. Card views keep the order in which they are found here, and
    // SetCardsActive pairs them with the model's cards by that index.
    BaseGameDialog::OnInitialization(fromCreation);
    figures.clear();
    if (auto* container = parts.boosterFiguresContainer.Get())
        for (auto* figure : container->GetGameObject().GetComponentsInChildren<Engine::Animator>(true))
            figures.emplace_back(figure);
    cardViews.clear();
    if (auto* container = parts.cardsContainer.Get())
        for (auto* card : container->GetGameObject().GetComponentsInChildren<BoosterCard>(true))
            cardViews.emplace_back(card);
    chargeEffects.clear();
    if (auto* container = parts.chargeEffectsContainer.Get())
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            Engine::Transform* child = container->GetChild(i);
            const float scale = parts.chargeFlyingEffectScale;
            child->SetLocalScale({scale, scale, scale});
            chargeEffects.emplace_back(&child->GetGameObject());
        }
    wiring.clear();
    // The handlers live in the dialog's children: they hold the dialog's handle, not the dialog.
    const Handle self = handle;
    for (const auto& card : cardViews)
        wiring.push_back(card->Clicked().Subscribe([self](BoosterCard& sender, const BoosterCardTypes::EventArgs& e) {
            if (auto* dialog = Alive(self)) dialog->CardView_Clicked(sender, e).Forget();
        }));
    // This helper may capture by reference because it is used only within this method. The
    // listener it registers outlives the method, so that one copies the handle and the action. A
    // button that is not set is skipped.
    auto bind = [&](const Engine::Ref<Engine::Button>& button, std::function<void(BoosterActivationDialog&)> act) {
        if (auto* alive = button.Get())
            wiring.push_back(alive->AddListener([self, act] {
                if (auto* dialog = Alive(self)) act(*dialog);
            }));
    };
    bind(parts.forwardButton, [](BoosterActivationDialog& d) { d.ForwardButton_Clicked().Forget(); });
    bind(parts.boosterButton, [](BoosterActivationDialog& d) { d.OpenBooster(); });
    bind(parts.debugToggleButton, [](BoosterActivationDialog& d) { d.ToggleCardsDescriptionsButton_Clicked(); });
    if (auto* button = parts.userChargesButton.Get()) {
        wiring.push_back(button->Clicked().Subscribe(
            [self](Elements::BoosterChargesButton&, const Elements::BoosterChargesButton::ClickedEventArgs&) {
                if (auto* dialog = Alive(self)) dialog->UserChargesButton_Clicked();
            }));
        wiring.push_back(button->Appeared().Subscribe(
            [self](Elements::BoosterChargesButton&, const Elements::BoosterChargesButton::AppearedEventArgs&) {
                if (auto* dialog = Alive(self)) dialog->UserChargesButton_Appeared();
            }));
    }
}

// Everything still running from the previous state is stopped before anything is shown, since an
// old timer or animation wait could otherwise switch cards or pack under the new booster. The
// chosen figure is dropped too and picked again only if the pack is closed. Without a model the
// method ends after this cleanup. The fog switched off here comes back in PostHide.
void BoosterActivationDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    BoosterDialogsServices::World().SetFogActive(false);
    StopAll();
    chosenFigure.Reset();
    if (auto* pool = parts.chargeViewPool.Get()) pool->ReleaseAll();
    const auto& model = CurrentModel();
    if (!model) return;
    SetBoosterActive(!model->IsOpened());
    SetCardsActive(model->IsOpened());
    RefreshChargeSlots();
    RefreshForwardButton();
    RefreshDebug();
}

void BoosterActivationDialog::StopExecutableInternal()
{
    BaseGameDialog::StopExecutableInternal();
    StopAll();
}

// Runs on refresh, on stop and on destruction, possibly several times in a row, so each step has
// to tolerate having nothing to stop.
void BoosterActivationDialog::StopAll()
{
    StopOpeningWait();
    if (cardsActivation) std::exchange(cardsActivation, nullptr)->Dispose();
    StopChargeFlyingEffects(true);
    if (auto* pool = parts.flyingChargePool.Get(); pool && pool->ItemsContainer()) pool->ReleaseAll();
}

void BoosterActivationDialog::StopOpeningWait()
{
    // std::exchange empties the member before Cancel runs, so code resumed by the cancellation
    // already finds no wait in place and a second call does nothing.
    if (openingWait) std::exchange(openingWait, nullptr)->Cancel();
}

void BoosterActivationDialog::PostHide()
{
    BaseGameDialog::PostHide();
    BoosterDialogsServices::World().SetFogActive(true);
    hided.OnNext(Engine::Unit{});
}

// The pointer behind the handle is nulled before anything else, so whatever StopAll sets off finds
// no dialog and cannot call into one that is half torn down.
void BoosterActivationDialog::OnDestroyInternal()
{
    *handle = nullptr;
    StopAll();
    wiring.clear();
    flights.clear();
    BaseGameDialog::OnDestroyInternal();
}

// ---- The closed booster ----

void BoosterActivationDialog::SetBoosterActive(bool active)
{
    // A wait left over from an earlier opening would end by calling SetBoosterActive(false) and
    // hide the pack being shown now, so it is cancelled first.
    StopOpeningWait();
    if (auto* container = parts.boosterContainer.Get()) container->SetActive(active);
    if (!active) return;
    SetBoosterUIActive(true);
    // All figures are switched off before one is chosen, which leaves at most one visible. The
    // chosen one is centred in x and y but keeps its own depth.
    for (const auto& figure : figures)
        if (auto* alive = figure.Get()) alive->GetGameObject().SetActive(false);
    ChooseFigure();
    if (Engine::Animator* figure = chosenFigure.Get()) {
        Engine::Transform& place = figure->GetTransform();
        place.SetLocalPosition({0.0f, 0.0f, place.LocalPosition().z});
        figure->GetGameObject().SetActive(true);
    }
}

// A figure matches when its object's name equals the booster's view. With no match the first
// figure stands in and an error is logged; with no figures at all the choice stays as it was,
// which after InternalRefresh means empty.
void BoosterActivationDialog::ChooseFigure()
{
    const auto& model = CurrentModel();
    const std::string view = model ? model->BoosterView() : std::string();
    for (const auto& figure : figures)
        if (auto* alive = figure.Get(); alive && alive->GetGameObject().Name() == view) {
            chosenFigure = figure;
            return;
        }
    DialogLogger().LogError("Unexpected booster view:" + view + " , use first...");
    if (!figures.empty()) chosenFigure = figures.front();
}

// Passing false only hides the rank panel; the name and source texts are left untouched. The panel
// is also hidden when the booster's definition yields no rank.
void BoosterActivationDialog::SetBoosterUIActive(bool active)
{
    const auto& model = CurrentModel();
    std::optional<int> rank;
    if (active && model) {
        SetText(parts.nameText, Tr(model->BoosterView()));
        SetText(parts.rewardTypeText, RewardTypeText(*model->Booster));
        rank = BoosterRank(model->BoosterKind());
    }
    if (auto* panel = parts.rankPanel.Get()) panel->SetActive(active && rank.has_value());
    if (active && rank) {
        SetText(parts.rankTitleText, Tr("rank"));
        SetText(parts.rankValueText, std::to_string(*rank));
    }
}

void BoosterActivationDialog::OpenBooster()
{
    const auto& model = CurrentModel();
    if (!model) return;
    // The model has to be marked first: the forward button's state is computed from it, and the
    // player's charges count towards the openable cards only from this point.
    model->SetIsOpened(true);
    RefreshForwardButton();
    SetBoosterUIActive(false);
    StopOpeningWait();
    openingWait = std::make_unique<Engine::CancellationTokenSource>();
    WaitOpeningEnd(handle, openingWait->Token()).Forget();
    if (Engine::Animator* figure = chosenFigure.Get()) figure->Play(openState, 0, 0.0f);
    // A second call before the cards appear replaces the pending timer, so the cards are brought
    // in once, counted from the latest call.
    if (cardsActivation) std::exchange(cardsActivation, nullptr)->Dispose();
    // The closure keeps a weak handle, so a scheduled timer does not hold on to the dialog. It
    // clears the timer member before showing the cards because that timer has already fired and
    // there is nothing left to dispose.
    auto activate = [self = Handle(handle)] {
        if (auto* dialog = Alive(self)) {
            dialog->cardsActivation = nullptr;
            dialog->SetCardsActive(true);
        }
    };
    if (!TickableManagerSingleton::HasSingleton() &&
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<TickableManagerSingleton>().empty()) {
        DialogLogger().LogWarning("no UI clock: the cards show at once");
        activate();
        return;
    }
    auto& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
    // The delay is configured in seconds as a float, 1.15 by default, and converted through double
    // to the engine's time type.
    const auto delay = std::chrono::duration_cast<Engine::TimeSpan>(
        std::chrono::duration<double>(static_cast<double>(parts.cardsAppearanceDelay)));
    cardsActivation = group.ScheduleWithTimeDisposable(delay, activate);
}

// Static, with the handle passed by value: the copy lives in the coroutine's frame, so no raw
// dialog pointer is held across a suspension. The dialog is looked up again after the waits.
Engine::Task<void> BoosterActivationDialog::WaitOpeningEnd(Handle self, Engine::CancellationToken token)
{
    // The waits' predicates point at the handle in this frame: GCC 12 destroys a smart pointer captured by a
    // lambda handed to a wait twice.
    const Handle* held = &self;
    try {
        // Two waits are needed: the animator may not report the open state right after Play, so
        // the first waits until the figure has entered it and the second until it has played
        // through.
        co_await Engine::WaitUntil([held] { return FigureIsIn(*held, false); }, token);
        co_await Engine::WaitUntil([held] { return FigureIsIn(*held, true); }, token);
    } catch (const Engine::OperationCanceledException&) {
        // Whoever cancelled the wait has taken over the pack's visibility, so nothing is touched
        // here.
        co_return;
    }
    if (BoosterActivationDialog* dialog = Alive(self)) {
        // The source is dropped before SetBoosterActive, which would otherwise cancel the very
        // wait that is finishing.
        dialog->openingWait.reset();
        dialog->SetBoosterActive(false);
    }
}

// Returning true without a figure ends both waits at once: if the dialog is still there its pack
// is hidden immediately, and if it is gone the caller's own check stops it.
bool BoosterActivationDialog::FigureIsIn(const Handle& self, bool ended)
{
    BoosterActivationDialog* dialog = Alive(self);
    Engine::Animator* figure = dialog ? dialog->chosenFigure.Get() : nullptr;
    // Nothing left to wait for: the figure went with its dialog.
    if (!figure) return true;
    const Engine::AnimatorStateInfo state = figure->GetCurrentAnimatorStateInfo(0);
    return state.IsName(openState) && (!ended || state.normalizedTime >= 1.0f);
}

// ---- The opened booster ----

void BoosterActivationDialog::SetCardsActive(bool active)
{
    // Hiding uses the canvas group rather than the object, and the views below are filled either
    // way, so the cards already hold their content when they fade in or appear.
    if (auto* group = parts.cardsCanvasGroup.Get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(active);
        group->SetInteractable(active);
    }
    const auto& model = CurrentModel();
    if (!model) return;
    const auto cards = model->Cards();
    for (std::size_t i = 0; i < cardViews.size(); ++i) {
        BoosterCard* view = cardViews[i].Get();
        if (!view) continue;
        // Views and cards are paired by index. With 6 views and 5 cards the last view is switched
        // off; with more cards than views the extra cards are not shown and an error is logged.
        if (i < cards.size()) {
            view->GetGameObject().SetActive(true);
            view->Display(cards[i]);
        } else {
            view->GetGameObject().SetActive(false);
        }
    }
    if (cards.size() > cardViews.size())
        DialogLogger().LogError(fmt::format("not enough card views: {0} for {1} cards, {2}", cardViews.size(),
                                            cards.size(), Debug_GetInfo()));
    // The appear animation belongs to the first refresh of a display, so later refreshes update
    // the cards without replaying it.
    if (active && IsCurDisplayFirstRefresh())
        if (auto* animator = parts.cardsContainerAnimator.Get()) animator->Play(appearState, 0, 0.0f);
    if (auto* button = parts.userChargesButton.Get()) {
        button->Display(Elements::BoosterChargesButton::Model{model->UserCharges()});
        // The charges fly out from this button, so the effects are stopped when it is not on
        // screen.
        if (!button->GetGameObject().ActiveInHierarchy()) StopChargeFlyingEffects(true);
    }
    RefreshForwardButton();
}

void BoosterActivationDialog::RefreshChargeSlots()
{
    const auto& model = CurrentModel();
    BoosterChargeViewPool* pool = parts.chargeViewPool.Get();
    if (!model || !pool) return;
    // The slots are handed back and taken anew, one for each card, so the row fits the current
    // booster whatever its size. The openable count is read once for the whole row, so all slots
    // are built from the same number.
    pool->ReleaseAll();
    const int openable = model->OpenableCardsCount();
    for (int i = 0; i < model->TotalCardsCount(); ++i) {
        Engine::Ref<Elements::BoosterChargeView> slot = pool->Get();
        if (auto* view = slot.Get()) view->Display(Elements::BoosterChargeView::CreateModel(i, openable));
    }
    RefreshChargesText();
}

void BoosterActivationDialog::RefreshChargesText()
{
    const auto& model = CurrentModel();
    Engine::Text* title = parts.chargesTitleText.Get();
    if (!model || !title) return;
    title->SetTextFixed(Tr("attempts") + " " +
                        fmt::format("{0}/{1}", model->OpenableCardsCount(), model->TotalCardsCount()));
    title->GetGameObject().SetActive(false);
}

// Unset stands for a dialog with no model. The refresh methods here return before reaching the
// forward button in that case.
BoosterActivationDialog::ForwardButtonState BoosterActivationDialog::CurrentForwardButtonState() const
{
    const auto& model = CurrentModel();
    return model ? model->GetForwardButtonState() : ForwardButtonState::Unset;
}

void BoosterActivationDialog::RefreshForwardButton()
{
    const ForwardButtonState state = CurrentForwardButtonState();
    // Only Inactive hides the button. Unset counts as active, so it would show up on screen as
    // "?0" along with an error in the log.
    const bool active = state != ForwardButtonState::Inactive;
    if (auto* group = parts.forwardButtonCanvasGroup.Get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(active);
        group->SetInteractable(active);
    }
    if (auto* button = parts.forwardButton.Get()) button->SetInteractable(active);
    std::string label;
    switch (state) {
    case ForwardButtonState::Inactive:
        // The label keeps its previous text, which cannot be seen while the group's alpha is 0.
        return;
    case ForwardButtonState::OpenBooster:
    case ForwardButtonState::OpenCards:
        label = Tr("open");
        break;
    case ForwardButtonState::TakeBooster:
        label = Tr("pick_up");
        break;
    default:
        DialogLogger().LogError(fmt::format("unexpected {0}={1}", "forwardButtonState", static_cast<int>(state)));
        label = fmt::format("?{0}", static_cast<int>(state));
        break;
    }
    SetText(parts.forwardButtonText, label);
}

// ---- Debug ----

std::string BoosterActivationDialog::Debug_GetInfo() const
{
    const auto& model = CurrentModel();
    const Game::User* user = UserHolder::User();
    return fmt::format("[BoosterKind='{0}', (has model={1}), {2}={3}, {4}={5}, IsProduction={6}]",
                       model ? model->BoosterKind() : std::string("null"), model != nullptr, "boosters",
                       user ? user->Boosters().size() : 0, "t", Engine::Time::RealtimeSinceStartup(),
                       GameConfig::IsProductionBuild());
}

// The on-screen line and the toggle button follow the debug setting, while the counts at the end
// are logged whenever there is a model.
void BoosterActivationDialog::RefreshDebug()
{
    const auto& model = CurrentModel();
    const bool show = DebugConfig::Singleton().IsShowDebugInDialogs();
    if (auto* text = parts.debugText.Get()) {
        text->GetGameObject().SetActive(show);
        if (show && model) {
            const std::string line =
                "Debug: booster kind='" + model->BoosterKind() + "', view='" + model->BoosterView() + "',";
            text->SetText(line);
            DialogLogger().Log(line);
        }
    }
    if (auto* button = parts.debugToggleButton.Get()) button->GetGameObject().SetActive(show);
    if (model)
        DialogLogger().Log(fmt::format("RefreshDebug: OpenableCardsCount={0}, TotalCardsCount={1}, "
                                       "StartedAdditionalCharges={2}",
                                       model->OpenableCardsCount(), model->TotalCardsCount(),
                                       model->StartedAdditionalCharges));
}

// The flag flips on every tap, but only card views active at that moment receive the new value.
void BoosterActivationDialog::ToggleCardsDescriptionsButton_Clicked()
{
    cardsDescriptionsActive = !cardsDescriptionsActive;
    for (const auto& card : cardViews)
        if (auto* view = card.Get(); view && view->GetGameObject().ActiveInHierarchy())
            view->SetActiveForDebugText(cardsDescriptionsActive);
}

} // namespace Game::Dialogs
