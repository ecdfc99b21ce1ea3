#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Math/Affine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;
class Transform;
class UiSystem;

// A canvas that draws and takes hits as a whole: a root canvas, or a nested one that overrides the sorting.
struct CanvasUnit {
    Canvas* canvas = nullptr;
    // The camera it is seen through; null for an overlay.
    Camera* camera = nullptr;
    // The canvas object's place in the hierarchy: scene, root, then sibling indices down to it.
    std::vector<std::size_t> hierarchyKey;
};

// A graphic of a unit with what lies above it: the canvas groups' effect and the clip of the masks (screen space),
// and where its rectangle is (its object's local space to world space).
struct UnitGraphic {
    Graphic* graphic = nullptr;
    const RectTransform* rect = nullptr;
    // The element's rectangle in its local space (when it has a RectTransform).
    Rect localRect;
    Affine localToWorld;
    CanvasGroup::Effect group;
    std::optional<Rect> clip;
    Vector2 clipSoftness;
};

// The units of a UI in drawing order, bottom first: the camera canvases by their camera's depth, then the
// overlays; within each by sorting order, then hierarchy order.
std::vector<CanvasUnit> OrderedCanvasUnits(const UiSystem& ui);

// The unit's graphics in drawing order (hierarchy order, an object's graphics in component order): enabled
// graphics on active objects, not those of nested units.
void ForEachUnitGraphic(const CanvasUnit& unit, const std::function<void(const UnitGraphic&)>& visit);

// A world point on the screen: as is for overlays (their world space is the screen), else through the camera.
Vector2 WorldToScreen(Vector3 world, const Camera* camera);
// The smallest screen rectangle holding the element's rectangle.
Rect ScreenBounds(const RectTransform& rect, const Camera* camera);
Rect ScreenBounds(Rect local, const Affine& localToWorld, const Camera* camera);
// What a transform chain makes of points of the transform's local space.
Affine LocalToWorld(const Transform& transform);
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b);

} // namespace Engine
