/*
 * Connects pointer clicks to the button's call list and manages who stays on that list, through
 * subscriptions and when the button is cloned.
 */
#include "Engine/UI/Button.h"

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Disposable.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Engine {

Subscription Button::AddListener(Listener listener)
{
    const CallList::ListenerId id = onClick.AddListener(std::move(listener));
    // Holds a Ref and an id instead of a raw pointer, so disposal can detect a destroyed button.
    return Disposable::Create([button = Ref<Button>(this), id] {
        if (Button* alive = button.Get()) alive->onClick.RemoveListener(id);
    });
}

void Button::OnPointerClick(PointerEventData& data)
{
    (void)data;
    // Only pointer clicks are gated; calling Click directly skips this check.
    if (IsInteractable()) Click();
}

Component* Button::CopyTo(GameObject& target) const
{
    Button* copy = target.AddComponent<Button>();
    CopySelectableTo(*copy);
    // Listeners added by code stay with the original, whose subscriptions remove them.
    copy->onClick = onClick.PersistentOnly();
    return copy;
}

void Button::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    // Redirects the copied persistent calls using the clone map.
    onClick.RemapTargets(map);
}

} // namespace Engine
