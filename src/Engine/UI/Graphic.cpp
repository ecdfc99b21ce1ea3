/*
 * Holds what all graphics share: finding their rectangle and canvas, building quads and copying
 * common settings.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Objects/ComponentCast.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const
{
    // Looked up on each call, not cached, so components added or removed later are respected.
    return FirstComponentOf<RectTransform>(GetGameObject());
}

Canvas* Graphic::GetCanvas() const
{
    return Canvas::Of(GetGameObject());
}

bool Graphic::HitTest(Vector2 localPoint) const
{
    (void)localPoint;
    return true;
}

void Graphic::AddQuad(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Vector2 min, Vector2 max,
                      Vector2 uvMin, Vector2 uvMax) const
{
    // Indices count from the vertices already in the mesh, so quads can be appended: after one
    // quad the next gets 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void Graphic::CopyGraphicTo(Graphic& copy) const
{
    copy.color = color;
    copy.raycastTarget = raycastTarget;
    copy.material = material;
}

} // namespace Engine
