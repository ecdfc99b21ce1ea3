#pragma once

#include <limits>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Ray.h"

namespace Engine {

class BoxCollider;
class Transform;
class WorldSystem;

// Where a ray met a collider: the world point, the outward normal of the face it entered, and the distance
// along the ray.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    BoxCollider* collider = nullptr;

    Transform* GetTransform() const;
};

// Ray casts against the box colliders of the current runtime (enabled, on active objects, on a layer of the
// mask). A ray that starts inside a box does not hit that box. The hits are ordered nearest first (equal
// distances in the order the colliders were enabled).
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = AllLayers;
    // An unlimited ray is this long.
    static constexpr float Infinity = std::numeric_limits<float>::max();

    // The nearest hit within `maxDistance`; false when there is none (a zero direction or a negative distance
    // hits nothing; an infinite distance counts as unlimited).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // The same in a given world.
    static std::vector<RaycastHit> RaycastAll(const WorldSystem& world, const Ray& ray, float maxDistance,
                                              int layerMask);
    // Where a ray enters one box, if it does within `maxDistance`.
    static bool Intersect(const BoxCollider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);
};

} // namespace Engine
