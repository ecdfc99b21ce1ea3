#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A rotation in the scene (y up, z forward), as a quaternion with vector part (x, y, z) and scalar part w,
// in 32-bit floats. Angles are in degrees. Euler angles rotate about z first, then x, then y, so that yaw (y)
// is applied last and a pitched, rolled object turns about the world's up axis.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }

    // A rotation by `degrees` about `axis` (any length); a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The rotation that turns +z to `forward` and keeps +y as close to `upwards` as it can. A zero forward
    // gives the identity; a forward parallel to `upwards` picks another up axis instead of failing.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = {0.0f, 1.0f, 0.0f});
    // The shortest turn that carries the direction of `from` onto that of `to`. A zero vector on either side
    // gives the identity; opposite directions give a half turn about an axis square to them.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles of this rotation in the order of `Euler`, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion Inverse() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations (q and -q are the same rotation).
    static float Angle(Quaternion a, Quaternion b);

    // `a * b` rotates by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    // Exact component equality, as for the vectors.
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

} // namespace Engine
