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
    // Whether the point lies inside: the minimum edges belong to the rectangle, the maximum edges do not (two
    // rectangles side by side never both hold a point). A negative size counts from the other corner.
    constexpr bool Contains(Vector2 p) const
    {
        const float x0 = width < 0.0f ? x + width : x;
        const float y0 = height < 0.0f ? y + height : y;
        const float x1 = width < 0.0f ? x : x + width;
        const float y1 = height < 0.0f ? y : y + height;
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }

    friend constexpr bool operator==(Rect a, Rect b) = default;
};

} // namespace Engine
