/*
 * Keeps a line's points and turns them into world segments for the painter. Bounds and drawing
 * both start from WorldPositions, so they agree on whether the points pass through the object's
 * transform. Nothing is cached: a changed point, width or transform counts from the next call.
 */
#include "Engine/World/LineRenderer.h"

#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/WorldPainter.h"
#include "Engine/UI/CanvasUnits.h"

namespace Engine {

namespace {
// Does not clamp t; DrawWorld passes only fractions from 0 to 1.
Color Mix(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void LineRenderer::SetPositionCount(int count)
{
    positions.resize(count < 0 ? 0u : static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount()) {
        Debug::LogError("A line of " + std::to_string(PositionCount()) + " points has no point " +
                        std::to_string(index));
        return {};
    }
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index < 0 || index >= PositionCount()) {
        Debug::LogError("A line of " + std::to_string(PositionCount()) + " points has no point " +
                        std::to_string(index) + " to set");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const
{
    // World points are returned as a copy, untouched by the transform.
    if (useWorldSpace) return positions;
    const Affine toWorld = LocalToWorld(GetTransform());
    std::vector<Vector3> world;
    world.reserve(positions.size());
    for (const Vector3& p : positions) world.push_back(toWorld.Point(p));
    return world;
}

Bounds LineRenderer::GetBounds() const
{
    const std::vector<Vector3> world = WorldPositions();
    if (world.empty()) return Bounds(GetTransform().Position(), {});
    // Starts from the first point, since a box started at the origin would always contain the
    // origin. The line's width is not counted.
    Bounds bounds(world.front(), {});
    for (const Vector3& p : world) bounds.Encapsulate(p);
    return bounds;
}

void LineRenderer::DrawWorld(WorldPainter& painter) const
{
    const std::vector<Vector3> world = WorldPositions();
    // Also keeps `last` at 1 or more, which the division in `along` relies on.
    if (world.size() < 2) return;
    const std::shared_ptr<Material> material = DrawingMaterial();
    const Color tint = material ? material->GetColor() : Color::White();
    const std::size_t last = world.size() - 1;
    // The fraction goes by point index, not by distance: of 5 points, point 1 is at 1/4 however
    // far away it lies. With widths 0.1 to 0.5 it is 0.2 wide.
    auto along = [last](std::size_t i) { return static_cast<float>(i) / static_cast<float>(last); };
    auto width = [&](std::size_t i) { return startWidth + (endWidth - startWidth) * along(i); };
    auto color = [&](std::size_t i) { return Mix(startColor, endColor, along(i)) * tint; };
    for (std::size_t i = 0; i < last; ++i)
        painter.Segment(world[i], world[i + 1], width(i), width(i + 1), color(i), color(i + 1));
    // The closing segment runs from the end values back to the start values. With two points it
    // would only retrace the one segment.
    if (loop && world.size() > 2) painter.Segment(world[last], world[0], width(last), width(0), color(last), color(0));
}

Component* LineRenderer::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<LineRenderer>();
    CopyRendererTo(*copy);
    copy->positions = positions;
    copy->startWidth = startWidth;
    copy->endWidth = endWidth;
    copy->startColor = startColor;
    copy->endColor = endColor;
    copy->useWorldSpace = useWorldSpace;
    copy->loop = loop;
    return copy;
}

} // namespace Engine
