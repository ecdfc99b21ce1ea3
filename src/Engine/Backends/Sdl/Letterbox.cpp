/*
 * Works out the scale and the centred viewport once, at construction, and derives every conversion
 * from those two, so a new size needs a new object. Going to the screen subtracts the viewport's
 * corner, divides by the scale and flips y; going to the window does the reverse.
 */
#include "Engine/Backends/Sdl/Letterbox.h"

#include <algorithm>

namespace Engine {

// Sizes below 1 become 1, so the scale is above zero and can be divided by.
Letterbox::Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
    : screenWidth(std::max(1, screenWidth)), screenHeight(std::max(1, screenHeight)),
      windowWidth(std::max(1, windowWidth)), windowHeight(std::max(1, windowHeight))
{
    const float sw = static_cast<float>(this->screenWidth);
    const float sh = static_cast<float>(this->screenHeight);
    const float ww = static_cast<float>(this->windowWidth);
    const float wh = static_cast<float>(this->windowHeight);
    // The tighter axis decides: a 1080 x 1920 screen in a 540 x 1200 window gets min(0.5, 0.625) =
    // 0.5, hence a viewport of 540 x 960 at (0, 120).
    scale = std::min(ww / sw, wh / sh);
    const float width = sw * scale;
    const float height = sh * scale;
    viewport = {(ww - width) / 2.0f, (wh - height) / 2.0f, width, height};
}

std::optional<Vector2> Letterbox::ToScreen(Vector2 window) const
{
    // Closed on every side: a touch reported at the window's far edge (x = width) still lands on the screen.
    if (window.x < viewport.x || window.x > viewport.x + viewport.width || window.y < viewport.y ||
        window.y > viewport.y + viewport.height)
        return std::nullopt;
    return ToScreenClamped(window);
}

Vector2 Letterbox::ToScreenClamped(Vector2 window) const
{
    const float x = (window.x - viewport.x) / scale;
    const float yDown = (window.y - viewport.y) / scale;
    const float sw = static_cast<float>(screenWidth);
    const float sh = static_cast<float>(screenHeight);
    return {std::clamp(x, 0.0f, sw), std::clamp(sh - yDown, 0.0f, sh)};
}

Vector2 Letterbox::ToWindow(Vector2 screen) const
{
    return {viewport.x + screen.x * scale, viewport.y + (static_cast<float>(screenHeight) - screen.y) * scale};
}

Rect Letterbox::ToWindow(Rect screen) const
{
    // The top edge (y + height) has the smaller window y.
    const Vector2 topLeft = ToWindow(Vector2{screen.x, screen.y + screen.height});
    return {topLeft.x, topLeft.y, screen.width * scale, screen.height * scale};
}

} // namespace Engine
