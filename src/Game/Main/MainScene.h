#pragma once

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class LoadingScreen;

// The scenes the start-up and the soft restart load by name: "Main", with the entry object and the loading
// screen, and "EmptyForRestartApp", which the restart passes through. Registered per runtime by whoever makes it
// (the client, a test).
//
// The loading screen is laid out with the headless widgets: a root "LoadingScreen" (inactive until a run shows
// it) holding the progress bar with its filler, the percentage, the phase text, its sub-text, the error text,
// the try-again button with its label, the no-internet icon and the version panel.
class MainScene {
public:
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    static void BuildEmpty(Engine::Scene& scene);
    // The loading screen alone, as a new root of the scene.
    static LoadingScreen& BuildLoadingScreen(Engine::Scene& scene);
};

} // namespace Game
