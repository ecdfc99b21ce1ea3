/*
 * Computes the world box of a collider and enters it in the runtime's world while it is enabled,
 * which is where ray casts look for it.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

Bounds BoxCollider::GetBounds() const
{
    const Affine toWorld = LocalToWorld(GetTransform());
    const Vector3 h = size * 0.5f;
    // Starts at the box's own centre, so no outside point widens the result. The bits of `i` pick
    // the corner: 5 (binary 101) is +x, -y, +z.
    Bounds bounds(toWorld.Point(center), {});
    for (int i = 0; i < 8; ++i)
        bounds.Encapsulate(toWorld.Point(
            {center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y), center.z + ((i & 4) ? h.z : -h.z)}));
    return bounds;
}

void BoxCollider::OnEnable()
{
    if (Scene* scene = GetGameObject().GetScene()) {
        scene->GetRuntime().World().Register(*this);
        registered = true;
    }
}

void BoxCollider::OnDisable()
{
    // Nothing to undo if `OnEnable` found no scene.
    if (!registered) return;
    if (Scene* scene = GetGameObject().GetScene()) scene->GetRuntime().World().Unregister(*this);
    registered = false;
}

Component* BoxCollider::CopyTo(GameObject& target) const
{
    // `registered` is not copied: it records the copy's own registration.
    auto* copy = target.AddComponent<BoxCollider>();
    copy->center = center;
    copy->size = size;
    copy->isTrigger = isTrigger;
    return copy;
}

} // namespace Engine
