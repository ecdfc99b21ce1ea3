/*
 * Creates the team composer's object tree under a canvas, placing controls at fixed offsets from
 * the top left and storing handles to them in the components that drive them. Build makes the
 * dialog and calls BuildColumn three times; each column gets one prototype row from BuildEntry and
 * a pool that clones it. No listener is attached and no data filled in here, so what the controls
 * show and do comes from the dialog and the panels. The offsets depend on one another: a changed
 * size has to be carried through to its neighbours.
 */
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialogBuild.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/BattleTools/Common/ToolsUiBuild.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanel.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionPanelItem.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::BattleTools::DebugTeamsSelectionDialogBuild {

namespace {

using namespace ToolsUiBuild;
using UiBuild::Child;
using UiBuild::Fill;

// The row's boxes and choosers are 48 high and start at 4, which leaves a margin of 4 above and
// below: 4 + 48 + 4 = 56.
constexpr float EntryHeight = 56.0f;
// Build places the columns 540 apart, so this height leaves a gap of 20 between them; a taller
// column needs new offsets there.
constexpr float ColumnHeight = 520.0f;
// The level choosers' lists: long enough to reach 25 in a few flicks, short enough to stay on screen.
constexpr int ChooserRows = 8;

// Deduces the component's type, so that a builder's reference can be stored in a handle field
// without naming the type again.
template <class T>
Engine::Ref<T> RefTo(T& target)
{
    return Engine::Ref<T>(&target);
}

Engine::Ref<Engine::Button> Button(Engine::GameObject& parent, const char* name, float x, float y, float width,
                                   const char* label, const char* color = "#37474F", float height = 64)
{
    return RefTo(TextButton(parent, name, TopLeft(x, y, width, height), label, 24, color));
}

// Takes 254 units of width: the box 56, a gap of 8, the label 190. A switch at 340 ends at 594,
// clear of the next one at 620. The label is a separate object named after the box, and only the
// box's handle is returned.
Engine::Ref<Engine::Toggle> Switch(Engine::GameObject& parent, const char* name, float x, float y, const char* label)
{
    Engine::Toggle& toggle = CheckBox(parent, name, TopLeft(x, y, 56, 56));
    Caption(parent, std::string(name) + "Label", TopLeft(x + 64, y, 190, 56), 24, label);
    return RefTo(toggle);
}

// The prototype entry under the column's list, inactive: the pool clones it.
DebugTeamSelectionPanelItem& BuildEntry(Engine::GameObject& list)
{
    Engine::GameObject& root = Child(list, "Entry", TopLeft(0, 0, 1040, EntryHeight));
    root.SetActive(false);
    Fill(root, "#263238");
    auto* entry = root.AddComponent<DebugTeamSelectionPanelItem>();
    entry->toggle = RefTo(CheckBox(root, "Selected", TopLeft(4, 4, 48, 48)));
    entry->kindText = RefTo(Caption(root, "Kind", TopLeft(60, 0, 250, EntryHeight), 22));
    // Captures the row by reference, which holds because the lambda is used only inside this
    // function. The widths passed below keep the seven choosers clear of one another: Level covers
    // 316 to 412 and Ability1 starts at 420.
    const auto chooser = [&root](const char* name, float x, float width) {
        return RefTo(List(root, name, TopLeft(x, 4, width, 48), 22, ChooserRows));
    };
    entry->levelDropdown = chooser("Level", 316, 96);
    entry->ab1Dropdown = chooser("Ability1", 420, 76);
    entry->ab2Dropdown = chooser("Ability2", 500, 76);
    entry->ab3Dropdown = chooser("Ability3", 580, 76);
    entry->pab1Dropdown = chooser("Passive1", 672, 76);
    entry->pab2Dropdown = chooser("Passive2", 752, 76);
    entry->pab3Dropdown = chooser("Passive3", 832, 76);
    entry->deleteButton = Button(root, "Delete", 960, 4, 76, "X", "#7B1F1F", 48);
    return *entry;
}

DebugTeamSelectionPanel& BuildColumn(Engine::GameObject& parent, const char* name, float y)
{
    Engine::GameObject& root = Child(parent, name, TopLeft(20, y, 1040, ColumnHeight));
    Fill(root, "#1C262E");
    auto* panel = root.AddComponent<DebugTeamSelectionPanel>();
    panel->titleText = RefTo(Caption(root, "Title", TopLeft(10, 0, 400, 50), 30));
    panel->newCharacterDropdown = RefTo(List(root, "Kinds", TopLeft(10, 54, 380, 60), 24, 12));
    panel->newCharacterInputField = RefTo(Field(root, "Kind", TopLeft(400, 54, 330, 60), 24));
    panel->addCharacterButton = Button(root, "Add", 740, 54, 290, "Add", "#2E7D32", 60);
    panel->toMaxButton = Button(root, "ToMax", 10, 122, 160, "To max", "#37474F", 56);
    panel->toMinButton = Button(root, "ToMin", 180, 122, 160, "To min", "#37474F", 56);
    panel->deleteButton = Button(root, "DeleteSelected", 350, 122, 200, "Delete", "#7B1F1F", 56);
    panel->dublicateButton = Button(root, "Duplicate", 560, 122, 160, "Duplicate", "#455A64", 56);

    // The list starts under the buttons and is 520 - 190 = 330 high, ending 4 above the column's
    // bottom edge. With rows of 56 and a spacing of 4, five fit whole (296) and a sixth (356) is
    // cut by the mask.
    Engine::GameObject& list = Child(root, "Entries", TopLeft(0, 186, 1040, ColumnHeight - 190));
    list.AddComponent<Engine::RectMask>();
    auto* layout = list.AddComponent<Engine::VerticalLayout>();
    layout->SetSpacing(4.0f);
    // The layout only positions the rows: with control and expansion off, each keeps the size
    // BuildEntry gave it.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The prototype has to exist before the pool is initialized with it. The pool's own object
    // hangs under the column and not under the list, so the layout does not count it as a row.
    DebugTeamSelectionPanelItem& prototype = BuildEntry(list);
    Engine::GameObject& poolObject = Child(root, "EntriesPool");
    auto* pool = poolObject.AddComponent<DebugTeamSelectionPanelItemPool>();
    pool->Initialize(RefTo(prototype), Engine::Ref<Engine::Transform>(&list.GetTransform()));
    panel->itemPool = RefTo(*pool);
    return *panel;
}

} // namespace

DebugTeamsSelectionDialog& Build(Engine::GameObject& canvas)
{
    Engine::GameObject& root = Child(canvas, "DebugTeamsSelectionDialog");
    // Switched off before the dialog component and its children are added, so the half-built tree
    // is not active at any point.
    root.SetActive(false);
    Fill(root, "#101418F0", true);
    auto* dialog = root.AddComponent<DebugTeamsSelectionDialog>();

    Caption(root, "UserLevelLabel", TopLeft(20, 20, 150, 64), 26, "Level");
    dialog->userLevelInputField = RefTo(Field(root, "UserLevel", TopLeft(170, 20, 140, 64), 28));
    dialog->startPausedToggle = Switch(root, "StartPaused", 340, 24, "Start paused");
    dialog->debugModeToggle = Switch(root, "DebugMode", 620, 24, "Debug mode");

    dialog->dumpInput = RefTo(Field(root, "DumpId", TopLeft(20, 104, 400, 64), 24));
    dialog->pasteDumpIDFromBuffer = Button(root, "PasteDumpId", 430, 104, 120, "Paste");
    dialog->validateDumpToggle = Switch(root, "ValidateDump", 570, 108, "Validate");
    dialog->loadDumpButton = Button(root, "LoadDump", 840, 104, 220, "Load dump", "#5D4037");

    dialog->startButton = Button(root, "Start", 20, 188, 500, "Start", "#2E7D32", 80);
    dialog->simulateButton = Button(root, "Simulate", 560, 188, 500, "Simulate x100", "#1565C0", 80);

    // The three columns have the same controls; which of them holds fighters and which holds cards
    // is decided by the model's item types. They end at 810, 1350 and 1890.
    dialog->player = RefTo(BuildColumn(root, "Player", 290));
    dialog->enemy = RefTo(BuildColumn(root, "Enemy", 830));
    dialog->playerHero = RefTo(BuildColumn(root, "PlayerHero", 1370));
    return *dialog;
}

} // namespace Game::BattleTools::DebugTeamsSelectionDialogBuild
