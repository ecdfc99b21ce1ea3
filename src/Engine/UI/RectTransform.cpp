#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
Vector2 Scale(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}
Vector2 XY(Vector3 v)
{
    return {v.x, v.y};
}
} // namespace

RectTransform::Layout RectTransform::KeepLayout() const
{
    Layout layout;
    for (RectTransform* rect : GetGameObject().GetComponentsInChildren<RectTransform>(true))
        layout.emplace_back(rect, rect->AnchoredPosition());
    return layout;
}

void RectTransform::RestoreLayout(const Layout& layout)
{
    // A rectangle's size never depends on positions, so the order of the restores does not matter.
    for (const auto& [rect, anchoredPosition] : layout) rect->PlacePivotAt(anchoredPosition);
}

void RectTransform::SetKeepingLayout(Vector2& field, Vector2 value)
{
    const Layout layout = KeepLayout();
    field = value;
    RestoreLayout(layout);
}

void RectTransform::SetPivot(Vector2 value)
{
    SetKeepingLayout(pivot, value);
}
void RectTransform::SetAnchorMin(Vector2 value)
{
    SetKeepingLayout(anchorMin, value);
}
void RectTransform::SetAnchorMax(Vector2 value)
{
    SetKeepingLayout(anchorMax, value);
}
void RectTransform::SetSizeDelta(Vector2 value)
{
    SetKeepingLayout(sizeDelta, value);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const Vector2 parentSize = ParentRect().Size();
    Vector2 delta = sizeDelta;
    if (axis == Axis::Horizontal) {
        delta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
    SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    const RectTransform* parentRect = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const
{
    const Vector2 size = Scale(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    const Rect parent = ParentRect();
    return parent.Min() + Scale(parent.Size(), anchorMin + Scale(anchorMax - anchorMin, pivot));
}

Vector2 RectTransform::AnchoredPosition() const
{
    return XY(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::PlacePivotAt(Vector2 anchoredPosition)
{
    Transform& transform = GetTransform();
    const Vector2 local = AnchorReference() + anchoredPosition;
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    PlacePivotAt(value);
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    const Vector2 anchored = AnchoredPosition();
    return {anchored.x, anchored.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value)
{
    Transform& transform = GetTransform();
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, value.z});
    PlacePivotAt(XY(value));
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Scale(sizeDelta, pivot);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    const Vector2 shift = value - OffsetMin();
    const Vector2 anchored = AnchoredPosition() + Scale(shift, Vector2{1.0f, 1.0f} - pivot);
    SetSizeDelta(sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Scale(sizeDelta, Vector2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Vector2 shift = value - OffsetMax();
    const Vector2 anchored = AnchoredPosition() + Scale(shift, pivot);
    SetSizeDelta(sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Rect rect = GetRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({min.x, min.y, 0.0f}), transform.TransformPoint({min.x, max.y, 0.0f}),
            transform.TransformPoint({max.x, max.y, 0.0f}), transform.TransformPoint({max.x, min.y, 0.0f})};
}

} // namespace Engine
