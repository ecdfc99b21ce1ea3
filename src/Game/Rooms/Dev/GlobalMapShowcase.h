#pragma once

#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Rooms::Dev {

// The developers' scene "Dev/GlobalMap": the camera rig over a floor, the global map's UI, and the shipped global
// map scene loaded over them for a player of level 4 who holds a patrol: the four shipped points with their
// labels, the patrol point counting down. A tap on a label selects its point and turns the camera; a second tap
// travels (into a room map only where one stands).
class GlobalMapShowcase final : public Engine::Component {
public:
    static constexpr std::string_view sceneName = "Dev/GlobalMap";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    static Engine::Task<void> Open();
};

} // namespace Game::Rooms::Dev
