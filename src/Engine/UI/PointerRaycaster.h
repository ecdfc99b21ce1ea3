#pragma once

#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

// A source of pointer hits beyond the canvases (the world's colliders seen through a camera). The event system
// asks every registered one after the canvases, so the UI on top always takes a pointer first.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    // Appends its hits at a screen point, nearest first.
    virtual void RaycastPointer(Vector2 screenPoint, std::vector<RaycastResult>& hits) const = 0;
    // Sources are asked from the highest order down (a camera's depth: the view drawn last first).
    virtual float RaycastOrder() const = 0;
};

} // namespace Engine
