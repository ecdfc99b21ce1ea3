#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Presentation::Dev {
class BattleShowcase;
}

namespace Game::Tutorial {

class TutorialOnyraCard;

// The developers' scene "Dev/TutorialBattle": the battle scene of "Dev/Battle" with a bear and a dog against two
// bandits and the shipped special cards, and the special-card lesson on it once the fight has started: the pause,
// the mana bar's highlight, the cards greyed, the card's highlight when the mana covers it, the last message.
class TutorialBattleShowcase final : public Engine::Component {
public:
    static constexpr std::string_view sceneName = "Dev/TutorialBattle";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<Presentation::Dev::BattleShowcase> battle;

protected:
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::unique_ptr<TutorialOnyraCard> lesson;
    std::optional<Engine::Task<bool>> run;
};

} // namespace Game::Tutorial
