/*
 * Converts points between world, viewport and screen space, and finds the main camera.
 * Camera::Projection takes a snapshot of the transform, the lens and the pixel rectangle, and the
 * CameraProjection methods calculate from that alone. Viewport coordinates run from 0 to 1 across
 * the camera's rectangle, while z carries the view depth through the point conversions. An enabled
 * camera is registered with its scene's world, where Main looks for candidates and may store its
 * answer; changing a registered camera's mark makes the world forget it.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

// Divides by the half extents visible at the point's depth. With halfHeight 1 and aspect 2, the
// view point (2, 0, 2) gives ndcX 2 / (2 * 1 * 2) = 0.5 and so viewport x 0.75. A negative depth
// mirrors x and y, so look at the returned z before using them.
Vector3 CameraProjection::WorldToViewport(Vector3 world) const
{
    const Vector3 view = ToView(world);
    const float ndcX = view.x / (view.z * halfHeight * aspect);
    const float ndcY = view.y / (view.z * halfHeight);
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, view.z};
}

Vector3 CameraProjection::WorldToScreen(Vector3 world) const
{
    return ViewportToScreen(WorldToViewport(world));
}

Vector3 CameraProjection::ViewportToScreen(Vector3 viewport) const
{
    return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height, viewport.z};
}

Vector3 CameraProjection::ScreenToViewport(Vector3 screen) const
{
    return {(screen.x - pixelRect.x) / pixelRect.width, (screen.y - pixelRect.y) / pixelRect.height, screen.z};
}

// Undoes WorldToViewport. The z passed in is the depth along the view axis, not the distance to
// the point; at depth 0 every viewport point lands on the camera's position.
Vector3 CameraProjection::ViewportToWorld(Vector3 viewport) const
{
    const float ndcX = 2.0f * viewport.x - 1.0f;
    const float ndcY = 2.0f * viewport.y - 1.0f;
    const Vector3 view{ndcX * halfHeight * aspect * viewport.z, ndcY * halfHeight * viewport.z, viewport.z};
    return position + rotation * view;
}

// The z passed in is ignored: the ray starts at the near clip depth whatever it is.
Ray CameraProjection::ViewportToRay(Vector3 viewport) const
{
    const float ndcX = 2.0f * viewport.x - 1.0f;
    const float ndcY = 2.0f * viewport.y - 1.0f;
    // The direction through the point at depth 1; scaled by the near distance it lands on the near plane.
    const Vector3 direction = rotation * Vector3{ndcX * halfHeight * aspect, ndcY * halfHeight, 1.0f};
    return Ray(position + direction * nearClip, direction);
}

Camera* Camera::Main()
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    WorldSystem& world = runtime->World();
    // Known is asked apart from the pointer, because "no main camera" is an answer that is
    // remembered too.
    if (world.MainCameraKnown()) return world.KnownMainCamera();
    std::vector<Camera*> marked;
    for (Camera* camera : world.Cameras())
        if (camera->mainCamera && camera->IsActiveAndEnabled()) marked.push_back(camera);
    // With at most one candidate the scene order cannot matter, so the answer can be kept.
    if (marked.size() <= 1) {
        Camera* found = marked.empty() ? nullptr : marked.front();
        world.RememberMainCamera(found);
        return found;
    }
    // Several marked: the first in the scenes' order wins, and moving objects about changes that order without
    // telling the cameras, so this answer is not kept.
    for (Camera* camera : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Camera>()) {
        // The search also returns disabled cameras, so the active test is needed again here.
        if (camera->mainCamera && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::SetMainCamera(bool value)
{
    if (mainCamera == value) return;
    mainCamera = value;
    // A camera that has not joined a world changes only its own flag.
    if (joined) joined->ForgetMainCamera();
}

void Camera::OnEnable()
{
    if (Scene* scene = GetGameObject().GetScene()) {
        // The world is remembered so that OnDisable leaves the same one it joined, without asking
        // the scene again.
        joined = &scene->GetRuntime().World();
        joined->Register(*this);
    }
}

void Camera::OnDisable()
{
    if (joined) joined->Unregister(*this);
    joined = nullptr;
}

void Camera::SetFieldOfView(float degrees)
{
    // Written as a negated range so that NaN is refused too; a refused value leaves the old angle
    // in place.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Debug::LogError("A field of view is above 0 and below 180 degrees, not " + std::to_string(degrees));
        return;
    }
    fieldOfView = degrees;
}

void Camera::SetReplacementShader(std::string shaderName, std::string tag)
{
    replacementShader = std::move(shaderName);
    replacementTag = std::move(tag);
}

Rect Camera::PixelRect() const
{
    const float width =
        targetTexture ? static_cast<float>(targetTexture->Width()) : static_cast<float>(Screen::Width());
    const float height =
        targetTexture ? static_cast<float>(targetTexture->Height()) : static_cast<float>(Screen::Height());
    // The rectangle is kept on the target, as a viewport hanging over an edge is cut to it.
    const float x0 = std::clamp(viewportRect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(viewportRect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(viewportRect.x + viewportRect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(viewportRect.y + viewportRect.height, 0.0f, 1.0f);
    // With x -0.25 and width 1 on a target 800 wide, x0 is 0 and x1 is 0.75, which leaves 600
    // pixels. A negative width puts x1 below x0, and the max turns that into an empty rectangle.
    return {x0 * width, y0 * height, std::max(0.0f, x1 - x0) * width, std::max(0.0f, y1 - y0) * height};
}

int Camera::PixelWidth() const
{
    // Rounded, not truncated, so a float product just under 600 still counts as 600.
    return static_cast<int>(std::lround(PixelRect().width));
}
int Camera::PixelHeight() const
{
    return static_cast<int>(std::lround(PixelRect().height));
}
float Camera::Aspect() const
{
    const Rect rect = PixelRect();
    // A rectangle without height gets aspect 1 instead of a division by zero.
    return rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

CameraProjection Camera::Projection() const
{
    const Transform& transform = GetTransform();
    CameraProjection p;
    p.position = transform.Position();
    p.rotation = transform.Rotation();
    p.inverseRotation = p.rotation.Inverse();
    // The angle is the full vertical one, so dividing by 360 both halves it and turns it into
    // radians: 60 degrees gives tan(30 degrees), about 0.577.
    p.halfHeight = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    p.pixelRect = PixelRect();
    p.aspect = p.pixelRect.height > 0.0f ? p.pixelRect.width / p.pixelRect.height : 1.0f;
    p.nearClip = nearClipPlane;
    p.farClip = farClipPlane;
    return p;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    // One snapshot serves both steps, so they use the same rectangle.
    const CameraProjection p = Projection();
    return p.ViewportToWorld(p.ScreenToViewport(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    const CameraProjection p = Projection();
    return p.ViewportToRay(p.ScreenToViewport(screen));
}

Component* Camera::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<Camera>();
    copy->fieldOfView = fieldOfView;
    copy->nearClipPlane = nearClipPlane;
    copy->farClipPlane = farClipPlane;
    copy->depth = depth;
    // Goes through the setter because the copy may have joined a world already, whose remembered
    // main camera must then be dropped.
    copy->SetMainCamera(mainCamera);
    copy->clearFlags = clearFlags;
    copy->backgroundColor = backgroundColor;
    copy->cullingMask = cullingMask;
    copy->viewportRect = viewportRect;
    copy->targetTexture = targetTexture;
    copy->replacementShader = replacementShader;
    copy->replacementTag = replacementTag;
    return copy;
}

Component* AudioListener::CopyTo(GameObject& target) const
{
    return target.AddComponent<AudioListener>();
}

} // namespace Engine
