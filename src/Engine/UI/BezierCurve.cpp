/*
 * Turns four control points into a textured ribbon of triangles. Draw samples the curve at evenly
 * spaced t, uses the tangent to find the sideways direction, and emits two vertices per sample and
 * two triangles per piece. Nothing is cached, so changed points, thickness or segments show in the
 * next Draw.
 */
#include "Engine/UI/BezierCurve.h"

#include <cmath>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"

namespace Engine {

void BezierCurve::SetControlPoints(const std::vector<Vector3>& value)
{
    // A list of the wrong length is logged and the previous points stay in place.
    if (value.size() != PointCount) {
        Debug::LogError("A cubic Bezier curve takes 4 control points, not " + std::to_string(value.size()));
        return;
    }
    for (std::size_t i = 0; i < PointCount; ++i) points[i] = value[i];
}

Vector2 BezierCurve::PointAt(float t) const
{
    const float u = 1.0f - t;
    // The Bernstein weights, which sum to 1. With the default points, t = 0.5 gives 0.125, 0.375,
    // 0.375 and 0.125, hence x = 1.5.
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * points[0].x + b * points[1].x + c * points[2].x + d * points[3].x,
            a * points[0].y + b * points[1].y + c * points[2].y + d * points[3].y};
}

// The derivative of PointAt, not normalised: the default points give (3, 0) everywhere. It is zero
// where neighbouring control points coincide at an end.
Vector2 BezierCurve::TangentAt(float t) const
{
    const float u = 1.0f - t;
    const float a = 3 * u * u, b = 6 * u * t, c = 3 * t * t;
    return {a * (points[1].x - points[0].x) + b * (points[2].x - points[1].x) + c * (points[3].x - points[2].x),
            a * (points[1].y - points[0].y) + b * (points[2].y - points[1].y) + c * (points[3].y - points[2].y)};
}

void BezierCurve::Draw(GraphicPainter& painter) const
{
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    // 16 segments need 17 samples, so 34 vertices and 96 indices.
    vertices.reserve(static_cast<std::size_t>(segments + 1) * 2);
    indices.reserve(static_cast<std::size_t>(segments) * 6);
    const float half = thickness / 2;
    // Used until a sample has a usable tangent, for instance when the first two points coincide.
    Vector2 lastSide{0, 1};
    for (int i = 0; i <= segments; ++i) {
        // SetSegments keeps the divisor at one or more, and the inclusive loop makes t exactly 1
        // at the last sample.
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 at = PointAt(t);
        const Vector2 tangent = TangentAt(t);
        const float length = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
        // Where the curve stands still (coinciding points) the ribbon keeps the side it had.
        if (length > 1e-6f) lastSide = {-tangent.y / length, tangent.x / length};
        vertices.push_back({{at.x - lastSide.x * half, at.y - lastSide.y * half}, {t, 0}, GetColor()});
        vertices.push_back({{at.x + lastSide.x * half, at.y + lastSide.y * half}, {t, 1}, GetColor()});
        if (i == 0) continue;
        // Vertices 2(i - 1) and up are the previous pair, followed by the current one; the first
        // piece uses 0, 1, 3 and 0, 3, 2, both with the same winding.
        const auto base = static_cast<std::uint32_t>(2 * (i - 1));
        indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
    painter.Triangles(vertices, indices, nullptr, {});
}

Component* BezierCurve::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<BezierCurve>();
    CopyGraphicTo(*copy);
    copy->points = points;
    copy->thickness = thickness;
    copy->segments = segments;
    return copy;
}

} // namespace Engine
