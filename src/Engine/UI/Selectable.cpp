/*
 * Tells whether a widget takes input right now, and carries its flag and target graphic over to a
 * clone, where the reference is remapped through the clone map.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::CopySelectableTo(Selectable& copy) const
{
    copy.interactable = interactable;
    copy.targetGraphic = targetGraphic;
}

void Selectable::RemapReferences(const CloneMap& map)
{
    targetGraphic = map.Remap(targetGraphic);
}

} // namespace Engine
