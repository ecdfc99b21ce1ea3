/*
 * Builds the developer panel and the card tiles' cheat panel as trees of game objects, with no
 * prefab or layout file behind them. The helpers at the top create one widget apiece under a given
 * parent, and the two Build methods place them with anchor fractions and store references to the
 * finished widgets in the panel components. Clicks on command buttons come back through
 * DebugMainPanel member functions wrapped as actions. Tab names, tab buttons and tab contents
 * share one index, so their order has to agree. Both panels are handed back switched off.
 */
#include "Game/DebugPanel/DebugPanelBuild.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/DebugPanel/DebugInputPanel.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugPetSlotPanel.h"
#include "Game/DebugPanel/UserSave.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::DebugPanel {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

// A band of the panel from `bottom` to `top` (fractions of its height), inset from the sides.
Place Band(float bottom, float top, float left = 0.01f, float right = 0.99f)
{
    // Position and size offsets stay zero, so the rectangle is exactly the area between the
    // anchors and follows the parent when it is resized.
    return {{left, bottom}, {right, top}, {0.5f, 0.5f}, {}, {}};
}

// Both parts of a fresh text button. Most callers keep only the button; the server, commit and
// user save buttons also need the label, because their text is empty at build time.
struct Built {
    Engine::Button* button = nullptr;
    Engine::Ref<Engine::Text> label;
};

// The background image and the button sit on the same object, and the image must exist first
// because it becomes the button's target graphic. The label is a separate child. An empty text is
// fine and leaves a blank label to be filled later.
Built TextButton(Engine::GameObject& parent, const std::string& name, const std::string& text, const char* color,
                 const Place& place = UiBuild::stretch)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    Built built;
    built.button = object.AddComponent<Engine::Button>();
    built.button->SetTargetGraphic(&face);
    built.label = Label(Child(object, "Text"), 26, "#FFFFFF");
    built.label->SetText(text);
    return built;
}

// Sets the cell size and an 8 point gap but no column constraint, unlike CommandButtons, which
// fixes the columns because it has to compute the height of its content.
Engine::GameObject& Grid(Engine::GameObject& parent, const std::string& name, const Place& place, float width,
                         float height)
{
    Engine::GameObject& grid = Child(parent, name, place);
    auto* layout = grid.AddComponent<Engine::GridLayout>();
    layout->SetCellSize({width, height});
    layout->SetSpacing({8.0f, 8.0f});
    return grid;
}

// A single-line text field on a white background, its text left-aligned.
Engine::TextField& Field(Engine::GameObject& parent, const std::string& name, const Place& place, float size)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& background = Fill(object, "#FFFFFF", true);
    // The text child is inset by 2% of the field's width on the left and right, so characters do
    // not touch the edge of the background.
    Engine::Ref<Engine::Text> text = Label(Child(object, "Text", Band(0.0f, 1.0f, 0.02f, 0.98f)), size, "#101418",
                                           Engine::HorizontalTextAlignment::Left);
    auto* field = object.AddComponent<Engine::TextField>();
    field->SetTargetGraphic(&background);
    field->SetTextComponent(text.Get());
    field->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Left);
    return *field;
}

using Command = void (DebugMainPanel::*)();

using Action = std::function<void(DebugMainPanel&)>;

// Turns member function pointers into callable actions, so that plain commands can share a list
// with lambdas that pass arguments of their own. Order is kept, and it becomes the order of the
// buttons. The pointer is copied into the lambda, so the result does not depend on the list passed
// in.
std::vector<std::pair<std::string, Action>> Actions(const std::vector<std::pair<const char*, Command>>& commands)
{
    std::vector<std::pair<std::string, Action>> actions;
    for (const auto& [name, command] : commands)
        actions.emplace_back(name, [command = command](DebugMainPanel& panel) { (panel.*command)(); });
    return actions;
}

