#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/UI/Dialogs/Boosters/BoosterCard.h"
#include "Game/UI/Elements/Boosters/BoosterChargesButton.h"
#include "Game/UI/Elements/Flights/FlyingObject.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"

namespace Game {
class Booster;
}

namespace Game::Dialogs {

class FlyingChargePool final : public Subsystems::Pools::ComponentPool<Elements::FlyingCharge> {};
class BoosterChargeViewPool final : public Subsystems::Pools::ComponentPool<Elements::BoosterChargeView> {};

namespace BoosterActivationDialogTypes {

enum class ForwardButtonState : int { Unset = 0, Inactive = 1, OpenBooster = 2, OpenCards = 3, TakeBooster = 4 };

// The booster being opened as the dialog reads it: its cards and counts live from the booster, the player's
// charges at each reading, the charges the opening may spend fixed when the model is made.
class Model {
public:
    using CardModel = BoosterCardTypes::Model;

    // A missing booster is an ArgumentNullException of "booster".
    Model(std::shared_ptr<Game::Booster> booster, std::function<int()> userChargesFunc, int startedAdditionalCharges);

    std::shared_ptr<Game::Booster> Booster;
    std::function<int()> userChargesFunc;
    int StartedAdditionalCharges = 0;
    bool _isOpened = false;

    // Mapped anew from the booster's cards at every reading.
    std::vector<std::shared_ptr<CardModel>> Cards() const;
    int UserCharges() const;
    int TotalCardsCount() const;
    // The booster's own openings left (never below 0, however many charges were spent on it).
    int FreeCardsCount() const;
    int OpenableCardsCount() const;
    std::string BoosterKind() const;
    std::string BoosterView() const;
    bool IsOpened() const;
    void SetIsOpened(bool value) { _isOpened = value; }
    bool IsClosed() const { return !IsOpened(); }
    bool IsDisplayTakeButton() const { return OpenableCardsCount() < 1; }
    bool IsCanOpenAllCards() const;
    bool IsFullBoosterAtStart() const;
    ForwardButtonState GetForwardButtonState() const;

    // The charges an opening of the booster may spend: the player's, up to the cards its own openings leave
    // closed.
    static int CalcStartedAdditionalCharges(const Game::Booster& booster, int userCharges);
};

} // namespace BoosterActivationDialogTypes

// The dialog in which the player opens a booster: the closed pack with its name, source and rank; opened, its
// cards face down over a row of charge slots (one lit slot a card still to open), opened one by one with a tap
// or all at once, and finally taken, which drops it on the server and closes the dialog. Charges fly from the
// player's charges button into the slots when the pack opens, and from a slot onto each card opened.
class BoosterActivationDialog final : public BaseGameDialog<std::shared_ptr<BoosterActivationDialogTypes::Model>> {
public:
    using Model = BoosterActivationDialogTypes::Model;
    using ForwardButtonState = BoosterActivationDialogTypes::ForwardButtonState;
    using DeathEffectsType = Elements::FlyingCharge::DeathEffectsType;
    using State = BoosterCardTypes::State;
    using SourceKeys = std::vector<std::pair<PBoosterSourceType, std::string>>;
    static constexpr const char* appearState = "appear";
    static constexpr const char* openState = "open";
    static constexpr const char* chargesItemPrefix = "booster_charges_";

    struct Parts {
        Engine::Ref<FlyingChargePool> flyingChargePool;
        Engine::Ref<Elements::BoosterChargesButton> userChargesButton;
        Engine::Ref<Engine::Text> chargesTitleText;
        Engine::Ref<BoosterChargeViewPool> chargeViewPool;
        Engine::Ref<Engine::Transform> chargeEffectsContainer;
        Engine::Ref<Engine::GameObject> boosterContainer;
        Engine::Ref<Engine::Transform> boosterFiguresContainer;
        Engine::Ref<Engine::Text> nameText;
        Engine::Ref<Engine::Text> rewardTypeText;
        Engine::Ref<Engine::GameObject> rankPanel;
        Engine::Ref<Engine::Text> rankTitleText;
        Engine::Ref<Engine::Text> rankValueText;
        Engine::Ref<Engine::Button> boosterButton;
        Engine::Ref<Engine::Transform> cardsContainer;
        Engine::Ref<Engine::Animator> cardsContainerAnimator;
        Engine::Ref<Engine::CanvasGroup> cardsCanvasGroup;
        Engine::Ref<Engine::Button> forwardButton;
        Engine::Ref<Engine::CanvasGroup> forwardButtonCanvasGroup;
        Engine::Ref<Engine::Text> forwardButtonText;
        Engine::Ref<Engine::Text> debugText;
        Engine::Ref<Engine::Button> debugToggleButton;
        // The hint of an opened card; none: a tap on it only warns.
        Engine::Ref<Widgets::CommonHint> hint;
        float cardsAppearanceDelay = 1.15f;
        float chargeFlyingEffectsInterval = 1.0f;
        float chargeFlyingEffectScale = 1.0f;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return false; }

    // Opens the dialog on the player's first booster when nothing else holds the screen; true when it opened.
    static bool TryOpenUserBooster();
    static std::shared_ptr<Model> CreateModel(std::shared_ptr<Game::Booster> booster);
    // The reward-source texts' keys ("br_reward_" and a suffix).
    static const SourceKeys& RewardSourceKeys();
    // The text of the booster's source; an unknown type logs "unexpected rewardType=<type>".
    static std::string RewardTypeText(const Game::Booster& booster);
    // The rank after the ':' of the booster definition's view; none when it has none.
    static std::optional<int> BoosterRank(const std::string& boosterKind);
    static DeathEffectsType GetDeathEffectsType(const BoosterCardTypes::Model& card);

