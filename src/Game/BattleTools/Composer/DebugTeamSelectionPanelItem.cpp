/*
 * Shows one team entry in seven dropdowns, a mark and a delete button, and writes the user's
 * choices straight back into the entry. OnInitialization ties the choosers to their dropdowns
 * once; each InternalRefresh then rebuilds the options and replaces the listeners for the entry
 * now shown. The bound flag ties it together: the handlers reach the entry through Entry() or test
 * the flag, so after Unbind they change nothing. Level limits come from DebugTeamSelectionRules.
 */
#include "Game/BattleTools/Composer/DebugTeamSelectionPanelItem.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionRules.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

Logger& logger = Logger::Create<DebugTeamSelectionPanelItem>();

// Takes the text only if the number uses all of it: "12" gives 12, while "-", "12a" and an empty
// text give none.
std::optional<int> ParseWhole(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void DebugTeamSelectionPanelItem::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    const std::array<Engine::Dropdown*, 7> dropdowns{levelDropdown.Get(), ab1Dropdown.Get(),  ab2Dropdown.Get(),
                                                     ab3Dropdown.Get(),   pab1Dropdown.Get(), pab2Dropdown.Get(),
                                                     pab3Dropdown.Get()};
    // The order is fixed: place 0 is the level, 1 to 3 the abilities, 4 to 6 the passives.
    // InternalRefresh counts on these places.
    for (std::size_t i = 0; i < choosers.size(); ++i) choosers[i].dropdown = dropdowns[i];
    if (Engine::Toggle* mark = toggle.Get())
        toggleListener = mark->OnValueChanged().AddListener([this](bool on) {
            // The listener stays on the toggle while the view is unbound; Entry() is null then and
            // the mark goes nowhere.
            if (Model* entry = Entry()) entry->IsSelected = on;
        });
    if (Engine::Button* button = deleteButton.Get())
        deleteClick = button->AddListener([this] {
            if (bound) deleteButtonClicked.Raise(*this);
        });
}

void DebugTeamSelectionPanelItem::InternalRefresh()
{
    AbstractView::InternalRefresh();
    Model* entry = CurrentModel().get();
    // Set before the early return, so a refresh without a model also leaves the view unbound.
    bound = entry != nullptr;
    if (!entry) return;
    if (Engine::Text* text = kindText.Get()) text->SetText(entry->Kind);
    // The level is a plain field of the entry, so no array is passed and the position is unused.
    RefreshDropdown(choosers[0], DropdownType::Level, nullptr, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        // With i = 2 this fills choosers 3 and 6, the third ability and the third passive.
        RefreshDropdown(choosers[1 + i], DropdownType::Ability, &entry->AbilitiesLevels, i);
        RefreshDropdown(choosers[4 + i], DropdownType::Passive, &entry->PassivesLevels, i);
    }
    if (Engine::Toggle* mark = toggle.Get()) mark->SetIsOnWithoutNotify(entry->IsSelected);
}

void DebugTeamSelectionPanelItem::Unbind()
{
    // The chooser listeners hold pointers into the entry's level arrays, so they are removed
    // before the model is let go.
    bound = false;
    for (Chooser& chooser : choosers) DropListener(chooser);
    UnsetModel();
}

int DebugTeamSelectionPanelItem::LevelLimit() const
{
    // Needs a shown entry, as there is no null check here; RefreshDropdown calls it only after
    // InternalRefresh has found one. An unknown kind prefix makes LimitsOf throw.
    const Model* entry = CurrentModel().get();
    return DebugTeamSelectionRules::LimitsOf(*CurrentDictionary(), entry->Kind).level;
}

void DebugTeamSelectionPanelItem::DropListener(Chooser& chooser)
{
    // Listener 0 means none is registered, which makes a second call do nothing.
    if (chooser.dropdown && chooser.listener) chooser.dropdown->OnValueChanged().RemoveListener(chooser.listener);
    chooser.listener = 0;
}

