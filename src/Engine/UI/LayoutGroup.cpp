/*
 * Stacks the children of an object in a row or a column and works out how much room they need. In
 * each rebuild the horizontal calculation collects the children that take part, and the
 * calculation for each axis turns their sizes into totals that the groups above read. The set
 * steps then divide the actual rectangle among the same children, using those totals. The child
 * list and the totals are kept in the group between the steps, so on each axis the calculation has
 * to run before the layout is set.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Objects/ComponentCast.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"

namespace Engine {

namespace {
// Axis 0 is x and axis 1 is y throughout; the number also indexes the two-entry setting arrays, so
// no other value may be passed to the methods that use them.
float Along(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// One running LayoutElement with the flag set is enough; a disabled one has no say.
bool IgnoresLayout(const RectTransform& child)
{
    return ForEachComponentOf<LayoutElement>(child.GetGameObject(), [](const LayoutElement& element) {
        return element.IsActiveAndEnabled() && element.IgnoreLayout();
    });
}
} // namespace

void LayoutGroup::SetPadding(LayoutPadding value)
{
    Change(padding, value);
}

void LayoutGroup::SetChildAlignment(LayoutAlignment value)
{
    Change(childAlignment, value);
}

// Adds a RectTransform when the object has none, so callers get a reference without a null check.
RectTransform& LayoutGroup::OwnRect() const
{
    return *GetGameObject().GetOrAddComponent<RectTransform>();
}

void LayoutGroup::SetDirty()
{
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) Layout::MarkForRebuild(*rect);
}

// Marks directly and not through SetDirty, whose test for a running group could drop the mark at
// this point.
void LayoutGroup::OnDisable()
{
    driven.Clear();
    if (RectTransform* rect = GetComponent<RectTransform>()) Layout::MarkForRebuild(*rect);
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // The pointers are not owned, so the list is gathered afresh at the start of each rebuild.
    children.clear();
    const Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GetGameObject();
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rect = FirstComponentOf<RectTransform>(child);
        if (rect && !IgnoresLayout(*rect)) children.push_back(rect);
    }
    // Cleared once per rebuild, before either axis is set. Clearing in the vertical calculation
    // would lose what the horizontal step had just recorded.
    driven.Clear();
}

float LayoutGroup::AlignmentOn(int axis) const
{
    // Relies on the order of the enumerators, three columns to a row: MiddleRight is 5, so 5 % 3 =
    // 2 gives 1.0 across and 5 / 3 = 1 gives 0.5 down.
    const int value = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const
{
    // In a width of 200 with padding 10 left and 20 right, content of 100 leaves a surplus of 70:
    // centred it starts at 10 + 35 = 45, on the right at 80. Content that is too big makes the
    // surplus negative, so centred content sticks out on both sides.
    const float required = requiredSpace + PaddingAlong(axis);
    const float available = Along(OwnRect().GetRect().Size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetInputs(int axis, float min, float preferred, float flexible)
{
    (axis == 0 ? totalMin.x : totalMin.y) = min;
    (axis == 0 ? totalPreferred.x : totalPreferred.y) = preferred;
    (axis == 0 ? totalFlexible.x : totalFlexible.y) = flexible;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size)
{
    driven.Add(child, axis == 0 ? DrivenProperty::AnchoredPositionX | DrivenProperty::AnchorMinX |
                                      DrivenProperty::AnchorMaxX | DrivenProperty::SizeDeltaX
                                : DrivenProperty::AnchoredPositionY | DrivenProperty::AnchorMinY |
                                      DrivenProperty::AnchorMaxY | DrivenProperty::SizeDeltaY);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position)
{
    // The size is not marked as driven, because the child keeps its own on this axis.
    driven.Add(child,
               axis == 0 ? DrivenProperty::AnchoredPositionX | DrivenProperty::AnchorMinX | DrivenProperty::AnchorMaxX
                         : DrivenProperty::AnchoredPositionY | DrivenProperty::AnchorMinY | DrivenProperty::AnchorMaxY);
    child.SetInsetFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position);
}

HorizontalOrVerticalLayout::ChildSizes HorizontalOrVerticalLayout::SizesOf(const RectTransform& child, int axis) const
{
    ChildSizes sizes{};
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    if (control[axis]) {
        sizes.min = Layout::MinSize(child, a);
        sizes.preferred = Layout::PreferredSize(child, a);
        sizes.flexible = Layout::FlexibleSize(child, a);
    } else {
        // An uncontrolled child counts with its present size as both minimum and preferred, so
        // squeezing the group never shrinks its share.
        sizes.min = Along(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    }
    // Raises the weight to at least 1 so that each child takes some spare room; a child that asks
    // for 3 keeps 3.
    if (forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayout::ScaleOf(const RectTransform& child, int axis) const
{
    if (!scale[axis]) return 1.0f;
    const Vector3 local = child.GetTransform().LocalScale();
    return axis == 0 ? local.x : local.y;
}

std::vector<RectTransform*> HorizontalOrVerticalLayout::Ordered() const
{
    // A copy, so the stored sibling order stays as it is. CalculateAlong can use the stored list,
    // since sums and maxima do not depend on direction.
    std::vector<RectTransform*> ordered = Children();
    if (reverse) std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void HorizontalOrVerticalLayout::CalculateAlong(int axis)
{
    const float padding = PaddingAlong(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // Across the stacking axis the group is as big as its biggest child.
    const bool across = vertical != (axis == 1);
    const std::vector<RectTransform*>& children = Children();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float k = ScaleOf(*child, axis);
        if (across) {
            totalMin = std::max(sizes.min * k + padding, totalMin);
            totalPreferred = std::max(sizes.preferred * k + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible * k, totalFlexible);
        } else {
            totalMin += sizes.min * k + spacing;
            totalPreferred += sizes.preferred * k + spacing;
            totalFlexible += sizes.flexible * k;
        }
    }
    // Each child added one spacing, which is one too many. Padding 20, children of 50 and 30 and
    // spacing 5 give 110, less 5 is 105. An empty group added none and keeps just its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // SetChildrenAlong divides by preferred minus minimum, which this keeps from being negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetInputs(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayout::SetChildrenAlong(int axis)
{
    const float size = Along(OwnRect().GetRect().Size(), axis);
    // True on the vertical axis of a row and the horizontal axis of a column, where children do
    // not follow one another.
    const bool across = vertical != (axis == 1);
    const float alignment = AlignmentOn(axis);
    const std::vector<RectTransform*> children = Ordered();
    if (across) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            const float k = ScaleOf(*child, axis);
            // With 180 inside the padding, minimum 50 and preferred 100, a child without flexible
            // size gets 100 and a flexible one the full 180.
            const float space = std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, space * k);
            if (control[axis]) {
                PlaceChild(*child, axis, start, space);
            } else {
                // The child keeps its size and is only aligned in its cell: 60 wide in a cell of
                // 180, centred, it moves in by 60.
                const float inCell = (space - Along(child->SizeDelta(), axis)) * alignment;
                PlaceChild(*child, axis, start + inCell * k);
            }
        }
        return;
    }

    // These are the group's own totals, padding included. A LayoutElement that outranks the group
    // changes what the object reports, not how its children share the room.
    const float totalMin = axis == 0 ? MinWidth() : MinHeight();
    const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float position = axis == 0 ? Padding().left : Padding().top;
    float perFlexible = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // The total already holds the padding and StartOffset adds it again, so it is taken
            // off here. With nothing flexible, the whole block moves by the alignment.
            position = StartOffset(axis, totalPreferred - PaddingAlong(axis));
        } else {
            // A surplus of 100 over weights 1 and 3 gives 25 per unit, so the children grow by 25
            // and 75.
            perFlexible = surplus / totalFlexible;
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise a size of 150 between 100 and 300 gives 0.25,
    // and a child with minimum 40 and preferred 120 gets 60. Below the minimum the fraction stays
    // 0 and the children run over the edge.
    if (totalMin != totalPreferred)
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float k = ScaleOf(*child, axis);
        const float childSize = Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * perFlexible;
        if (control[axis]) {
            PlaceChild(*child, axis, position, childSize);
        } else {
            const float inCell = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            PlaceChild(*child, axis, position + inCell * k);
        }
        // The child was given its unscaled size, but the next one starts after the scaled one: 50
        // at scale 2 with spacing 5 moves on by 105.
        position += childSize * k + spacing;
    }
}

void HorizontalLayout::CalculateLayoutInputHorizontal()
{
    // The base call collects the children that CalculateAlong then measures, so it has to come
    // first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlong(0);
}

void VerticalLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlong(0);
}

// The child list and totals are left out as well: the pointers refer to this object's children,
// and the copy's first calculation fills in both.
void LayoutGroup::CopyGroupTo(LayoutGroup& copy) const
{
    // What the group drives is the copy's to mark again, at its first rebuild.
    copy.padding = padding;
    copy.childAlignment = childAlignment;
}

// `vertical` is not copied, since the constructor of the concrete class fixes it.
void HorizontalOrVerticalLayout::CopyStackTo(HorizontalOrVerticalLayout& copy) const
{
    CopyGroupTo(copy);
    copy.spacing = spacing;
    for (int axis = 0; axis < 2; ++axis) {
        copy.forceExpand[axis] = forceExpand[axis];
        copy.control[axis] = control[axis];
        copy.scale[axis] = scale[axis];
    }
    copy.reverse = reverse;
}

Component* HorizontalLayout::CopyTo(GameObject& target) const
{
    HorizontalLayout* copy = target.AddComponent<HorizontalLayout>();
    CopyStackTo(*copy);
    return copy;
}

Component* VerticalLayout::CopyTo(GameObject& target) const
{
    VerticalLayout* copy = target.AddComponent<VerticalLayout>();
    CopyStackTo(*copy);
    return copy;
}

} // namespace Engine
