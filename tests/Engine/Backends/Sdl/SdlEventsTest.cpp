/*
 * Feeds hand-made SDL events to the translator and compares what comes out, as text, with a table
 * of expected input and notifications. The small builders fill in just the fields a test needs,
 * and nothing passes through SDL's queue or needs a window. The translator remembers held buttons,
 * fingers, the minimised state and the letterbox between events, so each test makes its own and
 * the order of events matters. The last test carries the output on into the input system to check
 * what successive frames see.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Backends/Sdl/SdlEvents.h"
#include "Engine/Input/InputState.h"

namespace {

using Engine::SdlEventOutput;
using Engine::SdlEventTranslator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 1080 x 1920 screen in a 1000 x 960 window: scale 0.5, bars of 230 pixels left and right.
Engine::Letterbox Box()
{
    return Engine::Letterbox(1080, 1920, 1000, 960);
}

// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from touches; the default 0
// stands for an ordinary mouse.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event MouseMove(int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// SDL gives finger positions as fractions of the window, not pixels. In the 1000 x 960 window
// (0.5, 0.25) is pixel (500, 240), which is (540, 1440) on the screen. The fraction covers the
// bars too: 0.1 is pixel 100, left of the screen area.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// A non-zero repeat marks the further key-down events SDL sends while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}
// The two numbers carry the new width and height for a size change; the other kinds used here
// leave them at 0.
SDL_Event WindowEvent(Uint8 kind, int data1 = 0, int data2 = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}
SDL_Event Text(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so a longer string is cut to fit and still ends
    // in a zero byte.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    return e;
}
// Fills just the precise fields and leaves the whole-number ones at 0, so a translator reading
// those would report no scrolling.
SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}
SDL_Event Plain(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

// The outputs pile up in one list because an event may give none, one or several: a move with two
// buttons held gives two pointer moves, and a press in the bars gives nothing. The translator is
// passed by reference, so its state carries on from event to event.
std::vector<std::string> TranslateAll(SdlEventTranslator& translator, const std::vector<SDL_Event>& events)
{
    std::vector<SdlEventOutput> out;
    for (const SDL_Event& e : events) translator.Translate(e, out);
    std::vector<std::string> texts;
    for (const auto& o : out) texts.push_back(Engine::Describe(o));
    return texts;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

class SdlEventCases : public ::testing::TestWithParam<Case> {};

// The expected list must match completely and in order, so an extra output fails a case just as a
// missing one does. Several cases depend on remembered state: a second minimise adds no second
// pause, and a finger going up frees its id. There 70 takes 0 and 71 takes 1; once 70 lifts, 72
// gets 0 again, and the unknown finger 99 is ignored.
TEST_P(SdlEventCases, BecomeInputAndNotifications)
{
    SdlEventTranslator translator(Box());
    EXPECT_EQ(TranslateAll(translator, GetParam().events), GetParam().expected);
}

// Positions follow x = (window x - 230) / 0.5 and y = 1920 - window y / 0.5, so (500, 10) becomes
// (540, 1900). A press must start on the screen area, but a drag that did is then held to its
// edges: window x 100 gives 0, and 990 would give 1520 and stops at 1080. A flipped wheel has both
// signs reversed, so (0.5, -2) becomes (-0.5, 2).
INSTANTIATE_TEST_SUITE_P(
    Table, SdlEventCases,
    ::testing::Values(
        // The window's centre is the screen's centre; the top of the window is the top of the screen (y up).
        Case{"LeftClickThroughTheLetterbox",
             {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480),
              MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 10)},
             {"PointerDown -1 (540, 960)", "PointerUp -1 (540, 1900)"}},
        Case{"PressInTheBarsReachesNothing",
             {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 480), MouseMove(120, 480),
              MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 480)},
             {}},
        Case{"DragOutOfTheScreenEndsAtItsEdge",
             {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 240, 480), MouseMove(100, 480),
              MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 990, 480)},
             {"PointerDown -1 (20, 960)", "PointerMove -1 (0, 960)", "PointerUp -1 (1080, 960)"}},
        Case{"HoverFollowsTheMouseOverTheScreenOnly",
             {MouseMove(100, 100), MouseMove(240, 0)},
             {"PointerMove -1 (20, 1920)"}},
        Case{"EachButtonIsItsOwnPointerBelowTheFingers",
             {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 480),
              MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 500, 480), MouseMove(510, 480),
              MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 510, 480),
              MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 500, 480)},
             {"PointerDown -2 (540, 960)", "PointerDown -3 (540, 960)", "PointerMove -3 (560, 960)",
              "PointerMove -2 (560, 960)", "PointerUp -2 (560, 960)"}},
        Case{"MouseEventsMadeUpFromTouchesAreDropped",
             {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480, SDL_TOUCH_MOUSEID),
              MouseMove(510, 480, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
             {}},
        Case{"FingersTakeTheLowestFreeId",
             {Finger(SDL_FINGERDOWN, 70, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f),
              Finger(SDL_FINGERMOTION, 70, 0.5f, 0.75f), Finger(SDL_FINGERUP, 70, 0.5f, 0.75f),
              Finger(SDL_FINGERDOWN, 72, 0.5f, 0.5f), Finger(SDL_FINGERUP, 99, 0.5f, 0.5f)},
             {"PointerDown 0 (540, 960)", "PointerDown 1 (540, 1440)", "PointerMove 0 (540, 480)",
              "PointerUp 0 (540, 480)", "PointerDown 0 (540, 960)"}},
        Case{"TouchInTheBarsReachesNothing",
             {Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f), Finger(SDL_FINGERUP, 5, 0.1f, 0.5f)},
             {}},
        Case{"KeysOncePerPressEscapeAndBackAlike",
             {KeyEvent(SDL_KEYDOWN, SDLK_a), KeyEvent(SDL_KEYDOWN, SDLK_a, 1), KeyEvent(SDL_KEYUP, SDLK_a),
              KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), KeyEvent(SDL_KEYDOWN, SDLK_F3),
              KeyEvent(SDL_KEYDOWN, SDLK_7), KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER),
              KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)},
             {"KeyDown A", "KeyUp A", "KeyDown Escape", "KeyDown Escape", "KeyDown F3", "KeyDown Alpha7",
              "KeyDown Return"}},
        Case{"TextAndWheel",
             {Text("é!"), Wheel(0, 1), Wheel(0.5f, -2, SDL_MOUSEWHEEL_FLIPPED)},
             {"Text 'é!'", "Scroll (0, 1)", "Scroll (-0.5, 2)"}},
        Case{"FocusMinimiseAndQuit",
             {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
              WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED),
              WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
              WindowEvent(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)},
             {"Focus false", "Pause true", "Pause false", "Focus true", "Quit", "Quit"}},
        Case{"BackgroundOnPhones",
             {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
             {"Pause true", "Pause false"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlEventsTest, AResizeMovesTheLetterbox)
{
    // Starts with the barred 1000 x 960 window, where (0, 0) lies in the left bar and a press
    // there gives nothing. The resize comes first in the list, so the press is already measured
    // against the new window.
    SdlEventTranslator translator(Box());
    // 540 x 960: the screen fills the window.
    EXPECT_THAT(TranslateAll(translator, {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 540, 960),
                                          MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0)}),
                ElementsAre("Resize 540x960", "PointerDown -1 (0, 1920)"));
}

// Down and up between two frames: the first frame sees it go down (and held), the next one sees it go up.
TEST(SdlEventsTest, AQuickPressIsSeenDownForOneFrame)
{
    SdlEventTranslator translator(Box());
    std::vector<SdlEventOutput> out;
    // All four events are translated before the first latch, which puts both presses and both
    // releases within a single frame.
    for (const SDL_Event& e : {KeyEvent(SDL_KEYDOWN, SDLK_SPACE), KeyEvent(SDL_KEYUP, SDLK_SPACE),
                               MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480),
                               MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 480)})
        translator.Translate(e, out);
    Engine::InputSystem input;
    // std::get throws if an output is a notification rather than input, so this loop suits just
    // the key and button events used here.
    for (const auto& o : out) input.Queue().Push(std::get<Engine::InputEvent>(o));

    // Each latch stands for the start of a frame. The first takes in the presses and leaves the
    // releases waiting; otherwise a quick tap would never be seen as held.
    input.Latch();
    EXPECT_TRUE(input.State().GetKeyDown(Engine::Key::Space));
    EXPECT_TRUE(input.State().GetKey(Engine::Key::Space));
    EXPECT_TRUE(input.State().GetMouseButtonDown());
    EXPECT_FALSE(input.State().GetMouseButtonUp());
    input.Latch();
    EXPECT_TRUE(input.State().GetKeyUp(Engine::Key::Space));
    EXPECT_FALSE(input.State().GetKey(Engine::Key::Space));
    EXPECT_TRUE(input.State().GetMouseButtonUp());
    // Window y 480 is the middle of 960, and 1920 - 480 / 0.5 = 960.
    EXPECT_FLOAT_EQ(input.State().MousePosition().y, 960.0f);
    input.Latch();
    // Going up is reported for one frame, so a third latch with nothing new clears it.
    EXPECT_FALSE(input.State().GetKeyUp(Engine::Key::Space));
    // The mouse pointer has a negative id and is not listed among the touches.
    EXPECT_THAT(input.State().Touches(), IsEmpty());
}

} // namespace
