/*
 * Recomputes the curve's four control points from the target's current world corners, so the curve
 * follows the target only as often as `Refresh` is called.
 */
#include "Engine/UI/CurvedImage.h"

#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/BezierCurve.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void CurvedImage::Refresh()
{
    BezierCurve* bent = curve.Get();
    const RectTransform* edge = target.Get();
    if (!bent || !edge) return;
    const auto corners = edge->GetWorldCorners();
    const Transform& space = bent->GetTransform();
    // Corners 1 and 2 end the upper edge; they go into the curve's own space, where `bend` is
    // measured.
    const Vector3 left = space.InverseTransformPoint(corners[1]);
    const Vector3 right = space.InverseTransformPoint(corners[2]);
    const Vector3 step = (right - left) * (1.0f / 3.0f);
    const Vector3 rise{0.0f, bend, 0.0f};
    // For an edge from x 0 to 9 and bend 2: (0, 0), (3, 2), (6, 2), (9, 0).
    bent->SetControlPoints({left, left + step + rise, left + step * 2.0f + rise, right});
}

Component* CurvedImage::CopyTo(GameObject& targetObject) const
{
    auto* copy = targetObject.AddComponent<CurvedImage>();
    copy->curve = curve;
    copy->target = target;
    copy->bend = bend;
    return copy;
}

void CurvedImage::RemapReferences(const CloneMap& map)
{
    curve = map.Remap(curve);
    target = map.Remap(target);
}

} // namespace Engine
