/*
 * Connects the shadow camera's texture to the floor image and moves the whole system on each room
 * entry. The entry source may arrive before or after the component is enabled: whichever comes
 * second makes the subscription, and disabling drops it while the source is kept for the next
 * enabling.
 */
#include "Game/Rooms/Lighting/ShadowsFloorSystem.h"

#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RawImage.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Rooms/Lighting/ShadowsFloorCamera.h"

namespace Game::Rooms {

void ShadowsFloorSystem::Init()
{
    if (!camera) return;
    camera->Init(samplesCount);
    // The camera has no texture if its own `Init` failed; the image then keeps what it shows.
    if (rawImage && camera->RenderTexture()) rawImage->SetTexture(camera->RenderTexture()->Name());
}

void ShadowsFloorSystem::FollowRoomEntries(Engine::Observable<bool> entries)
{
    roomEntries = std::move(entries);
    if (IsActiveAndEnabled()) Subscribe();
}

void ShadowsFloorSystem::OnEnable()
{
    if (roomEntries) Subscribe();
}

void ShadowsFloorSystem::Subscribe()
{
    // Dropping the old subscription first keeps a repeated call from moving the system twice per
    // entry.
    onEnterInRoomDisposable.Dispose();
    onEnterInRoomDisposable = roomEntries->Subscribe([this](const bool&) {
        if (Camera::CameraControllerSingleton::HasComponent())
            RefreshPosition(Camera::CameraControllerSingleton::Component().CameraPivot());
    });
}

void ShadowsFloorSystem::RefreshPosition(const Engine::Transform* pivot)
{
    if (!pivot) return;
    const Engine::Vector3 at = pivot->Position();
    // A pivot at (3, 5, -2) puts the system at (3, 0, -2).
    GetTransform().SetPosition({at.x, 0.0f, at.z});
}

// The entry source is not copied, so a clone follows no rooms until `FollowRoomEntries` is called
// on it.
Engine::Component* ShadowsFloorSystem::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShadowsFloorSystem>();
    copy->camera = camera;
    copy->rawImage = rawImage;
    copy->samplesCount = samplesCount;
    return copy;
}

void ShadowsFloorSystem::RemapReferences(const Engine::CloneMap& map)
{
    camera = map.Remap(camera);
    rawImage = map.Remap(rawImage);
}

} // namespace Game::Rooms
