#include "Engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

// The rotation whose matrix has the given columns (images of the x, y and z axes).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward)
{
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Branch on the largest diagonal term so that the square root never sees a tiny or negative value.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const float half = degrees * degToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const Quaternion qx = AngleAxis(xDegrees, {1.0f, 0.0f, 0.0f});
    const Quaternion qy = AngleAxis(yDegrees, {0.0f, 1.0f, 0.0f});
    const Quaternion qz = AngleAxis(zDegrees, {0.0f, 0.0f, 1.0f});
    return qy * qx * qz;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards)
{
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(upwards, f).Normalized();
    if (right == Vector3::Zero()) {
        const Vector3 fallbackUp = std::abs(f.x) < 0.9f ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f};
        right = Vector3::Cross(fallbackUp, f).Normalized();
    }
    const Vector3 up = Vector3::Cross(f, right);
    return FromBasis(right, up, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float cosine = Vector3::Dot(a, b);
    // Near opposite the cross product vanishes and says nothing about the axis: any axis square to `from` serves.
    if (cosine < -0.999999f) {
        Vector3 axis = Vector3::Cross({1.0f, 0.0f, 0.0f}, a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross({0.0f, 1.0f, 0.0f}, a);
        axis = axis.Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: (a x b, 1 + a.b) normalised turns a onto b by the angle between them.
    const Vector3 cross = Vector3::Cross(a, b);
    return Quaternion{cross.x, cross.y, cross.z, 1.0f + cosine}.Normalized();
}

Vector3 Quaternion::EulerAngles() const
{
    const Quaternion q = Normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that carry the three angles.
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);

    const float sinX = std::clamp(-r12, -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes to yaw.
        ey = std::atan2(-r20, r00);
    }
    return {WrapDegrees(ex * radToDeg), WrapDegrees(ey * radToDeg), WrapDegrees(ez * radToDeg)};
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Inverse() const
{
    const float norm = Dot(*this, *this);
    if (norm < 1e-24f) return Identity();
    return {-x / norm, -y / norm, -z / norm, w / norm};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const float dot = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(dot) * radToDeg;
}

Vector3 operator*(Quaternion rotation, Vector3 point)
{
    // v' = v + 2w(u x v) + 2 u x (u x v), with u the vector part of a unit quaternion.
    const Vector3 u{rotation.x, rotation.y, rotation.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, point);
    return point + rotation.w * t + Vector3::Cross(u, t);
}

} // namespace Engine
