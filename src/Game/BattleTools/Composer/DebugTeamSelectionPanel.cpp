/*
 * Shows one team column as pooled entries, with controls to add, delete and level its fighters. A
 * click handler changes the model through a short-lived rules object and then calls Refresh;
 * InternalRefresh rebuilds the kinds, the entries and the add label from the model, so the widgets
 * hold no team data of their own. The chooser and the text field mirror each other through silent
 * setters, which keeps their listeners from calling each other in a circle. Subscriptions made
 * here are held in members until the entries are released or the panel is destroyed.
 */
#include "Game/BattleTools/Composer/DebugTeamSelectionPanel.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionRules.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleTools {

DebugTeamSelectionRules DebugTeamSelectionPanel::Rules() const
{
    const auto& model = CurrentModel();
    // Callers that may run without a column have to check the model first, as InternalRefresh and
    // RefreshKinds do.
    if (!model) throw InvalidOperationException("The team column shows no column");
    // The design data is held by its holder for the whole run; the rules only borrow it for one call.
    return DebugTeamSelectionRules(*CurrentDictionary(), *model);
}

std::vector<std::string> DebugTeamSelectionPanel::CurrentKinds() const
{
    return Rules().CurrentKinds();
}

bool DebugTeamSelectionPanel::IsValidPrefix(const std::string& kind) const
{
    return Rules().IsValidPrefix(kind);
}

std::pair<std::optional<std::vector<int>>, std::optional<std::vector<int>>>
DebugTeamSelectionPanel::GetCurrentLevels(const std::string& kind) const
{
    return Rules().GetCurrentLevels(kind);
}

void DebugTeamSelectionPanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // A button that is not assigned is skipped. What AddListener returns is kept in buttons, which
    // OnDestroyInternal clears.
    const auto bind = [this](const Engine::Ref<Engine::Button>& button, void (DebugTeamSelectionPanel::*handler)()) {
        if (Engine::Button* target = button.Get())
            buttons.push_back(target->AddListener([this, handler] { (this->*handler)(); }));
    };
    bind(addCharacterButton, &DebugTeamSelectionPanel::AddCharacterButton_Clicked);
    bind(toMaxButton, &DebugTeamSelectionPanel::ToMaxButton_Clicked);
    bind(toMinButton, &DebugTeamSelectionPanel::ToMinButton_Clicked);
    bind(deleteButton, &DebugTeamSelectionPanel::DeleteButton_Clicked);
    // The handlers capture this panel, so the returned listener handles are kept for
    // OnDestroyInternal to remove them.
    if (Engine::Dropdown* chooser = newCharacterDropdown.Get())
        chooserListener = chooser->OnValueChanged().AddListener([this](int) { ShowChosenKind(); });
    if (Engine::TextField* field = newCharacterInputField.Get())
        fieldListener = field->OnValueChanged().AddListener([this](const std::string& text) { OnKindTyped(text); });
}

void DebugTeamSelectionPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    RefreshKinds();
    // Comes before the model check, so a panel that has lost its model also drops the entries of
    // the old one.
    ReleaseEntries();
    const auto& model = CurrentModel();
    if (!model) return;
    if (Engine::Text* title = titleText.Get()) title->SetText(model->Title);
    if (DebugTeamSelectionPanelItemPool* pool = itemPool.Get())
        for (auto& item : model->Items) {
            Engine::Ref<DebugTeamSelectionPanelItem> entry = pool->Get();
            // Aliased to the whole column: the entry stays readable as long as the view holds it.
            entry->Refresh(std::shared_ptr<DebugTeamSelectionItemModel>(model, &item));
            // An entry from the pool may have served before. Clearing first keeps an older handler
            // from running beside the one subscribed next.
            entry->ClearEvents();
            entryDeletes.push_back(entry->DeleteButtonClicked().Subscribe(
                [this](DebugTeamSelectionPanelItem& sender) { OnEntryDelete(sender); }));
        }
    if (Engine::Button* add = addCharacterButton.Get())
        if (auto* label = add->GetGameObject().GetComponentInChildren<Engine::Text>(true))
            label->SetText(Rules().AddButtonLabel());
}

void DebugTeamSelectionPanel::RefreshKinds()
{
    Engine::Dropdown* chooser = newCharacterDropdown.Get();
    if (!chooser || !CurrentModel()) return;
    // The kind chosen before stays chosen while it is still offered: the same kind is often added many times.
    const int before = chooser->Value();
    // The text is copied out now because ClearOptions below discards the options. The index check
    // covers a chooser that is still empty.
    const std::string chosen = before >= 0 && before < static_cast<int>(chooser->Options().size())
                                   ? chooser->Options()[static_cast<std::size_t>(before)].text
                                   : std::string();
    const auto kinds = CurrentKinds();
    chooser->ClearOptions();
    chooser->AddOptions(kinds);
    const auto found = std::find(kinds.begin(), kinds.end(), chosen);
    // The choice follows the text and not the index: with C chosen in A, B, C, a new list A, C
    // moves it from 2 to 1. A kind no longer offered falls back to index 0.
    chooser->SetValueWithoutNotify(found == kinds.end() ? 0 : static_cast<int>(found - kinds.begin()));
    chooser->RefreshShownValue();
    // The silent set above does not reach the chooser's listener, so the field is brought into
    // line by hand.
    ShowChosenKind();
}