void DebugTeamSelectionPanelItem::RefreshDropdown(Chooser& chooser, DropdownType type,
                                                  std::optional<std::vector<int>>* array, std::size_t position)
{
    Engine::Dropdown* dropdown = chooser.dropdown;
    if (!dropdown) return;
    // Removed before the options change, so that rebuilding the list cannot write into the entry
    // and repeated refreshes do not pile up listeners.
    DropListener(chooser);
    dropdown->ClearOptions();
    Model& entry = *CurrentModel();
    std::optional<int> value;
    if (type == DropdownType::Level)
        value = entry.Level;
    else if (*array && position < (*array)->size())
        value = (**array)[position];
    // An absent array, or one too short for this position, leaves a single disabled option and no
    // listener.
    if (!value) {
        dropdown->AddOptions(std::vector<std::string>{NoValueOption});
        dropdown->SetInteractable(false);
        return;
    }
    // Only the level limit depends on the kind; abilities run to 12 and passives to 8 for whatever
    // entry has them.
    const int limit = type == DropdownType::Level     ? LevelLimit()
                      : type == DropdownType::Ability ? DebugTeamSelectionRules::MaxAbilityLevel
                                                      : DebugTeamSelectionRules::MaxPassiveLevel;
    std::vector<std::string> options;
    // Starting at 0 makes the option index equal to the level, which the SetValueWithoutNotify
    // call below relies on.
    for (int level = 0; level <= limit; ++level) options.push_back(std::to_string(level));
    dropdown->AddOptions(options);
    dropdown->SetInteractable(true);
    if (*value < 0 || *value > limit)
        logger.LogWarning(fmt::format("{0}: level {1} is beyond the chooser's 0..{2}, it shows {3}", entry.Kind, *value,
                                      limit, *value < 0 ? 0 : limit));
    // Only the display is clamped: an ability level of 15 shows as 12, and the entry keeps 15
    // until the user picks another option.
    dropdown->SetValueWithoutNotify(*value < 0 ? 0 : std::min(*value, limit));
    dropdown->RefreshShownValue();
    chooser.listener = dropdown->OnValueChanged().AddListener([this, dropdown, type, array, position](int index) {
        Model* shown = Entry();
        // The array pointer is valid only while the entry is shown, so this test has to come
        // before any use of it.
        if (!shown || index < 0 || index >= static_cast<int>(dropdown->Options().size())) return;
        const auto level = ParseWhole(dropdown->Options()[static_cast<std::size_t>(index)].text);
        if (!level) return;
        if (type == DropdownType::Level)
            shown->Level = *level;
        else if (*array && position < (*array)->size())
            (**array)[position] = *level;
    });
}

void DebugTeamSelectionPanelItem::OnDestroyInternal()
{
    // The toggle and the dropdowns are separate objects whose listeners capture this view, so all
    // of them are taken off here.
    bound = false;
    for (Chooser& chooser : choosers) DropListener(chooser);
    if (Engine::Toggle* mark = toggle.Get()) mark->OnValueChanged().RemoveListener(toggleListener);
    deleteClick.Dispose();
    deleteButtonClicked.Clear();
}

// Copies the references only. Bound state, listeners and subscriptions belong to one view, and a
// copy sets up its own on initialization and refresh.
Engine::Component* DebugTeamSelectionPanelItem::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugTeamSelectionPanelItem>();
    copy->kindText = kindText;
    copy->levelDropdown = levelDropdown;
    copy->ab1Dropdown = ab1Dropdown;
    copy->ab2Dropdown = ab2Dropdown;
    copy->ab3Dropdown = ab3Dropdown;
    copy->pab1Dropdown = pab1Dropdown;
    copy->pab2Dropdown = pab2Dropdown;
    copy->pab3Dropdown = pab3Dropdown;
    copy->toggle = toggle;
    copy->deleteButton = deleteButton;
    return copy;
}

// Exchanges the copied references through the clone map, so that the copy works on its own
// controls.
void DebugTeamSelectionPanelItem::RemapReferences(const Engine::CloneMap& map)
{
    kindText = map.Remap(kindText);
    levelDropdown = map.Remap(levelDropdown);
    ab1Dropdown = map.Remap(ab1Dropdown);
    ab2Dropdown = map.Remap(ab2Dropdown);
    ab3Dropdown = map.Remap(ab3Dropdown);
    pab1Dropdown = map.Remap(pab1Dropdown);
    pab2Dropdown = map.Remap(pab2Dropdown);
    pab3Dropdown = map.Remap(pab3Dropdown);
    toggle = map.Remap(toggle);
    deleteButton = map.Remap(deleteButton);
}

} // namespace Game::BattleTools
