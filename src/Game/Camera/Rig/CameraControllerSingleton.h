#pragma once

#include "Game/Camera/Rig/CameraController.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Camera {

// The running scene's camera rig: the CameraController on the holder's object (a rig needs its settings, so it
// is never added on demand).
class CameraControllerSingleton final : public ComponentMonoSingleton<CameraControllerSingleton, CameraController> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<CameraControllerSingleton>();
    }
};

} // namespace Game::Camera
