/*
 * Turns one SDL event at a time into outputs appended to the caller's list, with free helpers for
 * keys, buttons and texts. The translator remembers held buttons, touching fingers and the paused
 * state, and checks each event against them, so a move or release of a finger comes out only after
 * its press did. Presses must hit the screen, while drags and releases are clamped to its edge.
 * Positions depend on the letterbox held at that moment, so a new size has to arrive before the
 * events that follow it.
 */
#include "Engine/Backends/Sdl/SdlEvents.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

namespace {

std::string TypeName(InputEvent::Type type)
{
    switch (type) {
    case InputEvent::Type::KeyDown:
        return "KeyDown";
    case InputEvent::Type::KeyUp:
        return "KeyUp";
    case InputEvent::Type::PointerDown:
        return "PointerDown";
    case InputEvent::Type::PointerMove:
        return "PointerMove";
    case InputEvent::Type::PointerUp:
        return "PointerUp";
    case InputEvent::Type::Scroll:
        return "Scroll";
    case InputEvent::Type::Text:
        return "Text";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

InputEvent PointerEvent(InputEvent::Type type, int pointer, Vector2 position)
{
    InputEvent event;
    event.type = type;
    event.pointer = pointer;
    event.position = position;
    return event;
}

// Returns 0 for "no pointer". That cannot clash with a button, whose ids are negative, and
// fingers, which do use 0, never pass through here.
int PointerOfButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return SdlEventTranslator::leftButton;
    case SDL_BUTTON_RIGHT:
        return SdlEventTranslator::rightButton;
    case SDL_BUTTON_MIDDLE:
        return SdlEventTranslator::middleButton;
    default:
        return 0; // other buttons are not pointers
    }
}

} // namespace

std::string Describe(const SdlEventOutput& output)
{
    // Needs one overload for each type in the variant; adding a type without one fails to compile.
    struct Visitor {
        std::string operator()(const InputEvent& e) const
        {
            switch (e.type) {
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp:
                return fmt::format("{} {}", TypeName(e.type), KeyName(e.key));
            case InputEvent::Type::Text:
                return fmt::format("Text '{}'", e.text);
            case InputEvent::Type::Scroll:
                // For a scroll the position holds the wheel's movement, not a place, so no pointer
                // is printed.
                return fmt::format("Scroll ({:g}, {:g})", e.position.x, e.position.y);
            // The remaining types are the three pointer events, which share one form.
            default:
                return fmt::format("{} {} ({:g}, {:g})", TypeName(e.type), e.pointer, e.position.x, e.position.y);
            }
        }
        std::string operator()(const FocusChange& e) const { return fmt::format("Focus {}", e.focused); }
        std::string operator()(const PauseChange& e) const { return fmt::format("Pause {}", e.paused); }
        std::string operator()(const QuitRequest&) const { return "Quit"; }
        std::string operator()(const WindowResize& e) const { return fmt::format("Resize {}x{}", e.width, e.height); }
    };
    return std::visit(Visitor{}, output);
}

