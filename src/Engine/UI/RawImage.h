#pragma once

#include <string>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Rect.h"

namespace Engine {

// A texture by name (a render texture, a picture made at run time) over the element's rectangle, showing the
// part `UvRect` of it (0..1 across the texture), tinted by the colour.
class RawImage final : public Graphic {
public:
    const std::string& Texture() const { return texture; }
    void SetTexture(std::string value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Draw(GraphicPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
