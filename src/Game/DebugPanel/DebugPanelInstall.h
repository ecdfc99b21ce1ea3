#pragma once

#include <cstddef>
#include <functional>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Game::DebugPanel {

class DebugMainPanel;

// Puts the developer tools into the main UI: the panel (over everything of the main UI), the frame-rate meter,
// the stage overlay and the debug console, and makes the debug settings bind the panel when they are made on a
// debug device. The shell gives the hard and the soft restart and the way to its entry object's pause, which live
// above this library.
class DebugPanelInstall {
public:
    static DebugMainPanel& Build(Engine::GameObject& mainUiRoot, Engine::Scene& scene, std::function<void()> restartApp,
                                 std::function<void()> restartGame, std::function<void(bool)> pauseEntryObject = {});
    // What the debug settings call on a debug device: the panel of the running main UI is initialized.
    static void InstallPanelInitializer();
    // Every card tile of the loaded scenes without a cheat panel gets one; copies of a tile take their own along.
    // Returns how many were given one.
    static std::size_t AttachPetSlotPanels();
    // The stage overlay follows the player (the start-up calls it once the player exists).
    static void SubscribeDebugInfo();
};

} // namespace Game::DebugPanel
