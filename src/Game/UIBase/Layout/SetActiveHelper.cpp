/*
 * Copies the active flag of an owner object, straight or inverted, onto each listed target.
 * Refresh walks the list, and the enable and disable events reach it through RefreshIfAuto.
 * Nothing is watched in between, so an owner that changes at another time needs a new call to
 * Refresh.
 */
#include "Game/UIBase/Layout/SetActiveHelper.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

void SetActiveHelper::Refresh()
{
    // Order matters: when one item's target is the owner of a later item, the later one reads the
    // state just set.
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        if (item.setActiveMode != SetActiveMode::AsScriptOwner &&
            item.setActiveMode != SetActiveMode::InvertAsScriptOwner)
            throw KeyNotFoundException("SetActiveHelper: no action for setActiveMode=Unset of item " +
                                       std::to_string(index) +
                                       ", this:" + TransformExtension::GetHierarchyString(GetTransform()));
        // Without the custom flag the helper's own object is the owner.
        Engine::GameObject* owner = item.isCustomScriptOwner ? item.customScriptOwner.Get() : &GetGameObject();
        Engine::GameObject* target = item.target.Get();
        // An item with a missing owner or target is skipped silently and the rest still apply.
        if (!owner || !target) continue;
        // The owner's own flag, not its place in the scene: a parent switched off leaves the targets as they are.
        const bool ownerActive = owner->ActiveSelf();
        target->SetActive(item.setActiveMode == SetActiveMode::AsScriptOwner ? ownerActive : !ownerActive);
    }
}

void SetActiveHelper::RefreshIfAuto()
{
    if (autoRefresh || !Engine::Application::IsPlaying()) Refresh();
}

Engine::Component* SetActiveHelper::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SetActiveHelper>();
    copy->autoRefresh = autoRefresh;
    copy->items = items;
    return copy;
}

void SetActiveHelper::RemapReferences(const Engine::CloneMap& map)
{
    // Taken by reference so that the remapped objects are stored in the list itself.
    for (Item& item : items) {
        item.target = map.Remap(item.target);
        item.customScriptOwner = map.Remap(item.customScriptOwner);
    }
}

} // namespace Game
