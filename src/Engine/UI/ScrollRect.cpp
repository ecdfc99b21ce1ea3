/*
 * Scrolls a content rectangle inside a view by drag, wheel or set position, and lets it glide or
 * spring back. Everything is measured in the view's local space: ContentBounds gives the content's
 * extent there and OffsetFor the correction that would close a gap at an edge. The pointer
 * handlers move the content at once, while LateUpdate runs the motion between gestures, measures
 * the speed during a drag and reports changes. The velocity carries over from frame to frame and
 * is what links a released drag to its glide.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

namespace {
// Below this speed (canvas units per second) a glide or a spring back has ended.
constexpr float restingSpeed = 1.0f;
// Closer than this to an edge it springs back to, the content is at it.
constexpr float restingDistance = 0.01f;

float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float Along(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring from `current` toward `target` that takes about `smoothTime` to arrive and never
// overshoots; `speed` carries the motion from one step to the next.
float SpringToward(float current, float target, float& speed, float smoothTime, float deltaTime)
{
    // A smooth time of zero would otherwise divide by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) by a polynomial, which stays between 0 and 1 for positive steps, so a
    // long frame cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * deltaTime;
    speed = (speed - omega * pull) * decay;
    float result = target + (change + pull) * decay;
    // True when the result has reached or passed the target from the side it started on; the
    // motion then ends exactly there.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

// How far a drag past an edge shows: it gives less and less, never more than the view's size.
float RubberBand(float overStretch, float viewSize)
{
    // Written as a negation so that a NaN size is turned away together with zero and negative
    // ones.
    if (!(viewSize > 0.0f)) return 0.0f;
    // In a view of 100 an overdrag of 100 shows as about 35.5, and a longer one comes ever closer
    // to 100.
    const float shown = (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0.0f ? -shown : shown;
}

// All four corners are converted, as a rotated or scaled content has its extremes at different
// corners in the other space.
Rect BoundsOf(const RectTransform& rect, const Transform& space)
{
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector3 local = space.InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return Rect::MinMaxRect(min, max);
}
} // namespace

void ScrollRect::SetDecelerationRate(float value)
{
    // Limited to 0..1 because it is the share of speed kept per second: above 1 a glide would
    // speed up. A value that is not finite leaves the old one in place.
    decelerationRate = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : decelerationRate;
}

RectTransform* ScrollRect::ViewRect() const
{
    if (RectTransform* set = viewport.Get()) return set;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const
{
    const RectTransform* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const
{
    const RectTransform* view = ViewRect();
    const RectTransform* moved = content.Get();
    if (!view || !moved) return {};
    Rect bounds = BoundsOf(*moved, view->GetTransform());
    const Rect viewBounds = view->GetRect();
    const Vector2 pivot = moved->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? bounds.width : bounds.height;
        const float viewSize = axis == 0 ? viewBounds.width : viewBounds.height;
        // Content smaller than the view counts as view-sized, grown round its pivot. At height 120
        // in a view of 200 with pivot y 1, all 80 go below and the top stays, so a short list
        // rests against the top edge instead of looking like a gap to be closed.
        if (size >= viewSize) continue;
        const float grow = viewSize - size;
        if (axis == 0) {
            bounds.x -= grow * pivot.x;
            bounds.width = viewSize;
        } else {
            bounds.y -= grow * pivot.y;
            bounds.height = viewSize;
        }
    }
    return bounds;
}

// Returns what must be added, after a move by delta, to bring the content back to the edge it
// left. With the view starting at 0 and the content's left side at 10 the x offset is -10. The
// bounds are at least as large as the view, so an axis has a gap on one side at most.
Vector2 ScrollRect::OffsetFor(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect contentBounds = ContentBounds();
    const Rect view = ViewBounds();
    const Vector2 min = contentBounds.Min() + delta;
    const Vector2 max = contentBounds.Max() + delta;
    if (horizontal) {
        if (min.x > view.x) {
            offset.x = view.x - min.x;
        } else if (max.x < view.Max().x) {
            offset.x = view.Max().x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view.Max().y) {
            offset.y = view.Max().y - max.y;
        } else if (min.y > view.y) {
            offset.y = view.y - min.y;
        }
    }
    return offset;
}

float ScrollRect::NormalizedAlong(int axis) const
{
    if (!content.Get() || !ViewRect()) return 0.0f;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const float contentMin = Along(bounds.Min(), axis);
    const float contentSize = Along(bounds.Size(), axis);
    const float viewMin = Along(view.Min(), axis);
    const float viewSize = Along(view.Size(), axis);
    float value = 0.0f;
    // Nothing is hidden here, and the division below would have no usable range.
    if (contentSize <= viewSize) {
        value = viewMin > contentMin ? 1.0f : 0.0f;
    } else {
        // The hidden part before the view over all that is hidden: content from -75 to 225 in a
        // view from 0 to 100 gives 75 / 200 = 0.375.
        value = (viewMin - contentMin) / (contentSize - viewSize);
    }
    // Only free content may stand past its ends; a spring back or an overdrag is reported at the end it passed.
    if (movementType != MovementType::Unrestricted) value = std::clamp(value, 0.0f, 1.0f);
    return value;
}

void ScrollRect::SetNormalizedAlong(int axis, float value)
{
    RectTransform* moved = content.Get();
    if (!moved || !ViewRect() || !std::isfinite(value)) return;
    if (movementType != MovementType::Unrestricted) value = std::clamp(value, 0.0f, 1.0f);
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = Along(bounds.Size(), axis) - Along(view.Size(), axis);
    // The inverse of NormalizedAlong: with 200 hidden and a value of 0.5 the content must start
    // 100 before the view.
    const float wantedMin = Along(view.Min(), axis) - value * hidden;
    const float shift = wantedMin - Along(bounds.Min(), axis);
    // A shift this small is skipped, which also leaves a running glide its speed.
    if (std::abs(shift) <= 0.01f) return;
    Vector2 position = moved->AnchoredPosition();
    At(position, axis) += shift;
    moved->SetAnchoredPosition(position);
    // A glide left running would carry the content away from the position just set.
    At(velocity, axis) = 0.0f;
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

// Moves only along the axes that scroll, and writes nothing when the position is unchanged.
void ScrollRect::MoveContentTo(Vector2 anchoredPosition)
{
    RectTransform* moved = content.Get();
    if (!moved) return;
    Vector2 position = moved->AnchoredPosition();
    if (horizontal) position.x = anchoredPosition.x;
    if (vertical) position.y = anchoredPosition.y;
    if (!(position == moved->AnchoredPosition())) moved->SetAnchoredPosition(position);
}

bool ScrollRect::PointerInView(const PointerEventData& data, Vector2& local) const
{
    const RectTransform* view = ViewRect();
    if (!view) return false;
    const Canvas* canvas = Canvas::Of(GetGameObject());
    // A null camera makes the projection treat the screen as world space, as for an overlay.
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(view->GetTransform(), data.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    (void)data;
    // A finger on a gliding list stops it.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !content.Get()) return;
    // Also records where the drag starts, in the view's space; OnDrag measures from there.
    if (!PointerInView(data, pointerStart)) return;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (!dragging || !IsActiveAndEnabled() || !content.Get()) return;
    Vector2 local;
    if (!PointerInView(data, local)) return;
    // Counted from the start of the drag rather than from the last event, so the resistance past
    // an edge is applied once to the whole distance and does not pile up.
    Vector2 position = contentStart + (local - pointerStart);
    // Where the drag would take it, and how far that is past the edges.
    const Vector2 offset = OffsetFor(position - content->AnchoredPosition());
    position = position + offset;
    // The content now stands at the edge, and the rubber band puts back part of the overdrag: 50
    // past the edge of a view of 200 shows as about 24. Clamped content stays at the edge, and for
    // unrestricted content the offset was zero.
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0.0f)
                At(position, axis) -= RubberBand(Along(offset, axis), Along(view.Size(), axis));
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    (void)data;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !content.Get()) return;
    Vector2 delta = data.scrollDelta;
    // The wheel turned up shows what lies above: the content goes down.
    delta.y = -delta.y;
    // A list that scrolls one way takes the stronger of the two wheel directions, so a sideways
    // wheel also moves a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may run past the edge here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position = position + OffsetFor(position - content->AnchoredPosition());
    MoveContentTo(position);
    scrolling = true;
}

// Works in a fixed order: move the content unless it is dragged, measure the drag's speed against
// the last frame's position, store the new position, then compare it with what was last reported.
void ScrollRect::LateUpdate()
{
    RectTransform* moved = content.Get();
    if (!moved || !ViewRect()) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = OffsetFor({});
    if (!dragging && deltaTime > 0.0f && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 position = moved->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!Scrolls(axis)) {
                At(velocity, axis) = 0.0f;
                continue;
            }
            float& speed = At(velocity, axis);
            if (movementType == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                // In a frame with wheel input the spring is three times slower, so it does not
                // fight the wheel.
                const float smoothTime = scrolling ? elasticity * 3.0f : elasticity;
                // The offset was measured at the current position, so adding it gives the resting
                // place at the edge.
                const float edge = Along(position, axis) + Along(offset, axis);
                At(position, axis) = SpringToward(Along(position, axis), edge, speed, smoothTime, deltaTime);
                // The last hundredth of a unit would take for ever: it is there.
                if (std::abs(edge - Along(position, axis)) < restingDistance) {
                    At(position, axis) = edge;
                    speed = 0.0f;
                }
                if (std::abs(speed) < restingSpeed) speed = 0.0f;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.25,
                // two steps of half a second each halve the speed, as one full second would
                // quarter it.
                speed *= std::pow(decelerationRate, deltaTime);
                if (std::abs(speed) < restingSpeed) speed = 0.0f;
                At(position, axis) += speed * deltaTime;
            } else {
                speed = 0.0f;
            }
        }
        // One step of a glide can cross an edge, so the position is corrected before it is
        // applied.
        if (movementType == MovementType::Clamped)
            position = position + OffsetFor(position - moved->AnchoredPosition());
        MoveContentTo(position);
    }
    if (dragging && inertia && deltaTime > 0.0f) {
        const Vector2 measured = (moved->AnchoredPosition() - lastContentPosition) / deltaTime;
        // Smooths the measured speed, so a single uneven frame does not decide the glide: at 0.02
        // seconds a fifth of the difference is taken, and from 0.1 seconds on all of it.
        const float blend = std::min(deltaTime * 10.0f, 1.0f);
        velocity = velocity + (measured - velocity) * blend;
    }
    lastContentPosition = moved->AnchoredPosition();

    const Rect contentBounds = ContentBounds();
    const Rect view = ViewBounds();
    // The rectangles are compared too, since resized content or a resized view changes the
    // normalized position without any scrolling.
    if (!haveReported || !(lastContentPosition == reportedPosition) || !(contentBounds == reportedContent) ||
        !(view == reportedView)) {
        const bool first = !haveReported;
        haveReported = true;
        reportedPosition = lastContentPosition;
        reportedContent = contentBounds;
        reportedView = view;
        // The first pass after enabling only records the state; listeners hear of changes from
        // then on.
        if (!first) onValueChanged.Invoke(NormalizedPosition());
    }
    // Cleared last, so the flag OnScroll sets lasts until the end of the next update.
    scrolling = false;
}

// Drops the gesture and the speed, so a list enabled again starts at rest.
void ScrollRect::OnDisable()
{
    dragging = false;
    scrolling = false;
    velocity = {};
    haveReported = false;
}

Component* ScrollRect::CopyTo(GameObject& target) const
{
    ScrollRect* copy = target.AddComponent<ScrollRect>();
    // These still refer to the original's objects; RemapReferences passes them through the clone
    // map.
    copy->content = content;
    copy->viewport = viewport;
    copy->horizontal = horizontal;
    copy->vertical = vertical;
    copy->movementType = movementType;
    copy->elasticity = elasticity;
    copy->inertia = inertia;
    copy->decelerationRate = decelerationRate;
    copy->scrollSensitivity = scrollSensitivity;
    // Only persistent calls go to the copy; listeners added at run time stay with the original.
    copy->onValueChanged.PersistentCalls() = onValueChanged.PersistentCalls().PersistentOnly();
    return copy;
}

void ScrollRect::RemapReferences(const CloneMap& map)
{
    content = map.Remap(content);
    viewport = map.Remap(viewport);
    onValueChanged.PersistentCalls().RemapTargets(map);
}

} // namespace Engine
