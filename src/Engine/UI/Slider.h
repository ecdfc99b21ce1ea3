#pragma once

#include "Engine/Calls/ValueEvent.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A value from a minimum to a maximum, shown by a fill (its rectangle's anchors span from the start to the value)
// and a handle (its anchors at the value), set by pressing and dragging along the slider (while interactable):
// the pointer's place along the handle's area (the handle's parent, else the fill's, else the slider's own
// rectangle) gives the value.
class Slider : public Selectable, public IPointerDown, public IInitializePotentialDrag, public IDrag {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    float Value() const { return value; }
    // Held to the range (and rounded for whole numbers); tells the value event when the value changes.
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* value);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* value);

    ValueEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float newValue, bool notify);
    float Clamped(float newValue) const;
    void UpdateVisuals() const;
    void FollowPointer(const PointerEventData& data);
    bool Vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    float value = 0.0f;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    ValueEvent<float> onValueChanged;
};

} // namespace Engine
