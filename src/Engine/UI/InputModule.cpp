/*
 * Keeps a record for each pointer across frames and turns touches and mouse state into events on
 * the objects under them. Process fills in a pointer's position and movement, then Run finds the
 * hit and handles enter and exit, press, drag, scroll and release in that order. The steps
 * communicate through the pointer's data: Press chooses the targets that Drag and Release use
 * later. Handlers run in the middle of these steps and may change the hierarchy, so objects are
 * held through Ref and looked up again.
 */
#include "Engine/UI/InputModule.h"

#include <algorithm>

#include "Engine/Input/InputState.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

namespace {
// Two presses on one object within this many seconds (real time) make a double click.
constexpr double doubleClickTime = 0.3;

// Gives null at the root, which ends the upward walks in EnterAndExit.
GameObject* ParentOf(const GameObject& object)
{
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor)
{
    // Callers rely on an object counting as within itself: a press directly on the pressed object
    // must keep its click.
    return object && object->GetTransform().IsChildOf(ancestor.GetTransform());
}
} // namespace

// The result is not owned by the caller and may die once Forget drops the pointer.
PointerEventData* InputModule::Pointer(int pointerId) const
{
    for (const auto& [id, data] : pointers)
        if (id == pointerId) return data.get();
    return nullptr;
}

// Finds or creates the record. Returning a shared pointer keeps the data alive while Process works
// on it, whatever happens to the table meanwhile.
std::shared_ptr<PointerEventData> InputModule::Data(int pointerId)
{
    for (const auto& [id, data] : pointers)
        if (id == pointerId) return data;
    auto data = std::make_shared<PointerEventData>();
    data->pointerId = pointerId;
    pointers.emplace_back(pointerId, data);
    return data;
}

void InputModule::Forget(int pointerId)
{
    std::erase_if(pointers, [pointerId](const auto& entry) { return entry.first == pointerId; });
}

bool InputModule::ReplaceDragTarget(GameObject* target)
{
    for (const auto& [id, data] : pointers) {
        if (!data->pointerDrag.Get()) continue;
        // The `dragging` flag is untouched, so a target that takes over a running drag gets drag
        // and end-drag events but no begin-drag.
        data->pointerDrag = Ref<GameObject>(target);
        return true;
    }
    return false;
}

void InputModule::Hit(EventSystem& eventSystem, PointerEventData& data) const
{
    const std::vector<RaycastResult> hits = eventSystem.RaycastAll(data.position);
    // An empty result replaces the old one when nothing is hit, so the object under the pointer
    // reads as null from then on.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void InputModule::EnterAndExit(PointerEventData& data, GameObject* entered) const
{
    GameObject* old = data.pointerEnter.Get();
    // Moving within the same object sends nothing.
    if (old == entered) return;
    // The nearest object above (or at) the new one that also holds the old one is told of neither.
    GameObject* common = nullptr;
    if (old && entered)
        for (GameObject* at = entered; at; at = ParentOf(*at))
            if (IsWithin(old, *at)) {
                // With A and B under one panel, moving from A to B stops at the panel: A exits and
                // B enters. Moving from a child to its parent stops at the parent, which gets no
                // second enter.
                common = at;
                break;
            }
    // Gathered first: the handlers may change the hierarchy.
    std::vector<Ref<GameObject>> leaving;
    for (GameObject* at = old; at && at != common; at = ParentOf(*at)) leaving.emplace_back(at);
    std::vector<Ref<GameObject>> entering;
    for (GameObject* at = entered; at && at != common; at = ParentOf(*at)) entering.emplace_back(at);
    for (const Ref<GameObject>& each : leaving) {
        // Also clears out entries whose object no longer exists.
        std::erase_if(data.hovered, [&each](const Ref<GameObject>& hovered) { return hovered == each || !hovered; });
        Events::Send<IPointerExit>(each.Get(), data);
    }
    // Changed after the exits and before the enters, so exit handlers still see the old object
    // here and enter handlers see the new one.
    data.pointerEnter = Ref<GameObject>(entered);
    for (const Ref<GameObject>& each : entering) {
        if (!each) continue;
        data.hovered.push_back(each);
        Events::Send<IPointerEnter>(each.Get(), data);
    }
}

void InputModule::Press(PointerEventData& data) const
{
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set before any handler receives the data, so a handler that turns the threshold off during
    // the press has its choice respected in Drag.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = Events::SendUpwards<IPointerDown>(hit, data);
    GameObject* click = Events::FindHandler<IPointerClick>(hit);
    // An object that takes clicks but not downs still becomes the pressed object, so it can get
    // the up event and count double clicks.
    if (!pressed) pressed = click;
    const double now = GetGameObject().GetScene()->GetRuntime().Clock().RealtimeSinceStartup();
    // The time is measured from the previous press, not from the first: presses at 0, 0.2 and 0.4
    // seconds on one object count 1, 2 and 3. Release supplies `lastPress`.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < doubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(hit);
    data.pointerClick = Ref<GameObject>(click);
    // The drag target is looked up separately and may be an ancestor of the pressed object, such
    // as a scrolling area around a button.
    GameObject* drag = Events::FindHandler<IDrag>(hit);
    data.pointerDrag = Ref<GameObject>(drag);
    if (drag) Events::Send<IInitializePotentialDrag>(drag, data);
}

void InputModule::Drag(EventSystem& eventSystem, PointerEventData& data) const
{
    if (!data.pointerDrag.Get() || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(eventSystem.PixelDragThreshold());
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and begins the drag.
        const bool beyond = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || beyond) {
            Events::Send<IBeginDrag>(data.pointerDrag.Get(), data);
            data.dragging = true;
        }
    }
    // A drag that has just begun carries on from here, so its first drag event comes in the same
    // frame.
    if (!data.dragging) return;
    // A drag that another object takes ends the press: no click follows.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // Later moves come through here again, but the press has been reset by then, so the up
        // event is not repeated.
        if (GameObject* pressed = data.pointerPress.Get()) Events::Send<IPointerUp>(pressed, data);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // The target is read again because the handlers above may have replaced it.
    Events::Send<IDrag>(data.pointerDrag.Get(), data);
}

