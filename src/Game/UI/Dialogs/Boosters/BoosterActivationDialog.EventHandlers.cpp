/*
 * Handles the taps of the booster dialog: opening one card or all of them, taking the booster, and
 * offering the shop when charges run out. A card first plays its waiting state, then a request is
 * sent, and only its answer leads to OpenCard, which reveals the card and sends a charge flying to
 * it. The request methods are coroutines, so the dialog may be hidden, shown anew or destroyed
 * while they wait. They therefore save the display number and a Ref beforehand and go on only
 * through the checked pointer.
 */
#include <fmt/format.h>

#include "Game/Extensions/RectTransformExtension.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Boosters/BoosterCardToViewModelMapper.Map.h"
#include "Game/UI/Widgets/Hints/CommonHintBuild.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

// Created on first use and shared afterwards. The coroutines can log through it even when the
// dialog itself has gone.
const Logger& HandlersLogger()
{
    static const Logger& logger = Logger::Create("BoosterActivationDialog");
    return logger;
}

std::string Tr(std::string_view key)
{
    return GlobalUIConstants::Translate(key);
}

// Reads the booster at the moment of the call, so callers map a card after the request has
// returned. A negative index becomes a huge unsigned one, and at() then throws instead of reading
// outside the list.
std::shared_ptr<BoosterCardTypes::Model> MapCard(const Game::Booster& booster, int cardId)
{
    const auto& card = booster.Cards().at(static_cast<std::size_t>(booster.GetCardIndex(cardId)));
    return std::make_shared<BoosterCardTypes::Model>(BoosterCardToViewModelMapper::Map(*card));
}

// Returns a default vector once the place has gone, so a flight that still asks for its end point
// gets an answer. An object without a RectTransform has no rect to centre on, and its position is
// used.
Engine::Vector3 CentreOf(const Engine::Ref<Engine::Transform>& place)
{
    Engine::Transform* alive = place.Get();
    if (!alive) return {};
    if (auto* rect = alive->GetGameObject().GetComponent<Engine::RectTransform>())
        return RectTransformExtension::GetWorldRectCenter(*rect);
    return alive->Position();
}

} // namespace

// Decided by the runtime type of the card's front: skill cards give Purple, resource cards Gold. A
// card without a front, or with another kind of front, gives Turquoise.
BoosterActivationDialog::DeathEffectsType
BoosterActivationDialog::GetDeathEffectsType(const BoosterCardTypes::Model& card)
{
    if (!card.FrontSide) return DeathEffectsType::Turquoise;
    if (dynamic_cast<const Elements::OnyraSkillBoosterCardFrontSideTypes::Model*>(card.FrontSide.get()))
        return DeathEffectsType::Purple;
    if (dynamic_cast<const Elements::ResourceBoosterCardFrontSideTypes::Model*>(card.FrontSide.get()))
        return DeathEffectsType::Gold;
    return DeathEffectsType::Turquoise;
}

// Skips views that have been destroyed or have no model yet. A miss is logged and returns null, so
// callers must test the result.
BoosterCard* BoosterActivationDialog::GetCardView(int id) const
{
    for (const auto& card : cardViews)
        if (BoosterCard* view = card.Get(); view && view->CurrentModel() && view->CurrentModel()->Id == id) return view;
    HandlersLogger().LogError(fmt::format("not found {0}, {1}={2}, {3}", "cardView", "id", id, Debug_GetInfo()));
    return nullptr;
}

// The card's state decides: waiting and opening cards ignore the tap, which prevents a second
// request for the same card; an opened card shows its hint; a card in another state is opened if a
// charge allows it.
Engine::Task<void> BoosterActivationDialog::CardView_Clicked(BoosterCard& sender, BoosterCardTypes::EventArgs e)
{
    const State state = e.Model->State;
    if (state == State::Waiting || state == State::Opening) co_return;
    if (state == State::IdleOpened) {
        Widgets::CommonHint* hint = parts.hint.Get();
        // Without one of its own the dialog shows the main UI's.
        if (!hint) hint = Widgets::CommonHintBuild::Shared();
        if (!hint || !e.Model->FrontSide) {
            HandlersLogger().LogWarning("stop because no hint for the opened card");
            co_return;
        }
        const auto& args = e.Model->FrontSide->HintArgs();
        hint->Display(std::make_shared<const Widgets::CommonHint::DefaultArgs>(args.Name, args.Desc),
                      sender.GetTransform());
        co_return;
    }
    const auto& model = CurrentModel();
    if (!model) co_return;
    if (model->OpenableCardsCount() <= 0) {
        const auto cards = model->Cards();
        // The charges button bounces only while some card is still closed, that is, while more
        // charges would be of use.
        if (std::ranges::any_of(cards, [](const auto& card) { return card->State == State::IdleClosed; }))
            if (auto* button = parts.userChargesButton.Get()) button->PlayAlertBounce();
        TryShowNotEnoughFillerAlert();
        co_return;
    }
    co_await OpenOneCard(e.Model->Id);
}

