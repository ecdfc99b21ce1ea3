/*
 * Holds a canvas's settings and fits a root canvas over the screen or over its camera's view.
 * Walks up the transform chain decide which canvas is the root and which one an object belongs to;
 * they skip disabled canvases, so switching one on or off can change the answers for everything
 * under it. OnEnable and OnDisable keep the UiSystem's list in step, and OnEnable fits the
 * rectangle at once. A changed setting is only stored: the rectangle follows when UpdateRootRect
 * runs again.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/Scenes/ObjectCloner.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/ComponentCast.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

namespace {
// Null for an object in no scene; the callers then skip registration.
UiSystem* UiOf(const Component& component)
{
    Scene* scene = component.GetGameObject().GetScene();
    return scene ? &scene->GetRuntime().Ui() : nullptr;
}
} // namespace

Canvas::RenderMode Canvas::GetRenderMode() const
{
    return renderMode;
}

void Canvas::SetRenderMode(RenderMode value)
{
    renderMode = value;
}

Camera* Canvas::EventCamera() const
{
    if (renderMode == RenderMode::Overlay) return nullptr;
    Camera* camera = worldCamera.Get();
    // A disabled or inactive camera counts as none, so the canvas draws as an overlay for that
    // time.
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Canvas::SetSortingOrder(int value)
{
    if (value < minSortingOrder || value > maxSortingOrder) {
        Debug::LogError("A sorting order is from -32768 to 32767, not " + std::to_string(value));
        return;
    }
    sortingOrder = value;
}

void Canvas::SetPlaneDistance(float value)
{
    // The negated comparison also refuses NaN, for which `value <= 0` would be false; isfinite
    // then refuses infinity.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("A plane distance is above zero, not " + std::to_string(value));
        return;
    }
    planeDistance = value;
}

void Canvas::SetScaleFactor(float value)
{
    // UpdateRootRect divides the screen size by this factor, so zero is kept out.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("A scale factor is above zero, not " + std::to_string(value));
        return;
    }
    scaleFactor = value;
}

Canvas* Canvas::Of(const GameObject& object)
{
    // Starts at the object itself, so its own enabled canvas wins over those above it.
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        Canvas* found = nullptr;
        ForEachComponentOf<Canvas>(at->GetGameObject(), [&found](Canvas& canvas) {
            if (canvas.Enabled()) found = &canvas;
            return found != nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const
{
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, as this canvas would otherwise find itself.
    return !parent || !Of(parent->GetGameObject());
}

Canvas* Canvas::RootCanvas() const
{
    // Each enabled canvas on the way up overwrites the answer, so the walk must reach the top:
    // with A above B above this one, B is stored first and then A.
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        for (Canvas* canvas : at->GetGameObject().GetComponents<Canvas>())
            if (canvas->Enabled()) root = canvas;
    }
    return root;
}

bool Canvas::IsSortingUnit() const
{
    return overrideSorting || IsRootCanvas();
}

void Canvas::UpdateRootRect()
{
    if (!IsRootCanvas() || renderMode == RenderMode::World) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scaleFactor = scaler->ScaleFactorFor(screen);
    // The scaler has to be asked first, since its factor is used here. A 2160x3840 screen with
    // factor 2 gives a canvas of 1080x1920 units.
    const Vector2 size = screen / scaleFactor;
    // Setting the size re-places everything under it: only when it changed.
    if (!(rect->GetRect().Size() == size)) rect->SetSizeDelta(rect->SizeDelta() + size - rect->GetRect().Size());
    const Vector2 pivot = rect->Pivot();
    Transform& transform = GetTransform();
    const Transform* parent = transform.Parent();
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    // The local scale is the wanted world scale divided by the parent's: a world scale of 2 under
    // a parent scaled by 4 needs 0.5. A parent scale of zero can't be divided by, so the value is
    // then taken as it is.
    auto setScale = [&](float world) {
        auto safe = [](float w, float p) { return p == 0.0f ? w : w / p; };
        transform.SetLocalScale({safe(world, parentScale.x), safe(world, parentScale.y), safe(world, parentScale.z)});
    };
    if (Camera* camera = EventCamera()) {
        const Transform& eye = camera->GetTransform();
        // The height of the camera's view at the plane. Dividing by 360 both halves the angle and
        // turns degrees into radians: 60 degrees at distance 100 gives 2 * 100 * tan(30°), about
        // 115.5 units, which a canvas 1920 units high covers at a scale of about 0.06.
        const float worldHeight =
            2.0f * planeDistance * std::tan(camera->FieldOfView() * std::numbers::pi_v<float> / 360.0f);
        const float scale = worldHeight / size.y;
        const Vector3 centre = eye.Position() + eye.Forward() * planeDistance;
        transform.SetRotation(eye.Rotation());
        setScale(scale);
        // The transform stands at the pivot, not at the middle, so the pivot's offset is added: a
        // pivot of (0, 0) lies half a width to the left of the centre and half a height below it.
        transform.SetPosition(centre + eye.Right() * ((pivot.x - 0.5f) * size.x * scale) +
                              eye.Up() * ((pivot.y - 0.5f) * size.y * scale));
    } else {
        transform.SetRotation(Quaternion());
        setScale(scaleFactor);
        transform.SetPosition({pivot.x * screen.x, pivot.y * screen.y, 0.0f});
    }
}

void Canvas::ForceUpdateCanvases()
{
    Runtime::Current().Ui().UpdateCanvases();
}

void Canvas::Awake()
{
    // UpdateRootRect gives up without a RectTransform, so the object is given one here.
    GetGameObject().GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    if (UiSystem* ui = UiOf(*this)) ui->Register(*this);
    UpdateRootRect();
}

void Canvas::OnDisable()
{
    if (UiSystem* ui = UiOf(*this)) ui->Unregister(*this);
}

Component* Canvas::CopyTo(GameObject& target) const
{
    Canvas* copy = target.AddComponent<Canvas>();
    copy->renderMode = renderMode;
    copy->worldCamera = worldCamera;
    copy->sortingOrder = sortingOrder;
    copy->overrideSorting = overrideSorting;
    copy->planeDistance = planeDistance;
    copy->scaleFactor = scaleFactor;
    return copy;
}

void Canvas::RemapReferences(const CloneMap& map)
{
    // CopyTo takes over the source's camera reference as it is; this passes it through the clone
    // map.
    worldCamera = map.Remap(worldCamera);
}

} // namespace Engine