void InputModule::Release(PointerEventData& data) const
{
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* pressed = data.pointerPress.Get()) Events::Send<IPointerUp>(pressed, data);
    GameObject* click = data.pointerClick.Get();
    // The handler is searched for from the object now under the pointer, so releasing over a label
    // inside a button still finds the button. A drop is considered only when no click is sent.
    if (data.eligibleForClick && data.pointerPress.Get() && click &&
        Events::FindHandler<IPointerClick>(over) == click) {
        Events::Send<IPointerClick>(click, data);
    } else if (data.dragging && data.pointerDrag.Get()) {
        Events::SendUpwards<IDrop>(over, data);
    }
    // Must come before the reset below, as the next Press compares against it to count clicks.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    // End-drag goes last, after any drop, so the drag target learns of the end once the receiver
    // has acted.
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get()) Events::Send<IEndDrag>(drag, data);
    data.pointerDrag.Reset();
    data.dragging = false;
}

void InputModule::Run(EventSystem& eventSystem, PointerEventData& data, bool pressed, bool released, bool isTouch) const
{
    Hit(eventSystem, data);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    EnterAndExit(data, over);
    if (pressed) Press(data);
    // Checked every frame after the press. Once cleared, the flag is set again only by a new
    // Press, so coming back to the object does not restore the click.
    if (data.eligibleForClick) {
        const GameObject* pressedObject = data.pointerPress.Get();
        if (!pressedObject || !IsWithin(data.pointerCurrentRaycast.gameObject.Get(), *pressedObject))
            data.eligibleForClick = false;
    }
    // Runs before the release, so movement in the final frame still reaches the drag target.
    Drag(eventSystem, data);
    if (data.scrollDelta.SqrMagnitude() > 0.0f) Events::SendUpwards<IScroll>(over, data);
    if (released) {
        Release(data);
        // A lifted finger is no longer over anything, whereas the mouse keeps hovering.
        if (isTouch) EnterAndExit(data, nullptr);
    }
}

void InputModule::Process(EventSystem& eventSystem)
{
    Scene* scene = GetGameObject().GetScene();
    if (!scene) return;
    const InputState& input = scene->GetRuntime().GetInput().State();
    const std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches) {
        const std::shared_ptr<PointerEventData> data = Data(touch.fingerId);
        const bool pressed = touch.phase == Touch::Phase::Began;
        const bool released = touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
        // A new touch has no earlier position to have moved from.
        data->delta = pressed ? Vector2{} : touch.deltaPosition;
        data->position = touch.position;
        data->scrollDelta = {};
        Run(eventSystem, *data, pressed, released, true);
        // Dropped only after Run has sent the release and exit events. The local shared pointer
        // keeps the data valid until the end of this pass.
        if (released) Forget(touch.fingerId);
    }
    if (input.MousePresent()) {
        // The mouse entry is not forgotten on release, so its hover state, last press and click
        // time carry over to later frames.
        const std::shared_ptr<PointerEventData> data = Data(InputQueue::mouse);
        data->delta = input.MouseDelta();
        data->position = input.MousePosition();
        data->scrollDelta = input.MouseScrollDelta();
        Run(eventSystem, *data, input.GetMouseButtonDown(), input.GetMouseButtonUp(), false);
    }
}

Component* InputModule::CopyTo(GameObject& target) const
{
    // The pointers belong to the device, not to the module: a copy starts with none.
    InputModule* copy = target.AddComponent<InputModule>();
    // Only the setting is carried over.
    copy->forceActive = forceActive;
    return copy;
}

} // namespace Engine
