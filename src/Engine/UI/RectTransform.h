#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/UI/DrivenProperties.h"
#include "Engine/UI/Rect.h"

namespace Engine {

// The rectangle of a UI element, laid out in the rectangle of its parent: the RectTransform of the parent
// object, or an empty rectangle at the parent's origin when the parent has none (or there is no parent).
// The conventions are the usual ones of UI toolkits; all values are in the parent's local units:
//  - the anchors are fractions of the parent's rectangle. Equal anchors pin the element to one point of
//    the parent; different ones stretch it with the parent;
//  - the element's size is the span between its anchors plus `SizeDelta`;
//  - the pivot is the point of the element, as a fraction of its size, that sits at its transform's
//    position and round which it turns and scales;
//  - the anchored position is where the pivot is, relative to the anchor reference point: the point
//    between the two anchors at the pivot's fractions;
//  - the offsets are the distances from the anchors' corners to the element's corners (min: lower left,
//    max: upper right).
//
// The element's place lives in its transform (x and y of the local position), so moving the transform
// moves the element. Changing the anchors, the pivot or the size keeps the anchored positions of this
// element and of every element laid out inside it: children follow their parent's new rectangle.
//
// When a change makes the rectangle of this element or of one under it change size, the components of that
// element that implement IRectSizeChangeHandler are told (after the change is complete). Enabling, disabling and
// re-parenting an element asks the layout around it for a rebuild.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Bottom, Top };

    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z of the transform.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);

    // Setting one offset keeps the other: the size and the anchored position change together.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // Makes the element's size along the axis `size`, keeping its anchors (the size delta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the element to one edge of its parent along that edge's axis: both anchors on the edge, the element
    // `inset` in from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The same, keeping the size.
    void SetInsetFromParentEdge(Edge edge, float inset);

    // What layout components drive, from the records that drive it (see DrivenProperties).
    DrivenProperty Driven() const;

    // The element's rectangle in its own local space: the pivot is at the origin.
    Rect GetRect() const;
    // The same, laid out in a parent rectangle the caller already knows.
    Rect RectIn(Rect parent) const;
    // The rectangle this element is laid out in, in the parent's local space.
    Rect ParentRect() const;
    // The RectTransform of the parent object; null when it has none.
    RectTransform* ParentRectTransform() const;
    // The four corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

protected:
    Component* CopyTo(GameObject& target) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class DrivenProperties;
    // The parent of a kept element: the entry of its parent object's rectangle, or one of these.
    static constexpr int keptRoot = -1;     // the changed element: its parent's rectangle is asked for
    static constexpr int keptNoParent = -2; // the parent object has no rectangle
    struct Kept {
        RectTransform* rect;
        Vector2 anchoredPosition;
        Vector2 size;
        int parent;
    };
    using KeptLayout = std::vector<Kept>;

    void AddDriver(const DrivenProperties* record, DrivenProperty properties);
    void RemoveDriver(const DrivenProperties* record);
    // Tells the element's size-change handlers.
    void NotifySizeChanged();
    // Places along one axis in a single change: both anchors, the size delta and the anchored position.
    void SetAlongAxis(Axis axis, float anchor, float sizeDelta, float anchoredPosition);

    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(Rect parent) const;
    void PlacePivotAt(Vector2 anchoredPosition);
    void PlacePivotIn(Rect parent, Vector2 anchoredPosition);
    // Each element's rectangle from its parent's, top-down, so that no element walks up to the root.
    static void KeepSubtree(const GameObject& object, Rect parentRect, int parent, KeptLayout& layout);
    // The anchored positions of this element and of the elements under it, to be put back after a change.
    KeptLayout KeepLayout() const;
    // Puts the anchored positions back and tells those whose size changed.
    static void RestoreLayout(const KeptLayout& layout);
    // Changes one of the values a rectangle is laid out by, keeping the layout as described above.
    void SetKeepingLayout(Vector2& field, Vector2 value);

    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    std::vector<std::pair<const DrivenProperties*, DrivenProperty>> drivers;
    // The parent's RectTransform as last found (rectangles ask for it all the time).
    mutable const Transform* cachedParent = nullptr;
    mutable Ref<RectTransform> cachedParentRect;
};

} // namespace Engine
