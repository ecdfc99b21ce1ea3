#include "Engine/UI/Layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

namespace {
template <class I>
std::vector<I*> Running(const GameObject& object)
{
    std::vector<I*> found;
    for (I* each : object.GetComponents<I>()) {
        const auto* component = dynamic_cast<const Component*>(each);
        if (component && component->IsActiveAndEnabled()) found.push_back(each);
    }
    return found;
}

UiSystem* UiOf(const RectTransform& rect)
{
    Scene* scene = rect.GetGameObject().GetScene();
    return scene ? &scene->GetRuntime().Ui() : nullptr;
}

RectTransform* ParentRectOf(const RectTransform& rect)
{
    const Transform* parent = rect.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void ChildRects(const RectTransform& rect, std::vector<RectTransform*>& out)
{
    const Transform& transform = rect.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (RectTransform* childRect = child.GetComponent<RectTransform>()) out.push_back(childRect);
    }
}

// Sizes are calculated bottom-up wherever something on the object takes part in the layout.
void Calculate(RectTransform& rect, bool horizontal)
{
    const GameObject& object = rect.GetGameObject();
    const std::vector<ILayoutElement*> elements = Running<ILayoutElement>(object);
    if (elements.empty() && !Layout::HasLayoutGroup(object)) return;
    std::vector<RectTransform*> children;
    ChildRects(rect, children);
    for (RectTransform* child : children) Calculate(*child, horizontal);
    for (ILayoutElement* element : elements) {
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

// Layouts are set top-down; a subtree whose root controls nothing is a root of its own.
void Control(RectTransform& rect, bool horizontal)
{
    const GameObject& object = rect.GetGameObject();
    const std::vector<ILayoutController*> controllers = Running<ILayoutController>(object);
    if (controllers.empty()) return;
    auto set = [horizontal](ILayoutController* controller) {
        if (horizontal) {
            controller->SetLayoutHorizontal();
        } else {
            controller->SetLayoutVertical();
        }
    };
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller)) set(controller);
    for (ILayoutController* controller : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(controller)) set(controller);
    std::vector<RectTransform*> children;
    ChildRects(rect, children);
    for (RectTransform* child : children) Control(*child, horizontal);
}

// The value of the element with the highest priority that has one (>= 0); ties take the largest.
template <class Get>
float Property(const RectTransform& rect, float fallback, Get get)
{
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : Running<ILayoutElement>(rect.GetGameObject())) {
        const float candidate = get(*element);
        if (!(candidate >= 0.0f)) continue;
        const int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = candidate;
        } else if (p == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}
} // namespace

bool Layout::HasLayoutGroup(const GameObject& object)
{
    return !Running<ILayoutGroup>(object).empty();
}

bool Layout::HasController(const GameObject& object)
{
    return !Running<ILayoutController>(object).empty();
}

void Layout::MarkForRebuild(RectTransform& rect)
{
    if (rect.IsDestroyed() || !rect.GetGameObject().ActiveInHierarchy()) return;
    UiSystem* ui = UiOf(rect);
    if (!ui || ui->IsRebuildingLayout()) return;
    RectTransform* root = &rect;
    for (RectTransform* parent = ParentRectOf(rect); parent && HasLayoutGroup(parent->GetGameObject());
         parent = ParentRectOf(*parent))
        root = parent;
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
    return std::max(MinSize(rect, axis), preferred);
}

float Layout::FlexibleSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                                    : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

} // namespace Engine
