/*
 * Splits the canvases of a UiSystem into units that sort on their own, orders them back to front
 * and walks the graphics of one unit. The recursive Visit hands pose, layout rectangle, group
 * effect and clip down from parent to child, so what one object adds reaches its descendants but
 * not its siblings. The other functions turn local shapes into screen positions and rectangles,
 * the space in which clips are kept and intersected.
 */
#include "Engine/UI/CanvasUnits.h"

#include <algorithm>
#include <limits>

#include "Engine/Objects/ComponentCast.h"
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
// Gathers sibling indices from the object up, then the scene's position, and reverses them: the
// third child of the first root object in the second scene gets {1, 0, 2}. Compared as vectors, a
// parent sorts before its children, whose keys begin with its own. A scene not in the list gets
// the index past the last one.
std::vector<std::size_t> HierarchyKey(const GameObject& object, const std::vector<Scene*>& scenes)
{
    std::vector<std::size_t> key;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) key.push_back(at->GetSiblingIndex());
    const auto scene = std::find(scenes.begin(), scenes.end(), object.GetScene());
    key.push_back(static_cast<std::size_t>(scene - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

Affine LocalPose(const Transform& transform)
{
    return Affine::FromTrs(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

// One object of a unit: its groups and masks apply to it (groups) and to what is under it (both).
// `parentRect` is the rectangle the object is laid out in (its parent's, or empty at the parent's origin).
void Visit(const GameObject& object, bool isUnitRoot, const CanvasUnit& unit, const Affine& world, Rect parentRect,
           CanvasGroup::Effect above, const std::optional<Rect>& clip, Vector2 softness,
           const std::function<void(const UnitGraphic&)>& visit)
{
    CastCache* cache = CastCacheOf(object);
    const RectTransform* rect = nullptr;
    const RectMask* mask = nullptr;
    CanvasGroup::Effect group = above;
    // The graphics of the object, gathered on the way (a few at most on one object).
    constexpr std::size_t kept = 8;
    // Spares a heap allocation for each object visited. Only the first graphicCount entries, at
    // most `kept`, are ever set.
    Graphic* graphics[kept];
    std::size_t graphicCount = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component->IsDestroyed()) continue;
        // One pass looks for all five types; without a cache, plain dynamic casts do the same.
        const auto [graphic, rectTransform, rectMask, canvasGroup, canvas] =
            cache ? cache->CastAll<Graphic, RectTransform, RectMask, CanvasGroup, Canvas>(*component)
                  : std::tuple<Graphic*, RectTransform*, RectMask*, CanvasGroup*, Canvas*>{
                        dynamic_cast<Graphic*>(component), dynamic_cast<RectTransform*>(component),
                        dynamic_cast<RectMask*>(component), dynamic_cast<CanvasGroup*>(component),
                        dynamic_cast<Canvas*>(component)};
        // A nested canvas that sorts itself is a unit of its own.
        if (canvas && !isUnitRoot && canvas->Enabled() && canvas->OverrideSorting()) return;
        // The first RectTransform and the first enabled mask win; later ones are passed over.
        if (rectTransform && !rect) rect = rectTransform;
        if (rectMask && !mask && rectMask->Enabled()) mask = rectMask;
        if (graphic) {
            if (graphicCount < kept) graphics[graphicCount] = graphic;
            // Goes on counting past the array's end, which is how the code below learns that some
            // graphics were not stored.
            ++graphicCount;
        }
        // The unit root's own groups are in `above` already.
        if (canvasGroup && !isUnitRoot && canvasGroup->Enabled()) group = canvasGroup->ApplyTo(group);
    }
    // Waits for the whole component loop, since a rectangle, group or self-sorting canvas may
    // stand after a graphic in the list. Nothing has been offered yet when the loop returns early,
    // so a nested unit leaves no graphic behind in this one.
    const Rect ownRect = rect ? rect->RectIn(parentRect) : Rect{};
    auto offer = [&](Graphic& graphic) {
        // Passes on the clip from above: an object's own mask cuts its children, not its own
        // graphics. `rect` may be null here, which visitors have to check.
        if (graphic.IsActiveAndEnabled()) visit({&graphic, rect, ownRect, world, group, clip, softness});
    };
    if (graphicCount > kept) {
        // With more than eight graphics the array is incomplete, so the object is gone through
        // again.
        ForEachComponentOf<Graphic>(object, offer);
    } else {
        for (std::size_t i = 0; i < graphicCount; ++i) offer(*graphics[i]);
    }
    std::optional<Rect> childClip = clip;
    Vector2 childSoftness = softness;
    // A mask without a RectTransform has no area to cut with and is ignored. Nested masks cut down
    // to their common part, but the softness is that of the innermost one.
    if (mask && rect) {
        childClip = Intersect(childClip, ScreenBounds(ownRect, world, unit.camera));
        childSoftness = mask->Softness();
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const Transform& childTransform = *transform.GetChild(i);
        const GameObject& child = childTransform.GetGameObject();
        // Leaves out the whole branch under an inactive child.
        if (!child.ActiveSelf()) continue;
        // Siblings go in index order and a parent before its children, which makes the visiting
        // order the drawing order. The parent's pose stands on the left, so the child's local pose
        // is applied first.
        Visit(child, false, unit, world * LocalPose(childTransform), ownRect, group, childClip, childSoftness, visit);
    }
}
} // namespace

std::vector<CanvasUnit> OrderedCanvasUnits(const UiSystem& ui)
{
    const std::vector<Scene*> scenes = ui.GetRuntime().Scenes().SearchOrder();
    std::vector<CanvasUnit> units;
    for (Canvas* canvas : ui.Canvases()) {
        // A nested canvas that doesn't sort itself is left out here, because Visit reaches its
        // graphics through the unit above.
        if (!canvas->IsActiveAndEnabled() || !canvas->IsSortingUnit()) continue;
        CanvasUnit unit;
        unit.canvas = canvas;
        unit.camera = canvas->RootCanvas()->EventCamera();
        unit.hierarchyKey = HierarchyKey(canvas->GetGameObject(), scenes);
        units.push_back(std::move(unit));
    }
    // Later means on top, so overlays go last: one with sorting order -5 still follows a camera
    // canvas with order 500. std::sort doesn't keep the order of equals, so the hierarchy key
    // settles ties independently of the order in the UiSystem's list.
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
    const RectTransform* rootRect = FirstComponentOf<RectTransform>(root);
    // The walk starts with the full effect of the groups on and above the root, but with no clip:
    // masks above a nested unit don't cut it.
    Visit(root, true, unit, LocalToWorld(root.GetTransform()), rootRect ? rootRect->ParentRect() : Rect{},
          CanvasGroup::EffectOn(root), std::nullopt, {}, visit);
}

Vector2 WorldToScreen(Vector3 world, const Camera* camera)
{
    // Without a camera, world units are screen pixels already and z is dropped.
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

Rect ScreenBounds(Rect local, const Affine& localToWorld, const Camera* camera)
{
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are needed, as a rotated rectangle may reach furthest at any of them. The
    // result is the upright box around them.
    for (const Vector2 corner :
         {local.Min(), Vector2{local.x, local.Max().y}, local.Max(), Vector2{local.Max().x, local.y}}) {
        const Vector2 p = WorldToScreen(localToWorld.Point(Vector3(corner)), camera);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMaxRect(min, max);
}

Affine LocalToWorld(const Transform& transform)
{
    const Affine local = LocalPose(transform);
    // Recurses to the topmost parent, whose pose ends up leftmost in the product.
    return transform.Parent() ? LocalToWorld(*transform.Parent()) * local : local;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b)
{
    // No clip means nothing is cut yet, which differs from a clip without area, where nothing
    // shows.
    if (!a) return b;
    const Vector2 min{std::max(a->x, b.x), std::max(a->y, b.y)};
    // The far side is held at the near side or beyond, so rectangles that don't overlap give a
    // zero size, not a negative one: 0..10 and 20..30 give 20..20.
    const Vector2 max{std::max(min.x, std::min(a->Max().x, b.Max().x)),
                      std::max(min.y, std::min(a->Max().y, b.Max().y))};
    return Rect::MinMaxRect(min, max);
}

} // namespace Engine
