#pragma once

#include <array>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// A UI graphic bent along a cubic Bézier curve: a ribbon of `Thickness` through four control points of its local
// space (x and y; z is carried for code that moves the points as 3D values), cut into `Segments` straight
// pieces. The points may change every frame; the texture runs along the curve (u) and across it (v).
class BezierCurve final : public Graphic {
public:
    static constexpr std::size_t PointCount = 4;
    static constexpr int MinSegments = 1;

    const std::array<Vector3, PointCount>& ControlPoints() const { return points; }
    // Takes the first four points of the list; a list of another length is refused with an error.
    void SetControlPoints(const std::vector<Vector3>& value);
    std::vector<Vector3> ControlPointsList() const { return {points.begin(), points.end()}; }
    float Thickness() const { return thickness; }
    void SetThickness(float value) { thickness = value; }
    int Segments() const { return segments; }
    // At least one.
    void SetSegments(int value) { segments = value < MinSegments ? MinSegments : value; }

    // The point of the curve at t from 0 (the first point) to 1 (the last).
    Vector2 PointAt(float t) const;
    void Draw(GraphicPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    Vector2 TangentAt(float t) const;

    std::array<Vector3, PointCount> points{Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{3, 0, 0}};
    float thickness = 4.0f;
    int segments = 16;
};

} // namespace Engine
