#pragma once

#include <string>
#include <vector>

#include "Engine/Input/InputState.h"

namespace Engine {

// The input of the current frame of the current runtime, for game code (see InputState).
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKey();
    static bool AnyKeyDown();
    static const std::string& InputString();

    static Vector2 MousePosition();
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    static Vector2 MouseScrollDelta();

    static int TouchCount();
    // Throws std::out_of_range past the last touch.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Where backends and tests push what happens (taken at the start of the next frame).
    static InputQueue& Queue();
};

} // namespace Engine
