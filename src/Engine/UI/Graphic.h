#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

class Canvas;
class RectTransform;

// Where a graphic puts what it draws: it describes itself in the local space of its own rectangle, the painter
// places that on the screen (through the canvas and its camera), applies the alpha of the canvas groups above
// it and the clipping of the masks above it.
class GraphicPainter {
public:
    virtual ~GraphicPainter() = default;
    // The graphic's rectangle in its local space, as laid out now.
    virtual Rect ElementRect() const = 0;
    // Vertex positions in local space; `sprite` (or a named `texture`) is what the texture coordinates map.
    virtual void Triangles(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices,
                           std::shared_ptr<const Sprite> sprite, const std::string& texture) = 0;
    // Glyph boxes in local space.
    virtual void Glyphs(GlyphRun run) = 0;
};

// The base of everything a canvas draws: a colour, whether it is a target of taps, and a material by name.
// A graphic needs a RectTransform on its object; it draws only under an enabled canvas, while it is enabled on
// an active object.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Whether taps on it are caught (the event system's hit test looks only at raycast targets). An invisible
    // (alpha 0) raycast target still catches them.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    const std::string& Material() const { return material; }
    void SetMaterial(std::string value) { material = std::move(value); }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Whether a point of its rectangle (local space, known to lie inside the rectangle) hits it; the default
    // takes the whole rectangle.
    virtual bool HitTest(Vector2 localPoint) const;
    virtual void Draw(GraphicPainter& painter) const = 0;

protected:
    Graphic() = default;
    // The graphic's own settings (colour, raycast target, material) onto a copy of it (clones).
    void CopyGraphicTo(Graphic& copy) const;

    // Adds an axis-aligned quad with texture coordinates to a mesh in the graphic's colour.
    void AddQuad(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Vector2 min, Vector2 max,
                 Vector2 uvMin, Vector2 uvMax) const;

private:
    Color color = Color::White();
    bool raycastTarget = true;
    std::string material;
};

} // namespace Engine
