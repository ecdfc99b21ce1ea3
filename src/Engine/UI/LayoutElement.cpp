#include "Engine/UI/LayoutElement.h"

#include "Engine/UI/Layout.h"

namespace Engine {

void LayoutElement::SetDirty()
{
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) Layout::MarkForRebuild(*rect);
}

} // namespace Engine
