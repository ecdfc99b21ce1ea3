/*
 * Turns button clicks on a card tile's cheat panel into server requests. The tile reaches the
 * panel through a link, which hands it a model and catches what displaying it throws. A refresh
 * closes the body, and Toggle opens it and works out the button states from the model. Unlock,
 * AddCards and Upgrade build a request from the current model, await Send and then run the
 * completion handlers. The panel may be destroyed during that wait, so they return to it through
 * an Engine::Ref taken beforehand.
 */
#include "Game/DebugPanel/DebugPetSlotPanel.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Model/CardEntities/BaseCardUtils.h"
#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"
#include "Game/Net/Requests/Cheats/AddPetRequest.h"
#include "Game/Net/Requests/Cheats/AddPetSlotCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillRequest.h"
#include "Game/Net/Requests/Cheats/RemovePetRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

namespace {
// The function-local static makes the logger on first use, so it does not depend on the
// initialization order of globals elsewhere.
Logger& logger()
{
    static Logger& instance = Logger::Create("DebugPetSlotPanel");
    return instance;
}

// Cards of these types need both a pet and a slot in the model, while PBaseCardType_OnyraCard goes
// by its kind alone. AddCards and Upgrade choose their request data by this test.
bool IsSlotType(PBaseCardType type)
{
    return type == PBaseCardType_Star || type == PBaseCardType_Ability || type == PBaseCardType_Passive;
}
} // namespace

// With 7 cards missing the modes give 7, 6 and 1. With none missing they give 0, 0 and 1, because
// One ignores the need.
std::int32_t DebugPetSlotPanel::CardsToAdd(std::int32_t needed, AddCardsMode mode)
{
    // std::clamp requires a lower bound no greater than the upper one. A negative need, say -3,
    // would break that in FullMinusOne, so it becomes 0 first.
    needed = std::max(needed, 0);
    switch (mode) {
    case AddCardsMode::Full:
        return needed;
    case AddCardsMode::FullMinusOne:
        return std::clamp(needed - 1, 0, needed);
    case AddCardsMode::One:
        return 1;
    }
    // Reached only by a value outside the enumerators, such as a cast integer, so the message
    // carries the raw number.
    throw ArgumentException(fmt::format("Unexpected {0}:{1}", "addCardsMode", static_cast<std::int32_t>(mode)));
}

void DebugPetSlotPanel::Awake()
{
    AbstractView<DebugPetSlotPanelModel>::Awake();
    const Engine::Ref<DebugPetSlotPanel> self(this);
    // A button that is not set is skipped. The listener outlives this call, so it captures self
    // and action by value and looks the panel up again on each click. Forget lets the task run on
    // its own, since a click has nothing to await it with.
    const auto bind = [&](const Engine::Ref<Engine::Button>& button,
                          std::function<Engine::Task<void>(DebugPetSlotPanel&)> action) {
        if (Engine::Button* target = button.Get()) {
            clicks.push_back(target->AddListener([self, action] {
                if (DebugPetSlotPanel* live = self.Get()) action(*live).Forget();
            }));
        }
    };
    if (Engine::Button* toggle = toggleButton.Get()) clicks.push_back(toggle->AddListener([this] { Toggle(); }));
    if (Engine::Button* info = infoButton.Get()) clicks.push_back(info->AddListener([this] { Info(); }));
    bind(unlockButton, [](DebugPetSlotPanel& panel) { return panel.Unlock(); });
    bind(addCardsFullButton, [](DebugPetSlotPanel& panel) { return panel.AddCards(AddCardsMode::Full); });
    bind(addCardsAlmostFullButton, [](DebugPetSlotPanel& panel) { return panel.AddCards(AddCardsMode::FullMinusOne); });
    bind(addCards1Button, [](DebugPetSlotPanel& panel) { return panel.AddCards(AddCardsMode::One); });
    bind(upgradeButton, [](DebugPetSlotPanel& panel) { return panel.Upgrade(); });
}

bool DebugPetSlotPanel::CheatsEnabled() const
{
    return cheatsEnabled ? cheatsEnabled() : GameServer::CheatsEnabled();
}

Engine::Task<PResponse> DebugPetSlotPanel::Send(std::shared_ptr<IRequest> request) const
{
    if (sendRequest) return sendRequest(std::move(request));
    return GameServer::Singleton().SendRequest(std::move(request));
}

void DebugPetSlotPanel::RaiseActionCompleted()
{
    // Iterates over a copy, because a handler may add handlers or call ClearEvents and so
    // invalidate the member's iterators. A handler added during the loop first runs at the next
    // completion.
    const auto handlers = actionCompleted;
    for (const auto& handler : handlers) handler();
}

void DebugPetSlotPanel::InternalRefresh()
{
    AbstractView<DebugPetSlotPanelModel>::InternalRefresh();
    // Thrown before the toggle and the body are touched, so a model without a kind changes neither
    // of them here.
    if (CurrentModel().Kind.empty()) throw ArgumentNullException("kind");
    if (Engine::Button* toggle = toggleButton.Get()) toggle->GetGameObject().SetActive(CheatsEnabled());
    // The label and button states are computed only when Toggle opens the body. Closing it on
    // refresh keeps it from showing the states of the previous model.
    if (Engine::GameObject* body = container.Get()) body->SetActive(false);
}

