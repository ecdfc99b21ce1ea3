#pragma once

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// A placeholder of art that is not there yet: a simple shape in a colour, with an optional label over it.
// The shape sits at `Center` in the object's space with the size `Size` (before the object's scale):
//  - box: a box of that size, drawn as its faces that turn towards the camera, each shaded by the light;
//  - sphere: a ball of diameter size.x, drawn as a disc;
//  - capsule: upright along y, of height size.y and diameter size.x, drawn as a bar with rounded ends;
//  - quad: a flat rectangle size.x by size.y in the object's xy plane;
//  - billboard: a rectangle size.x by size.y that always faces the camera.
// The colour drawn is `Color` tinted by the material's colour.
class ShapeRenderer final : public Renderer {
public:
    enum class Shape { Box, Sphere, Capsule, Quad, Billboard };

    Shape GetShape() const { return shape; }
    void SetShape(Shape value) { shape = value; }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Drawn above the shape; empty for none.
    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }
    Color LabelColor() const { return labelColor; }
    void SetLabelColor(Color value) { labelColor = value; }

    Bounds GetBounds() const override;
    void DrawWorld(WorldPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    Shape shape = Shape::Box;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Vector3 center;
    Color color = Color::White();
    std::string label;
    Color labelColor = Color::White();
};

} // namespace Engine
