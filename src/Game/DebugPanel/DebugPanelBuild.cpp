#include "Game/DebugPanel/DebugPanelBuild.h"

#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/DebugPanel/DebugInputPanel.h"
#include "Game/DebugPanel/DebugMainPanel.h"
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
    return {{left, bottom}, {right, top}, {0.5f, 0.5f}, {}, {}};
}

struct Built {
    Engine::Button* button = nullptr;
    Engine::Ref<Engine::Text> label;
};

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
    Engine::Ref<Engine::Text> text = Label(Child(object, "Text", Band(0.0f, 1.0f, 0.02f, 0.98f)), size, "#101418",
                                           Engine::HorizontalTextAlignment::Left);
    auto* field = object.AddComponent<Engine::TextField>();
    field->SetTargetGraphic(&background);
    field->SetTextComponent(text.Get());
    field->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Left);
    return *field;
}

using Command = void (DebugMainPanel::*)();

void CommandButtons(DebugMainPanel& panel, Engine::GameObject& content,
                    const std::vector<std::pair<const char*, Command>>& commands)
{
    Engine::GameObject& grid = Grid(content, "Commands", Band(0.0f, 1.0f), 340.0f, 64.0f);
    for (const auto& [name, command] : commands) {
        Built built = TextButton(grid, name, name, "#37474F");
        Engine::Ref<DebugMainPanel> target(&panel);
        // The subscription lives as long as the button, a child of the panel.
        built.button->OnClick().AddListener([target, command = command] {
            if (DebugMainPanel* live = target.Get()) (live->*command)();
        });
    }
}

} // namespace

DebugMainPanel& DebugPanelBuild::Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "DebugMainPanel");
    root.SetActive(false);
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    Fill(root, "#101418E0", true);

    auto* panel = root.AddComponent<DebugMainPanel>();
    panel->content = Engine::Ref<Engine::CanvasGroup>(group);

    // Tabs and the close button.
    static constexpr const char* tabNames[] = {"Admin", "Debug", "UserSaves", "Time", "LogInAs"};
    Engine::GameObject& tabs = Child(root, "Tabs", Band(0.94f, 0.995f));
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
    slider->SetValueWithoutNotify(1.0f);
    panel->alphaSlider = Engine::Ref<Engine::Slider>(slider);

    // The option switches, in the order of the debug settings.
    static constexpr const char* optionNames[] = {"Fps", "Dialogs", "Other", "WebBefore", "WebAfter", "WebEmpty"};
    Engine::GameObject& options = Child(root, "Options", Band(0.835f, 0.88f));
    for (std::size_t i = 0; i < DebugConfig::ShowOptionCount; ++i) {
        const float left = 0.166f * static_cast<float>(i);
        Engine::GameObject& object =
            Child(options, std::string(optionNames[i]) + "Toggle", Band(0.0f, 1.0f, left, left + 0.16f));
        Engine::Image& face = Fill(object, "#37474F", true);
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
    input->inputButtonsContainer = Engine::Ref<Engine::Transform>(&buttons.GetTransform());
    Engine::GameObject& quick = Grid(buttons, "Quick", Band(0.72f, 1.0f), 140.0f, 44.0f);
    for (const char* text : QuickTexts) TextButton(quick, std::string("Quick ") + text, text, "#546E7A");
    Engine::GameObject& pets = Grid(buttons, "PetsPanel", Band(0.0f, 0.7f), 200.0f, 40.0f);
    input->petsPanel = Engine::Ref<Engine::Transform>(&pets.GetTransform());
    Built prototype = TextButton(pets, "PetPrototypeInputButton", "", "#6D4C41");
    prototype.button->GetGameObject().SetActive(false);
    input->petPrototypeInputButton = Engine::Ref<Engine::Button>(prototype.button);
    panel->inputPanel = Engine::Ref<DebugInputPanel>(input);

    // The tabs' contents.
    Engine::GameObject& contents = Child(root, "TabContents", Band(0.01f, 0.61f));
    std::array<Engine::GameObject*, DebugMainPanel::TabCount> tabContents{};
    for (std::size_t i = 0; i < DebugMainPanel::TabCount; ++i) {
        tabContents[i] = &Child(contents, std::string(tabNames[i]) + "Content");
        tabContents[i]->SetActive(false);
        panel->tabContents[i] = Engine::Ref<Engine::GameObject>(tabContents[i]);
    }
    CommandButtons(*panel, *tabContents[0], DebugMainPanel::AdminCommands());
    CommandButtons(*panel, *tabContents[1], DebugMainPanel::DebugCommands());

    // UserSaves: the rows under a grid.
    Engine::GameObject& saves = Grid(*tabContents[2], "Saves", Band(0.0f, 1.0f), 340.0f, 64.0f);
    panel->userSavesContainer = Engine::Ref<Engine::Transform>(&saves.GetTransform());
    Built row = TextButton(saves, "UserSavePrototype", "", "#2E7D32");
    auto* save = row.button->GetGameObject().AddComponent<UserSave>();
    save->nameText = row.label;
    save->button = Engine::Ref<Engine::Button>(row.button);
    row.button->GetGameObject().SetActive(false);
    panel->userSavePrototype = Engine::Ref<UserSave>(save);

    // Time: four number fields and the two buttons.
    Engine::GameObject& time = *tabContents[3];
    static constexpr const char* fieldNames[] = {"Days", "Hours", "Minutes", "Seconds"};
    std::array<Engine::Ref<Engine::TextField>*, 4> fields{&panel->daysInputField_Time, &panel->hoursInputField_Time,
                                                          &panel->minutesInputField_Time,
                                                          &panel->secondsInputField_Time};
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
    panel->LogInUserId = Label(Child(logIn, "LogInUserId", Band(0.85f, 0.95f)), 30, "#FFFFFF");
    panel->LogInButton = Engine::Ref<Engine::Button>(
        TextButton(logIn, "LogInButton", "Log in as the row's id", "#37474F", Band(0.7f, 0.8f, 0.02f, 0.48f)).button);
    panel->LogInResetButton = Engine::Ref<Engine::Button>(
        TextButton(logIn, "LogInResetButton", "Reset", "#8C3D3D", Band(0.7f, 0.8f, 0.52f, 0.98f)).button);
    return *panel;
}

} // namespace Game::DebugPanel
