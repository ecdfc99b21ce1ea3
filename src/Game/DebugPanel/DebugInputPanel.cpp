/*
 * Runs the panel's input row: it fills the field from quick-fill buttons, hands its text to the
 * commands and flashes its background as the answer. Start makes the pet buttons and then
 * subscribes to the clicks. Each read ends in StartHighlightInputField, which adds an entry to
 * `flashes`; Update moves these entries on by unscaled time and removes them when they are done,
 * and OnDisable drops them. All colour changes go through SetColorForInputField, so a missing
 * field gives a log warning instead of a crash.
 */
#include "Game/DebugPanel/DebugInputPanel.h"

#include <exception>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/DebugPanel/DebugInputReads.h"
#include "Game/Global/NamesCollections.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

namespace {
Logger& logger()
{
    static Logger& instance = Logger::Create("DebugInputPanel");
    return instance;
}

constexpr Engine::Color okColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Color failColor = Engine::Color::Red();
} // namespace

// Makes one button for each character kind whose name begins with "un_", then connects the buttons
// in the container. A missing prototype or panel skips only the first part, so the authored
// buttons still work.
void DebugInputPanel::Start()
{
    Engine::Button* prototype = petPrototypeInputButton.Get();
    Engine::Transform* pets = petsPanel.Get();
    if (prototype && pets) {
        if (auto* label = prototype->GetComponentInChildren<Engine::Text>(true)) label->SetText("");
        // The prototype is switched on and its label cleared before the loop, so the copies are
        // taken from that state and then get their own name and label.
        prototype->GetGameObject().SetActive(true);
        for (const std::string& kind : CharacterKindsCollection::Values()) {
            if (!kind.starts_with("un_")) continue;
            auto& copy = Engine::ObjectCloner::Clone(prototype->GetGameObject(), pets);
            copy.SetName(kind);
            if (auto* label = copy.GetComponentInChildren<Engine::Text>(true)) label->SetText(kind);
        }
    } else {
        logger().LogWarning("stop because no pet prototype button or pets panel for the unit kinds");
    }
    // Runs after the cloning, so pet buttons that were placed under this container are found and
    // connected as well.
    if (Engine::Transform* container = inputButtonsContainer.Get()) {
        for (Engine::Button* button : container->GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
            // The listener keeps a Ref and looks the button up again at the click, so it does
            // nothing when the Ref no longer yields one. The returned subscriptions are stored in
            // `buttonClicks`, as members of the panel whose `this` the listener uses.
            Engine::Ref<Engine::Button> held(button);
            buttonClicks.push_back(button->AddListener([this, held] {
                if (const Engine::Button* clicked = held.Get()) InputButton_Clicked(*clicked);
            }));
        }
    }
}

std::string DebugInputPanel::Text() const
{
    const Engine::TextField* field = inputField.Get();
    return field ? field->GetText() : std::string();
}

void DebugInputPanel::ShowText(const std::string& text, bool highlight)
{
    if (Engine::TextField* field = inputField.Get()) field->SetText(text);
    if (highlight) StartHighlightInputField(true);
}

// The button's own label is the text it fills in, so relabelling a button also changes what it
// enters. No flash is started, since nothing has been read yet.
void DebugInputPanel::InputButton_Clicked(const Engine::Button& button)
{
    const auto* label = button.GetComponentInChildren<Engine::Text>(true);
    ShowText(label ? label->GetText() : std::string(), false);
}

std::int32_t DebugInputPanel::GetInt32FromInputField()
{
    return ReadFromInputField([](const std::string& text) { return DebugInputReads::ToInt32(text); });
}

std::uint64_t DebugInputPanel::GetULongFromInputField()
{
    return ReadFromInputField([](const std::string& text) { return DebugInputReads::ToULong(text); });
}

float DebugInputPanel::GetFloatFromInputField()
{
    return ReadFromInputField([](const std::string& text) { return DebugInputReads::ToFloat(text); });
}

