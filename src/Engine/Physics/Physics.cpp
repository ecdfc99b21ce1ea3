/*
 * Casts rays against the registered box colliders. The `RaycastAll` overload that takes a world
 * filters by state and layer, tests each remaining box with `Intersect` and sorts the hits; the
 * other casts go through it with the current runtime's world.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

Transform* RaycastHit::GetTransform() const
{
    return collider ? &collider->GetTransform() : nullptr;
}

// Clips the ray against the three pairs of faces in the box's space: it is inside from the latest
// `enter` to the earliest `exit`. For a box of size 2 at the origin and a ray from x = -5 along
// +x, near is 4 and far is 6, so the hit is at 4 with normal -x. `hit` is written only on success.
bool Physics::Intersect(const BoxCollider& collider, const Ray& ray, float maxDistance, RaycastHit& hit)
{
    const Affine toWorld = LocalToWorld(collider.GetTransform());
    Affine toLocal;
    // A box flattened by a zero scale has no inverse and cannot be hit.
    if (!toWorld.Inverse(toLocal)) return false;
    // In the box's space the ray's parameter is still the world distance: the map is linear.
    const Vector3 origin = toLocal.Point(ray.origin);
    const Vector3 direction = toLocal.Direction(ray.direction);
    const Vector3 half = collider.Size() * 0.5f;
    const Vector3 c = collider.Center();
    const float o[3] = {origin.x - c.x, origin.y - c.y, origin.z - c.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    // A negative size would swap the faces and flip the normal.
    const float h[3] = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would be meaningless, so the ray either lies
        // between them throughout or misses.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float near = (-h[i] - o[i]) / d[i];
        float far = (h[i] - o[i]) / d[i];
        // Going up the axis, the ray enters by the low face, whose normal is negative; going down,
        // by the high one.
        float entering = -1.0f;
        if (near > far) {
            std::swap(near, far);
            entering = 1.0f;
        }
        if (near > enter) {
            enter = near;
            axis = i;
            side = entering;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // Starting inside (or on the far side) is no hit.
    if (axis < 0 || enter < 0.0f || enter > maxDistance) return false;
    Vector3 localNormal;
    (axis == 0 ? localNormal.x : axis == 1 ? localNormal.y : localNormal.z) = side;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = toWorld.Direction(localNormal).Normalized();
    hit.collider = const_cast<BoxCollider*>(&collider);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const WorldSystem& world, const Ray& ray, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> hits;
    // Written as a negation so that a NaN distance is rejected too.
    if (!(maxDistance >= 0.0f) || ray.direction.SqrMagnitude() == 0.0f) return hits;
    if (std::isinf(maxDistance)) maxDistance = Infinity;
    const auto mask = static_cast<unsigned int>(layerMask);
    for (const BoxCollider* collider : world.Colliders()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const int layer = collider->GetGameObject().Layer();
        // As unsigned, -1 has every bit set and passes all layers; a mask of 8 passes only layer
        // 3.
        if ((mask & (1u << static_cast<unsigned int>(layer))) == 0) continue;
        RaycastHit hit;
        if (Intersect(*collider, ray, maxDistance, hit)) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    return RaycastAll(Runtime::Current().World(), ray, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    // On a miss the caller's `hit` keeps its old content.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

} // namespace Engine
