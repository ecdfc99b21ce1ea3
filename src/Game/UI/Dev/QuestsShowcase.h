#pragma once

#include <memory>

#include "Engine/Objects/Component.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {
class IQuestsController;
}

namespace Game::Dev {

// The developers' scene "Dev/Quests": the quests dialog over fixture quests (a main quest at 1 of 3 kills, a
// dungeon with its prize, a search of two sub-tasks and a quest of conversations that gets no view), its common
// quests shown, the experience panel with 13 gained and, on B, the quest bubble. The fixture quests stand in
// for the quests controller while the scene is loaded.
class QuestsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/Quests";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IQuestsController> previous;
    // The common quests show from the police orders on; the scene has no player, so it shows them itself once the
    // dialog is up.
    bool commonShown = false;
};

} // namespace Game::Dev
