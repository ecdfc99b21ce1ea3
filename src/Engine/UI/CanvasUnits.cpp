#include "Engine/UI/CanvasUnits.h"

#include <algorithm>
#include <limits>

#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

namespace {
std::vector<std::size_t> HierarchyKey(const GameObject& object, const std::vector<Scene*>& scenes)
{
    std::vector<std::size_t> key;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) key.push_back(at->GetSiblingIndex());
    const auto scene = std::find(scenes.begin(), scenes.end(), object.GetScene());
    key.push_back(static_cast<std::size_t>(scene - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

bool HasOwnUnit(const GameObject& object)
{
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->Enabled() && canvas->OverrideSorting()) return true;
    return false;
}

void Visit(const GameObject& object, const CanvasUnit& unit, CanvasGroup::Effect group, const std::optional<Rect>& clip,
           Vector2 softness, const std::function<void(const UnitGraphic&)>& visit)
{
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled()) visit({graphic, group, clip, softness});
    std::optional<Rect> childClip = clip;
    Vector2 childSoftness = softness;
    for (const RectMask* mask : object.GetComponents<RectMask>()) {
        if (!mask->Enabled()) continue;
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            childClip = Intersect(childClip, ScreenBounds(*rect, unit.camera));
            childSoftness = mask->Softness();
        }
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GetGameObject();
        if (!child.ActiveSelf() || HasOwnUnit(child)) continue;
        Visit(child, unit, CanvasGroup::Apply(child, group), childClip, childSoftness, visit);
    }
}
} // namespace

std::vector<CanvasUnit> OrderedCanvasUnits(const UiSystem& ui)
{
    const std::vector<Scene*> scenes = ui.GetRuntime().Scenes().SearchOrder();
    std::vector<CanvasUnit> units;
    for (Canvas* canvas : ui.Canvases()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsSortingUnit()) continue;
        CanvasUnit unit;
        unit.canvas = canvas;
        unit.camera = canvas->RootCanvas()->EventCamera();
        unit.hierarchyKey = HierarchyKey(canvas->GetGameObject(), scenes);
        units.push_back(std::move(unit));
    }
    std::sort(units.begin(), units.end(), [](const CanvasUnit& a, const CanvasUnit& b) {
        const bool aOverlay = a.camera == nullptr;
        const bool bOverlay = b.camera == nullptr;
        if (aOverlay != bOverlay) return !aOverlay;
        if (!aOverlay && a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() < b.camera->Depth();
        if (a.canvas->SortingOrder() != b.canvas->SortingOrder())
            return a.canvas->SortingOrder() < b.canvas->SortingOrder();
        return a.hierarchyKey < b.hierarchyKey;
    });
    return units;
}

void ForEachUnitGraphic(const CanvasUnit& unit, const std::function<void(const UnitGraphic&)>& visit)
{
    const GameObject& root = unit.canvas->GetGameObject();
    Visit(root, unit, CanvasGroup::EffectOn(root), std::nullopt, {}, visit);
}

Vector2 WorldToScreen(Vector3 world, const Camera* camera)
{
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Rect ScreenBounds(const RectTransform& rect, const Camera* camera)
{
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector2 p = WorldToScreen(corner, camera);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMaxRect(min, max);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b)
{
    if (!a) return b;
    const Vector2 min{std::max(a->x, b.x), std::max(a->y, b.y)};
    const Vector2 max{std::max(min.x, std::min(a->Max().x, b.Max().x)),
                      std::max(min.y, std::min(a->Max().y, b.Max().y))};
    return Rect::MinMaxRect(min, max);
}

} // namespace Engine
