/*
 * Describes a box by centre and half size, and derives its corners from these on demand. Growing
 * it goes through the corners and back, so rounding can shift a face slightly.
 */
#pragma once

#include <algorithm>

#include "Engine/Math/Vector3.h"

namespace Engine {

// An axis-aligned box by its centre and half size (extents), in world units.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of 4 is stored as 2.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    // For min 2 and max 6 on an axis, the centre is 4 and the extent 2.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const
    {
        const Vector3 a = Min();
        const Vector3 b = Max();
        // Points on the faces count as inside.
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    // Grows the box to hold the point.
    void Encapsulate(Vector3 p)
    {
        const Vector3 a = Min();
        const Vector3 b = Max();
        *this = FromMinMax({std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)},
                           {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)});
    }

    friend constexpr bool operator==(Bounds a, Bounds b) = default;
};

} // namespace Engine
