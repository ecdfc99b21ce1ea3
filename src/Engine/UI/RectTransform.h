#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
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
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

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

    // The element's rectangle in its own local space: the pivot is at the origin.
    Rect GetRect() const;
    // The rectangle this element is laid out in, in the parent's local space.
    Rect ParentRect() const;
    // The four corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    using Layout = std::vector<std::pair<RectTransform*, Vector2>>;

    Vector2 AnchorReference() const;
    void PlacePivotAt(Vector2 anchoredPosition);
    // The anchored positions of this element and of the elements under it, to be put back after a change.
    Layout KeepLayout() const;
    static void RestoreLayout(const Layout& layout);
    // Changes one of the values a rectangle is laid out by, keeping the layout as described above.
    void SetKeepingLayout(Vector2& field, Vector2 value);

    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
