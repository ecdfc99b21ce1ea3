#pragma once

#include <memory>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {
class User;
}

namespace Game::Dev {

// The developers' scene "Dev/UiElements": the shared UI elements over the local player (the one of the running
// game, else one made from the shipped design tables): a bar that fills while a button is held and drains when
// let go, bars reading "12/10" and "Max", a percent bar, a bar with ticks, common bars with their highlight
// loop, the first pet's stars and level panels, an image cycler, a strip of card tiles mapped from the player, a
// speech bubble over a walker moving in the world, a quest countdown of more than a day, and booster card backs
// (a pet's, the gold and the special-card looks) with two of three charge pips lit and the charges button, and
// coins that follow the hold bar.
class UiElementsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/UiElements";
    static constexpr const char* templatePath = "UI/Dev/UiElements";
    static constexpr const char* tileTemplatePath = "UI/Elements/CardTile";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    // Fills or drains the hold bar (the hold button's handler).
    void SetHeld(bool held);

    // Puts the walker where it is `time` seconds into its walk, and its marker on the screen under it.
    void Walk(float time);

protected:
    void Start() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void ShowPet();
    void ShowTiles(User& user);
    void ShowSpeech();
    void ShowBooster();

    static constexpr float walkerHeight = 0.6f;
    static constexpr double questCooldown = 26 * 3600 + 3 * 60 + 4;

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Transform> walker;
    float walked = 0.0f;
    std::shared_ptr<Engine::ReactiveProperty<int>> held = std::make_shared<Engine::ReactiveProperty<int>>(3);
    // The value the hold bar shows, where the next pour starts.
    int shown = 3;
    // A player made here when the game has none; kept for the scene's life.
    std::shared_ptr<User> standIn;
};

// Tells the showcase when its button is pressed and let go.
class HoldButton final : public Engine::Component, public Engine::IPointerDown, public Engine::IPointerUp {
public:
    Engine::Ref<UiElementsShowcase> showcase;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Dev
