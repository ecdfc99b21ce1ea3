/*
 * Estimates the size of a text in the world and draws it as a label scaled by its depth.
 */
#include "Engine/World/WorldText.h"

#include "Engine/Rendering/WorldPainter.h"

namespace Engine {

Bounds WorldText::GetBounds() const
{
    // Each byte counts as 0.6 of the height: "abcd" at size 0.25 is 0.6 wide.
    const float width = characterSize * 0.6f * static_cast<float>(text.size());
    return Bounds(GetTransform().Position(), {width, characterSize, 0.0f});
}

void WorldText::DrawWorld(WorldPainter& painter) const
{
    const Vector3 at = GetTransform().Position();
    const float depth = painter.Project(at).z;
    painter.Label(at, text, characterSize * painter.PixelsPerUnit(depth), painter.Fogged(color, at));
}

Component* WorldText::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<WorldText>();
    // The base renderer's part; the fields declared here follow by hand.
    CopyRendererTo(*copy);
    copy->text = text;
    copy->color = color;
    copy->characterSize = characterSize;
    return copy;
}

} // namespace Engine
