/*
 * Moves the rectangle on its own object once per call, choosing the source of the new position by
 * mode. Refresh picks that source, either the stored value or the target's current position, and
 * hands it to MoveTo, which merges it axis by axis into the present position. A target is read at
 * that moment and not followed afterwards. CopyTo and RemapReferences carry the settings over to a
 * cloned object.
 */
#include "Game/UIBase/Layout/RectTransformAdjuster.h"

#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Utils/Logger.h"

namespace Game {

void RectTransformAdjuster::Refresh()
{
    switch (anchoredPositionType) {
    case AnchoredPositionType::None:
        return;
    case AnchoredPositionType::Value:
        MoveTo(anchoredPositionValue);
        return;
    case AnchoredPositionType::Target:
        if (const Engine::RectTransform* other = anchoredPositionTarget.Get()) {
            MoveTo(other->AnchoredPosition3D());
        } else {
            Logger::Create<RectTransformAdjuster>().LogWarning(
                "stop because null anchoredPositionTarget, anchoredPositionType=Target, this:" +
                TransformExtension::GetHierarchyString(GetTransform()));
        }
        return;
    case AnchoredPositionType::Unset:
        break;
    }
    // Reached for Unset and for a number outside the enum, which a switch lets through: a stored 7
    // is logged as "7".
    const std::string value = anchoredPositionType == AnchoredPositionType::Unset
                                  ? std::string("Unset")
                                  : std::to_string(static_cast<int>(anchoredPositionType));
    Engine::Debug::LogError("unexpected anchoredPositionType=" + value +
                            ", this=" + TransformExtension::GetHierarchyString(GetTransform()));
}

void RectTransformAdjuster::MoveTo(Engine::Vector3 position)
{
    auto* own = GetComponent<Engine::RectTransform>();
    if (!own) return;
    // Starting from the current position keeps the axes whose flag is off: (10, 20, 0) moved to
    // (5, 5, 5) with only X enabled becomes (5, 20, 0).
    Engine::Vector3 moved = own->AnchoredPosition3D();
    if (isChangeAnchoredPositionX) moved.x = position.x;
    if (isChangeAnchoredPositionY) moved.y = position.y;
    if (isChangeAnchoredPositionZ) moved.z = position.z;
    own->SetAnchoredPosition3D(moved);
}

Engine::Component* RectTransformAdjuster::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<RectTransformAdjuster>();
    copy->anchoredPositionType = anchoredPositionType;
    copy->anchoredPositionValue = anchoredPositionValue;
    // Still refers to the source's target; RemapReferences exchanges it through the clone map.
    copy->anchoredPositionTarget = anchoredPositionTarget;
    copy->isChangeAnchoredPositionX = isChangeAnchoredPositionX;
    copy->isChangeAnchoredPositionY = isChangeAnchoredPositionY;
    copy->isChangeAnchoredPositionZ = isChangeAnchoredPositionZ;
    return copy;
}

void RectTransformAdjuster::RemapReferences(const Engine::CloneMap& map)
{
    anchoredPositionTarget = map.Remap(anchoredPositionTarget);
}

} // namespace Game