void DebugTeamSelectionPanel::ShowChosenKind()
{
    Engine::Dropdown* chooser = newCharacterDropdown.Get();
    Engine::TextField* field = newCharacterInputField.Get();
    if (!chooser || !field) return;
    // No kinds (no special cards in the data): the field stays empty and the add refuses it.
    const auto& options = chooser->Options();
    const int index = chooser->Value();
    // Set silently, since a notification would run OnKindTyped and write back to the chooser.
    field->SetTextWithoutNotify(index >= 0 && index < static_cast<int>(options.size())
                                    ? options[static_cast<std::size_t>(index)].text
                                    : std::string());
}

// Moves the chooser to a kind once the typed text equals it exactly. Any other text leaves the
// chooser where it was, so the two may differ while typing.
void DebugTeamSelectionPanel::OnKindTyped(const std::string& text)
{
    Engine::Dropdown* chooser = newCharacterDropdown.Get();
    if (!chooser) return;
    const auto& options = chooser->Options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].text == text) {
            // Silent for the same reason as in ShowChosenKind: the field being typed in must not
            // be rewritten.
            chooser->SetValueWithoutNotify(static_cast<int>(i));
            chooser->RefreshShownValue();
            return;
        }
}

void DebugTeamSelectionPanel::ReleaseEntries()
{
    entryDeletes.clear();
    DebugTeamSelectionPanelItemPool* pool = itemPool.Get();
    if (!pool) return;
    // Entries finds only active entries that still show a model, so this walk has to precede
    // ReleaseAll. It returns a list of its own, which unbinding inside the loop does not disturb.
    for (DebugTeamSelectionPanelItem* entry : Entries()) {
        entry->ClearEvents();
        entry->Unbind();
    }
    pool->ReleaseAll();
}

// Reads the entries from the pool's container in child order instead of keeping a second list.
// Inactive children and those without a model are left out; no pool or no container gives an empty
// list.
std::vector<DebugTeamSelectionPanelItem*> DebugTeamSelectionPanel::Entries() const
{
    std::vector<DebugTeamSelectionPanelItem*> entries;
    DebugTeamSelectionPanelItemPool* pool = itemPool.Get();
    if (!pool || !pool->ItemsContainer()) return entries;
    Engine::Transform& container = *pool->ItemsContainer();
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        Engine::GameObject& child = container.GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* entry = child.GetComponent<DebugTeamSelectionPanelItem>(); entry && entry->Entry())
            entries.push_back(entry);
    }
    return entries;
}

void DebugTeamSelectionPanel::AddCharacterButton_Clicked()
{
    Engine::TextField* field = newCharacterInputField.Get();
    // The field decides what is added, not the chooser, so a typed text is passed on even when it
    // matches no option. Without a field the rules get an empty string.
    Rules().Add(field ? field->GetText() : std::string());
    Refresh();
}

void DebugTeamSelectionPanel::ToMaxButton_Clicked()
{
    Rules().ToMax();
    Refresh();
}

void DebugTeamSelectionPanel::ToMinButton_Clicked()
{
    Rules().ToMin();
    Refresh();
}

void DebugTeamSelectionPanel::DeleteButton_Clicked()
{
    // The rules work out what is selected from the model; the panel passes no index or entry.
    Rules().DeleteSelected();
    Refresh();
}

// Deletes by the model object the entry shows, not by position. That pointer leads into the
// column's own items, so it must not be used again after Delete.
void DebugTeamSelectionPanel::OnEntryDelete(DebugTeamSelectionPanelItem& entry)
{
    // The object that view shows, wherever it stands now.
    if (const DebugTeamSelectionItemModel* shown = entry.Entry()) Rules().Delete(*shown);
    Refresh();
}

// The listeners capture this panel and must be gone before it is. The chooser and the field may
// outlive it, so their listeners are removed one by one through the handles kept at
// initialization.
void DebugTeamSelectionPanel::OnDestroyInternal()
{
    buttons.clear();
    entryDeletes.clear();
    if (Engine::Dropdown* chooser = newCharacterDropdown.Get())
        chooser->OnValueChanged().RemoveListener(chooserListener);
    if (Engine::TextField* field = newCharacterInputField.Get()) field->OnValueChanged().RemoveListener(fieldListener);
}

// Copies only the widget references. They still point at the source's widgets until
// RemapReferences runs, and subscriptions are left out because the copy makes its own in
// OnInitialization. A new widget field has to be added both here and there.
Engine::Component* DebugTeamSelectionPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugTeamSelectionPanel>();
    copy->titleText = titleText;
    copy->itemPool = itemPool;
    copy->newCharacterDropdown = newCharacterDropdown;
    copy->newCharacterInputField = newCharacterInputField;
    copy->addCharacterButton = addCharacterButton;
    copy->toMaxButton = toMaxButton;
    copy->toMinButton = toMinButton;
    copy->deleteButton = deleteButton;
    copy->dublicateButton = dublicateButton;
    return copy;
}

void DebugTeamSelectionPanel::RemapReferences(const Engine::CloneMap& map)
{
    // A reference missed here would leave the clone working on the source's widget.
    titleText = map.Remap(titleText);
    itemPool = map.Remap(itemPool);
    newCharacterDropdown = map.Remap(newCharacterDropdown);
    newCharacterInputField = map.Remap(newCharacterInputField);
    addCharacterButton = map.Remap(addCharacterButton);
    toMaxButton = map.Remap(toMaxButton);
    toMinButton = map.Remap(toMinButton);
    deleteButton = map.Remap(deleteButton);
    dublicateButton = map.Remap(dublicateButton);
}

} // namespace Game::BattleTools