// Marks the card as waiting, asks the server to open it, then reveals it or closes it again.
Engine::Task<void> BoosterActivationDialog::OpenOneCard(int cardId)
{
    // An own shared pointer keeps this model alive across the wait and lets the check below notice
    // that the dialog has moved on to another.
    const std::shared_ptr<Model> model = CurrentModel();
    const int index = model->Booster->GetCardIndex(cardId);
    PlayCardWait(cardId);
    const std::uint64_t display = EndedDisplays();
    Engine::Ref<BoosterActivationDialog> self(this);
    // The refusal is only noted in the handler. Touching the card must wait until the dialog is
    // known to be alive.
    bool refused = false;
    try {
        co_await PetDialogsServices::SendRequest(std::make_shared<OpenBoosterCardRequest>(model->BoosterKind(), index));
    } catch (const std::exception& error) {
        HandlersLogger().LogWarning(fmt::format("the card's opening was refused: {0}", error.what()));
        refused = true;
    }
    BoosterActivationDialog* alive = self.Get();
    // Three things can have changed during the wait: the dialog is destroyed, this display has
    // ended, or another model is shown. In each case the answer no longer belongs to what is on
    // screen.
    if (!alive || !alive->IsSameDisplay(display) || alive->CurrentModel() != model) co_return;
    if (refused) {
        // Closed again, so that a tap can try it once more.
        if (BoosterCard* view = alive->GetCardView(cardId)) view->SetState(State::IdleClosed, true);
        co_return;
    }
    alive->OpenCard(cardId, MapCard(*model->Booster, cardId));
}

// A missing view is logged and not thrown, so the request that follows is still sent.
void BoosterActivationDialog::PlayCardWait(int cardId)
{
    if (BoosterCard* view = GetCardView(cardId)) {
        view->PlayWait();
        return;
    }
    HandlersLogger().LogError(
        fmt::format("cannot PlayWait because null {0}, {1}={2}, {3}", "cardView", "cardId", cardId, Debug_GetInfo()));
}

// The state is read once per press, and that single reading chooses the action. A state without a
// branch throws, so a new one cannot pass unnoticed.
Engine::Task<void> BoosterActivationDialog::ForwardButton_Clicked()
{
    const ForwardButtonState state = CurrentForwardButtonState();
    switch (state) {
    case ForwardButtonState::OpenBooster:
        OpenBooster();
        co_return;
    case ForwardButtonState::OpenCards:
        co_await OpenAllCards();
        co_return;
    case ForwardButtonState::TakeBooster:
        co_await TakeBooster();
        co_return;
    default:
        throw InvalidOperationException(
            fmt::format("unexpected {0}={1}", "forwardButtonState", static_cast<int>(state)));
    }
}

// Opens all closed cards with one request, then reveals them in booster order, each with its own
// charge.
Engine::Task<void> BoosterActivationDialog::OpenAllCards()
{
    const std::shared_ptr<Model> model = CurrentModel();
    // Remembers which cards were open before the request. Afterwards the booster may already
    // report the new cards as opened, and they could not be told from the old ones.
    std::vector<std::pair<int, bool>> snapshot;
    for (const auto& card : model->Booster->Cards()) {
        snapshot.emplace_back(card->Id(), card->IsOpened());
        if (!card->IsOpened()) PlayCardWait(card->Id());
    }
    // Collected once, before any card opens: each OpenCard ends by refreshing the slots, so asking
    // again inside the loop could give a different set.
    std::vector<Engine::Ref<Elements::BoosterChargeView>> lit = ChargeSlots(true);
    const std::uint64_t display = EndedDisplays();
    Engine::Ref<BoosterActivationDialog> self(this);
    bool refused = false;
    try {
        // An empty index in place of a card's index asks for all cards.
        co_await PetDialogsServices::SendRequest(
            std::make_shared<OpenBoosterCardRequest>(model->BoosterKind(), std::nullopt));
    } catch (const std::exception& error) {
        HandlersLogger().LogWarning(fmt::format("the opening of all cards was refused: {0}", error.what()));
        refused = true;
    }
    BoosterActivationDialog* alive = self.Get();
    if (!alive || !alive->IsSameDisplay(display) || alive->CurrentModel() != model) co_return;
    for (int i = 0; i < static_cast<int>(snapshot.size()); ++i) {
        const auto [id, wasOpened] = snapshot[static_cast<std::size_t>(i)];
        if (wasOpened) continue;
        // After a refusal every card that was set waiting is closed again, so none is left in the
        // waiting state.
        if (refused) {
            if (BoosterCard* view = alive->GetCardView(id)) view->SetState(State::IdleClosed, true);
            continue;
        }
        // Slots are used up from the back: with lit slots A, B, C the first closed card takes C,
        // the next B. When they run out, the null start makes OpenCard skip the flight but still
        // reveal the card. The index i counts opened cards too, so with the first of three already
        // open the others get 1 and 2.
        Engine::Transform* from = nullptr;
        if (!lit.empty()) {
            if (auto* slot = lit.back().Get()) from = &slot->GetTransform();
            lit.pop_back();
        }
        // One card that cannot show must not leave the ones after it waiting.
        try {
            alive->OpenCard(id, MapCard(*model->Booster, id), std::make_pair(from, i));
        } catch (const std::exception& error) {
            HandlersLogger().LogError(error.what());
        }
    }
}

