#pragma once

#include <string_view>

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::BattleSimulator {

// The balance simulator's scene "Dev/BattleSimulator", laid out in code: the settings along the top, the table of
// the twelve kinds with its header, the battle-time line, the status and the three buttons, the pop-up of a
// histogram above everything.
class BattleSimulatorScene {
public:
    static constexpr std::string_view sceneName = "Dev/BattleSimulator";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

} // namespace Game::BattleSimulator
