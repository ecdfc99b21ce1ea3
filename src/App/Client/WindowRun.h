#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class Runtime;
}

namespace Client {

// How the client shows its frames when it is not headless: in a window, or offscreen into a bitmap.
struct WindowRunOptions {
    bool offscreen = false;
    // The frames to run (offscreen: 30 when neither this nor a time is given); none: until the window closes.
    std::optional<std::int64_t> frames;
    // A BMP of the last frame.
    std::string screenshot;
    // The draw list of the last frame, as text.
    std::string snapshot;
};

// The developer scenes that F1 to F10 open in the window.
inline constexpr std::array<const char*, 10> devSceneKeys{
    "Dev/UiShowcase",        "Dev/TimelineShowcase", "Dev/WorldShowcase", "Dev/Battle",         "Dev/UiFramework",
    "Dev/PlayablesShowcase", "Dev/UiElements",       "Dev/UiRows",        "Dev/CameraShowcase", "Dev/Dialogs"};

// Puts the window backend (or its offscreen mode) in place of the headless one; `scene` is shown in the title.
void InstallWindowBackend(Engine::Runtime& runtime, const WindowRunOptions& options, const std::string& scene);

// "WxH" with both parts positive.
bool ParseSize(const std::string& text, int& width, int& height);

} // namespace Client
