#pragma once

#include <optional>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
} // namespace Engine

namespace Game::Presentation {

// The button that starts a battle: it shrinks while held and its two circles spin, slowly while idle and fast
// while pressed or after a click. Disabled, it neither spins nor answers clicks.
class ToBattleButton final : public Engine::Component,
                             public Engine::IPointerClick,
                             public Engine::IPointerDown,
                             public Engine::IPointerUp {
public:
    enum class PressedState { None = 0, Pressed = 1, Clicked = 2 };
    struct EventArgs {};

    static constexpr float PressedScale = 0.95f;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RectTransform> circle1;
    Engine::Ref<Engine::RectTransform> circle2;
    Engine::Vector3 idle_circle1Velocity{0.0f, 0.0f, 0.1f};
    Engine::Vector3 idle_circle2Velocity{0.0f, 0.0f, -0.3f};
    Engine::Vector3 pressed_circle1Velocity{0.0f, 0.0f, 5.0f};
    Engine::Vector3 pressed_circle2Velocity{0.0f, 0.0f, -3.0f};

    void SetEnable(bool enabled);
    bool IsEnable() const { return isEnable; }
    PressedState State() const { return pressedState; }
    Engine::Button* Button() const { return button.Get(); }
    Engine::Event<ToBattleButton&, const EventArgs&>& Clicked() { return clicked; }

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetToDefaultState();
    void RefreshScale();

    PressedState pressedState = PressedState::None;
    bool isEnable = false;
    std::optional<Engine::Vector3> startedLocalScale;
    // Lives while the button is enabled: a message box coming up drops a press in progress.
    Engine::Subscription messageBoxEnabled;
    Engine::Event<ToBattleButton&, const EventArgs&> clicked;
};

} // namespace Game::Presentation
