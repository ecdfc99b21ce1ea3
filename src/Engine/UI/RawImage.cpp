/*
 * Draws one textured quad over the element's rectangle and copies its settings to a clone.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

void RawImage::Draw(GraphicPainter& painter) const
{
    const Rect rect = painter.ElementRect();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Minimum pairs with minimum: a uvRect of (0.5, 0, 0.5, 1) shows the right half.
    AddQuad(vertices, indices, rect.Min(), rect.Max(), uvRect.Min(), uvRect.Max());
    painter.Triangles(vertices, indices, nullptr, texture);
}

Component* RawImage::CopyTo(GameObject& target) const
{
    RawImage* copy = target.AddComponent<RawImage>();
    CopyGraphicTo(*copy);
    copy->texture = texture;
    copy->uvRect = uvRect;
    return copy;
}

} // namespace Engine