std::string DebugInputPanel::GetStringFromInputField(bool checkOnNull)
{
    std::string text = Text();
    if (checkOnNull && text.empty()) {
        StartHighlightInputField(false);
        throw ArgumentNullException("inputField.text");
    }
    // Green here says only that a text was handed over; a command that parses it afterwards can
    // still throw.
    StartHighlightInputField(true);
    return text;
}

// A flash shows its colour on odd steps and the resting colour on even ones. With 5 steps of 0.1 s
// a good read blinks green twice, at steps 1 and 3, in about half a second; with 10 steps a failed
// one blinks red five times in about a second.
void DebugInputPanel::StartHighlightInputField(bool isOk)
{
    SetColorForInputField(defaultColor);
    Flash flash;
    flash.steps = isOk ? OkSteps : FailSteps;
    flash.color = isOk ? okColor : failColor;
    flash.stepStarted = Engine::Time::UnscaledTime();
    ApplyStep(flash);
    flashes.push_back(flash);
}

void DebugInputPanel::ApplyStep(const Flash& flash)
{
    SetColorForInputField(flash.step % 2 == 1 ? flash.color : defaultColor);
}

void DebugInputPanel::Update()
{
    const double now = Engine::Time::UnscaledTime();
    // Flashes started together run side by side; each writes the colour at its own steps.
    for (std::size_t i = 0; i < flashes.size();) {
        Flash& flash = flashes[i];
        // The small allowance lets a step fall due 0.1 ms early, so that a clock difference just
        // under 0.1 does not cost a whole further frame.
        if (now - flash.stepStarted + 1e-4 < StepSeconds) {
            ++i;
            continue;
        }
        ++flash.step;
        // Counted from the current frame and not from the planned time, so a long frame makes the
        // flash last longer but skips no step.
        flash.stepStarted = now;
        if (flash.step >= flash.steps) {
            SetColorForInputField(defaultColor);
            flashes.erase(flashes.begin() + static_cast<std::ptrdiff_t>(i));
            // The index stays where it is, because erasing moved the next flash into this place.
            // `flash` must not be used after the erase.
            continue;
        }
        ApplyStep(flash);
        ++i;
    }
}

void DebugInputPanel::OnDisable()
{
    // A flash does not outlive the row's display: it ends with the resting colour.
    flashes.clear();
    SetColorForInputField(defaultColor);
}

Engine::Color DebugInputPanel::CurrentColor() const
{
    const Engine::TextField* field = inputField.Get();
    const Engine::Graphic* background = field ? field->TargetGraphic() : nullptr;
    // Without a background the resting colour is reported, so callers need no check of their own.
    return background ? background->GetColor() : defaultColor;
}

void DebugInputPanel::SetColorForInputField(Engine::Color color)
{
    Engine::TextField* field = inputField.Get();
    Engine::Graphic* background = field ? field->TargetGraphic() : nullptr;
    if (!background) {
        logger().LogWarning("stop because IsDestroyed inputField");
        return;
    }
    background->SetColor(color);
}

// Only the authored references and the resting colour are copied. Running flashes and click
// subscriptions belong to this instance; the copy makes its own subscriptions in its Start.
Engine::Component* DebugInputPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugInputPanel>();
    copy->inputField = inputField;
    copy->inputButtonsContainer = inputButtonsContainer;
    copy->petsPanel = petsPanel;
    copy->petPrototypeInputButton = petPrototypeInputButton;
    copy->defaultColor = defaultColor;
    return copy;
}

// The copied references still point at the original's objects; this passes each one through the
// clone map. A new Ref field has to be added both here and in CopyTo.
void DebugInputPanel::RemapReferences(const Engine::CloneMap& map)
{
    inputField = map.Remap(inputField);
    inputButtonsContainer = map.Remap(inputButtonsContainer);
    petsPanel = map.Remap(petsPanel);
    petPrototypeInputButton = map.Remap(petPrototypeInputButton);
}

} // namespace Game::DebugPanel
