#pragma once

#include <vector>

#include "Engine/Objects/Ref.h"

namespace Engine {

class Canvas;
class EventSystem;
class IPointerRaycaster;
class RectTransform;
class Runtime;

// The UI of one runtime: the canvases that are enabled, and the UI pass the frame loop runs after LateUpdate
// (root canvases follow the screen, then the layout rebuilds that were asked for).
class UiSystem {
public:
    explicit UiSystem(Runtime& runtime) : runtime(runtime) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled canvases on active objects, in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return canvases; }

    void Register(EventSystem& eventSystem);
    void Unregister(EventSystem& eventSystem);
    // The first enabled event system; it dispatches the frame's UI events.
    EventSystem* CurrentEventSystem() const { return eventSystems.empty() ? nullptr : eventSystems.front(); }
    // Sources of pointer hits after the canvases' (see IPointerRaycaster), while they are enabled.
    void Register(IPointerRaycaster& raycaster);
    void Unregister(IPointerRaycaster& raycaster);
    const std::vector<IPointerRaycaster*>& PointerRaycasters() const { return pointerRaycasters; }
    // The frame's UI events, after Start and before Update.
    void DispatchEvents();

    // The frame's UI pass (also Canvas::ForceUpdateCanvases).
    void UpdateCanvases();

    // Layout roots waiting for their rebuild (see Layout); a root asked for twice is rebuilt once.
    void QueueLayoutRebuild(RectTransform& root);
    bool IsRebuildingLayout() const { return rebuildingLayout; }
    // Rebuilds the queued roots, parents before children.
    void RebuildLayouts();
    void RebuildLayout(RectTransform& root);

    Runtime& GetRuntime() const { return runtime; }

private:
    Runtime& runtime;
    std::vector<Canvas*> canvases;
    std::vector<EventSystem*> eventSystems;
    std::vector<IPointerRaycaster*> pointerRaycasters;
    std::vector<Ref<RectTransform>> layoutQueue;
    bool rebuildingLayout = false;
};

} // namespace Engine
