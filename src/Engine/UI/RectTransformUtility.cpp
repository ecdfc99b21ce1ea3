/*
 * Measures UI rectangles in another transform's space and projects screen points onto a
 * rectangle's plane. The projection builds a line of sight, from the camera or straight along +z
 * for an overlay, and intersects it with the plane in world space; the local variant converts that
 * point afterwards. Neither checks whether the point lies within the rectangle's edges.
 */
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Ray.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

Rect RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root)
{
    // Starting from the opposite extremes lets the first corner set both bounds.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (const RectTransform* rect : root.GetGameObject().GetComponentsInChildren<RectTransform>(false)) {
        for (const Vector3& corner : rect->GetWorldCorners()) {
            const Vector3 local = root.InverseTransformPoint(corner);
            min = {std::min(min.x, local.x), std::min(min.y, local.y)};
            max = {std::max(max.x, local.x), std::max(max.y, local.y)};
            any = true;
        }
    }
    // Without a corner the bounds would still be inverted extremes, hence the empty rectangle.
    return any ? Rect::MinMaxRect(min, max) : Rect{};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const Transform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    // Far enough behind any overlay canvas that the line of sight starts in front of it.
    constexpr float overlayEyeDistance = 100.0f;
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                           : Ray({screenPoint.x, screenPoint.y, -overlayEyeDistance}, {0.0f, 0.0f, 1.0f});
    const Vector3 normal = rect.Rotation() * Vector3{0.0f, 0.0f, -1.0f};
    const float along = Vector3::Dot(ray.direction, normal);
    // The normal appears above and below the division, so the side the plane faces does not
    // matter. For an overlay plane at z 0 the values are -100 / -1, a distance of 100. A parallel
    // line gets -1 and so fails with the hits behind the eye.
    const float distance = std::fabs(along) < std::numeric_limits<float>::epsilon()
                               ? -1.0f
                               : Vector3::Dot(rect.Position() - ray.origin, normal) / along;
    if (distance < 0.0f) {
        worldPoint = Vector3::Zero();
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        localPoint = Vector2::Zero();
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

} // namespace Engine
