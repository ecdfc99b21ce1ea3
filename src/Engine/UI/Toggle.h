#pragma once

#include <vector>

#include "Engine/Calls/ValueEvent.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

// A switch: a tap (while interactable) turns it over; its graphic (the check mark) is enabled exactly while it is
// on. In a group, turning one on turns the others off, and a group that allows no switching off keeps its last
// one on against taps.
class Toggle : public Selectable, public IPointerClick {
public:
    bool IsOn() const { return isOn; }
    // Tells the value event when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* value);
    Graphic* CheckGraphic() const { return graphic.Get(); }
    void SetCheckGraphic(Graphic* value);

    ValueEvent<bool>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic() const;

    bool isOn = true;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    ValueEvent<bool> onValueChanged;
};

// The toggles of which at most one is on. With `AllowSwitchOff` false it keeps one on once it has running
// toggles: the first to join when none is.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    // Turns the others off (telling their value events) when `toggle` is on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // The running toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
