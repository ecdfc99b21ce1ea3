/*
 * Computes a UI element's rectangle from its parent's and keeps its place in the transform's local
 * position. Sizes and anchor references are derived on demand by walking up through the parents,
 * so a changed anchor, pivot or size delta would shift the anchored positions of everything below.
 * The setters therefore record those positions first, write the field, and then place each element
 * again from its record. Elements whose size came out different are notified last, when the whole
 * subtree is consistent.
 */
#include "Engine/UI/RectTransform.h"

#include <algorithm>

#include "Engine/Objects/ComponentCast.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutInterfaces.h"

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

RectTransform::KeptLayout RectTransform::KeepLayout() const
{
    KeptLayout layout;
    KeepSubtree(GetGameObject(), ParentRect(), keptRoot, layout);
    return layout;
}

// Appends an entry for each RectTransform on the object, then recurses, so a parent's entry comes
// before those of its children. RestoreLayout relies on this order.
void RectTransform::KeepSubtree(const GameObject& object, Rect parentRect, int parent, KeptLayout& layout)
{
    int first = keptNoParent;
    Rect firstRect;
    ForEachComponentOf<RectTransform>(object, [&](RectTransform& rect) {
        const Rect own = rect.RectIn(parentRect);
        // Children are laid out in the object's first RectTransform, the same one
        // ParentRectTransform finds.
        if (first == keptNoParent) {
            first = static_cast<int>(layout.size());
            firstRect = own;
        }
        // The anchored position is measured against the rectangle passed down, which must still be
        // the one from before the change.
        layout.push_back(
            {&rect, XY(rect.GetTransform().LocalPosition()) - rect.AnchorReferenceIn(parentRect), own.Size(), parent});
    });
    // Indexing (not iterators), as the depth-first visit does.
    const Transform& transform = object.GetTransform();
    // Below an object without a rectangle the children get an empty one and keptNoParent, which
    // matches what ParentRect gives them.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        KeepSubtree(transform.GetChild(i)->GetGameObject(), first == keptNoParent ? Rect{} : firstRect, first, layout);
}

// Recomputes every rectangle with the new values and moves each pivot to its recorded distance
// from the new anchor reference. For example, a child anchored at 0 with anchored x 10, in a
// parent 100 wide with pivot 0.5, sits at local x -40; when the parent grows to 200 its reference
// moves from -50 to -100 and the child goes to -90.
void RectTransform::RestoreLayout(const KeptLayout& layout)
{
    // A rectangle's size never depends on positions, so the parents' rectangles are known before their children
    // are placed, and the order of the restores does not matter.
    std::vector<Rect> rects(layout.size());
    // Weak references, since one handler may destroy an element that is still waiting for its
    // turn.
    std::vector<Ref<RectTransform>> resized;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Kept& kept = layout[i];
        // The parent's entry has a lower index, so its new rectangle is already in rects.
        const Rect parentRect = kept.parent >= 0          ? rects[static_cast<std::size_t>(kept.parent)]
                                : kept.parent == keptRoot ? kept.rect->ParentRect()
                                                          : Rect{};
        rects[i] = kept.rect->RectIn(parentRect);
        kept.rect->PlacePivotIn(parentRect, kept.anchoredPosition);
        if (!(rects[i].Size() == kept.size)) resized.emplace_back(kept.rect);
    }
    // Handlers may change the tree: they are told only once everything is in place.
    for (const Ref<RectTransform>& rect : resized)
        if (RectTransform* alive = rect.Get()) alive->NotifySizeChanged();
}

// Collects the handlers before calling any of them, because a handler may add or remove components
// on the object while it runs. Each one is looked up again and must still be alive and enabled at
// its turn.
void RectTransform::NotifySizeChanged()
{
    if (!IsActiveAndEnabled()) return;
    std::vector<Ref<Component>> handlers;
    ForEachComponentOf<IRectSizeChangeHandler>(GetGameObject(), [&handlers](IRectSizeChangeHandler& handler) {
        handlers.emplace_back(dynamic_cast<Component*>(&handler));
    });
    for (const Ref<Component>& each : handlers) {
        Component* component = each.Get();
        if (component && component->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<IRectSizeChangeHandler*>(component)) handler->OnRectSizeChanged();
    }
}

// Writes both anchors, the size and the position as one change, so that handlers are told once at
// the end and never see a half-placed element.
void RectTransform::SetAlongAxis(Axis axis, float anchor, float size, float anchoredPosition)
{
    const std::size_t i = axis == Axis::Horizontal ? 0 : 1;
    auto component = [i](Vector2& v) -> float& { return i == 0 ? v.x : v.y; };
    if (GetTransform().ChildCount() == 0) {
        // Must be read before the anchors change, as it is measured from them; the other axis
        // keeps this value.
        Vector2 anchored = AnchoredPosition();
        const Vector2 before = GetRect().Size();
        component(anchorMin) = anchor;
        component(anchorMax) = anchor;
        component(sizeDelta) = size;
        component(anchored) = anchoredPosition;
        PlacePivotAt(anchored);
        if (!(GetRect().Size() == before)) NotifySizeChanged();
        return;
    }
    KeptLayout layout = KeepLayout();
    component(anchorMin) = anchor;
    component(anchorMax) = anchor;
    component(sizeDelta) = size;
    // The first kept entry is this element itself.
    component(layout.front().anchoredPosition) = anchoredPosition;
    RestoreLayout(layout);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float pivotOnAxis = horizontal ? pivot.x : pivot.y;
    // The pivot's distance from the edge, negative when measured inward from the right or top.
    // With inset 10, size 100 and pivot 0.5 this gives 60 from the left edge and -60 from the
    // right one.
    const float anchored = far ? -inset - size * (1.0f - pivotOnAxis) : inset + size * pivotOnAxis;
    SetAlongAxis(horizontal ? Axis::Horizontal : Axis::Vertical, far ? 1.0f : 0.0f, size, anchored);
}

