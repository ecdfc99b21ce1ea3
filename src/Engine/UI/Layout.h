#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

// The layout pass. Layout groups place the children of their object, size fitters size their own object,
// layout elements (labels, images, LayoutElement components, groups themselves) tell how big they would like to
// be. A change asks for a rebuild of the layout it belongs to (`MarkForRebuild`); the rebuilds asked for run
// once per frame in the UI pass after LateUpdate (and at once with `RebuildNow` or Canvas::ForceUpdateCanvases).
//
// A rebuild of a layout root: the horizontal sizes are calculated (children before parents), the horizontal
// layout is set (parents before children; on each object the self controllers before the groups), then the
// same vertically. Marks made while a rebuild runs are dropped: what is being rebuilt is brought up to date by it.
class Layout {
public:
    using Axis = RectTransform::Axis;

    // Asks for a rebuild of the layout `rect` belongs to: the topmost of it and its ancestors that are under
    // enabled layout groups all the way down. Only while `rect` is active; nothing when that root controls
    // nothing.
    static void MarkForRebuild(RectTransform& rect);
    // The same for the layout of the parent (a child came, went or changed its activity).
    static void MarkParentForRebuild(RectTransform& rect);
    // Rebuilds the layout below `rect` at once, `rect` as its root.
    static void RebuildNow(RectTransform& rect);

    // What the layout elements of `rect`'s object say (see ILayoutElement): minimum, preferred (never below the
    // minimum) and flexible size along an axis.
    static float MinSize(const RectTransform& rect, Axis axis);
    static float PreferredSize(const RectTransform& rect, Axis axis);
    static float FlexibleSize(const RectTransform& rect, Axis axis);

    // Whether the object has an enabled layout group, layout controller or layout element.
    static bool HasLayoutGroup(const GameObject& object);
    static bool HasController(const GameObject& object);

private:
    friend class UiSystem;
    // The four steps of one rebuild.
    static void Run(RectTransform& root);
};

} // namespace Engine
