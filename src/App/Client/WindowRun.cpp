/*
 * Sets up the SDL backend from the run's options and hooks into the end of each frame. That hook
 * switches developer scenes by function key and writes the draw list on the last frame.
 * `ParseSize` is separate and reads a size argument.
 */
#include "WindowRun.h"

#include <charconv>

#include "Engine/Backends/Sdl/SdlBackend.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Utils/Logger.h"
#include "Snapshot.h"

namespace Client {

namespace {
// Paired by index with `devSceneKeys`, so F4 opens "Dev/Battle". The order of both lists must
// match, and a scene added there needs a key here.
constexpr std::array<Engine::Key, devSceneKeys.size()> sceneKeys{
    Engine::Key::F1, Engine::Key::F2, Engine::Key::F3, Engine::Key::F4, Engine::Key::F5,
    Engine::Key::F6, Engine::Key::F7, Engine::Key::F8, Engine::Key::F9, Engine::Key::F10};
constexpr std::int64_t defaultOffscreenFrames = 30;
} // namespace

void InstallWindowBackend(Engine::Runtime& runtime, const WindowRunOptions& options, const std::string& scene)
{
    Engine::SdlBackend::Options backend;
    backend.mode = options.offscreen ? Engine::SdlBackend::Mode::Offscreen : Engine::SdlBackend::Mode::Window;
    // Half the screen's size fits most desktops, in the screen's orientation.
    const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
    backend.windowWidth = landscape ? 960 : 540;
    backend.windowHeight = landscape ? 540 : 960;
    backend.maxFrames = options.frames;
    if (options.offscreen && !backend.maxFrames) backend.maxFrames = defaultOffscreenFrames;
    backend.screenshot = options.screenshot;
    // The hook runs long after this function has returned, so it holds copies of the options.
    backend.afterFrame = [snapshot = options.snapshot, maxFrames = backend.maxFrames](Engine::SdlBackend& window) {
        for (std::size_t i = 0; i < sceneKeys.size(); ++i) {
            if (!Engine::Input::GetKeyDown(sceneKeys[i])) continue;
            // The title changes just when the scene was really loaded.
            if (window.GetRuntime().Scenes().LoadScene(devSceneKeys[i])) window.SetTitleDetail(devSceneKeys[i]);
        }
        // Without a frame limit, only a quit request marks the last frame.
        const bool last = window.GetRuntime().QuitRequested() || (maxFrames && window.FramesRun() >= *maxFrames);
        if (last && !snapshot.empty() && !WriteSnapshot(snapshot))
            Game::Logger::Create("Client").LogError("cannot write the draw list to " + snapshot);
    };
    Engine::SdlBackend& installed = runtime.EmplaceBackend<Engine::SdlBackend>(std::move(backend));
    installed.SetTitleDetail(scene);
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(begin, begin + x, width);
    const auto second = std::from_chars(begin + x + 1, end, height);
    // Both numbers must use up their whole part: "960x540" passes, "960x540x2" and "960x" do not.
    // On failure `width` and `height` may already be overwritten.
    return first.ec == std::errc{} && first.ptr == begin + x && second.ec == std::errc{} && second.ptr == end &&
           width > 0 && height > 0;
}

} // namespace Client
