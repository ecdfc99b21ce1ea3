#pragma once

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Presentation::Preview {

class Simple3DView;

// The preview's own small scene, loaded beside the game's: a camera on a pivot looking at the place the
// character stands, on the preview's layer. It comes hidden: a dialog's display shows it.
class Simple3DViewScene {
public:
    // Under the scene name the game loads it by.
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    // The preview's rig alone (shown, nothing drawn around the character), for scenes that add their own.
    static Simple3DView& BuildRig(Engine::Scene& scene);
};

} // namespace Game::Presentation::Preview