// The commands as a grid of three columns that scrolls up and down: the Debug tab holds more than fit.
void CommandButtons(DebugMainPanel& panel, Engine::GameObject& content,
                    const std::vector<std::pair<std::string, Action>>& actions)
{
    // These sizes feed both the grid layout and the height computed below; changing a size in only
    // one of the two places would make the scroll range disagree with the buttons.
    static constexpr int columns = 3;
    static constexpr float cellWidth = 340.0f;
    static constexpr float cellHeight = 64.0f;
    static constexpr float spacing = 8.0f;
    // The lowest 80 points stay free for the switches a tab adds under its commands.
    Engine::GameObject& viewport =
        Child(content, "CommandsViewport", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {0.0f, -80.0f}});
    // The mask clips the rows that lie outside the viewport; the grid below is its child and may
    // be far taller than it.
    viewport.AddComponent<Engine::RectMask>();
    Fill(viewport, "#00000001", true);
    auto* scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    // Rounds up, so a partly filled last row still counts: 7 actions give (7 + 2) / 3 = 3 rows and
    // a height of 3 * 72 = 216 points. The gap is counted once per row, which leaves 8 points
    // under the last one. An empty list gives no rows and a height of 0.
    const int rows = (static_cast<int>(actions.size()) + columns - 1) / columns;
    const float height = static_cast<float>(rows) * (cellHeight + spacing);
    // Anchors and pivot are at the top edge, so the first row starts at the top of the viewport
    // and extra height extends downwards.
    Engine::GameObject& grid =
        Child(viewport, "Commands", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, height}});
    auto* layout = grid.AddComponent<Engine::GridLayout>();
    layout->SetCellSize({cellWidth, cellHeight});
    layout->SetSpacing({spacing, spacing});
    layout->SetConstraint(Engine::GridLayout::Constraint::FixedColumnCount);
    layout->SetConstraintCount(columns);
    // The scroll rect moves the grid within the viewport, so it needs both rectangles, and the
    // grid can only be assigned once it has been created.
    scroll->SetContent(grid.GetComponent<Engine::RectTransform>());
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    for (const auto& [name, action] : actions) {
        Built built = TextButton(grid, name, name, "#37474F");
        built.label->SetFontSize(20.0f);
        // The click handler outlives this call, so it holds a Ref that it checks again on each
        // click, and its own copy of the action: the Admin tab passes a temporary list that is
        // gone once this function returns.
        Engine::Ref<DebugMainPanel> target(&panel);
        // The subscription lives as long as the button, a child of the panel; a command that fails fails alone.
        built.button->OnClick().AddListener([target, action = action] {
            DebugMainPanel* live = target.Get();
            if (!live) return;
            try {
                action(*live);
            } catch (...) {
                // Runs inside the handler because std::current_exception only yields the exception
                // while it is being handled. Catching everything also covers thrown types that do
                // not derive from std::exception.
                DebugMainPanel::LogCommandFailure(std::current_exception());
            }
        });
    }
}

} // namespace

