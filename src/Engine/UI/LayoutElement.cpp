/*
 * Asks for a rebuild when a hand-set size changes, and clones the settings.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/UI/Layout.h"

namespace Engine {

void LayoutElement::SetDirty()
{
    // Tests the object and not the component, since OnDisable marks through here too.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) Layout::MarkForRebuild(*rect);
}

Component* LayoutElement::CopyTo(GameObject& target) const
{
    // Writes the fields past the setters; a new setting must be added here.
    LayoutElement* copy = target.AddComponent<LayoutElement>();
    copy->ignoreLayout = ignoreLayout;
    copy->minWidth = minWidth;
    copy->minHeight = minHeight;
    copy->preferredWidth = preferredWidth;
    copy->preferredHeight = preferredHeight;
    copy->flexibleWidth = flexibleWidth;
    copy->flexibleHeight = flexibleHeight;
    copy->priority = priority;
    return copy;
}

} // namespace Engine
