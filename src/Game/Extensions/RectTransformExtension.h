#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

class RectTransformExtension {
public:
    // Copies, in this order, pivot, anchors, anchored 3D position, size delta, local rotation and scale.
    static void ApplyValuesFromOther(Engine::RectTransform& thisRT, const Engine::RectTransform& otherRT);

    // The axis-aligned rectangle spanned by the four world corners (x and y).
    static Engine::Rect GetWorldRect(const Engine::RectTransform& rt);
    // Its centre, at the transform's world z.
    static Engine::Vector3 GetWorldRectCenter(const Engine::RectTransform& rt);

    // The element's rectangle as fractions of S, the size of its parent's bounds (the parent together with
    // its active children, measured in the parent's space): corners S * anchor + offset, divided by S.
    // Fails with std::runtime_error "Not found parent" without a parent, and with std::domain_error when S
    // is zero on an axis (the fractions would not be numbers).
    static Engine::Rect GetNormalizedLocalRect(const Engine::RectTransform& transform);
    // Anchors to the normalised rectangle above and both offsets zero, so the element keeps its place and
    // from then on scales with its parent.
    static void AdjustAnchors(Engine::RectTransform& rt);
    static void AdjustAnchors(Engine::RectTransform& transform, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);

    // Both anchors at a point of the parent (0..1 on each axis); anchored position the offset, or zero.
    static void SetViewportPosition(Engine::RectTransform& rt, Engine::Vector2 viewportPosition,
                                    std::optional<Engine::Vector2> anchoredPositionOffset = std::nullopt);
    // Anchors half a parent away on each side of the point, anchored position zero.
    static void SetViewportPosition2(Engine::RectTransform& rt, Engine::Vector2 viewportPosition);

    // The names from the root down to `current`, each after a "/": "/Root/Child".
    static std::string GetPath(const Engine::Transform& current);
};

} // namespace Game
