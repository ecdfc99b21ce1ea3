/*
 * Answers input questions for game code from the input system of the current runtime. Each call
 * looks that runtime up again and asks its InputState, so nothing is stored here. Readers see the
 * state as the last Latch left it, and events pushed through Queue show up only after a later one.
 */
#include "Engine/Input/Input.h"

#include <stdexcept>

#include "Engine/Runtime/Runtime.h"

namespace Engine {

namespace {
const InputState& State()
{
    return Runtime::Current().GetInput().State();
}
} // namespace

bool Input::GetKey(Key key)
{
    return State().GetKey(key);
}
bool Input::GetKeyDown(Key key)
{
    return State().GetKeyDown(key);
}
bool Input::GetKeyUp(Key key)
{
    return State().GetKeyUp(key);
}
bool Input::AnyKey()
{
    return State().AnyKey();
}
bool Input::AnyKeyDown()
{
    return State().AnyKeyDown();
}
// The reference is into the live state: the next Latch changes the text under a caller that keeps
// it.
const std::string& Input::InputString()
{
    return State().InputString();
}
Vector2 Input::MousePosition()
{
    return State().MousePosition();
}
bool Input::GetMouseButton()
{
    return State().GetMouseButton();
}
bool Input::GetMouseButtonDown()
{
    return State().GetMouseButtonDown();
}
bool Input::GetMouseButtonUp()
{
    return State().GetMouseButtonUp();
}
Vector2 Input::MouseScrollDelta()
{
    return State().MouseScrollDelta();
}
int Input::TouchCount()
{
    return static_cast<int>(State().Touches().size());
}
const Touch& Input::GetTouch(int index)
{
    const auto& touches = State().Touches();
    // Valid indexes run from 0 to size - 1: with two touches, index 2 throws "Touch 2 of 2".
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size())
        throw std::out_of_range("Touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::Touches()
{
    return State().Touches();
}
InputQueue& Input::Queue()
{
    return Runtime::Current().GetInput().Queue();
}

} // namespace Engine
