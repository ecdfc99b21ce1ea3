#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Rendering/Ray.h"

namespace Engine {

// A perspective view of the scene from its object's position along its forward axis (+z), up along +y,
// filling the whole screen. Only the position and rotation of the object count: a camera is never scaled.
//
// Screen points are in pixels from the bottom-left corner of the screen, with z the depth: the distance
// in front of the camera along its forward axis, in world units.
class Camera final : public Component {
public:
    static constexpr float defaultFieldOfView = 60.0f;

    // The first camera marked as the main one that is enabled on an active object, searching the scenes of
    // the current runtime in their order; null when there is none.
    static Camera* Main();

    bool IsMainCamera() const { return mainCamera; }
    void SetMainCamera(bool value) { mainCamera = value; }

    // Vertical, in degrees; from above 0 to below 180, anything else is refused with an error.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    // Cameras draw in the order of their depth, lowest first (and the UI seen through them likewise).
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // A point in the camera's own plane (depth 0) has no screen position: its x and y are not finite.
    // Points behind the camera (negative depth) come out mirrored, as the projection has it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through a screen point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    float fieldOfView = defaultFieldOfView;
    float nearClipPlane = 0.3f;
    float depth = 0.0f;
    bool mainCamera = false;
};

} // namespace Engine
