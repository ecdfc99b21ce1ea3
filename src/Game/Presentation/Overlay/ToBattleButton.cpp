/*
 * Turns pointer events into a press state and derives the button's scale and the spin of its
 * circles from it. Pointer down and up set the state and rescale at once, while Update only reads
 * the state to choose a spin velocity. Enabling the component resets the state and listens to the
 * scene's message box; disabling ends that listening.
 */
#include "Game/Presentation/Overlay/ToBattleButton.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"

namespace Game::Presentation {

namespace {

// The scene's message box, looked up without making a holder for one.
SceneSimpleInfoWindow* FindMessageBox()
{
    // Disabled boxes are searched too, so one that has yet to come up can be subscribed to
    // beforehand.
    auto found = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<SceneSimpleInfoWindow>();
    return found.empty() ? nullptr : found.front();
}

// The step is multiplied on the right, so the circle turns about its own axes and the steps add up
// from frame to frame.
void Spin(Engine::RectTransform* circle, Engine::Vector3 degrees)
{
    if (!circle) return;
    Engine::Transform& turned = circle->GetTransform();
    turned.SetLocalRotation(turned.LocalRotation() * Engine::Quaternion::Euler(degrees));
}

} // namespace

void ToBattleButton::Awake()
{
    startedLocalScale = GetTransform().LocalScale();
}

void ToBattleButton::SetEnable(bool enabled)
{
    // The flag starts false, so until a call with true a click raises nothing and the circles
    // stand still.
    isEnable = enabled;
    SetEnabled(enabled);
    if (Engine::Button* face = button.Get()) face->SetInteractable(enabled);
}

void ToBattleButton::OnEnable()
{
    SetToDefaultState();
    messageBoxEnabled.Dispose();
    if (SceneSimpleInfoWindow* box = FindMessageBox()) {
        // The handler holds a checked reference instead of a bare `this`, and does nothing if the
        // button is gone.
        Engine::Ref<ToBattleButton> self(this);
        messageBoxEnabled = box->Enabled().Subscribe([self](SceneSimpleInfoWindow&) {
            if (ToBattleButton* alive = self.Get()) alive->SetToDefaultState();
        });
    }
}

void ToBattleButton::OnDisable()
{
    messageBoxEnabled.Dispose();
}

void ToBattleButton::OnPointerClick(Engine::PointerEventData& data)
{
    (void)data;
    if (!isEnable) return;
    // Set before the event is raised, so handlers already read Clicked from `State()`.
    pressedState = PressedState::Clicked;
    clicked.Raise(*this, EventArgs{});
}

void ToBattleButton::OnPointerDown(Engine::PointerEventData& data)
{
    (void)data;
    pressedState = PressedState::Pressed;
    RefreshScale();
}

void ToBattleButton::OnPointerUp(Engine::PointerEventData& data)
{
    (void)data;
    pressedState = PressedState::None;
    RefreshScale();
}

void ToBattleButton::Update()
{
    if (!isEnable) return;
    // Degrees per frame, not per second: the look is tuned to frames.
    const bool idle = pressedState == PressedState::None;
    // Clicked counts as not idle and keeps the fast spin. At 60 frames a second, circle1 turns 0.1
    // * 60 = 6 degrees per second idle and 5 * 60 = 300 otherwise.
    Spin(circle1.Get(), idle ? idle_circle1Velocity : pressed_circle1Velocity);
    Spin(circle2.Get(), idle ? idle_circle2Velocity : pressed_circle2Velocity);
}

void ToBattleButton::SetToDefaultState()
{
    pressedState = PressedState::None;
    RefreshScale();
}

void ToBattleButton::RefreshScale()
{
    if (isEnable && pressedState == PressedState::Pressed)
        GetTransform().SetLocalScale({PressedScale, PressedScale, PressedScale});
    else
        GetTransform().SetLocalScale(startedLocalScale.value_or(Engine::Vector3{1.0f, 1.0f, 1.0f}));
}

// The press state, enable flag, resting scale and click handlers stay with the source; a copy
// starts with its own.
Engine::Component* ToBattleButton::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ToBattleButton>();
    copy->button = button;
    copy->text = text;
    copy->circle1 = circle1;
    copy->circle2 = circle2;
    copy->idle_circle1Velocity = idle_circle1Velocity;
    copy->idle_circle2Velocity = idle_circle2Velocity;
    copy->pressed_circle1Velocity = pressed_circle1Velocity;
    copy->pressed_circle2Velocity = pressed_circle2Velocity;
    return copy;
}

void ToBattleButton::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    text = map.Remap(text);
    circle1 = map.Remap(circle1);
    circle2 = map.Remap(circle2);
}

} // namespace Game::Presentation
