#pragma once

namespace Engine {

struct CanvasUnit;
class DrawList;
class Runtime;
class UiSystem;

// The canvas part of the draw list: one section per canvas unit, in drawing order (see OrderedCanvasUnits),
// the unit's graphics in hierarchy order. Graphics wholly outside their masks are left out.
class CanvasDrawing {
public:
    static void Append(DrawList& list, const UiSystem& ui);
    static void Append(DrawList& list, Runtime& runtime);
    // One unit's section (the world drawing puts camera canvases after their camera's view).
    static void AppendUnit(DrawList& list, const CanvasUnit& unit);
};

} // namespace Engine
