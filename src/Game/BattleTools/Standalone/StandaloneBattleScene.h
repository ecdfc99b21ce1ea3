#pragma once

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::BattleTools {

// The scene "StandaloneBattle", laid out in code: a 7x7 board on the floor layer under the "LocationView", the
// camera rig over it, the characters' parent, the debug panels, the team composer and the message box on
// screen canvases. Opened alone it prepares what no start-up did (the design data and the start positions).
class StandaloneBattleScene {
public:
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

} // namespace Game::BattleTools
