#pragma once

#include <deque>
#include <string>

#include "Engine/Input/Key.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

// One thing that happened at a keyboard, mouse or touch screen, as a backend (or a test) reports it.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Scroll, Text };
    Type type = Type::KeyDown;
    Key key = Key::None;
    // The mouse (its left button) is pointer -1; fingers are 0 and up.
    int pointer = -1;
    // Screen pixels from the bottom-left corner; the scroll amount for Scroll.
    Vector2 position;
    std::string text;
};

// Where the platform's input waits for the next frame. The frame loop takes from it at the start of every frame
// (see InputState for what one frame takes).
class InputQueue {
public:
    static constexpr int mouse = -1;

    void Push(InputEvent event) { events.push_back(std::move(event)); }
    void KeyDown(Key key) { Push({InputEvent::Type::KeyDown, key, mouse, {}, {}}); }
    void KeyUp(Key key) { Push({InputEvent::Type::KeyUp, key, mouse, {}, {}}); }
    // Down, then up (in the next frame: one frame takes one change per key).
    void Press(Key key)
    {
        KeyDown(key);
        KeyUp(key);
    }
    void PointerDown(int pointer, Vector2 position)
    {
        Push({InputEvent::Type::PointerDown, Key::None, pointer, position, {}});
    }
    void PointerMove(int pointer, Vector2 position)
    {
        Push({InputEvent::Type::PointerMove, Key::None, pointer, position, {}});
    }
    void PointerUp(int pointer, Vector2 position)
    {
        Push({InputEvent::Type::PointerUp, Key::None, pointer, position, {}});
    }
    // Down and up at one place.
    void Tap(int pointer, Vector2 position)
    {
        PointerDown(pointer, position);
        PointerUp(pointer, position);
    }
    void Scroll(Vector2 amount) { Push({InputEvent::Type::Scroll, Key::None, mouse, amount, {}}); }
    // Text typed (UTF-8).
    void Text(std::string utf8) { Push({InputEvent::Type::Text, Key::None, mouse, {}, std::move(utf8)}); }

    bool Empty() const { return events.empty(); }
    std::size_t Size() const { return events.size(); }
    void Clear() { events.clear(); }

private:
    friend class InputState;
    std::deque<InputEvent> events;
};

} // namespace Engine
