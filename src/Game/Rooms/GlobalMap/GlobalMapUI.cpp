/*
 * Holds the global map's screen references and turns the whole part on or off through its game
 * object. The accessors return null for a reference that is not set, so callers check before use.
 * When the object is cloned, `CopyTo` takes the references over and `RemapReferences` then turns
 * them to the clone's own objects.
 */
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"

namespace Game::Rooms::GlobalMap {

Engine::Canvas* GlobalMapUI::ParentCanvas()
{
    // A failed search is not remembered: while no canvas is found, each call looks again.
    if (!parentCanvas) parentCanvas = Engine::Ref<Engine::Canvas>(GetComponentInParent<Engine::Canvas>());
    return parentCanvas.Get();
}

Engine::Transform* GlobalMapUI::MapItemsLabelParent() const
{
    return mapItemsLabelParent.Get();
}

QuestTasksContoller* GlobalMapUI::QuestTasks() const
{
    return questTasks.Get();
}

Engine::Button* GlobalMapUI::ReturnToMapButton() const
{
    return returnToMapButton.Get();
}

Camera::TapSurface* GlobalMapUI::CancelSelectionLabel()
{
    if (!IsInScenes<Camera::CameraControllerSingleton>()) return nullptr;
    return Camera::CameraControllerSingleton::Component().CancelSelectionPanel();
}

void GlobalMapUI::Display()
{
    GetGameObject().SetActive(true);
}

void GlobalMapUI::Hide()
{
    GetGameObject().SetActive(false);
}

Engine::Component* GlobalMapUI::CopyTo(Engine::GameObject& target) const
{
    // `parentCanvas` is left out, so a clone placed under another canvas finds that one.
    auto* copy = target.AddComponent<GlobalMapUI>();
    copy->mapItemsLabelParent = mapItemsLabelParent;
    copy->mapItemLabel = mapItemLabel;
    copy->mapItemLabel3D = mapItemLabel3D;
    copy->labelIs3D = labelIs3D;
    copy->questTasks = questTasks;
    copy->returnToMapButton = returnToMapButton;
    return copy;
}

void GlobalMapUI::RemapReferences(const Engine::CloneMap& map)
{
    // The two label templates are not remapped, as they are shared assets and not objects inside
    // the clone.
    mapItemsLabelParent = map.Remap(mapItemsLabelParent);
    questTasks = map.Remap(questTasks);
    returnToMapButton = map.Remap(returnToMapButton);
}

} // namespace Game::Rooms::GlobalMap
