#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// Children in a grid of equal cells, filled from a corner along rows or columns. The number of columns is
// free (as many as fit the width), or fixed, or follows from a fixed number of rows.
class GridLayout final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Change(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { Change(startCorner, value); }
    StartAxis GetStartAxis() const { return startAxis; }
    void SetStartAxis(StartAxis value) { Change(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { Change(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    // At least 1.
    void SetConstraintCount(int value) { Change(constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace Engine
