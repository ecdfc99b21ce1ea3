/*
 * Pairs each driver mark with a remembered rectangle, so `Clear` can find them all; rectangles
 * gone by then are skipped.
 */
#include "Engine/UI/DrivenProperties.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

void DrivenProperties::Add(RectTransform& rect, DrivenProperty properties)
{
    rect.AddDriver(this, properties);
    entries.emplace_back(&rect);
}

void DrivenProperties::Clear()
{
    for (const Ref<RectTransform>& entry : entries)
        if (RectTransform* rect = entry.Get()) rect->RemoveDriver(this);
    entries.clear();
}

} // namespace Engine
