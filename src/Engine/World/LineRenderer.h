#pragma once

#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// A polyline through its points, drawn as a band that faces the camera. The width and the colour run from the
// start values at the first point to the end values at the last. Points are world points, or, with
// `UseWorldSpace` off, points of the object's space (they then move with the object). With `Loop` the last
// point joins the first. The band's colour is tinted by the material's colour.
class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; a negative count is 0.
    void SetPositionCount(int count);
    // Outside 0 .. count - 1 a read gives the origin and a write is refused, each with an error.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }

    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    // Both widths at once.
    void SetWidth(float value) { startWidth = endWidth = value; }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    Color EndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    Bounds GetBounds() const override;
    void DrawWorld(WorldPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
};

} // namespace Engine
