/*
 * Keeps a number within a range, draws it through anchors and reads it back from the pointer.
 * Changes to the value go through Set, which clamps, redraws and then notifies, while OnEnable
 * clamps without notifying. A pointer press or drag becomes a 0 to 1 place along an area, then a
 * value.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

void Slider::SetMinValue(float newMin)
{
    if (!std::isfinite(newMin) || newMin == minValue) return;
    minValue = newMin;
    // Set returns early when the value still fits, yet its place in the range has moved, so the
    // visuals are updated again below. With value 5 in 0..10, raising the minimum to 2 moves the
    // place from 0.5 to 0.375.
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float newMax)
{
    if (!std::isfinite(newMax) || newMax == maxValue) return;
    maxValue = newMax;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool newWholeNumbers)
{
    if (newWholeNumbers == wholeNumbers) return;
    wholeNumbers = newWholeNumbers;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value)
{
    direction = value;
    UpdateVisuals();
}

float Slider::Clamped(float newValue) const
{
    // NaN and infinities fall back to the minimum, so they never reach the stored value.
    if (!std::isfinite(newValue)) newValue = minValue;
    // The minimum may lie above the maximum, and std::clamp needs its bounds in order.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float clamped = std::clamp(newValue, low, high);
    // Rounding can step outside a fractional range, hence the second clamp: in 0.5..3.5, 3.5
    // rounds to 4 and is brought back to 3.
    if (wholeNumbers) clamped = std::clamp(std::round(clamped), std::ceil(low), std::floor(high));
    return clamped;
}

void Slider::Set(float newValue, bool notify)
{
    const float clamped = Clamped(newValue);
    if (clamped == value) return;
    value = clamped;
    // Stored and drawn before the event, so listeners see the new state.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const
{
    if (minValue == maxValue) return 0.0f;
    // Works for an inverted range too: 8 between a minimum of 10 and a maximum of 0 gives -2 / -10
    // = 0.2.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() const
{
    const int axis = Vertical() ? 1 : 0;
    const float at = NormalizedValue();
    auto set = [axis](Vector2 anchor, float v) {
        (axis == 0 ? anchor.x : anchor.y) = v;
        return anchor;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // At 0.25 a reversed fill spans 0.75 to 1 and its handle stands at 0.75. The anchors
        // across the slider's axis are kept.
        fill->SetAnchorMin(set(fill->AnchorMin(), Reversed() ? 1.0f - at : 0.0f));
        fill->SetAnchorMax(set(fill->AnchorMax(), Reversed() ? 1.0f : at));
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float place = Reversed() ? 1.0f - at : at;
        handle->SetAnchorMin(set(handle->AnchorMin(), place));
        handle->SetAnchorMax(set(handle->AnchorMax(), place));
    }
}

void Slider::FollowPointer(const PointerEventData& data)
{
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->ParentRectTransform();
    if (!area)
        if (RectTransform* fill = fillRect.Get()) area = fill->ParentRectTransform();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const Canvas* canvas = Canvas::Of(GetGameObject());
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area->GetTransform(), data.position, camera, local))
        return;
    const Rect rect = area->GetRect();
    const float length = Vertical() ? rect.height : rect.width;
    // Also turns away a NaN length, before the division below.
    if (!(length > 0.0f)) return;
    // Measured from the rectangle's own edge: with x = -50 and width 100, a local x of -25 gives
    // 0.25, or 0.75 when reversed.
    float along = Vertical() ? (local.y - rect.y) / length : (local.x - rect.x) / length;
    along = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    if (IsInteractable()) FollowPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    // A slider follows the finger from the first move.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsInteractable()) FollowPointer(data);
}

void Slider::OnEnable()
{
    // Assigned directly, so enabling tells no listener.
    value = Clamped(value);
    UpdateVisuals();
}

Component* Slider::CopyTo(GameObject& target) const
{
    Slider* copy = target.AddComponent<Slider>();
    CopySelectableTo(*copy);
    copy->minValue = minValue;
    copy->maxValue = maxValue;
    copy->wholeNumbers = wholeNumbers;
    copy->direction = direction;
    // Copied as a field: SetValue would clamp it against whatever range the copy held and could
    // raise its event.
    copy->value = value;
    copy->fillRect = fillRect;
    copy->handleRect = handleRect;
    copy->onValueChanged.PersistentCalls() = onValueChanged.PersistentCalls().PersistentOnly();
    return copy;
}

void Slider::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
    onValueChanged.PersistentCalls().RemapTargets(map);
}

} // namespace Engine
