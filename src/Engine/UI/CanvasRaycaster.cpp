/*
 * Finds the graphics of a canvas unit under a screen point by meeting each graphic's plane with a
 * line, in the graphic's local space. The graphics come from ForEachUnitGraphic, which drawing
 * uses too, so both see the same poses, masks and groups.
 */
#include "Engine/UI/CanvasRaycaster.h"

#include <algorithm>
#include <cmath>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Ray.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void CanvasRaycaster::Raycast(const CanvasUnit& unit, Vector2 point, std::vector<RaycastResult>& hits) const
{
    // The line of sight through the point: through the camera, or straight into an overlay's screen plane.
    constexpr float overlayEyeDistance = 100.0f;
    const Ray ray = unit.camera ? unit.camera->ScreenPointToRay({point.x, point.y, 0.0f})
                                : Ray({point.x, point.y, -overlayEyeDistance}, {0.0f, 0.0f, 1.0f});
    // `hits` may already hold results of other units; only those added from here on are reversed.
    const std::size_t first = hits.size();
    ForEachUnitGraphic(unit, [&](const UnitGraphic& item) {
        if (!item.graphic->RaycastTarget() || !item.group.blocksRaycasts || !item.rect) return;
        // Clips are kept in screen space, so the screen point is tested, not the local one.
        if (item.clip && !item.clip->Contains(point)) return;
        // Where the line meets the element's plane (its local z = 0), in its local space.
        Affine toLocal;
        // A pose without an inverse, such as one with a zero scale, can't be hit.
        if (!item.localToWorld.Inverse(toLocal)) return;
        const Vector3 origin = toLocal.Point(ray.origin);
        const Vector3 direction = toLocal.Direction(ray.direction);
        // A line parallel to the plane never meets it, and the division below would blow up.
        if (std::fabs(direction.z) < 1e-12f) return;
        // Solves origin.z + direction.z * along = 0: from z = -100 with direction 1 it gives 100.
        // A negative result lies behind the line's start.
        const float along = -origin.z / direction.z;
        if (along < 0.0f) return;
        const Vector2 local{origin.x + direction.x * along, origin.y + direction.y * along};
        if (!item.localRect.Contains(local) || !item.graphic->HitTest(local)) return;
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(&item.graphic->GetGameObject());
        hit.worldPosition = item.localToWorld.Point(Vector3(local));
        hit.screenPosition = point;
        hit.camera = unit.camera;
        if (unit.camera) hit.distance = Vector3::Distance(unit.camera->GetTransform().Position(), hit.worldPosition);
        hits.push_back(std::move(hit));
    });
    // Found in drawing order: the topmost last.
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

Component* CanvasRaycaster::CopyTo(GameObject& target) const
{
    return target.AddComponent<CanvasRaycaster>();
}

} // namespace Engine