// Stacks the sections from top to bottom in bands of the root's height: tabs 0.94 to 0.995, bar
// 0.885 to 0.935, options 0.835 to 0.88, input row 0.62 to 0.83, contents 0.01 to 0.61. The bands
// must not overlap, so making one taller means moving its neighbours. The panel still lacks its
// services when it is returned; DebugPanelInstall::Build sets them.
DebugMainPanel& DebugPanelBuild::Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "DebugMainPanel");
    // Switched off before the panel component is added, so the panel does not become active while
    // its widget references are still empty.
    root.SetActive(false);
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    Fill(root, "#101418E0", true);

    auto* panel = root.AddComponent<DebugMainPanel>();
    panel->content = Engine::Ref<Engine::CanvasGroup>(group);

    // Tabs and the close button.
    static constexpr const char* tabNames[] = {"Admin", "Debug", "UserSaves", "Time", "LogInAs"};
    Engine::GameObject& tabs = Child(root, "Tabs", Band(0.94f, 0.995f));
    // TabCount must not exceed the number of names above, which are indexed again for the contents
    // further down. Tabs start 0.18 apart and are 0.17 wide, so the fifth spans 0.72 to 0.89 and
    // ends before the close button at 0.91.
    for (std::size_t i = 0; i < DebugMainPanel::TabCount; ++i) {
        const float left = 0.18f * static_cast<float>(i);
        panel->tabButtons[i] =
            Engine::Ref<Engine::Button>(TextButton(tabs, std::string(tabNames[i]) + "TabButton", tabNames[i], "#455A64",
                                                   Band(0.0f, 1.0f, left, left + 0.17f))
                                            .button);
    }
    panel->closeButton = Engine::Ref<Engine::Button>(
        TextButton(tabs, "CloseButton", "X", "#8C3D3D", Band(0.0f, 1.0f, 0.91f, 1.0f)).button);

    // Server variant, commit id, transparency.
    Engine::GameObject& bar = Child(root, "Bar", Band(0.885f, 0.935f));
    // This button and the commit button start without text; the panel keeps Refs to their labels
    // so that the text can be set later.
    Built server = TextButton(bar, "SwitchServerButton", "", "#808080", Band(0.0f, 1.0f, 0.0f, 0.25f));
    panel->switchServerButton = Engine::Ref<Engine::Button>(server.button);
    panel->switchServerLabel = server.label;
    Built commit = TextButton(bar, "CommitButton", "", "#37474F", Band(0.0f, 1.0f, 0.26f, 0.55f));
    panel->commitButton = Engine::Ref<Engine::Button>(commit.button);
    panel->commitLabel = commit.label;
    Engine::GameObject& sliderObject = Child(bar, "AlphaSlider", Band(0.2f, 0.8f, 0.58f, 1.0f));
    Fill(sliderObject, "#263238", true);
    auto* slider = sliderObject.AddComponent<Engine::Slider>();
    Engine::GameObject& fill = Child(sliderObject, "Fill");
    Fill(fill, "#90A4AE");
    slider->SetFillRect(fill.GetComponent<Engine::RectTransform>());
    // Starts at full value without raising a change event, since this is only the initial state
    // and not a user's choice.
    slider->SetValueWithoutNotify(1.0f);
    panel->alphaSlider = Engine::Ref<Engine::Slider>(slider);

    // The option switches, in the order of the debug settings.
    static constexpr const char* optionNames[] = {"Fps", "Dialogs", "Other", "WebBefore", "WebAfter", "WebEmpty"};
    Engine::GameObject& options = Child(root, "Options", Band(0.835f, 0.88f));
    // The index ties a switch to its setting, so reordering the names would mislabel the switches,
    // and ShowOptionCount must not exceed the six names. The sixth toggle starts at 0.166 * 5 =
    // 0.83 and ends at 0.99, still inside the row.
    for (std::size_t i = 0; i < DebugConfig::ShowOptionCount; ++i) {
        const float left = 0.166f * static_cast<float>(i);
        Engine::GameObject& object =
            Child(options, std::string(optionNames[i]) + "Toggle", Band(0.0f, 1.0f, left, left + 0.16f));
        Engine::Image& face = Fill(object, "#37474F", true);
        // The check mark is an image of its own on the left of the button face; the toggle is
        // given it as check graphic, separate from the face it uses as target graphic.
        Engine::GameObject& check = Child(object, "Check", Band(0.1f, 0.9f, 0.04f, 0.2f));
        Engine::Image& mark = Fill(check, "#66BB6A");
        Label(Child(object, "Text", Band(0.0f, 1.0f, 0.22f, 1.0f)), 22, "#FFFFFF")->SetText(optionNames[i]);
        auto* toggle = object.AddComponent<Engine::Toggle>();
        toggle->SetTargetGraphic(&face);
        toggle->SetCheckGraphic(&mark);
        panel->optionToggles[i] = Engine::Ref<Engine::Toggle>(toggle);
    }

    // The input row: the field, then the quick-fill buttons with the unit kinds among them.
    Engine::GameObject& inputRow = Child(root, "InputPanel", Band(0.62f, 0.83f));
    auto* input = inputRow.AddComponent<DebugInputPanel>();
    input->inputField = Engine::Ref<Engine::TextField>(&Field(inputRow, "InputField", Band(0.78f, 1.0f), 30));
    Engine::GameObject& buttons = Child(inputRow, "InputButtons", Band(0.0f, 0.76f));
    // The container is the common parent of the quick-fill grid and the unit-kind grid, so the
    // input panel can reach the buttons of both through it.
    input->inputButtonsContainer = Engine::Ref<Engine::Transform>(&buttons.GetTransform());
    Engine::GameObject& quick = Grid(buttons, "Quick", Band(0.72f, 1.0f), 140.0f, 44.0f);
    // No reference to these buttons is stored; they are reachable only through the container given
    // to the input panel.
    for (const char* text : QuickTexts) TextButton(quick, std::string("Quick ") + text, text, "#546E7A");
    Engine::GameObject& pets = Grid(buttons, "PetsPanel", Band(0.0f, 0.7f), 200.0f, 40.0f);
    input->petsPanel = Engine::Ref<Engine::Transform>(&pets.GetTransform());
    // A prototype rather than a usable button: it has no text and is switched off at once, so it
    // does not show up as a blank cell among the unit kinds.
    Built prototype = TextButton(pets, "PetPrototypeInputButton", "", "#6D4C41");
    prototype.button->GetGameObject().SetActive(false);
    input->petPrototypeInputButton = Engine::Ref<Engine::Button>(prototype.button);
    panel->inputPanel = Engine::Ref<DebugInputPanel>(input);

    // The tabs' contents.
    Engine::GameObject& contents = Child(root, "TabContents", Band(0.01f, 0.61f));
    // Plain pointers for use within this function, next to the Refs the panel keeps. Every content
    // starts hidden, and no tab is selected here.
    std::array<Engine::GameObject*, DebugMainPanel::TabCount> tabContents{};
    for (std::size_t i = 0; i < DebugMainPanel::TabCount; ++i) {
        tabContents[i] = &Child(contents, std::string(tabNames[i]) + "Content");
        tabContents[i]->SetActive(false);
        panel->tabContents[i] = Engine::Ref<Engine::GameObject>(tabContents[i]);
    }
    // From here on the contents are addressed by fixed index, in the order of tabNames: 0 Admin, 1
    // Debug, 2 UserSaves, 3 Time, 4 LogInAs. Reordering the names means changing these indices
    // too, as well as the one DebugPanelInstall::Build uses for the Debug tab.
    CommandButtons(*panel, *tabContents[0], Actions(DebugMainPanel::AdminCommands()));
    std::vector<std::pair<std::string, Action>> debugActions = Actions(DebugMainPanel::DebugCommands());
    // The blocking overlay's four looks, each a button of its own.
    for (int variant = 0; variant < 4; ++variant) {
        // The variant is captured by value, so each button keeps its own number from 0 to 3 after
        // the loop has ended; its caption ends in the same number.
        debugActions.emplace_back(
            fmt::format("ActivateGlobalBlockingUIOnSomeTime {0}", variant),
            [variant](DebugMainPanel& panel) { panel.ActivateGlobalBlockingUIOnSomeTime(variant); });
    }
    // A display with an argument of its own: the dialogs' shared back button, refused as not supported.
    debugActions.emplace_back("DisplayBackButton", [](DebugMainPanel& panel) { panel.DisplayBackButton(true); });
    CommandButtons(*panel, *tabContents[1], debugActions);

    // UserSaves: the rows under a grid.
    Engine::GameObject& saves = Grid(*tabContents[2], "Saves", Band(0.0f, 1.0f), 340.0f, 64.0f);
    panel->userSavesContainer = Engine::Ref<Engine::Transform>(&saves.GetTransform());
    // The row prototype carries its UserSave component on the button's own object, with the label
    // and button already linked. It is hidden, so the grid shows no blank row.
    Built row = TextButton(saves, "UserSavePrototype", "", "#2E7D32");
    auto* save = row.button->GetGameObject().AddComponent<UserSave>();
    save->nameText = row.label;
    save->button = Engine::Ref<Engine::Button>(row.button);
    row.button->GetGameObject().SetActive(false);
    panel->userSavePrototype = Engine::Ref<UserSave>(save);

    // Time: four number fields and the two buttons.
    Engine::GameObject& time = *tabContents[3];
    static constexpr const char* fieldNames[] = {"Days", "Hours", "Minutes", "Seconds"};
    // Pointers to the panel's own members, in the same order as fieldNames, so that one loop can
    // create a field and store it in the right member. Swapping entries in only one of the lists
    // would put, say, hours under the minutes label.
    std::array<Engine::Ref<Engine::TextField>*, 4> fields{&panel->daysInputField_Time, &panel->hoursInputField_Time,
                                                          &panel->minutesInputField_Time,
                                                          &panel->secondsInputField_Time};
    // Rows are 0.1 high and step down by 0.12: Days spans 0.85 to 0.95 and Seconds 0.49 to 0.59,
    // which leaves room for the two buttons at 0.3 to 0.4.
    for (std::size_t i = 0; i < 4; ++i) {
        const float top = 0.95f - 0.12f * static_cast<float>(i);
        Label(Child(time, std::string(fieldNames[i]) + "Label", Band(top - 0.1f, top, 0.02f, 0.3f)), 26, "#FFFFFF")
            ->SetText(fieldNames[i]);
        *fields[i] = Engine::Ref<Engine::TextField>(
            &Field(time, std::string(fieldNames[i]) + "InputField_Time", Band(top - 0.1f, top, 0.32f, 0.7f), 26));
    }
    panel->pasteSecondsButton_Time = Engine::Ref<Engine::Button>(
        TextButton(time, "PasteSecondsButton_Time", "Paste seconds", "#37474F", Band(0.3f, 0.4f, 0.02f, 0.48f)).button);
    panel->addTimeButton_Time = Engine::Ref<Engine::Button>(
        TextButton(time, "AddTimeButton_Time", "Add time", "#8C3D3D", Band(0.3f, 0.4f, 0.52f, 0.98f)).button);

    // LogInAs: the stored id and the two buttons.
    Engine::GameObject& logIn = *tabContents[4];
    // Created without text; the panel keeps the label so that the id can be shown in it.
    panel->LogInUserId = Label(Child(logIn, "LogInUserId", Band(0.85f, 0.95f)), 30, "#FFFFFF");
    panel->LogInButton = Engine::Ref<Engine::Button>(
        TextButton(logIn, "LogInButton", "Log in as the row's id", "#37474F", Band(0.7f, 0.8f, 0.02f, 0.48f)).button);
    panel->LogInResetButton = Engine::Ref<Engine::Button>(
        TextButton(logIn, "LogInResetButton", "Reset", "#8C3D3D", Band(0.7f, 0.8f, 0.52f, 0.98f)).button);
    return *panel;
}

