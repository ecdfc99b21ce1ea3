/*
 * Lets gmock compare vectors and rotations within a tolerance and print their components on
 * failure.
 */
#pragma once

#include <cmath>
#include <ostream>

#include <gmock/gmock.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
inline void PrintTo(const Vector3& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// Argument-dependent lookup finds this only in the type's own namespace.
inline void PrintTo(const Quaternion& q, std::ostream* os)
{
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
} // namespace Engine

namespace TestSupport {

MATCHER_P(NearVector, expected, "")
{
    constexpr float tolerance = 1e-4f;
    return std::abs(arg.x - expected.x) < tolerance && std::abs(arg.y - expected.y) < tolerance &&
           std::abs(arg.z - expected.z) < tolerance;
}

// The same rotation (q and -q both count).
MATCHER_P(SameRotation, expected, "")
{
    // For unit quaternions the dot is the cosine of half the angle between them; longer ones could
    // pass while rotated differently.
    return std::abs(Engine::Quaternion::Dot(arg, expected)) > 1.0f - 1e-5f;
}

} // namespace TestSupport
