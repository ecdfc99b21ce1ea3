#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Input/InputQueue.h"
#include "Engine/Input/Key.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vector2 position;
    // The movement during this frame.
    Vector2 deltaPosition;
    Phase phase = Phase::Began;
};

// The input of one frame, taken from the queue at the frame's start and kept for the whole frame, so that every
// reader in the frame sees the same: a key that went down this frame reads as down this frame everywhere.
//
// One frame takes at most one change per key and per pointer: a key pressed and released between two frames
// reads "went down" in one frame and "went up" in the next, a tap likewise, so no press is lost and the order of
// events is kept. Moves are summed.
class InputState {
public:
    // Takes this frame's events from the queue; what must wait stays there, in order.
    void Latch(InputQueue& queue);

    bool GetKey(Key key) const { return held.count(key) > 0; }
    bool GetKeyDown(Key key) const { return down.count(key) > 0; }
    bool GetKeyUp(Key key) const { return up.count(key) > 0; }
    bool AnyKey() const { return !held.empty() || mouseHeld; }
    bool AnyKeyDown() const { return !down.empty() || mouseDown; }
    const std::string& InputString() const { return text; }

    // The mouse: whether a backend ever reported one, its position, its (left) button.
    bool MousePresent() const { return mousePresent; }
    Vector2 MousePosition() const { return mousePosition; }
    Vector2 MouseDelta() const { return mouseDelta; }
    bool GetMouseButton() const { return mouseHeld; }
    bool GetMouseButtonDown() const { return mouseDown; }
    bool GetMouseButtonUp() const { return mouseUp; }
    Vector2 MouseScrollDelta() const { return scroll; }

    // The fingers on the screen this frame (those lifted this frame included, with phase Ended), in the order
    // they came down.
    const std::vector<Touch>& Touches() const { return touches; }

private:
    void BeginFrame();

    std::set<Key> held;
    std::set<Key> down;
    std::set<Key> up;
    std::string text;
    bool mousePresent = false;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    bool mouseHeld = false;
    bool mouseDown = false;
    bool mouseUp = false;
    Vector2 scroll;
    std::vector<Touch> touches;
};

// The input of a runtime: the queue backends and tests push into, and the state of the current frame.
class InputSystem {
public:
    InputQueue& Queue() { return queue; }
    const InputState& State() const { return state; }
    void Latch() { state.Latch(queue); }

private:
    InputQueue queue;
    InputState state;
};

} // namespace Engine
