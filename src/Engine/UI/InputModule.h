#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

class EventSystem;
class InputState;

// Turns the frame's mouse and touches into pointer events, on the object of the event system.
//  - Press: the pointer's hit gets enter (if new), then down (to the nearest object up from the hit that takes
//    it, else the nearest that takes clicks) and, on the nearest that takes drags, the potential-drag event.
//  - Move: exit and enter as the object under the pointer changes (the common ancestors are not told); once it
//    has moved past the drag threshold from the press, begin-drag, then drag on every move, to the drag target.
//    A drag target other than the pressed object takes the press away: the pressed object gets up, no click.
//  - Release: up to the pressed object; a click when the pointer never left the pressed object and is still
//    over the object that takes clicks; else, after a drag, drop on what is under it; then end-drag.
//    A lifted finger also exits what it was over, and its data goes.
// Down, up and click land on one object; moving out of it cancels the click for good.
class InputModule final : public Component {
public:
    // Process input even when no pointer device has been seen (headless it changes nothing: the module always
    // looks at what the queue brought).
    bool ForceModuleActive() const { return forceActive; }
    void SetForceModuleActive(bool value) { forceActive = value; }

    // The data of each pointer the module tracks, in the order the pointers appeared.
    const std::vector<std::pair<int, std::shared_ptr<PointerEventData>>>& Pointers() const { return pointers; }
    PointerEventData* Pointer(int pointerId) const;
    // Makes `target` the drag target of the first pointer (in table order) that has one: the rest of that drag
    // goes to `target`. False, changing nothing, when no pointer has a drag target.
    bool ReplaceDragTarget(GameObject* target);

    void Process(EventSystem& eventSystem);

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    std::shared_ptr<PointerEventData> Data(int pointerId);
    void Forget(int pointerId);
    void Hit(EventSystem& eventSystem, PointerEventData& data) const;
    void EnterAndExit(PointerEventData& data, GameObject* entered) const;
    void Press(PointerEventData& data) const;
    void Drag(EventSystem& eventSystem, PointerEventData& data) const;
    void Release(PointerEventData& data) const;
    // One pointer's frame.
    void Run(EventSystem& eventSystem, PointerEventData& data, bool pressed, bool released, bool isTouch) const;

    bool forceActive = false;
    std::vector<std::pair<int, std::shared_ptr<PointerEventData>>> pointers;
};

} // namespace Engine
