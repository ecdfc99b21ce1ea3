#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

// What the input system tells a UI element about one pointer (touch or mouse) event.
struct PointerEventData {
    // In screen pixels from the bottom-left corner of the screen.
    Vector2 position;
};

} // namespace Engine
