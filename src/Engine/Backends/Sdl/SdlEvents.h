#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <SDL.h>

#include "Engine/Backends/Sdl/Letterbox.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/Key.h"

namespace Engine {

// What one platform event means to the runtime: input for the queue, or a change of the application's state.
struct FocusChange {
    bool focused = false;
};
struct PauseChange {
    bool paused = false;
};
struct QuitRequest {};
struct WindowResize {
    int width = 0;
    int height = 0;
};
using SdlEventOutput = std::variant<InputEvent, FocusChange, PauseChange, QuitRequest, WindowResize>;

// A short text of one output ("PointerDown -1 (270, 960)", "Focus false"), for tests and logs.
std::string Describe(const SdlEventOutput& output);

// The key of an SDL key code; Key::None for keys the game does not read. The system back key is Escape.
Key KeyFromSdl(SDL_Keycode code);

// Turns SDL's window and input events into input-queue entries and application notifications. Positions become
// screen pixels from the bottom-left corner through the letterbox. The mouse is one pointer per button (left -1,
// right -2, middle -3: below every finger id); fingers get the lowest free id from 0 while they touch. A press in
// the letterbox bars reaches nothing; a pointer that went down on the screen still moves and comes up when it
// leaves it (at the nearest screen edge). It keeps which pointers are down and whether the window is minimised,
// so that each change is reported once.
class SdlEventTranslator {
public:
    static constexpr int leftButton = InputQueue::mouse;
    static constexpr int rightButton = -2;
    static constexpr int middleButton = -3;

    explicit SdlEventTranslator(Letterbox letterbox = {}) : letterbox(letterbox) {}

    const Letterbox& GetLetterbox() const { return letterbox; }
    void SetLetterbox(Letterbox value) { letterbox = value; }

    // Appends what the event means (often nothing) to `out`.
    void Translate(const SDL_Event& event, std::vector<SdlEventOutput>& out);

    bool IsPaused() const { return paused; }

private:
    void Mouse(const SDL_Event& event, std::vector<SdlEventOutput>& out);
    void Finger(const SDL_Event& event, std::vector<SdlEventOutput>& out);
    void Window(const SDL_WindowEvent& event, std::vector<SdlEventOutput>& out);
    void Pause(bool value, std::vector<SdlEventOutput>& out);

    Letterbox letterbox;
    std::set<int> buttonsDown;
    std::map<SDL_FingerID, int> fingers;
    bool paused = false;
};

} // namespace Engine
