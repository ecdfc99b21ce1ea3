#include "Engine/Rendering/Camera.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

Camera* Camera::Main()
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    for (Camera* camera : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Camera>()) {
        if (camera->mainCamera && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees)
{
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Debug::LogError("A field of view is above 0 and below 180 degrees, not " + std::to_string(degrees));
        return;
    }
    fieldOfView = degrees;
}

int Camera::PixelWidth() const
{
    return Screen::Width();
}
int Camera::PixelHeight() const
{
    return Screen::Height();
}
float Camera::Aspect() const
{
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

namespace {
float HalfHeightAtUnitDepth(float fieldOfView)
{
    return std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
}
} // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Transform& transform = GetTransform();
    const Vector3 view = transform.Rotation().Inverse() * (world - transform.Position());
    const float halfHeight = HalfHeightAtUnitDepth(fieldOfView);
    const float ndcX = view.x / (view.z * halfHeight * Aspect());
    const float ndcY = view.y / (view.z * halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), view.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    const Transform& transform = GetTransform();
    const float halfHeight = HalfHeightAtUnitDepth(fieldOfView);
    const float ndcX = 2.0f * screen.x / static_cast<float>(PixelWidth()) - 1.0f;
    const float ndcY = 2.0f * screen.y / static_cast<float>(PixelHeight()) - 1.0f;
    // The direction through the point at depth 1; scaled by the near distance it lands on the near plane.
    const Vector3 atUnitDepth{ndcX * halfHeight * Aspect(), ndcY * halfHeight, 1.0f};
    const Vector3 direction = transform.Rotation() * atUnitDepth;
    return Ray(transform.Position() + direction * nearClipPlane, direction);
}

Component* Camera::CopyTo(GameObject& target) const
{
    Camera* copy = target.AddComponent<Camera>();
    copy->fieldOfView = fieldOfView;
    copy->nearClipPlane = nearClipPlane;
    copy->depth = depth;
    copy->mainCamera = mainCamera;
    return copy;
}

} // namespace Engine
