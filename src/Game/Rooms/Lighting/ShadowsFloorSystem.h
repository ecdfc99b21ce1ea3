#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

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

    Engine::Ref<ShadowsFloorCamera> camera;
    Engine::Ref<Engine::RawImage> rawImage;
    int samplesCount = 0;

protected:
    void Start() override { Init(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Rooms