Key KeyFromSdl(SDL_Keycode code)
{
    // Maps by offset: SDLK_c is 2 past SDLK_a, so it becomes Key::A + 2. This relies on `Key`
    // listing its letters, digits and F1 to F12 without gaps and in the same order as SDL.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    // Both Enter keys become one key, so the game cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    case SDLK_BACKQUOTE:
        return Key::BackQuote;
    default:
        return Key::None;
    }
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<SdlEventOutput>& out)
{
    switch (event.type) {
    case SDL_QUIT:
        out.emplace_back(QuitRequest{});
        break;
    // Going to the background on a phone and minimising a window end in the same `Pause`, which
    // drops repeats.
    case SDL_APP_WILLENTERBACKGROUND:
        Pause(true, out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Pause(false, out);
        break;
    case SDL_WINDOWEVENT:
        Window(event.window, out);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat; the game sees one press.
        if (event.key.repeat) break;
        const Key key = KeyFromSdl(event.key.keysym.sym);
        // Keys the game does not read stop here and never reach the queue.
        if (key == Key::None) break;
        InputEvent input;
        input.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        input.key = key;
        out.emplace_back(std::move(input));
        break;
    }
    // Text comes apart from the key events: typing a letter can give both a KeyDown and a Text.
    case SDL_TEXTINPUT: {
        InputEvent input;
        input.type = InputEvent::Type::Text;
        input.text = event.text.text;
        out.emplace_back(std::move(input));
        break;
    }
    case SDL_MOUSEWHEEL: {
        // Wheel movement that SDL derives from touches is dropped, as the fingers are reported
        // themselves.
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With the flipped ("natural") direction SDL reports opposite signs; multiplying by -1
        // undoes this, so a flipped -1 becomes 1.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputEvent input;
        input.type = InputEvent::Type::Scroll;
        // The precise values keep the fractions of a step that touchpads and fine wheels send.
        input.position = {event.wheel.preciseX * sign, event.wheel.preciseY * sign};
        out.emplace_back(std::move(input));
        break;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        Mouse(event, out);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Finger(event, out);
        break;
    default:
        break;
    }
}

void SdlEventTranslator::Mouse(const SDL_Event& event, std::vector<SdlEventOutput>& out)
{
    // Touches arrive as fingers; the mouse events SDL makes up from them would press twice.
    if (event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                      : event.button.which == SDL_TOUCH_MOUSEID)
        return;
    if (event.type == SDL_MOUSEMOTION) {
        const Vector2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        // Without a held button, a position in the bars gives no move at all; with one, the
        // position is clamped.
        if (buttonsDown.empty()) {
            // Hovering: the left-button pointer follows the mouse over the screen only.
            if (const auto screen = letterbox.ToScreen(at))
                out.emplace_back(PointerEvent(InputEvent::Type::PointerMove, leftButton, *screen));
            return;
        }
        const Vector2 screen = letterbox.ToScreenClamped(at);
        // Each held button is a pointer of its own, so one mouse movement gives one move per
        // button.
        for (const int pointer : buttonsDown)
            out.emplace_back(PointerEvent(InputEvent::Type::PointerMove, pointer, screen));
        return;
    }
    const int pointer = PointerOfButton(event.button.button);
    if (pointer == 0) return;
    const Vector2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        const auto screen = letterbox.ToScreen(at);
        // A press in the bars is not recorded, so its release is ignored as well. A second press
        // of a held button is dropped, which keeps one down per up.
        if (!screen || buttonsDown.count(pointer)) return;
        buttonsDown.insert(pointer);
        out.emplace_back(PointerEvent(InputEvent::Type::PointerDown, pointer, *screen));
        return;
    }
    // Nothing erased means the press was never reported, so no lone PointerUp goes out.
    if (buttonsDown.erase(pointer) == 0) return;
    out.emplace_back(PointerEvent(InputEvent::Type::PointerUp, pointer, letterbox.ToScreenClamped(at)));
}

void SdlEventTranslator::Finger(const SDL_Event& event, std::vector<SdlEventOutput>& out)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The mouse as a touch device is the mouse already.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window: x = 0.5 in a window 540 wide is 270.
    // The window size is the letterbox's, so it must be current.
    const Vector2 at{finger.x * static_cast<float>(letterbox.WindowWidth()),
                     finger.y * static_cast<float>(letterbox.WindowHeight())};
    const auto known = fingers.find(finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        const auto screen = letterbox.ToScreen(at);
        if (!screen || known != fingers.end()) return;
        // Searches upwards for the lowest id not in use: with 0 and 2 touching, the next finger
        // gets 1. SDL's own finger ids can be large and arbitrary, so they serve only as the map's
        // keys.
        int id = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; }))
            ++id;
        fingers.emplace(finger.fingerId, id);
        out.emplace_back(PointerEvent(InputEvent::Type::PointerDown, id, *screen));
        return;
    }
    // A finger that came down in the bars was never stored, so its moves and release end here.
    if (known == fingers.end()) return;
    // Copied before the erase below, which invalidates the iterator.
    const int id = known->second;
    if (event.type == SDL_FINGERUP) {
        fingers.erase(known);
        out.emplace_back(PointerEvent(InputEvent::Type::PointerUp, id, letterbox.ToScreenClamped(at)));
        return;
    }
    out.emplace_back(PointerEvent(InputEvent::Type::PointerMove, id, letterbox.ToScreenClamped(at)));
}

void SdlEventTranslator::Window(const SDL_WindowEvent& event, std::vector<SdlEventOutput>& out)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.emplace_back(FocusChange{true});
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        out.emplace_back(FocusChange{false});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Pause(true, out);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back directly as maximised, so this ends the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED:
        Pause(false, out);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Takes effect at once, so later positions are right even if the caller does nothing with
        // the WindowResize. The screen's size is carried over, as the event knows only the
        // window's.
        letterbox = Letterbox(letterbox.ScreenWidth(), letterbox.ScreenHeight(), event.data1, event.data2);
        out.emplace_back(WindowResize{event.data1, event.data2});
        break;
    // SDL normally sends SDL_QUIT as well when the last window closes, so one click can give two
    // QuitRequests; receivers must accept the repeat.
    case SDL_WINDOWEVENT_CLOSE:
        out.emplace_back(QuitRequest{});
        break;
    default:
        break;
    }
}

void SdlEventTranslator::Pause(bool value, std::vector<SdlEventOutput>& out)
{
    // Only a change is reported: minimising and then entering the background gives one
    // PauseChange, and a restore without an earlier pause gives none.
    if (paused == value) return;
    paused = value;
    out.emplace_back(PauseChange{value});
}

} // namespace Engine
