#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanelItem.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Button;
class Dropdown;
class Text;
class TextField;
} // namespace Engine

namespace Game::BattleTools {

class DebugTeamSelectionRules;

// One team column of the composer: its title, a chooser of the kinds it may add with a typed kind field and
// the add button, its entries from a pool, and the level and delete buttons that act on the marked entries.
// The model is the column inside the composer's model; the column changes it in place. Refusals are errors
// (the handler's exception); the column keeps its entries then.
class DebugTeamSelectionPanel final : public AbstractView<std::shared_ptr<DebugTeamSelectionPanelModel>> {
public:
    using Model = DebugTeamSelectionPanelModel;
    using ItemType = Model::ItemType;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<DebugTeamSelectionPanelItemPool> itemPool;
    Engine::Ref<Engine::Dropdown> newCharacterDropdown;
    Engine::Ref<Engine::TextField> newCharacterInputField;
    Engine::Ref<Engine::Button> addCharacterButton;
    Engine::Ref<Engine::Button> toMaxButton;
    Engine::Ref<Engine::Button> toMinButton;
    Engine::Ref<Engine::Button> deleteButton;
    // kept-empty: dublicateButton has no action.
    Engine::Ref<Engine::Button> dublicateButton;

    std::vector<std::string> CurrentKinds() const;
    bool IsValidPrefix(const std::string& kind) const;
    std::pair<std::optional<std::vector<int>>, std::optional<std::vector<int>>>
    GetCurrentLevels(const std::string& kind) const;

    // "Invalid prefix, kind:<kind>" or "No kind in all kinds, kind:<kind>" for the kind field's text.
    void AddCharacterButton_Clicked();
    void ToMaxButton_Clicked();
    void ToMinButton_Clicked();
    void DeleteButton_Clicked();
    // The entry views in use, in the column's order.
    std::vector<DebugTeamSelectionPanelItem*> Entries() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // The rules over the shown column and the design data; a column without design data offers nothing.
    DebugTeamSelectionRules Rules() const;
    void RefreshKinds();
    void ReleaseEntries();
    void ShowChosenKind();
    void OnKindTyped(const std::string& text);
    void OnEntryDelete(DebugTeamSelectionPanelItem& entry);

    std::vector<Engine::Subscription> buttons;
    std::vector<Engine::Subscription> entryDeletes;
    std::size_t chooserListener = 0;
    std::size_t fieldListener = 0;
};

} // namespace Game::BattleTools
