#pragma once

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Camera {

// A second camera under the main one that draws layer 15 just before the UI canvas, with the main camera's
// field of view whenever a camera state moves it. Made once per run.
class PreUIController final : public ObjectSingleton<PreUIController> {
public:
    static constexpr int CullingMask = 0x8000;

    // Called once by the main UI when it starts, with its canvas camera; the rig is the running scene's.
    void Init(const Engine::Camera& canvasCamera);
    bool IsInited() const { return isInited; }
    Engine::Camera* PreUICamera() const { return preUICamera.Get(); }

    void ClearSingleton() override;

private:
    bool isInited = false;
    Engine::Ref<Engine::Camera> preUICamera;
    Engine::Subscription mainCameraChanged;
};

} // namespace Game::Camera
