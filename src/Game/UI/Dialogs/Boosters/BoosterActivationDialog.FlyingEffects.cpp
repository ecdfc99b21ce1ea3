/*
 * Runs the flying charges of the booster dialog, both those leaving the user's charges button for
 * the slots and those that OpenCard sends to cards. StartChargeFlyingEffects fills a queue,
 * RunFlights works through it with delays, and FlyCharge launches each charge, whose events then
 * lower the button's number and light a slot. Every charge comes from TakeCharge and is listed in
 * flights with its handlers until ReleaseCharge returns it to the pool. Handlers and the coroutine
 * reach the dialog through a weak handle, which must be checked anew after each wait.
 */
#include <fmt/format.h>

#include "Engine/Tasks/FrameDelay.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& FlightsLogger()
{
    static const Logger& logger = Logger::Create("BoosterActivationDialog");
    return logger;
}

Engine::Vector3 CentreOf(const Engine::Ref<Engine::Transform>& place)
{
    Engine::Transform* alive = place.Get();
    if (!alive) return {};
    if (auto* rect = alive->GetGameObject().GetComponent<Engine::RectTransform>())
        return RectTransformExtension::GetWorldRectCenter(*rect);
    return alive->Position();
}

} // namespace

// Gives null once the dialog's handle has expired. The plain pointer keeps nothing alive, so it
// must not be carried over a wait.
BoosterActivationDialog* BoosterActivationDialog::Alive(const Handle& handle)
{
    const auto held = handle.lock();
    return held ? *held : nullptr;
}

// Returns a copy of the list, so callers can sort it or redisplay slots without disturbing the
// pool. A missing pool or container gives an empty list.
std::vector<Engine::Ref<Elements::BoosterChargeView>> BoosterActivationDialog::ChargeSlots() const
{
    std::vector<Engine::Ref<Elements::BoosterChargeView>> slots;
    BoosterChargeViewPool* pool = parts.chargeViewPool.Get();
    if (!pool || !pool->ItemsContainer()) return slots;
    for (const auto& slot : pool->InUse()) slots.push_back(slot);
    return slots;
}

// Leaves out destroyed slots, and with lit = false returns the dark ones.
std::vector<Engine::Ref<Elements::BoosterChargeView>> BoosterActivationDialog::ChargeSlots(bool lit) const
{
    std::vector<Engine::Ref<Elements::BoosterChargeView>> slots;
    for (const auto& slot : ChargeSlots()) {
        const Elements::BoosterChargeView* view = slot.Get();
        if (view && view->CurrentModel().IsOn == lit) slots.push_back(slot);
    }
    return slots;
}

// May return null, when the pool is missing or yields no charge, and callers must then skip the
// flight. On success the new wiring is the last element of flights, which FlyCharge relies on.
Elements::FlyingCharge* BoosterActivationDialog::TakeCharge()
{
    FlyingChargePool* pool = parts.flyingChargePool.Get();
    if (!pool || !pool->ItemsContainer()) {
        FlightsLogger().LogWarning("stop because no flying charges");
        return nullptr;
    }
    Elements::FlyingCharge* charge = pool->Get().Get();
    if (!charge) return nullptr;
    // Pooled charges are reused, so handlers from an earlier flight must go before new ones are
    // added.
    charge->ClearEvents();
    const Handle self = handle;
    FlightWiring wired{Engine::Ref<Elements::FlyingCharge>(charge), {}};
    wired.handlers.push_back(charge->LifeCycleFinished().Subscribe([self](const Elements::FlyingObjectEventArgs& e) {
        if (auto* dialog = Alive(self)) dialog->ReleaseCharge(static_cast<Elements::FlyingCharge*>(e.Sender));
    }));
    flights.push_back(std::move(wired));
    return charge;
}

void BoosterActivationDialog::ReleaseCharge(Elements::FlyingCharge* charge)
{
    if (!charge) return;
    charge->ClearEvents();
    // The list of handlers keeps the running one alive, so its own wiring may go here.
    std::erase_if(flights, [charge](const FlightWiring& wired) { return wired.charge.Get() == charge; });
    if (FlyingChargePool* pool = parts.flyingChargePool.Get())
        pool->Release(Engine::Ref<Elements::FlyingCharge>(charge));
}

