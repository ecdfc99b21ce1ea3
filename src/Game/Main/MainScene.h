#pragma once

namespace Engine {
class Button;
class GameObject;
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class GlobalBlockingOverlay;
class LoadingScreen;
class MainUI;

// The scenes the start-up and the soft restart load by name: "Main", with the entry object and the loading
// screen, and "EmptyForRestartApp", which the restart passes through. Registered per runtime by whoever makes it
// (the client, a test).
//
// The loading screen is an overlay canvas of its own (sorted above the game's UI, scaled from 1080x1920), a root
// "LoadingScreen" that stays inactive until a run shows it: the background, the logo, a column of the phase
// text, its sub-text and the error text (laid out by a vertical group fitted to its texts), the progress bar
// (a mask over the full bar whose right anchor follows the progress) with its percentage, the try-again button
// with its label, the no-internet icon and the version panel along the bottom edge.
class MainScene {
public:
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    static void BuildEmpty(Engine::Scene& scene);
    // The loading screen alone, as a new root of the scene.
    static LoadingScreen& BuildLoadingScreen(Engine::Scene& scene);
    // The main UI root: its canvas with the dialog containers, the waiting view and the local-mode label.
    static MainUI& BuildMainUI(Engine::Scene& scene);
    // The top canvas with the input blocker's overlay (inactive while nothing blocks).
    static GlobalBlockingOverlay& BuildTopCanvas(Engine::Scene& scene);
    // One of the entry object's mode buttons on its canvas, `y` units above the middle.
    static Engine::Button& ModeButton(Engine::GameObject& canvas, const char* name, const char* text, float y);
    // Where the loading screen's canvas sorts among the overlays.
    static constexpr int loadingScreenSortingOrder = 1000;
};

} // namespace Game
