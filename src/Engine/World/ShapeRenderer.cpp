/*
 * Measures and draws simple shapes. Both GetBounds and DrawWorld carry the local centre and size
 * through the object's transform, so they must agree on how each shape reads its size. A box goes
 * to the painter face by face with light on it, while the other shapes go as a single unshaded
 * call, fogged at their centre.
 */
#include "Engine/World/ShapeRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/WorldPainter.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/World/WorldDrawing.h"

namespace Engine {

namespace {
// The eight corners of a box of half size h around c, as bits: x (1), y (2), z (4).
std::array<Vector3, 8> Corners(const Affine& toWorld, Vector3 c, Vector3 h)
{
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // For example i = 5 has bits 1 and 4 set, so it is the corner at +x, -y, +z.
        const Vector3 local{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)};
        corners[static_cast<std::size_t>(i)] = toWorld.Point(local);
    }
    return corners;
}

// The faces of a box as corner indices, counter-clockwise seen from outside, with their local normals.
struct Face {
    std::array<int, 4> corners;
    Vector3 normal;
};
// The winding starts so that entries 0 and 2 of a face are diagonal corners, which DrawWorld needs
// to find the face's middle. The +x face 1, 5, 7, 3 has bit 1 set in each index, and 1 and 7 lie
// opposite.
constexpr std::array<Face, 6> boxFaces{{
    {{0, 2, 6, 4}, {-1, 0, 0}},
    {{1, 5, 7, 3}, {1, 0, 0}},
    {{0, 4, 5, 1}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},
    {{0, 1, 3, 2}, {0, 0, -1}},
    {{4, 6, 7, 5}, {0, 0, 1}},
}};

float LargestScale(const Affine& toWorld)
{
    return std::max({toWorld.x.Magnitude(), toWorld.y.Magnitude(), toWorld.z.Magnitude()});
}
} // namespace

Bounds ShapeRenderer::GetBounds() const
{
    const Affine toWorld = LocalToWorld(GetTransform());
    Vector3 half = size * 0.5f;
    if (shape == Shape::Sphere) half = {size.x * 0.5f, size.x * 0.5f, size.x * 0.5f};
    // A capsule lower than it is wide still has its full round ends, so its height is never taken
    // as less than the diameter.
    if (shape == Shape::Capsule) half = {size.x * 0.5f, std::max(size.y, size.x) * 0.5f, size.x * 0.5f};
    // A billboard turns with the camera, so it gets as much depth as width: size 2 by 1 gives the
    // half size 1, 0.5, 1.
    if (shape == Shape::Quad || shape == Shape::Billboard) half.z = shape == Shape::Quad ? 0.0f : half.x;
    const auto corners = Corners(toWorld, center, half);
    // Growing from a real corner rather than from the origin keeps the origin out of the bounds of
    // a distant object.
    Bounds bounds(corners[0], {});
    for (const Vector3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

void ShapeRenderer::DrawWorld(WorldPainter& painter) const
{
    const Affine toWorld = LocalToWorld(GetTransform());
    const std::shared_ptr<Material> material = DrawingMaterial();
    const Color tint = material ? material->GetColor() : Color::White();
    const Color base = color * tint;
    const Vector3 worldCenter = toWorld.Point(center);
    switch (shape) {
    case Shape::Box: {
        const auto corners = Corners(toWorld, center, size * 0.5f);
        for (const Face& face : boxFaces) {
            const Vector3 normal = toWorld.Direction(face.normal).Normalized();
            const Vector3 faceCenter = (corners[static_cast<std::size_t>(face.corners[0])] +
                                        corners[static_cast<std::size_t>(face.corners[2])]) *
                                       0.5f;
            // A face seen edge-on or from behind is skipped. The test uses the direction from the
            // face's own middle, since under perspective it differs from face to face.
            if (Vector3::Dot(normal, painter.TowardsCamera(faceCenter)) <= 0.0f) continue;
            std::vector<Vector3> quad;
            for (const int corner : face.corners) quad.push_back(corners[static_cast<std::size_t>(corner)]);
            painter.Polygon(quad, painter.Fogged(painter.Shade(base, normal), faceCenter));
        }
        break;
    }
    case Shape::Sphere: {
        // A disc has one radius, so an uneven scale takes its largest axis: diameter 1 under scale
        // (1, 3, 2) gives radius 1.5.
        const float radius = size.x * 0.5f * LargestScale(toWorld);
        painter.Disc(worldCenter, radius, painter.Fogged(base, worldCenter));
        break;
    }
    case Shape::Capsule: {
        const float scaleXZ = std::max(toWorld.x.Magnitude(), toWorld.z.Magnitude());
        const float radius = size.x * 0.5f * scaleXZ;
        // Distance from the centre to the middle of each round end. Size (1, 2, 1) gives 1 - 0.5 =
        // 0.5, and the radius of 0.5 beyond it makes up the half height of 1. At 0 both ends meet
        // and a ball is left.
        const float reach = std::max(0.0f, size.y * 0.5f - size.x * 0.5f);
        const Vector3 a = toWorld.Point(center - Vector3{0, reach, 0});
        const Vector3 b = toWorld.Point(center + Vector3{0, reach, 0});
        painter.RoundedBar(a, b, radius, painter.Fogged(base, worldCenter));
        break;
    }
    case Shape::Quad: {
        const Vector3 h = size * 0.5f;
        painter.Polygon({toWorld.Point(center + Vector3{-h.x, -h.y, 0}), toWorld.Point(center + Vector3{h.x, -h.y, 0}),
                         toWorld.Point(center + Vector3{h.x, h.y, 0}), toWorld.Point(center + Vector3{-h.x, h.y, 0})},
                        painter.Fogged(base, worldCenter));
        break;
    }
    case Shape::Billboard:
        painter.Billboard(worldCenter, {size.x * toWorld.x.Magnitude(), size.y * toWorld.y.Magnitude()},
                          painter.Fogged(base, worldCenter));
        break;
    }
    if (!label.empty()) {
        const float top = shape == Shape::Sphere ? size.x * 0.5f : size.y * 0.5f;
        // The gap of 0.3 is added after the transform, so it stays upright in world space whatever
        // the object's turn or scale.
        painter.Label(toWorld.Point(center + Vector3{0, top, 0}) + Vector3{0, 0.3f, 0}, label,
                      WorldDrawing::labelPixelSize, labelColor);
    }
}

Component* ShapeRenderer::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<ShapeRenderer>();
    // The base class's settings are copied first, then the fields of this class one by one. A
    // field added to the class needs its own line here, or copies will keep its default.
    CopyRendererTo(*copy);
    copy->shape = shape;
    copy->size = size;
    copy->center = center;
    copy->color = color;
    copy->label = label;
    copy->labelColor = labelColor;
    return copy;
}

} // namespace Engine