bool DebugPetSlotPanel::IsBodyShown() const
{
    const Engine::GameObject* body = container.Get();
    return body && body->ActiveSelf();
}

// The text names what a click will do, not the present state: an unlocked card reads "Remove".
std::string DebugPetSlotPanel::UnlockText() const
{
    switch (CurrentModel().StateType) {
    case StateType::Unlocked:
        return "Remove";
    case StateType::Locked:
        return "Unlock";
    }
    throw ArgumentOutOfRangeException("StateType", "Unexpected state");
}

void DebugPetSlotPanel::Toggle()
{
    Engine::GameObject* body = container.Get();
    if (!body) return;
    body->SetActive(!body->ActiveSelf());
    // The flag was just flipped, so an inactive body means this call closed it and there is
    // nothing to update.
    if (!body->ActiveSelf()) return;
    // Anchors at (0,0) and (1,1) tie the body to the opposite corners of its parent, so it follows
    // the parent's size.
    if (auto* rect = body->GetComponent<Engine::RectTransform>()) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
    }
    if (Engine::Button* unlock = unlockButton.Get())
        if (auto* label = unlock->GetComponentInChildren<Engine::Text>(true)) label->SetText(UnlockText());
    // Adding cards and upgrading need a card that is already unlocked. The unlock button is left
    // out of the loop below, otherwise a locked card could not be unlocked from here.
    const bool changes = CheatsEnabled() && CurrentModel().StateType == StateType::Unlocked;
    for (const auto* button : {&addCardsFullButton, &addCardsAlmostFullButton, &addCards1Button, &upgradeButton})
        if (Engine::Button* target = button->Get()) target->SetInteractable(changes);
    // Info sends no request, so it stays usable for locked cards and without cheats.
    if (Engine::Button* info = infoButton.Get()) info->SetInteractable(true);
}

std::shared_ptr<BaseCard> DebugPetSlotPanel::GetOrCreateCard() const
{
    const Model& model = CurrentModel();
    // A slot card names its pet and slot; without them there is no card to act on.
    if (IsSlotType(model.CardType) && (!model.CharacterKind || !model.SlotId)) {
        // When both values are missing, the pet is the one reported.
        throw ArgumentNullException(!model.CharacterKind ? "CharacterKind" : "SlotId");
    }
    // A slot type has passed the check above, so the empty pet and slot 0 stand in only for other
    // card types.
    return BaseCardUtils::GetOrCreateCard(model.Kind, model.CardType, model.CharacterKind.value_or(""),
                                          model.SlotId.value_or(0));
}

// What this does depends on the card type: a star card adds or removes the whole pet by its state,
// an ability or passive card is handed to AddCards, and PBaseCardType_OnyraCard adds the skill
// whatever the state.
Engine::Task<void> DebugPetSlotPanel::Unlock()
{
    const Engine::Ref<DebugPetSlotPanel> self(this);
    const Model model = CurrentModel();
    std::shared_ptr<IRequest> request;
    switch (model.CardType) {
    case PBaseCardType_Star:
        if (!model.CharacterKind) throw ArgumentNullException("CharacterKind");
        if (model.StateType == StateType::Locked) {
            request = std::make_shared<AddPetRequest>(*model.CharacterKind);
        } else {
            request = std::make_shared<RemovePetRequest>(*model.CharacterKind);
        }
        break;
    case PBaseCardType_Ability:
    case PBaseCardType_Passive:
        // AddCards raises the completion handlers itself, so returning here keeps them from
        // running twice. This task does not wait for that request and can finish before it.
        AddCards(AddCardsMode::Full).Forget();
        co_return;
    case PBaseCardType_OnyraCard:
        request = std::make_shared<AddUserSkillRequest>(model.Kind);
        break;
    default:
        throw ArgumentException(fmt::format("Unexpected {0}:{1}", "Type", PBaseCardType_Name(model.CardType)));
    }
    co_await Send(std::move(request));
    // The panel may have gone while the request was under way, so it is reached through self;
    // using this directly could touch a destroyed object.
    if (DebugPetSlotPanel* live = self.Get()) live->RaiseActionCompleted();
}

Engine::Task<void> DebugPetSlotPanel::AddCards(AddCardsMode mode)
{
    const Engine::Ref<DebugPetSlotPanel> self(this);
    const std::shared_ptr<BaseCard> card = GetOrCreateCard();
    // The count is fixed before the request goes out. If the card misses 5, Full sends 5,
    // FullMinusOne 4 and One 1.
    const std::int32_t count = CardsToAdd(card->CardsNeeded(), mode);
    std::shared_ptr<IRequest> request;
    if (IsSlotType(card->Type())) {
        // The pet comes from the panel's model, but the slot is read from the card's own data.
        // GetOrCreateCard has already refused a slot model without a pet.
        request = std::make_shared<AddPetSlotCardsRequest>(CurrentModel().CharacterKind.value_or(""),
                                                           card->ProtoData().slotid().value(), count);
    } else if (card->Type() == PBaseCardType_OnyraCard) {
        request = std::make_shared<AddUserSkillCardsRequest>(card->ProtoData().kind(), count);
    } else {
        throw ArgumentException(fmt::format("Unexpected card.Type={0}", PBaseCardType_Name(card->Type())));
    }
    co_await Send(std::move(request));
    if (DebugPetSlotPanel* live = self.Get()) live->RaiseActionCompleted();
}

