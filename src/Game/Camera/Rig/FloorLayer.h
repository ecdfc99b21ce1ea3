#pragma once

#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Camera {

// The floor of a 3D scene, on physics layer 9: the surface the camera's drags and swipes are read from.
class FloorLayer final : public TapSurface {
public:
    static constexpr int Layer = 9;
    static constexpr int LayerMask = 1 << Layer;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// The scene's floor: the FloorLayer on the holder's own object (a scene puts both on its floor).
class FloorLayerSingleton final : public ComponentMonoSingleton<FloorLayerSingleton, FloorLayer> {
public:
    bool IsAddComponentSupported() const override { return true; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Camera
