/*
 * Passes a component's state changes to the lifecycle of its runtime, reached through owner and
 * scene. A missing owner or scene makes those calls do nothing there, whereas asking for the game
 * object without an owner throws.
 */
#include "Engine/Objects/Component.h"

#include "Engine/Runtime/ComponentList.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

Component::~Component()
{
    // Only reachable with a bug elsewhere; never leave a dangling pointer in the running list.
    if (list) list->Remove(*this);
}

std::string_view Component::Name() const
{
    return owner ? owner->Name() : std::string_view();
}

GameObject& Component::GetGameObject() const
{
    if (!owner) throw MissingReferenceException("The component has been destroyed or was never added to an object");
    return *owner;
}

Transform& Component::GetTransform() const
{
    return GetGameObject().GetTransform();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value) return;
    // The flag is kept even before there is an owner; Attach calls Refresh when the component
    // joins an object.
    enabled = value;
    if (owner && owner->GetScene() && !IsDestroyed()) owner->GetScene()->GetRuntime().GetLifecycle().Refresh(*this);
}

Component* Component::CopyTo(GameObject& target) const
{
    (void)target;
    return nullptr;
}

void Component::DestroyNow()
{
    if (owner && owner->GetScene()) owner->GetScene()->GetRuntime().GetLifecycle().DestroyNow(*this);
}

} // namespace Engine
