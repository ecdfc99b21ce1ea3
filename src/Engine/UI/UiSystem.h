#pragma once

#include <vector>

namespace Engine {

class Canvas;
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

    // The frame's UI pass (also Canvas::ForceUpdateCanvases).
    void UpdateCanvases();

    Runtime& GetRuntime() const { return runtime; }
    static UiSystem& Of(Runtime& runtime);

private:
    Runtime& runtime;
    std::vector<Canvas*> canvases;
};

} // namespace Engine
