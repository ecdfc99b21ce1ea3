#pragma once

#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

struct CanvasUnit;

// Makes the graphics of its canvas targets of pointers: a canvas without one takes no hits. A hit is a graphic
// that is a raycast target, drawn (enabled, on an active object), under canvas groups that block raycasts, inside
// its masks, whose rectangle holds the point; the topmost first (the reverse of drawing order).
class CanvasRaycaster final : public Component {
public:
    // Appends the hits of `unit` (this raycaster's canvas) at a screen point, topmost first.
    void Raycast(const CanvasUnit& unit, Vector2 screenPoint, std::vector<RaycastResult>& hits) const;

protected:
    Component* CopyTo(GameObject& target) const override;
};

} // namespace Engine