void RectTransform::SetInsetFromParentEdge(Edge edge, float inset)
{
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    SetInsetAndSizeFromParentEdge(edge, inset, horizontal ? GetRect().width : GetRect().height);
}

DrivenProperty RectTransform::Driven() const
{
    DrivenProperty all = DrivenProperty::None;
    for (const auto& [record, properties] : drivers) all = all | properties;
    return all;
}

// Keeps one entry per record and merges further properties into it, so a single RemoveDriver
// clears all that the record drives.
void RectTransform::AddDriver(const DrivenProperties* record, DrivenProperty properties)
{
    for (auto& [each, driven] : drivers)
        if (each == record) {
            driven = driven | properties;
            return;
        }
    drivers.emplace_back(record, properties);
}

void RectTransform::RemoveDriver(const DrivenProperties* record)
{
    std::erase_if(drivers, [record](const auto& entry) { return entry.first == record; });
}

void RectTransform::OnEnable()
{
    Layout::MarkParentForRebuild(*this);
}

void RectTransform::OnDisable()
{
    Layout::MarkParentForRebuild(*this);
}

void RectTransform::OnTransformParentChanged()
{
    // Sent without comparing sizes: the old parent's rectangle is no longer at hand here.
    NotifySizeChanged();
    Layout::MarkForRebuild(*this);
}

// The field must be one of this element's own layout values, as the recorded layout is taken just
// before the write and restored just after it. An unchanged value returns early, without moving or
// notifying anything.
void RectTransform::SetKeepingLayout(Vector2& field, Vector2 value)
{
    if (field == value) return;
    if (GetTransform().ChildCount() == 0) {
        // Nothing under it to keep in place: no need to gather the subtree.
        const Vector2 anchored = AnchoredPosition();
        const Vector2 size = GetRect().Size();
        field = value;
        PlacePivotAt(anchored);
        if (!(GetRect().Size() == size)) NotifySizeChanged();
        return;
    }
    const KeptLayout layout = KeepLayout();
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
        // The anchors already span part of the parent, and the delta supplies the rest: in a
        // parent 200 wide with anchors 0 and 0.5, a size of 150 needs a delta of 50.
        delta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
    SetSizeDelta(delta);
}

RectTransform* RectTransform::ParentRectTransform() const
{
    const Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    // A live cached rectangle belongs to the cached parent object, so it is still the right one.
    if (parent == cachedParent)
        if (RectTransform* cached = cachedParentRect.Get()) return cached;
    // A miss is not remembered: while the parent object has no rectangle the search runs at each
    // call, so one added later is found.
    RectTransform* found = FirstComponentOf<RectTransform>(parent->GetGameObject());
    cachedParent = parent;
    cachedParentRect = Ref<RectTransform>(found);
    return found;
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parentRect = ParentRectTransform();
    return parentRect ? parentRect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const
{
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(Rect parent) const
{
    const Vector2 size = Scale(parent.Size(), anchorMax - anchorMin) + sizeDelta;
    // The corner lies back from the pivot at the origin: a size of 100 by 40 with pivot (0.5, 0)
    // starts at (-50, 0).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    return AnchorReferenceIn(ParentRect());
}

Vector2 RectTransform::AnchorReferenceIn(Rect parent) const
{
    // For a parent from -100 to 100 with anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25 and
    // the reference lies at -50.
    return parent.Min() + Scale(parent.Size(), anchorMin + Scale(anchorMax - anchorMin, pivot));
}

Vector2 RectTransform::AnchoredPosition() const
{
    return XY(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::PlacePivotAt(Vector2 anchoredPosition)
{
    PlacePivotIn(ParentRect(), anchoredPosition);
}

void RectTransform::PlacePivotIn(Rect parent, Vector2 anchoredPosition)
{
    Transform& transform = GetTransform();
    const Vector2 local = AnchorReferenceIn(parent) + anchoredPosition;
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
    // Sets z first; PlacePivotAt then replaces x and y and keeps the z it finds.
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, value.z});
    PlacePivotAt(XY(value));
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Scale(sizeDelta, pivot);
}

// Moves the lower left corner and leaves the upper right one alone. With pivot 0.5, size delta 100
// and anchored position 0 the offsets are -50 and 50; a new minimum of -30 is a shift of 20, which
// gives size delta 80 and anchored position 10, so the maximum stays at 50.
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
    // The pivot follows the moved corner by its own fraction: not at all for pivot 0, fully for
    // pivot 1.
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

Component* RectTransform::CopyTo(GameObject& target) const
{
    // The fields go straight in: the copied transform already holds the position these anchors place, and the
    // setters would keep the anchored position of the copy's defaults instead. What drives the original
    // drives the copy once its own layout components run.
    RectTransform* copy = target.AddComponent<RectTransform>();
    copy->pivot = pivot;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->sizeDelta = sizeDelta;
    return copy;
}

} // namespace Engine
