/*
 * Does three-component arithmetic in small inline functions that take their operands by value,
 * with length, distance and normalizing all resting on one sum of squares.
 */
#pragma once

#include <cmath>

#include "Engine/Math/Vector2.h"

namespace Engine {

// A point or direction in the scene (y up), in 32-bit floats. Plain value like Vector2.
struct Vector3 {
    static constexpr float NormalizeEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // A plane point keeps its two components and lies at z = 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 Zero() { return {}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Takes no square root, so comparing it with a squared limit is the cheaper distance test.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const
    {
        const float length = Magnitude();
        // (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). Testing before dividing keeps a zero
        // vector from becoming NaN, and a NaN length fails the test too.
        return length > NormalizeEpsilon ? *this / length : Zero();
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order sets the sign: +x with +y gives +z, swapped it gives -z. Parallel inputs leave no
    // usable axis.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator*(float k, Vector3 a) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    // 0 equals -0 here, and a vector holding a NaN differs even from itself.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

} // namespace Engine
