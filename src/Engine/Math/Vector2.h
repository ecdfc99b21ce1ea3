#pragma once

#include <cmath>

namespace Engine {

// A point or direction in a plane, in 32-bit floats. Plain value: no invariants, every component is free.
struct Vector2 {
    // Below this length a vector has no usable direction and normalizes to zero.
    static constexpr float NormalizeEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        const float length = Magnitude();
        return length > NormalizeEpsilon ? *this / length : Zero();
    }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator*(float k, Vector2 a) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator/(Vector2 a, float k) { return {a.x / k, a.y / k}; }
    // Exact component equality; approximate comparisons belong to the caller, who knows its tolerance.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

} // namespace Engine
