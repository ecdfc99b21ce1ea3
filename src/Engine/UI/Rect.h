#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle by its minimum corner and its size, in 32-bit floats. The size may be negative
// (a rectangle whose offsets cross); Min and Max then still follow the stored corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    static constexpr Rect MinMaxRect(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    friend constexpr bool operator==(Rect a, Rect b) = default;
};

} // namespace Engine
