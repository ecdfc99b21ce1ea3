/*
 * Turns queued events into the input of one frame. Latch first lets BeginFrame drop what belonged
 * to the last frame, then walks the queue in order and either applies each event or sets it aside.
 * What was set aside becomes the queue for the next Latch. Held keys, the mouse button, the mouse
 * position and unfinished touches carry over between frames.
 */
#include "Engine/Input/InputState.h"

#include <algorithm>

namespace Engine {

void InputState::BeginFrame()
{
    down.clear();
    up.clear();
    text.clear();
    mouseDown = false;
    mouseUp = false;
    mouseDelta = {};
    scroll = {};
    // A lifted finger stays listed as Ended for the frame that took its lift and goes only here,
    // which also frees its id for a new touch.
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
    });
    for (Touch& touch : touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.deltaPosition = {};
    }
}

void InputState::Latch(InputQueue& queue)
{
    BeginFrame();
    std::set<Key> changedKeys;
    std::set<int> changedPointers;
    // A key or pointer whose next change must wait keeps all its later events waiting too, so their order holds.
    std::set<Key> waitingKeys;
    std::set<int> waitingPointers;
    std::deque<InputEvent> waiting;
    auto findTouch = [this](int id) {
        return std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    };

    for (InputEvent& event : queue.events) {
        switch (event.type) {
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: {
            const bool press = event.type == InputEvent::Type::KeyDown;
            // GetKey reflects the events already applied in this loop. For Press(A) on a released
            // key, the down is applied, then the up differs from the held state while A is in
            // changedKeys, so it waits for the next frame.
            if (waitingKeys.count(event.key) || ((press != GetKey(event.key)) && changedKeys.count(event.key))) {
                waitingKeys.insert(event.key);
                waiting.push_back(std::move(event));
                break;
            }
            // A repeated down of a held key, or an up of a released one, is dropped and sets no
            // edge.
            if (press == GetKey(event.key)) break;
            changedKeys.insert(event.key);
            if (press) {
                held.insert(event.key);
                down.insert(event.key);
            } else {
                held.erase(event.key);
                up.insert(event.key);
            }
            break;
        }
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerMove: {
            const int id = event.pointer;
            const bool isMouse = id == InputQueue::mouse;
            const auto touch = findTouch(id);
            // An Ended touch is still in the list but counts as up, so a new down of the same
            // finger is a second change and waits.
            const bool isDown = isMouse ? mouseHeld : touch != touches.end() && touch->phase != Touch::Phase::Ended;
            const bool changes = (event.type == InputEvent::Type::PointerDown && !isDown) ||
                                 (event.type == InputEvent::Type::PointerUp && isDown);
            // Moves are not changes: they apply at once unless an earlier event of this pointer
            // already waits.
            if (waitingPointers.count(id) || (changes && changedPointers.count(id))) {
                waitingPointers.insert(id);
                waiting.push_back(std::move(event));
                break;
            }
            if (changes) changedPointers.insert(id);
            if (isMouse) {
                mousePresent = true;
                // The delta must be taken before the position is overwritten; moves from x 10 to
                // 13 to 18 add 3 and 5.
                mouseDelta = mouseDelta + (event.position - mousePosition);
                mousePosition = event.position;
                if (changes && event.type == InputEvent::Type::PointerDown) mouseHeld = mouseDown = true;
                if (changes && event.type == InputEvent::Type::PointerUp) {
                    mouseHeld = false;
                    mouseUp = true;
                }
                break;
            }
            if (event.type == InputEvent::Type::PointerDown) {
                if (isDown) break;
                // push_back may invalidate the iterator `touch`, so it must not be used after
                // this.
                touches.push_back({id, event.position, {}, Touch::Phase::Began});
                break;
            }
            if (!isDown) break;
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            if (event.type == InputEvent::Type::PointerUp) {
                // Began gives way to Ended but not to Moved, so a finger that lands and moves in
                // one frame still reads as Began, with its movement in deltaPosition.
                touch->phase = Touch::Phase::Ended;
            } else if (touch->phase != Touch::Phase::Began) {
                touch->phase = Touch::Phase::Moved;
            }
            break;
        }
        case InputEvent::Type::Scroll:
            // Scroll and text never wait, even behind a key or pointer event that does.
            scroll = scroll + event.position;
            break;
        case InputEvent::Type::Text:
            text += event.text;
            break;
        }
    }
    queue.events = std::move(waiting);
}

} // namespace Engine
