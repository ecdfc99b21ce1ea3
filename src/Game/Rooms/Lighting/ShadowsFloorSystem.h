#pragma once

#include <optional>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {
class RawImage;
class Transform;
} // namespace Engine

namespace Game::Rooms {

class ShadowsFloorCamera;

// The floor's shadows: the shadow camera and the raw image on the floor that shows its texture, kept under the
// camera rig's pivot as the player goes from room to room.
class ShadowsFloorSystem final : public Engine::Component {
public:
    void Init();
    // To (pivot x, 0, pivot z); nothing without a pivot.
    void RefreshPosition(const Engine::Transform* pivot);
    ShadowsFloorCamera* GetShadowsFloorCamera() const { return camera.Get(); }
    // The room entries to follow (the rooms controller's), while enabled: each moves the system under the
    // camera rig's pivot. A later source replaces the earlier one.
    void FollowRoomEntries(Engine::Observable<bool> entries);

    Engine::Ref<ShadowsFloorCamera> camera;
    Engine::Ref<Engine::RawImage> rawImage;
    int samplesCount = 0;

private:
    void Subscribe();

    std::optional<Engine::Observable<bool>> roomEntries;
    Engine::Subscription onEnterInRoomDisposable;

protected:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { onEnterInRoomDisposable.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Rooms
