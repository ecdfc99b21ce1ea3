/*
 * Finds which layout a change belongs to, queues it, and carries out the rebuild. A mark climbs
 * through parents with running layout groups and hands the last one reached to the UiSystem. Run
 * then walks down from that root, first calculating wanted sizes and then setting rectangles, with
 * one axis finished before the other starts. The size queries ask the running elements of one
 * object and choose among their answers; they calculate nothing themselves, so what they return is
 * as fresh as the last calculation.
 */
#include "Engine/UI/Layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/Objects/ComponentCast.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

namespace {
// Calls `visit(I&)` for the running components of the object that are I, without allocating; `visit` may
// answer true to stop.
template <class I, class Visit>
bool ForEachRunning(const GameObject& object, Visit&& visit)
{
    // The cache may be null; each component is then tested with dynamic_cast instead.
    CastCache* cache = CastCacheOf(object);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (!component->IsActiveAndEnabled()) continue;
        I* each = cache ? cache->Cast<I>(*component) : dynamic_cast<I*>(component);
        if (!each) continue;
        // Only a visitor whose return type is exactly bool can stop the walk; any other is called
        // for every match.
        if constexpr (std::is_same_v<decltype(visit(*each)), bool>) {
            if (visit(*each)) return true;
        } else {
            visit(*each);
        }
    }
    return false;
}

template <class I>
bool AnyRunning(const GameObject& object)
{
    return ForEachRunning<I>(object, [](I&) { return true; });
}

// Null while the object is in no scene, so callers must test the result.
UiSystem* UiOf(const RectTransform& rect)
{
    Scene* scene = rect.GetGameObject().GetScene();
    return scene ? &scene->GetRuntime().Ui() : nullptr;
}

RectTransform* ParentRectOf(const RectTransform& rect)
{
    return rect.ParentRectTransform();
}

// The active children with a RectTransform, by index (a child added meanwhile is visited too).
template <class Visit>
void ForEachChildRect(const RectTransform& rect, Visit&& visit)
{
    const Transform& transform = rect.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GetGameObject();
        // The child's own flag is enough here: the walk comes down from its parent, so an inactive
        // branch is cut off at its top.
        if (!child.ActiveSelf()) continue;
        if (RectTransform* childRect = FirstComponentOf<RectTransform>(child)) visit(*childRect);
    }
}

// Sizes are calculated bottom-up wherever something on the object takes part in the layout.
void Calculate(RectTransform& rect, bool horizontal)
{
    const GameObject& object = rect.GetGameObject();
    // An object with neither a running element nor a running group ends the descent; nothing below
    // it is calculated from here.
    if (!AnyRunning<ILayoutElement>(object) && !Layout::HasLayoutGroup(object)) return;
    // Children go first because a group's own calculation reads the sizes of its children.
    ForEachChildRect(rect, [horizontal](RectTransform& child) { Calculate(child, horizontal); });
    ForEachRunning<ILayoutElement>(object, [horizontal](ILayoutElement& element) {
        if (horizontal) {
            element.CalculateLayoutInputHorizontal();
        } else {
            element.CalculateLayoutInputVertical();
        }
    });
}

// Layouts are set top-down; a subtree whose root controls nothing is a root of its own.
void Control(RectTransform& rect, bool horizontal)
{
    const GameObject& object = rect.GetGameObject();
    if (!AnyRunning<ILayoutController>(object)) return;
    auto set = [horizontal](ILayoutController& controller) {
        if (horizontal) {
            controller.SetLayoutHorizontal();
        } else {
            controller.SetLayoutVertical();
        }
    };
    // Self controllers run first so that the groups on this object share out the size just set.
    ForEachRunning<ILayoutSelfController>(object, set);
    ForEachRunning<ILayoutController>(object, [&set](ILayoutController& controller) {
        // A self controller is an ILayoutController too, so this second walk meets it again and
        // must pass over it.
        if (!dynamic_cast<ILayoutSelfController*>(&controller)) set(controller);
    });
    // Children come last, since their own groups divide the rectangles that were set above.
    ForEachChildRect(rect, [horizontal](RectTransform& child) { Control(child, horizontal); });
}

// The value of the element with the highest priority that has one (>= 0); ties take the largest.
template <class Get>
float Property(const RectTransform& rect, float fallback, Get get)
{
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    ForEachRunning<ILayoutElement>(rect.GetGameObject(), [&](const ILayoutElement& element) {
        const float candidate = get(element);
        // Negative values mean no opinion; written this way round, the test also turns away NaN.
        if (!(candidate >= 0.0f)) return;
        const int p = element.LayoutPriority();
        // With priority 0 elements saying 50 and 80 the result is 80; a priority 1 element saying
        // 30 makes it 30, whatever order they come in.
        if (p > priority) {
            priority = p;
            value = candidate;
        } else if (p == priority && candidate > value) {
            value = candidate;
        }
    });
    return value;
}
} // namespace

bool Layout::HasLayoutGroup(const GameObject& object)
{
    return AnyRunning<ILayoutGroup>(object);
}

bool Layout::HasController(const GameObject& object)
{
    return AnyRunning<ILayoutController>(object);
}

void Layout::MarkForRebuild(RectTransform& rect)
{
    if (rect.IsDestroyed() || !rect.GetGameObject().ActiveInHierarchy()) return;
    UiSystem* ui = UiOf(rect);
    // Setting rectangles can call back into the groups, which mark themselves again; without this
    // test a rebuild could keep queuing the next.
    if (!ui || ui->IsRebuildingLayout()) return;
    RectTransform* root = &rect;
    // The climb ends at the first parent without a running group. For a label in group A, inside a
    // plain panel inside group B, the root is A and not B.
    for (RectTransform* parent = ParentRectOf(rect); parent && HasLayoutGroup(parent->GetGameObject());
         parent = ParentRectOf(*parent))
        root = parent;
    // Matters when the climb found no group: the root is then `rect` itself, and a lone label
    // queues nothing.
    if (!HasController(root->GetGameObject())) return;
    ui->QueueLayoutRebuild(*root);
}

void Layout::MarkParentForRebuild(RectTransform& rect)
{
    if (RectTransform* parent = ParentRectOf(rect)) MarkForRebuild(*parent);
}

void Layout::RebuildNow(RectTransform& rect)
{
    if (UiSystem* ui = UiOf(rect)) ui->RebuildLayout(rect);
}

void Layout::Run(RectTransform& root)
{
    // Must come first: groups collect their children in this step, and the other three work on
    // that list. Heights are calculated only after widths are set, so they may depend on them.
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

float Layout::MinSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.MinWidth(); })
                                    : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float Layout::PreferredSize(const RectTransform& rect, Axis axis)
{
    const float preferred = axis == Axis::Horizontal
                                ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                                : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    // An object that gives a minimum of 100 and no preferred size has 0 here and ends up with 100.
    return std::max(MinSize(rect, axis), preferred);
}

float Layout::FlexibleSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                                    : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

} // namespace Engine
