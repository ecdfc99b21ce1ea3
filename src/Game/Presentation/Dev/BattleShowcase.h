#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Text.h"
#include "Game/Battle/BattleLogic/BattleResult.h"

namespace Engine {
class Scene;
class SceneManager;
class Transform;
} // namespace Engine

namespace Game::BattleLogic {
class Battle;
}

namespace Game::Camera {
class HexGrid;
}

namespace Game::Presentation::Views {
class CharacterViewsContainer;
}

namespace Game::Presentation {
class BattlePerformer;
class BattleUI;
class BattleUIModeController;
} // namespace Game::Presentation

namespace Game::Presentation::Dev {

// The developers' scene "Dev/Battle": three pets against two bandits and the toxic boss, of the shipped roster
// and character templates, fought with a fixed seed and played by the battle performer on the World group over
// a 7 by 7 board: the camera comes in, the fighters walk, shoot and fall, rising numbers and state marks show,
// an ultimate takes the close-up; the result goes to the log and the status line, and the camera goes back.
// The battle overlay comes first in pre-battle mode (waves 2 of 3) for a player at stage 610 (the key S
// toggles 600); to-battle, or the end of the wait, starts the fight in the battle mode with the mana bar and
// the row of the three shipped cards.
class BattleShowcase final : public Engine::Component {
public:
    static constexpr std::string_view sceneName = "Dev/Battle";
    static constexpr int seed = 47;
    // How long the pre-battle screen waits for to-battle before the fight starts by itself.
    static constexpr float preBattleSeconds = 3.0f;
    static constexpr int playerStage = 610;
    static constexpr int earlyStage = 600;
    // How much faster than normal the battle plays (the battles' own speed-up comes on top).
    static constexpr float timeCoefficient = 1.0f;

    static const std::vector<std::string>& PlayerKinds();
    static const std::vector<std::string>& EnemyKinds();
    static const std::vector<std::string>& CardKinds();

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<Camera::HexGrid> board;
    Engine::Ref<Engine::Transform> characters;
    Engine::Ref<Engine::Text> statusLabel;
    // The teams, settable until the battle starts (a benchmark's bigger ones).
    std::vector<std::string> playerKinds = PlayerKinds();
    std::vector<std::string> enemyKinds = EnemyKinds();
    // The player's deck: kinds of the shipped special cards, a kind as often as wanted.
    std::vector<std::string> cardKinds = CardKinds();
    Engine::Ref<BattleUI> overlay;

    // None while the battle goes on, or when it failed.
    std::optional<BattleLogic::BattleResult> Result() const { return result; }
    // The battle once the fight has started; none before.
    BattleLogic::Battle* CurrentBattle() const { return battle.get(); }
    std::string StatusText() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void StartFight();
    void End();

    std::unique_ptr<Views::CharacterViewsContainer> container;
    std::unique_ptr<BattlePerformer> performer;
    std::unique_ptr<BattleLogic::Battle> battle;
    std::optional<Engine::Task<BattleLogic::BattleResult>> run;
    std::optional<BattleLogic::BattleResult> result;
    bool failed = false;
    float preBattleLeft = preBattleSeconds;
    std::shared_ptr<BattleUIModeController> battleMode;
    Engine::Subscription toBattle;
};

} // namespace Game::Presentation::Dev
