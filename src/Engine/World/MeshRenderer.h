#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Points in an object's space joined into triangles. Code reads and writes the points (a bent ribbon, a
// curved bar); nothing is uploaded anywhere, so a change shows in the next frame drawn.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::vector<Vector3>& Vertices() const { return vertices; }
    // Triangles that name a point the new list has not are dropped, with nothing logged: they are stale.
    void SetVertices(std::vector<Vector3> value);
    std::size_t VertexCount() const { return vertices.size(); }
    // Three indices per triangle; a list whose length is not a multiple of three or that names a point
    // beyond the vertices is refused with an error.
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    bool SetTriangles(std::vector<std::uint32_t> value);
    void Clear();

private:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
};

// Draws a mesh as the outline of its triangles (its edges as thin lines) in the material's colour.
class MeshRenderer final : public Renderer {
public:
    // The mesh is shared with whoever else holds it; a copy of the object shares it too.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
    // The width of the outline in world units.
    float LineWidth() const { return lineWidth; }
    void SetLineWidth(float value) { lineWidth = value; }

    Bounds GetBounds() const override;
    void DrawWorld(WorldPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    std::shared_ptr<Mesh> mesh;
    float lineWidth = 0.02f;
};

} // namespace Engine