// The dialog hides only after the server has agreed; a refusal leaves it open so that the button
// can be pressed again. The catch block touches no member, since the dialog may be gone by then.
Engine::Task<void> BoosterActivationDialog::TakeBooster()
{
    const std::shared_ptr<Model> model = CurrentModel();
    const std::uint64_t display = EndedDisplays();
    Engine::Ref<BoosterActivationDialog> self(this);
    try {
        co_await PetDialogsServices::SendRequest(std::make_shared<DropBoosterRequest>(model->BoosterKind()));
    } catch (const std::exception& error) {
        HandlersLogger().LogWarning(fmt::format("the booster was not taken: {0}", error.what()));
        co_return;
    }
    BoosterActivationDialog* alive = self.Get();
    // Without this check, a late answer would hide a newer display of the same dialog.
    if (!alive || !alive->IsSameDisplay(display)) co_return;
    alive->Hide();
}

// Reveals the card, starts its charge and refreshes the slots and the forward button. Without
// customArgs it takes the last lit slot; OpenAllCards passes its own start and index, since it
// assigns the slots beforehand. Throws when the card has no view, which OpenAllCards catches card
// by card.
void BoosterActivationDialog::OpenCard(int id, std::shared_ptr<BoosterCardTypes::Model> newModel,
                                       std::optional<std::pair<Engine::Transform*, int>> customArgs)
{
    BoosterCard* view = GetCardView(id);
    if (!view)
        throw NullReferenceException(fmt::format(
            "not found cardView for id = {0}; newModel.id = {1}; newModel = {2}; debugInfo = {3} ", id,
            newModel ? newModel->Id : -1, newModel ? newModel->Kind : std::string("null"), Debug_GetInfo()));
    const DeathEffectsType effects = GetDeathEffectsType(*newModel);
    view->Open(newModel);
    // Must be read before RefreshChargeSlots below, which may switch off the very slot the charge
    // leaves from. With three lit slots the default index is 2.
    const auto lit = ChargeSlots(true);
    Engine::Ref<Engine::Transform> from;
    int chargeIndex = static_cast<int>(lit.size()) - 1;
    if (customArgs) {
        from = Engine::Ref<Engine::Transform>(customArgs->first);
        chargeIndex = customArgs->second;
    } else if (!lit.empty()) {
        if (auto* slot = lit.back().Get()) from = Engine::Ref<Engine::Transform>(&slot->GetTransform());
    }
    Engine::Ref<Engine::Transform> to(&view->GetTransform());
    if (from && to) {
        // The end points are functions holding Refs, so the flight can follow views that move, and
        // a view destroyed meanwhile is noticed by CentreOf.
        if (Elements::FlyingCharge* charge = TakeCharge())
            charge->ShowAndPlayLifeCycle([from] { return CentreOf(from); }, [to] { return CentreOf(to); }, chargeIndex,
                                         effects);
    } else {
        HandlersLogger().LogWarning(fmt::format("null value, from='{0}', to='{1}'",
                                                from ? from->GetGameObject().Name() : std::string("null"),
                                                to ? to->GetGameObject().Name() : std::string("null")));
    }
    // Runs whether or not a charge could fly, so the slots and the button match the booster even
    // without the effect.
    RefreshChargeSlots();
    RefreshForwardButton();
}

// Returns false and shows nothing while a card can still be opened; a missing model counts as
// having no charges. The return value tells whether the alert was shown.
bool BoosterActivationDialog::TryShowNotEnoughFillerAlert()
{
    const auto& model = CurrentModel();
    if (model && model->OpenableCardsCount() > 0) return false;
    // The window may run the callback after this dialog has gone, so it captures a Ref and not
    // this.
    Engine::Ref<BoosterActivationDialog> self(this);
    InfoWindow().Display(
        Tr("alert_no_booster_charges_title"), Tr("alert_no_booster_charges_message"), false, Tr("buy"),
        [self] {
            if (auto* dialog = self.Get()) dialog->Show_ConsumablesTab_ShopDialog();
        },
        {}, {}, {}, std::make_shared<const SimpleInfoWindow::DefaultArgs>(SimpleInfoWindow::IconType::BoosterCharges));
    return true;
}

// Shows its message whatever the number of charges, unlike TryShowNotEnoughFillerAlert.
void BoosterActivationDialog::UserChargesButton_Clicked()
{
    Engine::Ref<BoosterActivationDialog> self(this);
    InfoWindow().Display(
        Tr("alert_user_booster_charges_info_title"), Tr("alert_user_booster_charges_info_message"), false, Tr("buy"),
        [self] {
            if (auto* dialog = self.Get()) dialog->Show_ConsumablesTab_ShopDialog();
        },
        {}, {}, {}, std::make_shared<const SimpleInfoWindow::DefaultArgs>(SimpleInfoWindow::IconType::BoosterCharges));
}

void BoosterActivationDialog::Show_ConsumablesTab_ShopDialog()
{
    BoosterDialogsServices::World().ShowConsumablesShop(chargesItemPrefix);
}

} // namespace Game::Dialogs
