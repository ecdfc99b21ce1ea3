#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "Engine/Backends/Backend.h"
#include "Engine/Backends/Sdl/Letterbox.h"
#include "Engine/Backends/Sdl/SdlEvents.h"
#include "Engine/Backends/Sdl/SdlPresenter.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Clipboard.h"

namespace Engine {

class Font;
class Runtime;

// The backend that shows what the runtime builds: each frame it pumps SDL's events into the input queue and the
// application's notifications, runs the frame, builds the frame's draw list (WorldDrawing::AppendFrame, the same
// list a snapshot would dump) and rasterises it through `SdlPresenter`.
//  - Window: a resizable window (540 x 960 by default) showing the logical screen (Screen's size) letterboxed;
//    frames paced by the vertical sync count (QualitySettings) or, without it, the application's target frame
//    rate (60 when none is set); the title shows the frames per second; the clipboard is SDL's. Closing the
//    window asks the application to quit, so shutdown takes its normal path.
//  - Offscreen: SDL's software renderer drawing into a surface of the screen's size, no window and no display; a
//    virtual clock (a fixed step per frame). Screenshots are BMP files of that surface.
// In both, addresses given to Application::OpenURL are logged and nothing is opened, and no program is started:
// without a desktop session bus to join, SDL's use of it is switched off rather than left to launch one.
class SdlBackend final : public Backend {
public:
    enum class Mode { Window, Offscreen };
    struct Options {
        Mode mode = Mode::Window;
        int windowWidth = 540;
        int windowHeight = 960;
        std::string title = "Hollowmere";
        // Ends the run after this many frames, as a quit would (the screenshot, if asked for, is of the last one).
        std::optional<std::int64_t> maxFrames;
        // The frame step of the offscreen mode's virtual clock.
        float virtualDelta = 1.0f / 60.0f;
        // Written after the last frame of the run.
        std::filesystem::path screenshot;
        // Called after each frame is drawn (the client switches scenes here).
        std::function<void(SdlBackend&)> afterFrame;
    };

    SdlBackend(Runtime& runtime, Options options);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    std::string_view Name() const override { return options.mode == Mode::Window ? "window" : "offscreen"; }
    // Opens SDL, runs frames until the application quits (or the frame limit), shuts the runtime down once and
    // releases SDL; the exit code. 1 without running a frame when SDL cannot open (no display for a window), and
    // 1 when a screenshot was asked for and could not be written.
    int Run() override;

    // The steps of `Run`, for tests and tools: open, one frame at a time, close (also done by the destructor).
    bool Open();
    void Frame(float deltaTime);
    void Close();
    bool IsOpen() const { return renderer != nullptr; }

    // The target's pixels as a BMP file; false (with the reason logged) when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The target's pixel at a point of the target (top-left origin), as bytes.
    std::optional<SDL_Color> ReadPixel(int x, int y);

    const DrawList& LastDrawList() const { return list; }
    const Letterbox& GetLetterbox() const { return letterbox; }
    SdlPresenter& Presenter() { return *presenter; }
    Runtime& GetRuntime() { return runtime; }
    std::int64_t FramesRun() const { return framesRun; }
    // Shown in the window's title before the frame rate.
    void SetTitleDetail(std::string detail) { titleDetail = std::move(detail); }

private:
    void PumpEvents();
    void Apply(const SdlEventOutput& output);
    void UpdateLetterbox();
    void UpdateTitle(double now);
    void ApplyVSync();

    Runtime& runtime;
    Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    Uint32 subsystems = 0;
    std::shared_ptr<const Font> labelFont;
    std::unique_ptr<SdlPresenter> presenter;
    SdlEventTranslator translator;
    Letterbox letterbox;
    DrawList list;
    std::vector<SdlEventOutput> outputs;
    Application::UrlHandler previousUrlHandler;
    Clipboard::Handler previousClipboard;
    bool handlersInstalled = false;
    bool sessionBusSwitchedOff = false;
    int vSyncApplied = -1;
    std::int64_t framesRun = 0;
    bool screenshotTaken = false;
    std::string titleDetail;
    double titleTime = 0.0;
    std::int64_t titleFrames = 0;
    double framesPerSecond = 0.0;
};

} // namespace Engine