// The charges fly only once the button has appeared, since its icon is where they start.
void BoosterActivationDialog::UserChargesButton_Appeared()
{
    const auto& model = CurrentModel();
    if (model && !model->IsClosed()) StartChargeFlyingEffects(model->StartedAdditionalCharges);
}

// Ends any earlier run first, so two runs never share the queue. RunFlights waits the delays one
// after another, each counted from the previous launch: with an interval of 0.2 the charges start
// at 0, 0.2, 0.6 and 1.2. A count of 0 leaves the queue empty and only the text is refreshed.
void BoosterActivationDialog::StartChargeFlyingEffects(int count)
{
    StopChargeFlyingEffects(true);
    for (int i = 0; i < count; ++i)
        flightQueue.push_back({[this, i] { FlyCharge(i); }, static_cast<float>(i) * parts.chargeFlyingEffectsInterval});
    // Each run has its own source, so cancelling one cannot stop a later one.
    flightRun = std::make_unique<Engine::CancellationTokenSource>();
    RunFlights(handle, flightRun->Token()).Forget();
}

// Takes the handle and token by value, because it runs on by itself and may outlast the dialog.
Engine::Task<void> BoosterActivationDialog::RunFlights(Handle self, Engine::CancellationToken token)
{
    while (true) {
        BoosterActivationDialog* dialog = Alive(self);
        if (!dialog || token.IsCancellationRequested()) co_return;
        if (dialog->flightQueue.empty()) break;
        // Moved out before the wait, so the flight lives in the coroutine and clearing the queue
        // meanwhile cannot destroy it.
        Flight next = std::move(dialog->flightQueue.front());
        dialog->flightQueue.pop_front();
        try {
            co_await Engine::DelayFrameTime(next.delay, token);
        } catch (const Engine::OperationCanceledException&) {
            FlightsLogger().Log("CANCELED ChargeFlyingEffects");
            co_return;
        }
        // The queued action captures this, so it may run only while the dialog exists.
        if (!Alive(self)) co_return;
        next.action();
    }
    // Reached only when the queue has run empty; a cancelled run leaves earlier and does not touch
    // the text. The last charges may still be in the air here.
    if (BoosterActivationDialog* dialog = Alive(self)) dialog->RefreshChargesText();
}

// Launches one charge from the button's icon to a dark slot. The handlers are attached before the
// life cycle starts, so its first event is not missed.
void BoosterActivationDialog::FlyCharge(int index)
{
    Elements::BoosterChargesButton* button = parts.userChargesButton.Get();
    Elements::FlyingCharge* charge = TakeCharge();
    if (!charge) return;
    // A charge beyond the list of effects still flies, just without one.
    if (index < static_cast<int>(chargeEffects.size()))
        if (auto* effect = chargeEffects[static_cast<std::size_t>(index)].Get()) effect->SetActive(true);
    const Handle self = handle;
    // The entry TakeCharge has just added. The reference is used only until the handlers are
    // stored, before anything else can change flights.
    FlightWiring& wired = flights.back();
    wired.handlers.push_back(
        charge->LifeCycleStarted().Subscribe([self, index](const Elements::FlyingObjectEventArgs&) {
            if (auto* dialog = Alive(self)) dialog->ChargeFlyingEffectStarted(index);
        }));
    wired.handlers.push_back(charge->MoveFinished().Subscribe([self](const Elements::FlyingObjectEventArgs&) {
        if (auto* dialog = Alive(self)) dialog->ChargeFlyingEffectCompleted();
    }));
    Engine::Ref<Engine::Transform> from;
    if (button && button->Icon()) from = Engine::Ref<Engine::Transform>(&button->Icon()->GetTransform());
    // The target is worked out whenever the flight asks, not fixed at launch: if an earlier charge
    // lights the first dark slot, the next dark one is returned. With none left, the slot pool's
    // own place is used.
    auto to = [self]() -> Engine::Vector3 {
        BoosterActivationDialog* dialog = Alive(self);
        if (!dialog) return {};
        const auto unlit = dialog->ChargeSlots(false);
        if (!unlit.empty() && unlit.front())
            return CentreOf(Engine::Ref<Engine::Transform>(&unlit.front()->GetTransform()));
        FlightsLogger().LogWarning("empty inactiveChargeViews, use pool transform...");
        BoosterChargeViewPool* pool = dialog->parts.chargeViewPool.Get();
        return pool ? CentreOf(Engine::Ref<Engine::Transform>(&pool->GetTransform())) : Engine::Vector3{};
    };
    charge->ShowAndPlayLifeCycle([from] { return CentreOf(from); }, to, 0, DeathEffectsType::None);
}

