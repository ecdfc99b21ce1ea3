/*
 * Keeps an on/off state with a check graphic, and lets a group hold its toggles to one on at a
 * time. A toggle joins its group when it is enabled and leaves when it is disabled. When one turns
 * on, it calls NotifyToggleOn, which switches the others off by writing their state directly
 * instead of going through Set.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

ToggleGroup* Toggle::Group() const
{
    return group.Get();
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (value == group.Get()) return;
    if (ToggleGroup* old = group.Get(); old && IsActiveAndEnabled()) old->Leave(*this);
    group = Ref<ToggleGroup>(value);
    if (value && IsActiveAndEnabled()) {
        value->Join(*this);
        // A toggle that arrives switched on wins: the group's others are turned off.
        if (isOn) value->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* value)
{
    graphic = Ref<Graphic>(value);
    ShowGraphic();
}

void Toggle::Set(bool value, bool notify)
{
    if (value == isOn) return;
    ToggleGroup* owner = IsActiveAndEnabled() ? group.Get() : nullptr;
    // The group's last toggle on stays on.
    if (!value && owner && !owner->AllowSwitchOff() && owner->ActiveToggles().size() <= 1 && isOn) return;
    isOn = value;
    ShowGraphic();
    // isOn is already stored here, and the others' off events go out before this toggle's own on
    // event.
    if (isOn && owner) owner->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() const
{
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    (void)data;
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable()
{
    ShowGraphic();
    if (ToggleGroup* owner = group.Get()) {
        // Joining comes before EnsureValidState, which can then pick this very toggle when none is
        // on.
        owner->Join(*this);
        if (isOn) owner->NotifyToggleOn(*this);
        owner->EnsureValidState();
    }
}

void Toggle::OnDisable()
{
    // isOn and the group reference stay, so enabling the toggle again joins the same group.
    if (ToggleGroup* owner = group.Get()) owner->Leave(*this);
}

Component* Toggle::CopyTo(GameObject& target) const
{
    Toggle* copy = target.AddComponent<Toggle>();
    CopySelectableTo(*copy);
    // Written directly, so copying sends no event; the group hears of the copy in its OnEnable.
    copy->isOn = isOn;
    copy->group = group;
    copy->graphic = graphic;
    copy->onValueChanged.PersistentCalls() = onValueChanged.PersistentCalls().PersistentOnly();
    return copy;
}

void Toggle::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    group = map.Remap(group);
    graphic = map.Remap(graphic);
    onValueChanged.PersistentCalls().RemapTargets(map);
}

void ToggleGroup::Join(Toggle& toggle)
{
    // Dead references are dropped here, and the loop below keeps a toggle that is already listed
    // from being added twice.
    std::erase_if(toggles, [](const Ref<Toggle>& each) { return !each; });
    for (const Ref<Toggle>& each : toggles)
        if (each.Get() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle)
{
    std::erase_if(toggles, [&toggle](const Ref<Toggle>& each) { return !each || each.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    // Gathered first: a value listener may change the group.
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& each : members) {
        Toggle* other = each.Get();
        if (!other || other == &toggle || !other->isOn) continue;
        other->isOn = false;
        other->ShowGraphic();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& each : toggles)
        if (Toggle* toggle = each.Get(); toggle && toggle->isOn && toggle->IsActiveAndEnabled()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& each : members) {
        Toggle* toggle = each.Get();
        if (!toggle || !toggle->isOn) continue;
        // Bypasses the check in Set, so even a group that does not allow switching off ends with
        // none on.
        toggle->isOn = false;
        toggle->ShowGraphic();
        if (notify) toggle->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState()
{
    // Otherwise the first active toggle in joining order is turned on. The return right after it
    // matters, as turning a toggle on may run listeners that change the list being walked.
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& each : toggles)
        if (Toggle* toggle = each.Get(); toggle && toggle->IsActiveAndEnabled()) {
            toggle->SetIsOn(true);
            return;
        }
}

Component* ToggleGroup::CopyTo(GameObject& target) const
{
    // Its toggles join the copy as they wake.
    ToggleGroup* copy = target.AddComponent<ToggleGroup>();
    copy->allowSwitchOff = allowSwitchOff;
    return copy;
}

} // namespace Engine
