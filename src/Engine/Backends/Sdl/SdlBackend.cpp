/*
 * Drives the runtime from SDL: opening acquires the subsystems, a renderer and the URL and
 * clipboard handlers, each frame feeds events in and draws the result, and closing gives
 * everything back. The renderer pointer doubles as the open flag. One letterbox serves drawing
 * and, as a copy in the translator, pointer positions, so the two must be updated together. `Run`
 * adds the pacing, the frame limit, the screenshot check and the runtime's shutdown around the
 * same steps a test can call by hand.
 */
#include "Engine/Backends/Sdl/SdlBackend.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Input/InputState.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Font.h"
#include "Engine/World/WorldDrawing.h"

namespace Engine {

namespace {
constexpr int defaultFrameRate = 60;
// The display's real rate is not asked for: a sync count of 2 is paced as 2/60 s, or 30 frames per
// second.
constexpr int assumedRefreshRate = 60;

constexpr const char* sessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";

// SDL joins the desktop's session bus when it starts (for the screen saver and input methods). With no bus to
// join, the bus library would start one by running a program (dbus-launch); the engine starts no program, so
// then the bus is switched off for this process. A bus that is there (named, or at the user's runtime folder)
// is joined as before. True when the variable was set here.
bool SwitchOffMissingSessionBus()
{
    if (std::getenv(sessionBusVariable)) return false;
    if (const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR")) {
        std::error_code error;
        // The overload with an error code reports a failed lookup as false instead of throwing.
        if (std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", error)) return false;
    }
    // The last argument 0 forbids overwriting. The result tells `Close` whether there is a
    // variable to remove again.
    return ::setenv(sessionBusVariable, "disabled:", 0) == 0;
}

double Seconds()
{
    // A steady clock does not jump when the system time is changed; only differences between two
    // readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

SdlBackend::SdlBackend(Runtime& runtime, Options options) : runtime(runtime), options(std::move(options)) {}

SdlBackend::~SdlBackend()
{
    Close();
}

bool SdlBackend::Open()
{
    if (IsOpen()) return true;
    const bool windowed = options.mode == Mode::Window;
    // The offscreen mode needs no video at all: events only, so that a caller can still post a quit.
    subsystems = windowed ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
    // Has to come before SDL starts, since that is when the variable is read.
    sessionBusSwitchedOff = SwitchOffMissingSessionBus();
    if (SDL_InitSubSystem(subsystems) != 0) {
        Debug::LogError(fmt::format("The {} backend cannot start SDL: {}", Name(), SDL_GetError()));
        // Zeroed so that a later `Close` does not quit subsystems that never started.
        subsystems = 0;
        return false;
    }
    if (windowed) {
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.windowWidth, options.windowHeight, SDL_WINDOW_RESIZABLE);
        if (window) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            // Without a usable graphics driver the window is still drawn, by the processor.
            if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    } else {
        // The surface takes the screen's size at this moment and is not remade if the screen
        // changes later.
        surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) {
        // SDL's error text is read before `Close`, whose own SDL calls could replace it. `Close`
        // also frees a window or surface that was made without a renderer.
        Debug::LogError(fmt::format("The {} backend cannot make its renderer: {}", Name(), SDL_GetError()));
        Close();
        return false;
    }
    // Held for as long as the presenter lives, because the presenter is given a pointer to this
    // font's face.
    labelFont = Font::Default(runtime);
    presenter = std::make_unique<SdlPresenter>(renderer, &labelFont->Face(), surface);
    UpdateLetterbox();

    // The handler that was set before is kept, so that `Close` can put it back.
    previousUrlHandler = Application::SetUrlHandler([](const std::string& url) {
        Debug::Log("OpenURL: the window backend opens no program; the address was " + url);
    });
    if (windowed) {
        previousClipboard = Clipboard::SetHandler(
            Clipboard::Handler{[] {
                                   char* text = SDL_GetClipboardText();
                                   std::string copy = text ? text : "";
                                   // SDL allocates the text, so it is copied first and then
                                   // released with SDL's own function.
                                   SDL_free(text);
                                   return copy;
                               },
                               [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    } else {
        // Video was not started in this mode, so no SDL clipboard call is installed.
        previousClipboard = Clipboard::SetHandler(Clipboard::Handler{});
    }
    // Set only once both handlers are in place: an `Open` that failed earlier leaves it false, and
    // `Close` then does not overwrite the current handlers with empty ones.
    handlersInstalled = true;
    titleTime = Seconds();
    return true;
}

// Can be called repeatedly or after a half-finished `Open`: each step checks what is there and
// resets it. The order matters, as users go before what they use: presenter, font, renderer, then
// the window or surface it draws to, and SDL itself near the end.
void SdlBackend::Close()
{
    if (handlersInstalled) {
        Application::SetUrlHandler(std::move(previousUrlHandler));
        Clipboard::SetHandler(std::move(previousClipboard));
        handlersInstalled = false;
    }
    // Textures belong to the renderer: they go first.
    presenter.reset();
    labelFont.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
    if (subsystems) SDL_QuitSubSystem(subsystems);
    subsystems = 0;
    if (sessionBusSwitchedOff) ::unsetenv(sessionBusVariable);
    sessionBusSwitchedOff = false;
    // Matches neither 0 nor 1, so the first drawn frame after a new `Open` sets the sync again on
    // the new renderer.
    vSyncApplied = -1;
}

void SdlBackend::UpdateLetterbox()
{
    int width = Screen::Width();
    int height = Screen::Height();
    // When the renderer cannot tell its size, the screen's own size is used, which gives scale 1
    // and no bars.
    if (renderer && SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        width = Screen::Width();
        height = Screen::Height();
    }
    letterbox = Letterbox(Screen::Width(), Screen::Height(), width, height);
    translator.SetLetterbox(letterbox);
}

// Input is only queued here, for the runtime to read during its frame, while focus, pause and quit
// reach the runtime at once.
void SdlBackend::Apply(const SdlEventOutput& output)
{
    if (const auto* input = std::get_if<InputEvent>(&output)) {
        runtime.GetInput().Queue().Push(*input);
    } else if (const auto* focus = std::get_if<FocusChange>(&output)) {
        runtime.NotifyFocus(focus->focused);
    } else if (const auto* pause = std::get_if<PauseChange>(&output)) {
        runtime.NotifyPause(pause->paused);
    } else if (std::holds_alternative<QuitRequest>(output)) {
        // Passing the current exit code keeps whatever the application has already set.
        runtime.RequestQuit(runtime.ExitCode());
    } else if (std::holds_alternative<WindowResize>(output)) {
        // The size in the event is not used; the renderer is asked for its output size instead.
        UpdateLetterbox();
    }
}

void SdlBackend::PumpEvents()
{
    // The screen's size can change between frames without any SDL event, so the mapping is
    // refreshed before positions are translated.
    UpdateLetterbox();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        outputs.clear();
        translator.Translate(event, outputs);
        for (const SdlEventOutput& output : outputs) Apply(output);
    }
}

void SdlBackend::ApplyVSync()
{
    if (!window) return;
    // Any positive count only switches the sync on; waiting for several refreshes is left to the
    // sleep in `Run`.
    const int wanted = QualitySettings::VSyncCount() > 0 ? 1 : 0;
    if (wanted == vSyncApplied) return;
    SDL_RenderSetVSync(renderer, wanted);
    vSyncApplied = wanted;
}

void SdlBackend::UpdateTitle(double now)
{
    ++titleFrames;
    // Averages over at least half a second, which keeps the number readable: 31 frames in 0.5 s
    // show as 62.0.
    if (now - titleTime < 0.5) return;
    framesPerSecond = static_cast<double>(titleFrames) / (now - titleTime);
    titleTime = now;
    titleFrames = 0;
    if (!window) return;
    const std::string title = titleDetail.empty()
                                  ? fmt::format("{} - {:.1f} fps", options.title, framesPerSecond)
                                  : fmt::format("{} - {} - {:.1f} fps", options.title, titleDetail, framesPerSecond);
    SDL_SetWindowTitle(window, title.c_str());
}

void SdlBackend::Frame(float deltaTime)
{
    if (!IsOpen() || runtime.IsShutDown()) return;
    PumpEvents();
    // A quit found among the events ends here, so this frame is neither run nor counted.
    if (runtime.QuitRequested()) return;
    runtime.RunFrame(deltaTime);
    ++framesRun;
    // The frame itself may have shut the runtime down, and the draw list is built from the
    // runtime.
    if (runtime.IsShutDown()) return;
    list.Clear();
    WorldDrawing::AppendFrame(list, runtime);
    // A minimised window shows nothing; the frames still run.
    if (!translator.IsPaused()) {
        ApplyVSync();
        presenter->Draw(list, letterbox);
        // The last frame's picture, read before presenting (a window's back buffer is undefined afterwards).
        const bool last = runtime.QuitRequested() || (options.maxFrames && framesRun >= *options.maxFrames);
        if (last && !options.screenshot.empty() && !screenshotTaken)
            screenshotTaken = SaveScreenshot(options.screenshot);
        if (window) SDL_RenderPresent(renderer);
    }
    UpdateTitle(Seconds());
    if (options.afterFrame) options.afterFrame(*this);
}

int SdlBackend::Run()
{
    if (!Open()) {
        // The runtime is shut down on this path too, so the caller finds it ended whether or not
        // SDL opened.
        runtime.Shutdown();
        return 1;
    }
    using SteadyClock = std::chrono::steady_clock;
    auto last = SteadyClock::now();
    const auto runStart = last;
    bool first = true;
    // Tested before each frame, so a limit of 0 runs none. The count is not reset here: frames
    // stepped by hand earlier count towards the limit.
    auto finished = [&] {
        return runtime.QuitRequested() || runtime.IsShutDown() ||
               (options.maxFrames && framesRun >= *options.maxFrames);
    };
    while (!finished()) {
        if (options.mode == Mode::Offscreen) {
            Frame(options.virtualDelta);
            continue;
        }
        // With vertical sync a frame lasts as many refreshes as the count says (presenting may wait for them
        // itself); without it, the target frame rate.
        const int vSync = QualitySettings::VSyncCount();
        const int rate = runtime.TargetFrameRate() > 0 ? runtime.TargetFrameRate() : defaultFrameRate;
        const double seconds = vSync > 0 ? static_cast<double>(vSync) / assumedRefreshRate : 1.0 / rate;
        const auto interval = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
        const auto frameStart = SteadyClock::now();
        // The first frame has no earlier start to measure from, so it gets the nominal length.
        const float delta =
            first ? static_cast<float>(seconds) : std::chrono::duration<float>(frameStart - last).count();
        first = false;
        last = frameStart;
        Frame(delta);
        // Measured from the frame's start, so the work is part of the interval: after 6 ms of a
        // 16.7 ms frame about 10.7 ms are slept, and after a late frame nothing.
        std::this_thread::sleep_until(frameStart + interval);
    }
    const double seconds = std::chrono::duration<double>(SteadyClock::now() - runStart).count();
    Debug::Log(fmt::format("The {} backend drew {} frames in {:.2f} s ({:.1f} per second)", Name(), framesRun, seconds,
                           seconds > 0 ? static_cast<double>(framesRun) / seconds : 0.0));
    // Comes before `Close`, so that the handlers and SDL are still in place while the runtime
    // ends.
    runtime.Shutdown();
    Close();
    // A screenshot that was asked for and not written fails the run, so a script that waits for it learns why.
    if (!options.screenshot.empty() && !screenshotTaken && runtime.ExitCode() == 0) {
        Debug::LogError("No screenshot was written to " + options.screenshot.string());
        return 1;
    }
    return runtime.ExitCode();
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file)
{
    if (!renderer) return false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The checks stop at the first failure, so a surface that could not be made is never read
    // into.
    bool ok = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    ok = ok && SDL_SaveBMP(shot, file.string().c_str()) == 0;
    if (!ok) Debug::LogError(fmt::format("Cannot write the screenshot {}: {}", file.string(), SDL_GetError()));
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

std::optional<SDL_Color> SdlBackend::ReadPixel(int x, int y)
{
    if (!renderer) return std::nullopt;
    Uint32 pixel = 0;
    const SDL_Rect at{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return std::nullopt;
    // The format packs alpha in the top byte, then red, green and blue, and each cast keeps the
    // lowest eight bits: 0xFF102030 gives red 0x10, green 0x20, blue 0x30, alpha 0xFF.
    return SDL_Color{static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
                     static_cast<Uint8>(pixel >> 24)};
}

} // namespace Engine