// Catches and logs every failure, including one from a completion handler, so whoever awaits this
// task is not told of it. Unlock and AddCards have no such catch.
Engine::Task<void> DebugPetSlotPanel::Upgrade()
{
    const Engine::Ref<DebugPetSlotPanel> self(this);
    try {
        const Model model = CurrentModel();
        const std::shared_ptr<BaseCard> card = GetOrCreateCard();
        // Stays empty for PBaseCardType_OnyraCard, whose upgrade names no pet.
        std::optional<std::string> petKind;
        if (IsSlotType(model.CardType)) {
            petKind = model.CharacterKind;
        } else if (model.CardType != PBaseCardType_OnyraCard) {
            throw ArgumentException(
                fmt::format("Unexpected CurrentModel.CardType={0}", PBaseCardType_Name(model.CardType)));
        }
        co_await Send(std::make_shared<UpgradeCardEntityRequest>(card->ProtoData(), petKind));
        if (DebugPetSlotPanel* live = self.Get()) live->RaiseActionCompleted();
    } catch (...) {
        logger().LogException(std::current_exception());
    }
}

// Making the card throws when a slot model lacks its pet or slot. That is logged here, so it does
// not escape into the button's click.
void DebugPetSlotPanel::Info()
{
    try {
        Engine::Debug::Log("info:" + Protocol::ToString(GetOrCreateCard()->ProtoData()));
    } catch (...) {
        logger().LogException(std::current_exception());
    }
}

// Completion handlers and click subscriptions stay behind, as they belong to the source panel. The
// copied references still point at the source's objects until RemapReferences replaces them, and
// Awake binds whatever buttons they name at that time.
Engine::Component* DebugPetSlotPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugPetSlotPanel>();
    copy->toggleButton = toggleButton;
    copy->container = container;
    copy->unlockButton = unlockButton;
    copy->addCardsFullButton = addCardsFullButton;
    copy->addCardsAlmostFullButton = addCardsAlmostFullButton;
    copy->addCards1Button = addCards1Button;
    copy->upgradeButton = upgradeButton;
    copy->infoButton = infoButton;
    copy->sendRequest = sendRequest;
    copy->cheatsEnabled = cheatsEnabled;
    return copy;
}

void DebugPetSlotPanel::RemapReferences(const Engine::CloneMap& map)
{
    toggleButton = map.Remap(toggleButton);
    container = map.Remap(container);
    unlockButton = map.Remap(unlockButton);
    addCardsFullButton = map.Remap(addCardsFullButton);
    addCardsAlmostFullButton = map.Remap(addCardsAlmostFullButton);
    addCards1Button = map.Remap(addCards1Button);
    upgradeButton = map.Remap(upgradeButton);
    infoButton = map.Remap(infoButton);
}

void DebugPetSlotPanelLink::Display(const std::string& kind, PBaseCardType cardType, State state,
                                    const std::optional<std::string>& characterKind, std::optional<int> slotId)
{
    DebugPetSlotPanel* live = panel.Get();
    // The tile may outlive its panel, in which case there is nothing to show.
    if (!live) return;
    // The tile's own refresh goes on whatever its tester's panel makes of the card.
    try {
        live->Display(DebugPetSlotPanelModel{kind, cardType, state, characterKind, slotId});
    } catch (const std::exception& error) {
        Logger::LogErrorStatic(fmt::format("DebugPetSlotPanel: the tile's card cannot be shown: {0}", error.what()));
        // Hidden so that the panel does not stay up with buttons for a card it failed to take.
        live->Hide();
    }
}

std::shared_ptr<Elements::CardViewTypes::IDebugPetSlotPanel>
DebugPetSlotPanelLink::CopyFor(const Engine::CloneMap& map) const
{
    const Engine::Ref<DebugPetSlotPanel> copied = map.Remap(panel);
    // A panel outside the copied tile stays with its own tile.
    if (!copied.Get() || copied.Get() == panel.Get()) return nullptr;
    // The new link refers to the copied panel, so the two tiles do not drive the same one.
    return std::make_shared<DebugPetSlotPanelLink>(*copied.Get());
}

void DebugPetSlotPanelLink::Hide()
{
    if (DebugPetSlotPanel* live = panel.Get()) live->Hide();
}

void DebugPetSlotPanelLink::ClearEvents()
{
    if (DebugPetSlotPanel* live = panel.Get()) live->ClearEvents();
}

} // namespace Game::DebugPanel