// Adds the panel as a child of the tile and leaves it switched off. Calling it twice for one tile
// would add a second panel; AttachPetSlotPanels checks for an existing one first.
DebugPetSlotPanel& DebugPanelBuild::BuildPetSlotPanel(Engine::GameObject& tile)
{
    Engine::GameObject& root = Child(tile, "DebugPetSlotPanel");
    // Built inactive, so that the panel binds its buttons once they all are there.
    root.SetActive(false);
    auto* panel = root.AddComponent<DebugPetSlotPanel>();
    // Anchors and pivot all sit at the top-right corner, so the 44 by 44 point square keeps its
    // size and place whatever the size of the tile.
    Built toggle = TextButton(root, "ToggleButton", "D", "#8C3D3DC0",
                              {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {}, {44.0f, 44.0f}});
    panel->toggleButton = Engine::Ref<Engine::Button>(toggle.button);
    Engine::GameObject& body = Child(root, "Container");
    Fill(body, "#101418E0", true);
    // The body has its own active state, apart from the root's, so showing the panel on a tile
    // reveals just the toggle until it is pressed.
    body.SetActive(false);
    panel->container = Engine::Ref<Engine::GameObject>(&body);
    // Divides the body into six equal rows counted from the top, with a margin of 0.01 above and
    // below. Row 0 spans about 0.843 to 0.99 and row 5 about 0.01 to 0.157; a seventh button would
    // need a new divisor.
    const auto button = [&](const char* name, const char* text, int row) {
        const float top = 1.0f - static_cast<float>(row) / 6.0f;
        Built built =
            TextButton(body, name, text, "#37474F", Band(top - 1.0f / 6.0f + 0.01f, top - 0.01f, 0.04f, 0.96f));
        built.label->SetFontSize(18.0f);
        return Engine::Ref<Engine::Button>(built.button);
    };
    panel->unlockButton = button("UnlockButton", "Unlock", 0);
    panel->addCardsFullButton = button("AddCardsFullButton", "Cards: full", 1);
    panel->addCardsAlmostFullButton = button("AddCardsAlmostFullButton", "Cards: full - 1", 2);
    panel->addCards1Button = button("AddCards1Button", "Cards: +1", 3);
    panel->upgradeButton = button("UpgradeButton", "Upgrade", 4);
    panel->infoButton = button("InfoButton", "Info", 5);
    // The toggle stays above the body, so that it closes it again.
    toggle.button->GetGameObject().GetTransform().SetAsLastSibling();
    // Awake binds the buttons; the tile's refresh shows the panel when the debug settings ask for it.
    root.SetActive(true);
    root.SetActive(false);
    return *panel;
}

} // namespace Game::DebugPanel
