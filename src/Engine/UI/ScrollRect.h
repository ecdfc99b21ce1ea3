#pragma once

#include "Engine/Calls/ValueEvent.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// A scroll view: the content rectangle moves inside the viewport (the scroll view's own rectangle unless one is
// set) as the player drags it, along the axes it scrolls.
//  - Unrestricted: the content goes wherever it is dragged.
//  - Elastic: it may be pulled past the edges, more and more stiffly, and springs back (`Elasticity`: the time
//    it takes, in seconds) once let go.
//  - Clamped: it never leaves the edges.
// Let go while moving, it glides on and slows down (inertia, `DecelerationRate`: the share of speed kept after
// one second). Time is real (unscaled) frame time. The mouse wheel scrolls it too.
//
// The normalised position is, per axis, how far the viewport has travelled over the content: 0 at the left and
// bottom, 1 at the right and top. An elastic or clamped scroll view never reports one outside 0..1 (nor takes
// one: a value set is held to it); an unrestricted one can. `OnValueChanged` tells the normalised position once
// per frame in which the content or the rectangles moved.
class ScrollRect final : public Component,
                         public IInitializePotentialDrag,
                         public IBeginDrag,
                         public IDrag,
                         public IEndDrag,
                         public IScroll {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = Ref<RectTransform>(value); }
    // The viewport (null: the scroll view's own rectangle).
    RectTransform* Viewport() const { return viewport.Get(); }
    void SetViewport(RectTransform* value) { viewport = Ref<RectTransform>(value); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value > 0.0f ? value : 0.0f; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    float DecelerationRate() const { return decelerationRate; }
    // 0 (stops at once) to 1 (never slows down).
    void SetDecelerationRate(float value);
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    // Canvas units per second, in the viewport's space.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    // Ends the glide (and a spring back's speed): the content stays where it is.
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    ValueEvent<Vector2>& OnValueChanged() { return onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // The content's and the viewport's rectangles in the viewport's space, the content's grown to the viewport's
    // size (round its pivot) when it is smaller.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    RectTransform* ViewRect() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // How far the content must move (along the axes it scrolls) to be back within the edges, were it moved by
    // `delta`; zero for unrestricted movement.
    Vector2 OffsetFor(Vector2 delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void MoveContentTo(Vector2 anchoredPosition);
    bool PointerInView(const PointerEventData& data, Vector2& local) const;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    ValueEvent<Vector2> onValueChanged;

    Vector2 velocity;
    bool dragging = false;
    bool scrolling = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    // Where the content was at the last frame (its speed while dragged).
    Vector2 lastContentPosition;
    // What the value event last told of.
    bool haveReported = false;
    Vector2 reportedPosition;
    Rect reportedContent;
    Rect reportedView;
};

} // namespace Engine
