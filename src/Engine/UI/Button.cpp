#include "Engine/UI/Button.h"

#include "Engine/Scenes/ObjectCloner.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& data)
{
    (void)data;
    if (IsInteractable()) Click();
}

Component* Button::CopyTo(GameObject& target) const
{
    Button* copy = target.AddComponent<Button>();
    CopySelectableTo(*copy);
    copy->onClick = onClick.PersistentOnly();
    return copy;
}

void Button::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    onClick.RemapTargets(map);
}

} // namespace Engine
