#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Rendering/Ray.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class RenderTexture;
class WorldSystem;

// What a camera does to its part of the frame before it draws: fill it with the sky or a colour, keep it.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A camera's view frozen for one use: the projection of world points onto its pixels and back. Every
// conversion of the camera goes through it, so drawing many points costs one walk up the transforms.
struct CameraProjection {
    Vector3 position;
    Quaternion rotation;
    Quaternion inverseRotation;
    // tan(field of view / 2) and the width over the height of the pixel rectangle.
    float halfHeight = 1.0f;
    float aspect = 1.0f;
    // Where the camera draws, in pixels of its target (the screen or its texture).
    Rect pixelRect;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // Depth is the distance in front of the camera along its forward axis. A point in the camera's plane has
    // no screen position (x and y are not finite); points behind come out mirrored, as the projection has it.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 WorldToViewport(Vector3 world) const;
    // Viewport points are 0..1 across the pixel rectangle, with z the depth in front of the camera.
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 ScreenToViewport(Vector3 screen) const;
    Vector3 ViewportToScreen(Vector3 viewport) const;
    // The ray from the near plane through a viewport point (its z is ignored).
    Ray ViewportToRay(Vector3 viewport) const;
    // The camera-space point (x right, y up, z forward) of a world point.
    Vector3 ToView(Vector3 world) const { return inverseRotation * (world - position); }
};

// A perspective view of the scene from its object's position along its forward axis (+z), up along +y, over
// the part `Rect` (0..1, the viewport rectangle) of its target: the screen, or its target texture. Only the
// position and rotation of the object count: a camera is never scaled.
//
// Screen points are in pixels from the bottom-left corner of the target, with z the depth: the distance in
// front of the camera along its forward axis, in world units. Viewport points are 0..1 across the camera's
// own rectangle.
//
// Cameras draw in the order of their depth, lowest first: each clears its rectangle as its clear flags say,
// then draws the objects on the layers of its culling mask, farthest first.
class Camera final : public Component {
public:
    static constexpr float defaultFieldOfView = 60.0f;
    static constexpr int everything = -1;

    // The first camera marked as the main one that is enabled on an active object, searching the scenes of
    // the current runtime in their order; null when there is none. Asked every frame by many: the answer is
    // kept until a camera is enabled, disabled, destroyed or re-marked.
    static Camera* Main();

    bool IsMainCamera() const { return mainCamera; }
    void SetMainCamera(bool value);

    // Vertical, in degrees; from above 0 to below 180, anything else is refused with an error.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    // Cameras draw in the order of their depth, lowest first (and the UI seen through them likewise).
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    // The fill of a solid-colour clear (and of the stand-in sky).
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    // Bit n set: objects on layer n are drawn (and, for a world raycaster on it, hit). -1 is every layer.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int value) { cullingMask = value; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // The viewport rectangle, 0..1 across the target; (0, 0, 1, 1) the whole of it.
    Rect ViewportRect() const { return viewportRect; }
    void SetViewportRect(Rect value) { viewportRect = value; }
    // Drawing into a texture instead of the screen; null for the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { targetTexture = std::move(value); }
    // Draws everything with the shader of that name (a name only: see Shader); empty for the objects' own.
    const std::string& ReplacementShader() const { return replacementShader; }
    const std::string& ReplacementTag() const { return replacementTag; }
    void SetReplacementShader(std::string shaderName, std::string tag = {});
    void ResetReplacementShader() { SetReplacementShader({}, {}); }

    // The pixel rectangle on the target, and its size.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    CameraProjection Projection() const;

    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreen(world); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewport(world); }
    // The world point at depth z in front of the camera, under the viewport or screen point (x, y).
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorld(viewport); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewport(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return Projection().ViewportToScreen(viewport); }
    // The ray from the near plane through a screen or viewport point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const { return Projection().ViewportToRay(viewport); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CopyTo(GameObject& target) const override;

private:
    // The world the camera joined while enabled; none while it is not.
    WorldSystem* joined = nullptr;
    float fieldOfView = defaultFieldOfView;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    bool mainCamera = false;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int cullingMask = everything;
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;
    std::string replacementShader;
    std::string replacementTag;
};

// Hears the world for the one who plays sound: a camera usually carries it. There is no sound yet; only its
// enabled flag is used.
class AudioListener final : public Component {
protected:
    Component* CopyTo(GameObject& target) const override;
};

} // namespace Engine
