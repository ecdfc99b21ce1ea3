#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class Camera;
class Transform;

// Measurements between UI rectangles, the screen and world space.
class RectTransformUtility {
public:
    // The smallest rectangle, in the local space of `root`, holding the rectangles of `root` and of every
    // active object under it that has a RectTransform (only x and y are measured). Empty (at the origin)
    // when there is none.
    static Rect CalculateRelativeRectTransformBounds(const Transform& root);

    // Where a screen point falls on the plane of `rect` (its local x-y plane), in its local space. The
    // screen point is seen through `camera`; without one the screen is taken as world space in pixels (an
    // overlay canvas), looking along +z. False, with the point at zero, when the line of sight runs
    // parallel to the plane or meets it only behind the eye.
    static bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
};

} // namespace Engine
