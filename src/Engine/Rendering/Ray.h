#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A half-line from `origin` along `direction` (unit length, or zero when made from a zero vector).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
