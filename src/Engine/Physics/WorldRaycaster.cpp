/*
 * Turns a pointer position into world hits by way of the camera on the same object. The UI system
 * calls it between `OnEnable` and `OnDisable`, which register and unregister it; the camera is
 * looked up on each call, so adding or removing one later needs no extra step.
 */
#include "Engine/Physics/WorldRaycaster.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

void WorldRaycaster::RaycastPointer(Vector2 screenPoint, std::vector<RaycastResult>& hits) const
{
    const Camera* camera = GetComponent<Camera>();
    // A camera that draws into a texture is not where the pointer is.
    if (!camera || !camera->IsActiveAndEnabled() || camera->TargetTexture()) return;
    if (!camera->PixelRect().Contains(screenPoint)) return;
    Scene* scene = GetGameObject().GetScene();
    if (!scene) return;
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // The ray covers the depth between the clip planes: near 1 and far 101 give 100.
    const float reach = camera->FarClipPlane() - camera->NearClipPlane();
    // A layer must be in both masks: 6 & 12 is 4, which leaves layer 2 alone.
    for (const RaycastHit& hit :
         Physics::RaycastAll(scene->GetRuntime().World(), ray, reach, eventMask & camera->CullingMask())) {
        RaycastResult result;
        result.gameObject = Ref<GameObject>(&hit.collider->GetGameObject());
        result.worldPosition = hit.point;
        result.screenPosition = screenPoint;
        result.distance = hit.distance;
        result.camera = camera;
        // Appended, so results already in `hits` stay in front.
        hits.push_back(std::move(result));
    }
}

float WorldRaycaster::RaycastOrder() const
{
    const Camera* camera = GetComponent<Camera>();
    // The camera's depth ranks this raycaster; without a camera it counts as 0.
    return camera ? camera->Depth() : 0.0f;
}

void WorldRaycaster::OnEnable()
{
    if (Scene* scene = GetGameObject().GetScene()) {
        scene->GetRuntime().Ui().Register(static_cast<IPointerRaycaster&>(*this));
        registered = true;
    }
}

void WorldRaycaster::OnDisable()
{
    // Skips the unregistering when `OnEnable` found no scene to register with.
    if (!registered) return;
    if (Scene* scene = GetGameObject().GetScene())
        scene->GetRuntime().Ui().Unregister(static_cast<IPointerRaycaster&>(*this));
    registered = false;
}

Component* WorldRaycaster::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<WorldRaycaster>();
    copy->eventMask = eventMask;
    return copy;
}

} // namespace Engine