    // A missing booster is an ArgumentNullException of "booster".
    void Display(std::shared_ptr<Game::Booster> booster);
    // Refused: the dialog shows a booster (NotSupportedException).
    void Display(bool refresh) override;
    void Display(std::shared_ptr<Model> model) override;

    void OpenBooster();
    Engine::Task<void> CardView_Clicked(BoosterCard& sender, BoosterCardTypes::EventArgs e);
    Engine::Task<void> ForwardButton_Clicked();
    // Shows the opened card and flies a charge onto it: from the given slot with the given charge index, else
    // from the last lit slot.
    void OpenCard(int id, std::shared_ptr<BoosterCardTypes::Model> newModel,
                  std::optional<std::pair<Engine::Transform*, int>> customArgs = std::nullopt);
    BoosterCard* GetCardView(int id) const;
    void StartChargeFlyingEffects(int count);
    void StopChargeFlyingEffects(bool deactivate);
    bool TryShowNotEnoughFillerAlert();
    void UserChargesButton_Clicked();
    void UserChargesButton_Appeared();
    void Show_ConsumablesTab_ShopDialog();
    std::string Debug_GetInfo() const;
    void ToggleCardsDescriptionsButton_Clicked();

    ForwardButtonState CurrentForwardButtonState() const;
    const std::vector<Engine::Ref<BoosterCard>>& CardViews() const { return cardViews; }
    Engine::Animator* ChosenFigure() const { return chosenFigure.Get(); }
    // The slots in use, in the pool's order.
    std::vector<Engine::Ref<Elements::BoosterChargeView>> ChargeSlots() const;
    bool HasFlightRun() const { return flightRun != nullptr; }
    // Raised after each hide, once the fog is back.
    Engine::Observable<Engine::Unit> HidedStream() const { return hided.AsObservable(); }
    int QueuedFlights() const { return static_cast<int>(flightQueue.size()); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void PostHide() override;
    void OnDestroyInternal() override;

private:
    struct Flight {
        std::function<void()> action;
        float delay = 0.0f;
    };
    struct FlightWiring {
        Engine::Ref<Elements::FlyingCharge> charge;
        std::vector<Engine::Subscription> handlers;
    };

    void SetBoosterActive(bool active);
    void SetBoosterUIActive(bool active);
    void ChooseFigure();
    void SetCardsActive(bool active);
    void RefreshChargeSlots();
    void RefreshChargesText();
    void RefreshForwardButton();
    void RefreshDebug();
    void StopAll();
    void StopOpeningWait();
    void PlayCardWait(int cardId);
    Engine::Task<void> OpenOneCard(int cardId);
    Engine::Task<void> OpenAllCards();
    Engine::Task<void> TakeBooster();
    static Engine::Task<void> WaitOpeningEnd(std::weak_ptr<BoosterActivationDialog*> self,
                                             Engine::CancellationToken token);
    // The figure plays its opening (and has ended it).
    static bool FigureIsIn(const std::weak_ptr<BoosterActivationDialog*>& self, bool ended);
    static Engine::Task<void> RunFlights(std::weak_ptr<BoosterActivationDialog*> self, Engine::CancellationToken token);
    void FlyCharge(int index);
    void ChargeFlyingEffectStarted(int index);
    void ChargeFlyingEffectCompleted();
    Elements::FlyingCharge* TakeCharge();
    void ReleaseCharge(Elements::FlyingCharge* charge);
    std::vector<Engine::Ref<Elements::BoosterChargeView>> ChargeSlots(bool lit) const;
    // Stops with the display: whatever a request's answer finds after it was hidden is left alone.
    bool IsSameDisplay(std::uint64_t display) const { return EndedDisplays() == display && CurrentModel() != nullptr; }

    // What the flying charges hold of the dialog: they are its children and may outlive it while its tree goes,
    // so they hold no handle on it, only this, emptied when it goes.
    using Handle = std::weak_ptr<BoosterActivationDialog*>;
    static BoosterActivationDialog* Alive(const Handle& handle);

    Parts parts;
    std::shared_ptr<BoosterActivationDialog*> handle = std::make_shared<BoosterActivationDialog*>(this);
    std::vector<Engine::Ref<Engine::Animator>> figures;
    std::vector<Engine::Ref<BoosterCard>> cardViews;
    std::vector<Engine::Ref<Engine::GameObject>> chargeEffects;
    Engine::Ref<Engine::Animator> chosenFigure;
    std::shared_ptr<ITimeDisposable> cardsActivation;
    std::unique_ptr<Engine::CancellationTokenSource> openingWait;
    std::deque<Flight> flightQueue;
    std::unique_ptr<Engine::CancellationTokenSource> flightRun;
    std::vector<FlightWiring> flights;
    bool cardsDescriptionsActive = false;
    std::vector<Engine::Subscription> wiring;
    Engine::Subject<Engine::Unit> hided;
};

class BoosterActivationDialogSingleton final
    : public ComponentMonoSingleton<BoosterActivationDialogSingleton, BoosterActivationDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

    static bool TryOpenUserBooster() { return BoosterActivationDialog::TryOpenUserBooster(); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<BoosterActivationDialogSingleton>();
    }
};

} // namespace Game::Dialogs
