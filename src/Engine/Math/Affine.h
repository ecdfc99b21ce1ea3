#pragma once

#include <cmath>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A linear map with a translation (columns x, y, z and the origin), in 32-bit floats: what a chain of transforms
// makes of points, composed once instead of walked for every point.
struct Affine {
    Vector3 x{1.0f, 0.0f, 0.0f};
    Vector3 y{0.0f, 1.0f, 0.0f};
    Vector3 z{0.0f, 0.0f, 1.0f};
    Vector3 origin;

    // Translation, then rotation, then scale, applied to a point as a transform applies them: t + r * (s * p).
    static Affine FromTrs(Vector3 t, Quaternion r, Vector3 s)
    {
        // The columns of the rotation matrix of a unit quaternion.
        const float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
        const float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
        const float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
        const Vector3 ex{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
        const Vector3 ey{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
        const Vector3 ez{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
        return {ex * s.x, ey * s.y, ez * s.z, t};
    }

    Vector3 Point(Vector3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
    Vector3 Direction(Vector3 d) const { return x * d.x + y * d.y + z * d.z; }
    // This map after `inner`: first inner, then this.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
    // The inverse map; false (and the identity) when the map flattens space.
    bool Inverse(Affine& out) const
    {
        const Vector3 c0 = Vector3::Cross(y, z);
        const float determinant = Vector3::Dot(x, c0);
        if (std::fabs(determinant) < 1e-20f) {
            out = Affine{};
            return false;
        }
        const float k = 1.0f / determinant;
        const Vector3 c1 = Vector3::Cross(z, x);
        const Vector3 c2 = Vector3::Cross(x, y);
        // The rows of the inverse are the cross products over the determinant.
        out.x = {c0.x * k, c1.x * k, c2.x * k};
        out.y = {c0.y * k, c1.y * k, c2.y * k};
        out.z = {c0.z * k, c1.z * k, c2.z * k};
        out.origin = -out.Direction(origin);
        return true;
    }
};

} // namespace Engine
