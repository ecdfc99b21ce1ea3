#pragma once

#include "Engine/Objects/Component.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Tests {

// The start of the cutscene test scene: the player of the local save (or a new one) made current without the
// loading screen or the server, so cutscenes can be tried on their own. Runs in play mode only.
class InitializeForTestCutscene final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/CutsceneTest";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

protected:
    void Start() override;
};

} // namespace Game::Tests
