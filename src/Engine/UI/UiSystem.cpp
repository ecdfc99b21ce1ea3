/*
 * Keeps the registered canvases, event systems and raycasters, and drives event dispatch, canvas
 * updates and layout. Layout requests collect in a queue that is emptied after the root canvases
 * have their rectangles. The registries hold plain pointers, so an object must unregister before
 * it is destroyed.
 */
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// Registering twice has no further effect, so a canvas is updated once in a pass.
void UiSystem::Register(Canvas& canvas)
{
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas)
{
    std::erase(canvases, &canvas);
}

void UiSystem::Register(EventSystem& eventSystem)
{
    if (std::find(eventSystems.begin(), eventSystems.end(), &eventSystem) == eventSystems.end())
        eventSystems.push_back(&eventSystem);
}

void UiSystem::Unregister(EventSystem& eventSystem)
{
    std::erase(eventSystems, &eventSystem);
}

void UiSystem::Register(IPointerRaycaster& raycaster)
{
    if (std::find(pointerRaycasters.begin(), pointerRaycasters.end(), &raycaster) == pointerRaycasters.end())
        pointerRaycasters.push_back(&raycaster);
}

void UiSystem::Unregister(IPointerRaycaster& raycaster)
{
    std::erase(pointerRaycasters, &raycaster);
}

void UiSystem::DispatchEvents()
{
    if (EventSystem* current = CurrentEventSystem()) {
        const Ref<EventSystem> keep(current);
        current->Process();
    }
}

void UiSystem::UpdateCanvases()
{
    // Copies: a canvas update may enable or disable canvases.
    const std::vector<Canvas*> current = canvases;
    for (Canvas* canvas : current) {
        // The search comes before the pointer is used, because an earlier update may have removed
        // this canvas.
        if (std::find(canvases.begin(), canvases.end(), canvas) != canvases.end() && canvas->IsRootCanvas())
            canvas->UpdateRootRect();
    }
    // Runs after the loop so that layouts work with the new root rectangles.
    RebuildLayouts();
}

void UiSystem::QueueLayoutRebuild(RectTransform& root)
{
    // Requests made during a rebuild are dropped, not postponed.
    if (rebuildingLayout) return;
    for (const Ref<RectTransform>& queued : layoutQueue)
        if (queued.Get() == &root) return;
    layoutQueue.emplace_back(&root);
}

void UiSystem::RebuildLayouts()
{
    if (rebuildingLayout || layoutQueue.empty()) return;
    // The queue is emptied before the work starts, so the loop runs over a list nothing else
    // changes.
    std::vector<Ref<RectTransform>> queue = std::exchange(layoutQueue, {});
    auto depth = [](const Ref<RectTransform>& rect) {
        std::size_t d = 0;
        if (const RectTransform* alive = rect.Get())
            for (const Transform* at = alive->GetTransform().Parent(); at; at = at->Parent()) ++d;
        return d;
    };
    // Parents go before their descendants: depth 1 runs before depth 3, and equal depths keep
    // their queue order.
    std::stable_sort(queue.begin(), queue.end(),
                     [&depth](const auto& a, const auto& b) { return depth(a) < depth(b); });
    for (const Ref<RectTransform>& root : queue)
        if (RectTransform* alive = root.Get()) RebuildLayout(*alive);
}

void UiSystem::RebuildLayout(RectTransform& root)
{
    // An inactive root is skipped and its request is used up.
    if (!root.GetGameObject().ActiveInHierarchy()) return;
    // Restores the earlier value on leaving, also by exception, so a nested rebuild leaves the
    // flag set for the outer one.
    struct Flag {
        bool& flag;
        bool before;
        ~Flag() { flag = before; }
    } flag{rebuildingLayout, std::exchange(rebuildingLayout, true)};
    Layout::Run(root);
}

} // namespace Engine
