#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"

namespace Engine {
class Transform;
}

namespace Game::DebugPanel {

// The one input row of the developer panel. Commands read their argument from it as a number or a text, and it
// answers each read with a flash of its field: green when the text was read, red when it was no valid value.
// Quick-fill buttons put ready texts into the field, one of them for each player unit kind.
class DebugInputPanel final : public Engine::Component {
public:
    // The single-line field; its background image flashes.
    Engine::Ref<Engine::TextField> inputField;
    Engine::Ref<Engine::Transform> inputButtonsContainer;
    Engine::Ref<Engine::Transform> petsPanel;
    Engine::Ref<Engine::Button> petPrototypeInputButton;
    Engine::Color defaultColor = Engine::Color::White();

    static constexpr int OkSteps = 5;
    static constexpr int FailSteps = 10;
    static constexpr double StepSeconds = 0.1;

    // Each read flashes green and returns the value, or flashes red and throws the conversion's error.
    std::int32_t GetInt32FromInputField();
    std::uint64_t GetULongFromInputField();
    float GetFloatFromInputField();
    // With `checkOnNull` an empty text flashes red and throws ArgumentNullException.
    std::string GetStringFromInputField(bool checkOnNull);
    // The row's text through a command's own conversion, flashing as the reads above do.
    template <class Convert>
    auto ReadFromInputField(Convert&& convert)
    {
        try {
            auto value = convert(Text());
            StartHighlightInputField(true);
            return value;
        } catch (...) {
            StartHighlightInputField(false);
            throw;
        }
    }

    std::string Text() const;
    void ShowText(const std::string& text, bool highlight);
    void StartHighlightInputField(bool isOk);
    void StopHighlightInputField() { SetColorForInputField(defaultColor); }
    void InputButton_Clicked(const Engine::Button& button);

    // The field's colour as it is now; the flashes running.
    Engine::Color CurrentColor() const;
    std::size_t RunningFlashes() const { return flashes.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct Flash {
        int steps = 0;
        Engine::Color color;
        int step = 0;
        double stepStarted = 0.0;
    };

    void SetColorForInputField(Engine::Color color);
    void ApplyStep(const Flash& flash);

    std::vector<Flash> flashes;
    std::vector<Engine::Subscription> buttonClicks;
};

} // namespace Game::DebugPanel
