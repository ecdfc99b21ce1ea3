#pragma once

#include <memory>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Game::ClosePanelTypes {

enum class State : int { Unset = 0, Close = 1, Hide = 2 };
enum class IconType : int { Unset = 0, Cross = 1, UpArrow = 2, DownArrow = 3 };

struct Model {
    Model(ClosePanelTypes::State state, ClosePanelTypes::IconType iconType) : State(state), IconType(iconType) {}
    ClosePanelTypes::State State;
    ClosePanelTypes::IconType IconType;
};

struct EventArgs {
    // A missing model is an ArgumentNullException of "model".
    explicit EventArgs(std::shared_ptr<const ClosePanelTypes::Model> model);
    std::shared_ptr<const ClosePanelTypes::Model> Model;
};

} // namespace Game::ClosePanelTypes

namespace Game {

// A dialog's close button with its caption and one of three icons.
class ClosePanel final : public AbstractView<std::shared_ptr<const ClosePanelTypes::Model>> {
public:
    using State = ClosePanelTypes::State;
    using IconType = ClosePanelTypes::IconType;
    using Model = ClosePanelTypes::Model;
    using EventArgs = ClosePanelTypes::EventArgs;

    struct Parts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::Image> crossIcon;
        Engine::Ref<Engine::Image> upArrowIcon;
        Engine::Ref<Engine::Image> downArrowIcon;
    };

    void Bind(Parts value) { parts = std::move(value); }
    // A close panel laid out in code at the bottom of the dialog's object: a button with its text and the three
    // icons.
    static ClosePanel& BuildAt(Engine::GameObject& dialog);
    // The same as a tap on the button.
    void Fire_Button_Clicked();
    Engine::Event<ClosePanel&, const EventArgs&>& Clicked() { return clicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    virtual void OnClicked(const EventArgs& e) { clicked.Raise(*this, e); }

private:
    Parts parts;
    Engine::Event<ClosePanel&, const EventArgs&> clicked;
    Engine::Subscription buttonListener;
};

} // namespace Game
