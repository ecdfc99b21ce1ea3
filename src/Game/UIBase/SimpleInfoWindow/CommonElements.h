#pragma once

#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Game {

// The title, text and answer buttons of one look of the message window. The second-style buttons are optional:
// a look without them has no button under those keys.
class CommonElements final : public Engine::Component {
public:
    enum class ButtonType : int { Unset = 0, Yes = 1, No = 2 };
    enum class ButtonSubType : int { Unset = 0, Default = 1, Type2 = 2 };

    struct KeyButtonTuple {
        ButtonType Type = ButtonType::Unset;
        ButtonSubType SubType = ButtonSubType::Unset;
        friend bool operator==(const KeyButtonTuple&, const KeyButtonTuple&) = default;
    };
    struct ButtonTuple {
        Engine::Ref<Engine::Button> Button;
        // None for the second-style buttons, which carry their text in their picture.
        Engine::Ref<Engine::Text> ButtonText;
    };
    using Entry = std::pair<KeyButtonTuple, ButtonTuple>;

    struct Parts {
        Engine::Ref<Engine::GameObject> bgFiller;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> messageText;
        Engine::Ref<Engine::GameObject> buttonsContainer;
        Engine::Ref<Engine::Button> yesButton;
        Engine::Ref<Engine::Text> yesButtonText;
        Engine::Ref<Engine::Button> noButton;
        Engine::Ref<Engine::Text> noButtonText;
        bool has_yesButton_Type2 = false;
        Engine::Ref<Engine::Button> yesButton_Type2;
        bool has_noButton_Type2 = false;
        Engine::Ref<Engine::Button> noButton_Type2;
    };

    // The entry of the key (both members none when the key is absent) and every other entry in order.
    struct Buttons {
        ButtonTuple cur;
        std::vector<Entry> allOther;
    };

    void Bind(Parts value)
    {
        parts = std::move(value);
        buttonsDict.clear();
    }

    Engine::GameObject* BgFiller() const { return parts.bgFiller.Get(); }
    Engine::Text* TitleText() const { return parts.titleText.Get(); }
    Engine::Text* MessageText() const { return parts.messageText.Get(); }
    Engine::GameObject* ButtonsContainer() const { return parts.buttonsContainer.Get(); }

    // Yes default, yes second style, no default, no second style; built on first use and kept.
    const std::vector<Entry>& ButtonsDict();
    Buttons GetButtons(ButtonType buttonType, ButtonSubType buttonSubType);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    std::vector<Entry> buttonsDict;
};

} // namespace Game
