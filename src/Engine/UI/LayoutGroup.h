#pragma once

#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/UI/DrivenProperties.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// Padding inside a layout group's rectangle.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    friend bool operator==(LayoutPadding, LayoutPadding) = default;
};

// Where content smaller than its group sits: rows upper, middle, lower; columns left, centre, right.
enum class LayoutAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The base of the components that place the children of their object: its active children with a
// RectTransform, in sibling order, except those whose LayoutElement says to ignore the layout. It tells its own
// preferred size as a layout element. Any change of its settings, of its size or of its children asks for a
// rebuild; what it places is marked as driven by it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public IRectSizeChangeHandler {
public:
    LayoutPadding Padding() const { return padding; }
    void SetPadding(LayoutPadding value);
    LayoutAlignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(LayoutAlignment value);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin.x; }
    float PreferredWidth() const override { return totalPreferred.x; }
    float FlexibleWidth() const override { return totalFlexible.x; }
    float MinHeight() const override { return totalMin.y; }
    float PreferredHeight() const override { return totalPreferred.y; }
    float FlexibleHeight() const override { return totalFlexible.y; }

    void OnRectSizeChanged() override { SetDirty(); }

protected:
    LayoutGroup() = default;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

    void SetDirty();
    // The group's settings onto a copy of it (clones).
    void CopyGroupTo(LayoutGroup& copy) const;
    RectTransform& OwnRect() const;
    const std::vector<RectTransform*>& Children() const { return children; }
    static int AxisIndex(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }
    float PaddingAlong(int axis) const
    {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    // The fraction (0, 0.5, 1) of free space before the content along an axis.
    float AlignmentOn(int axis) const;
    // Where content of this size (padding not included) starts along an axis.
    float StartOffset(int axis, float requiredSpace) const;
    void SetInputs(int axis, float min, float preferred, float flexible);
    // Places a child from the parent's left (axis 0) or top (axis 1) edge; with a size, sizes it too.
    void PlaceChild(RectTransform& child, int axis, float position, float size);
    void PlaceChild(RectTransform& child, int axis, float position);

    DrivenProperties driven;

    template <class T>
    void Change(T& field, T value)
    {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    LayoutPadding padding;
    LayoutAlignment childAlignment = LayoutAlignment::UpperLeft;
    std::vector<RectTransform*> children;
    Vector2 totalMin;
    Vector2 totalPreferred;
    Vector2 totalFlexible;
};

// Children side by side along one axis: spaced, optionally sized by the group from their layout sizes
// (`ChildControlWidth/Height`), optionally stretched over spare room (`ChildForceExpandWidth/Height`), optionally
// scaled by their local scale (`ChildScaleWidth/Height`), optionally from last to first.
class HorizontalOrVerticalLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    bool ChildForceExpandWidth() const { return forceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { Change(forceExpand[0], value); }
    bool ChildForceExpandHeight() const { return forceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { Change(forceExpand[1], value); }
    bool ChildControlWidth() const { return control[0]; }
    void SetChildControlWidth(bool value) { Change(control[0], value); }
    bool ChildControlHeight() const { return control[1]; }
    void SetChildControlHeight(bool value) { Change(control[1], value); }
    bool ChildScaleWidth() const { return scale[0]; }
    void SetChildScaleWidth(bool value) { Change(scale[0], value); }
    bool ChildScaleHeight() const { return scale[1]; }
    void SetChildScaleHeight(bool value) { Change(scale[1], value); }
    bool ReverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool value) { Change(reverse, value); }

protected:
    explicit HorizontalOrVerticalLayout(bool vertical) : vertical(vertical) {}

    void CalculateAlong(int axis);
    void CopyStackTo(HorizontalOrVerticalLayout& copy) const;
    void SetChildrenAlong(int axis);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    std::vector<RectTransform*> Ordered() const;

    bool vertical;
    float spacing = 0.0f;
    bool forceExpand[2] = {true, true};
    bool control[2] = {true, true};
    bool scale[2] = {false, false};
    bool reverse = false;
};

class HorizontalLayout final : public HorizontalOrVerticalLayout {
public:
    HorizontalLayout() : HorizontalOrVerticalLayout(false) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlong(1); }
    void SetLayoutHorizontal() override { SetChildrenAlong(0); }
    void SetLayoutVertical() override { SetChildrenAlong(1); }

protected:
    Component* CopyTo(GameObject& target) const override;
};

class VerticalLayout final : public HorizontalOrVerticalLayout {
public:
    VerticalLayout() : HorizontalOrVerticalLayout(true) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlong(1); }
    void SetLayoutHorizontal() override { SetChildrenAlong(0); }
    void SetLayoutVertical() override { SetChildrenAlong(1); }

protected:
    Component* CopyTo(GameObject& target) const override;
};

} // namespace Engine
