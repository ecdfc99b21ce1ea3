/*
 * Computes the sizes a grid asks for and then places the children in equal cells. The two input
 * methods turn the child count and the constraint into columns or rows and report the resulting
 * width and height. The two set methods then write to the children, and the placing is finished in
 * the vertical one. A flexible grid reads its own width to count rows, so that width has to be
 * settled before the vertical inputs are calculated.
 */
#include "Engine/UI/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Rounds up without floating point by adding `by - 1` before dividing: 7 children by 3 gives 9 / 3
// = 3 lines. `by` must be at least 1, which SetConstraintCount ensures for the fixed counts. A
// count of 0 gives 0.
int CeilDivide(std::size_t count, int by)
{
    return static_cast<int>((count + static_cast<std::size_t>(by) - 1) / static_cast<std::size_t>(by));
}

// How many cells of `cell` with `gap` between them fit into `room`; at least one.
int CellsThatFit(float room, float cell, float gap)
{
    // A cell and gap that add up to nothing or less would divide by zero or turn the count
    // negative.
    if (cell + gap <= 0.0f) return 1;
    // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to
    // rounding.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}
} // namespace

void GridLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const std::size_t count = Children().size();
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, constraintCount);
    } else {
        // With a free column count the grid prefers to be about square: 10 children have a root of
        // 3.16, so 4 columns. The minimum stays at one column.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    }
    const float padding = PaddingAlong(0);
    // Each column brings one spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 give 330 - 10 = 320, plus padding.
    SetInputs(0, padding + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
              padding + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f);
}

void GridLayout::CalculateLayoutInputVertical()
{
    const std::size_t count = Children().size();
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDivide(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        // Uses the width the rectangle has now, so a narrower grid reports more rows and a greater
        // height.
        const float width = OwnRect().GetRect().width;
        rows = CeilDivide(count, CellsThatFit(width - PaddingAlong(0), cellSize.x, spacing.x));
    }
    const float height = PaddingAlong(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetInputs(1, height, height, -1.0f);
}

void GridLayout::SetLayoutHorizontal()
{
    // Sizes first; the places follow with the vertical pass, once the heights are known.
    for (RectTransform* child : Children()) {
        // Position, anchors and size are all registered as driven, because the inset calls here
        // and in SetLayoutVertical decide them together.
        driven.Add(*child, DrivenProperty::AnchoredPositionX | DrivenProperty::AnchoredPositionY |
                               DrivenProperty::AnchorMinX | DrivenProperty::AnchorMinY | DrivenProperty::AnchorMaxX |
                               DrivenProperty::AnchorMaxY | DrivenProperty::SizeDeltaX | DrivenProperty::SizeDeltaY);
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0.0f, cellSize.x);
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0.0f, cellSize.y);
    }
}

void GridLayout::SetLayoutVertical()
{
    const std::vector<RectTransform*>& children = Children();
    const std::size_t count = children.size();
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, as
    // std::clamp requires.
    if (count == 0) return;
    const Vector2 size = OwnRect().GetRect().Size();
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = CeilDivide(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = CeilDivide(count, rows);
    } else {
        columns = CellsThatFit(size.x - PaddingAlong(0), cellSize.x, spacing.x);
        rows = CellsThatFit(size.y - PaddingAlong(1), cellSize.y, spacing.y);
    }
    const int n = static_cast<int>(count);
    const int perLine = startAxis == StartAxis::Horizontal ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    // Limits the block to cells that are really filled, so that alignment works on the visible
    // content: 5 children in a row with room for 8 use 5 columns.
    if (startAxis == StartAxis::Horizontal) {
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDivide(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perLine));
    }
    const float requiredX =
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    const float requiredY = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = startAxis == StartAxis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == StartAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the index within the used cells, so a part-filled line stays against the
        // starting corner. With 3 used columns, child 0 goes from column 0 to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                            startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top,
                                            startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

Component* GridLayout::CopyTo(GameObject& target) const
{
    // The fields are written directly, so the setters' Change call is not made for the copy.
    GridLayout* copy = target.AddComponent<GridLayout>();
    CopyGroupTo(*copy);
    copy->cellSize = cellSize;
    copy->spacing = spacing;
    copy->startCorner = startCorner;
    copy->startAxis = startAxis;
    copy->constraint = constraint;
    copy->constraintCount = constraintCount;
    return copy;
}

} // namespace Engine
