#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Button;
class Dropdown;
class Text;
class Toggle;
} // namespace Engine

namespace Game::BattleTools {

// One entry of a team column: its kind, a level chooser, three ability and three passive level choosers (a
// disabled "-" where the entry has no such levels), a selection mark and a delete button. The model is the
// entry object inside the composer's model, changed in place by the choosers and the mark.
class DebugTeamSelectionPanelItem final : public AbstractView<std::shared_ptr<DebugTeamSelectionItemModel>> {
public:
    using Model = DebugTeamSelectionItemModel;
    enum class DropdownType : int { Ability = 0, Passive = 1, Level = 2 };

    static constexpr const char* NoValueOption = "-";

    Engine::Ref<Engine::Text> kindText;
    Engine::Ref<Engine::Dropdown> levelDropdown;
    Engine::Ref<Engine::Dropdown> ab1Dropdown;
    Engine::Ref<Engine::Dropdown> ab2Dropdown;
    Engine::Ref<Engine::Dropdown> ab3Dropdown;
    Engine::Ref<Engine::Dropdown> pab1Dropdown;
    Engine::Ref<Engine::Dropdown> pab2Dropdown;
    Engine::Ref<Engine::Dropdown> pab3Dropdown;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Button> deleteButton;

    Engine::Event<DebugTeamSelectionPanelItem&>& DeleteButtonClicked() { return deleteButtonClicked; }
    void ClearEvents() { deleteButtonClicked.Clear(); }
    // Forgets the entry: a view back in its pool writes into nothing.
    void Unbind();
    // The entry shown, none once unbound.
    Model* Entry() const { return bound ? CurrentModel().get() : nullptr; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct Chooser {
        Engine::Dropdown* dropdown = nullptr;
        std::size_t listener = 0;
    };

    void RefreshDropdown(Chooser& chooser, DropdownType type, std::optional<std::vector<int>>* array,
                         std::size_t position);
    void DropListener(Chooser& chooser);
    int LevelLimit() const;

    std::array<Chooser, 7> choosers;
    std::size_t toggleListener = 0;
    Engine::Subscription deleteClick;
    bool bound = false;
    Engine::Event<DebugTeamSelectionPanelItem&> deleteButtonClicked;
};

class DebugTeamSelectionPanelItemPool final : public Subsystems::Pools::ComponentPool<DebugTeamSelectionPanelItem> {};

} // namespace Game::BattleTools
