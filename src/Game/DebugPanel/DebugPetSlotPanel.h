#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Game {
class BaseCard;
class IRequest;
} // namespace Game

namespace Game::DebugPanel {

struct DebugPetSlotPanelModel {
    std::string Kind;
    PBaseCardType CardType = PBaseCardType_Unset;
    Elements::CardViewTypes::IDebugPetSlotPanel::State StateType =
        Elements::CardViewTypes::IDebugPetSlotPanel::State::Locked;
    std::optional<std::string> CharacterKind;
    std::optional<int> SlotId;
};

// The tester's panel over one card tile: unlock or remove the pet, add the skill card, add cards to the slot or
// the skill, upgrade it, and write the card to the log, each through a cheat request. Its toggle shows only when
// the server takes cheats.
class DebugPetSlotPanel final : public AbstractView<DebugPetSlotPanelModel> {
public:
    using Model = DebugPetSlotPanelModel;
    using StateType = Elements::CardViewTypes::IDebugPetSlotPanel::State;
    enum class AddCardsMode : std::int32_t { Full = 0, FullMinusOne = 1, One = 2 };

    Engine::Ref<Engine::Button> toggleButton;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Button> addCardsFullButton;
    Engine::Ref<Engine::Button> addCardsAlmostFullButton;
    Engine::Ref<Engine::Button> addCards1Button;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> infoButton;

    // How requests go and whether cheats work; by default the game server's.
    std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)> sendRequest;
    std::function<bool()> cheatsEnabled;

    // Raised after each cheat request completes.
    void AddActionCompleted(std::function<void()> handler) { actionCompleted.push_back(std::move(handler)); }
    void ClearEvents() { actionCompleted.clear(); }

    // The cards an add sends for a card that still misses `needed`.
    static std::int32_t CardsToAdd(std::int32_t needed, AddCardsMode mode);

    void Toggle();
    Engine::Task<void> Unlock();
    Engine::Task<void> AddCards(AddCardsMode mode);
    Engine::Task<void> Upgrade();
    void Info();
    bool IsBodyShown() const;
    std::string UnlockText() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<BaseCard> GetOrCreateCard() const;
    Engine::Task<PResponse> Send(std::shared_ptr<IRequest> request) const;
    void RaiseActionCompleted();
    bool CheatsEnabled() const;

    std::vector<std::function<void()>> actionCompleted;
    std::vector<Engine::Subscription> clicks;
};

// What a card tile holds: the panel of its object, reached while it lives.
class DebugPetSlotPanelLink final : public Elements::CardViewTypes::IDebugPetSlotPanel {
public:
    explicit DebugPetSlotPanelLink(DebugPetSlotPanel& panel) : panel(&panel) {}
    void Display(const std::string& kind, PBaseCardType cardType, State state,
                 const std::optional<std::string>& characterKind, std::optional<int> slotId) override;
    void Hide() override;
    void ClearEvents() override;
    std::shared_ptr<Elements::CardViewTypes::IDebugPetSlotPanel> CopyFor(const Engine::CloneMap& map) const override;
    DebugPetSlotPanel* Panel() const { return panel.Get(); }

private:
    Engine::Ref<DebugPetSlotPanel> panel;
};

} // namespace Game::DebugPanel
