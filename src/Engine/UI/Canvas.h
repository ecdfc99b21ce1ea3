#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {

// The root of a UI: the elements under its object are drawn on its plane. Without a camera the canvas is an
// overlay whose world space is the screen in pixels; with one it is seen through that camera.
class Canvas final : public Component {
public:
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera = Ref<Camera>(camera); }

private:
    Ref<Camera> worldCamera;
};

} // namespace Engine
