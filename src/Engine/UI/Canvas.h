#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {

class RectTransform;

// The root of a UI: the elements under its object are drawn on its plane, in hierarchy order (later siblings on
// top).
//  - Overlay: drawn over everything, its world space being the screen in pixels. The canvas's own rectangle
//    follows the screen: it covers it, its size the screen's divided by the scale factor.
//  - Camera: drawn by its camera on a plane `PlaneDistance` in front of it, covering the camera's view; without a
//    camera it draws as an overlay.
//  - World: a rectangle in the scene like any other, seen through its camera.
// A canvas under another enabled canvas is part of that canvas's drawing, unless it overrides the sorting: then
// it is drawn and hit-tested by its own sorting order, as root canvases are. Root canvases draw (and take hits)
// by their camera's depth first (overlays above every camera), then by sorting order, then in hierarchy order.
class Canvas final : public Component {
public:
    enum class RenderMode { Overlay, Camera, World };
    static constexpr int minSortingOrder = -32768;
    static constexpr int maxSortingOrder = 32767;

    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode value);
    // The camera of camera and world canvases. (A camera set on an overlay canvas is kept, not used.)
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera = Ref<Camera>(camera); }
    // The camera the canvas is seen through: null when it draws as an overlay.
    Camera* EventCamera() const;
    bool DrawsAsOverlay() const { return EventCamera() == nullptr; }

    // From -32768 to 32767; anything else is refused with an error.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value);
    // Canvas units per screen pixel of a screen-space root canvas (set by its CanvasScaler when it has one).
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The topmost enabled canvas above it (itself when it is a root).
    Canvas* RootCanvas() const;
    // A root, or a nested canvas that sorts itself: drawn and hit-tested as a unit of its own.
    bool IsSortingUnit() const;

    // A root screen-space canvas puts its rectangle over the screen (or the camera's view): size, position,
    // rotation and scale. The UI pass does this each frame; this does it now.
    void UpdateRootRect();

    // The nearest enabled canvas of the object or above it; null when there is none.
    static Canvas* Of(const GameObject& object);
    // Runs the UI pass of the current runtime now: root rectangles, then the pending layout rebuilds.
    static void ForceUpdateCanvases();

protected:
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;
};

} // namespace Engine
