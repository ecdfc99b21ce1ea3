#pragma once

#include <optional>

#include "Engine/Math/Vector2.h"
#include "Engine/UI/Rect.h"

namespace Engine {

// How the logical screen (Screen's size, y up from the bottom-left corner) sits in a window (pixels, y down from
// the top-left corner): scaled uniformly to fit and centred, with bars on the two sides that are left over.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    float Scale() const { return scale; }
    // The screen's area in window pixels (top-left corner and size).
    Rect Viewport() const { return viewport; }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    int WindowWidth() const { return windowWidth; }
    int WindowHeight() const { return windowHeight; }

    // The screen point under a window point, the screen's edges included (the far ones map to the screen's own
    // edge); none in the bars.
    std::optional<Vector2> ToScreen(Vector2 window) const;
    // The same, but a point in the bars is moved to the nearest screen edge (a drag that leaves the screen still
    // ends somewhere).
    Vector2 ToScreenClamped(Vector2 window) const;
    // The window point of a screen point.
    Vector2 ToWindow(Vector2 screen) const;
    // A screen rectangle (bottom-left corner) as a window rectangle (top-left corner).
    Rect ToWindow(Rect screen) const;

private:
    int screenWidth = 1;
    int screenHeight = 1;
    int windowWidth = 1;
    int windowHeight = 1;
    float scale = 1.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