// Counts down on the button as charges leave: with 5 user charges, index 0 shows 4 and index 2
// shows 2. The lower bound of 0 covers more flights than charges.
void BoosterActivationDialog::ChargeFlyingEffectStarted(int index)
{
    // The queue's run may have been stopped while this charge was already flying; its events must
    // then no longer change the number.
    if (!flightRun || flightRun->IsCancellationRequested()) {
        FlightsLogger().Log("STOP ChargeFlyingEffectStarted");
        return;
    }
    const auto& model = CurrentModel();
    if (auto* button = parts.userChargesButton.Get(); button && model)
        // A refresh, not a display: a display would grow the button in again and start the flights anew.
        button->Refresh(Elements::BoosterChargesButton::Model{std::max(0, model->UserCharges() - (index + 1))});
}

// Lights the first dark slot in on-screen sibling order, which the pool's own order need not
// match.
void BoosterActivationDialog::ChargeFlyingEffectCompleted()
{
    // RunFlights leaves flightRun set when it ends, so charges that land after the last launch
    // still pass this check.
    if (!flightRun || flightRun->IsCancellationRequested()) {
        FlightsLogger().Log("STOP ChargeFlyingEffectCompleted");
        return;
    }
    const auto& model = CurrentModel();
    if (!model) return;
    auto slots = ChargeSlots();
    std::ranges::stable_sort(slots, {}, [](const Engine::Ref<Elements::BoosterChargeView>& slot) {
        return slot ? slot->GetTransform().GetSiblingIndex() : 0;
    });
    int index = -1;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<std::size_t>(i)] && !slots[static_cast<std::size_t>(i)]->CurrentModel().IsOn) {
            index = i;
            break;
        }
    if (index < 0) {
        FlightsLogger().LogWarning(fmt::format("stop because Invalid chargeViewIndex:{0}", index));
        return;
    }
    if (auto* slot = slots[static_cast<std::size_t>(index)].Get())
        slot->Display(Elements::BoosterChargeView::CreateModel(index, model->OpenableCardsCount()));
}

// With deactivate false only the queue stops: charges in the air finish and return through
// ReleaseCharge. With true they are recalled at once, including those OpenCard sent to cards,
// because all of them are listed in flights.
void BoosterActivationDialog::StopChargeFlyingEffects(bool deactivate)
{
    // The member is already null when Cancel runs, so code reached from there sees no active run.
    if (flightRun) std::exchange(flightRun, nullptr)->Cancel();
    flightQueue.clear();
    if (!deactivate) return;
    std::vector<FlightWiring> wired;
    // The list is emptied before charges are released, so nothing that changes flights during the
    // loop can disturb it.
    wired.swap(flights);
    for (auto& flight : wired)
        if (Elements::FlyingCharge* charge = flight.charge.Get()) {
            charge->ClearEvents();
            if (FlyingChargePool* pool = parts.flyingChargePool.Get())
                pool->Release(Engine::Ref<Elements::FlyingCharge>(charge));
        }
    for (const auto& effect : chargeEffects)
        if (auto* alive = effect.Get()) alive->SetActive(false);
}

} // namespace Game::Dialogs
