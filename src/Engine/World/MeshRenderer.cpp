/*
 * Keeps a mesh's points and triangle indices consistent with each other and draws the triangles as
 * lines. Both setters uphold one rule, that every stored index names an existing point, and
 * DrawWorld indexes the points on the strength of it. The renderer reads the shared mesh anew on
 * each call, so it holds no state derived from it.
 */
#include "Engine/World/MeshRenderer.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/WorldPainter.h"
#include "Engine/UI/CanvasUnits.h"

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> value)
{
    // The new points go in first, because the old triangles are then tested against the new count.
    // With triangles 0 1 2 and 0 2 3 and a new list of three points, only 0 1 2 stays.
    vertices = std::move(value);
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i] < vertices.size() && triangles[i + 1] < vertices.size() && triangles[i + 2] < vertices.size())
            kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                        triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    triangles = std::move(kept);
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> value)
{
    if (value.size() % 3 != 0) {
        Debug::LogError("A mesh's triangles come in threes; '" + name + "' was given " + std::to_string(value.size()) +
                        " indices");
        return false;
    }
    // Checked in full before anything is stored, so a refused list leaves the old triangles in
    // place. Points must therefore be set before the triangles that use them.
    for (const std::uint32_t index : value) {
        if (index >= vertices.size()) {
            Debug::LogError("The triangles of mesh '" + name + "' name point " + std::to_string(index) + " of " +
                            std::to_string(vertices.size()));
            return false;
        }
    }
    triangles = std::move(value);
    return true;
}

void Mesh::Clear()
{
    vertices.clear();
    triangles.clear();
}

Bounds MeshRenderer::GetBounds() const
{
    const Affine toWorld = LocalToWorld(GetTransform());
    if (!mesh || mesh->Vertices().empty()) return Bounds(toWorld.origin, {});
    Bounds bounds(toWorld.Point(mesh->Vertices().front()), {});
    // Counts every point, including those no triangle uses; the line width is left out.
    for (const Vector3& v : mesh->Vertices()) bounds.Encapsulate(toWorld.Point(v));
    return bounds;
}

void MeshRenderer::DrawWorld(WorldPainter& painter) const
{
    if (!mesh) return;
    const Affine toWorld = LocalToWorld(GetTransform());
    const std::shared_ptr<Material> material = DrawingMaterial();
    const Color color = material ? material->GetColor() : Color::White();
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    // Each edge once, whichever triangles share it.
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = t[i + static_cast<std::size_t>(k)];
            const std::uint32_t b = t[i + static_cast<std::size_t>((k + 1) % 3)];
            // Smaller index first, so that 1-2 and 2-1 are one entry. Triangles 0 1 2 and 0 2 3
            // give five edges, with 0-2 drawn once.
            edges.emplace(std::min(a, b), std::max(a, b));
        }
    }
    for (const auto& [a, b] : edges)
        painter.Segment(toWorld.Point(v[a]), toWorld.Point(v[b]), lineWidth, lineWidth, color, color);
}

Component* MeshRenderer::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<MeshRenderer>();
    CopyRendererTo(*copy);
    copy->mesh = mesh;
    copy->lineWidth = lineWidth;
    return copy;
}

} // namespace Engine
