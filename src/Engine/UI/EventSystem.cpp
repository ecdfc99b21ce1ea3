/*
 * Joins the UI's sources of hits into one ordered list and hands each frame to the active input
 * module on the same object. Enabling and disabling register and unregister the system with the
 * runtime's UI, which is where `Current` looks it up. Pointer state stays in the module; this
 * class only reads it.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/PointerRaycaster.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

EventSystem* EventSystem::Current()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Ui().CurrentEventSystem() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    std::vector<RaycastResult> hits;
    Scene* scene = GetGameObject().GetScene();
    if (!scene) return hits;
    const std::vector<CanvasUnit> units = OrderedCanvasUnits(scene->GetRuntime().Ui());
    // Units come bottom first, so walking them backwards gives the topmost hits first.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        for (const CanvasRaycaster* raycaster : unit->canvas->GetComponents<CanvasRaycaster>())
            if (raycaster->Enabled()) {
                raycaster->Raycast(*unit, screenPoint, hits);
                // One enabled raycaster per canvas is enough; a second would add the same graphics
                // again.
                break;
            }
    }
    // Then the world seen through cameras, the view drawn last first.
    std::vector<IPointerRaycaster*> others = scene->GetRuntime().Ui().PointerRaycasters();
    // Stable, so sources of equal order keep the order the UI system lists them in.
    std::stable_sort(others.begin(), others.end(), [](const IPointerRaycaster* a, const IPointerRaycaster* b) {
        return a->RaycastOrder() > b->RaycastOrder();
    });
    for (const IPointerRaycaster* raycaster : others) raycaster->RaycastPointer(screenPoint, hits);
    // Numbered once all sources have added theirs, so the index is the place in the whole list, 0
    // being topmost.
    for (std::size_t i = 0; i < hits.size(); ++i) hits[i].index = static_cast<int>(i);
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const InputModule* module = Module();
    const PointerEventData* data = module ? module->Pointer(pointerId) : nullptr;
    // False too when there is no active module or it knows no such pointer.
    return data && data->pointerEnter.Get() != nullptr;
}

InputModule* EventSystem::Module() const
{
    for (InputModule* module : GetComponents<InputModule>())
        if (module->IsActiveAndEnabled()) return module;
    return nullptr;
}

void EventSystem::Process()
{
    if (InputModule* module = Module()) module->Process(*this);
}

void EventSystem::OnEnable()
{
    if (Scene* scene = GetGameObject().GetScene()) scene->GetRuntime().Ui().Register(*this);
}

void EventSystem::OnDisable()
{
    // Like `OnEnable`, does nothing for an object without a scene, as the UI system is reached
    // through it.
    if (Scene* scene = GetGameObject().GetScene()) scene->GetRuntime().Ui().Unregister(*this);
}

Component* EventSystem::CopyTo(GameObject& target) const
{
    EventSystem* copy = target.AddComponent<EventSystem>();
    copy->dragThreshold = dragThreshold;
    return copy;
}

} // namespace Engine
