#pragma once

#include <memory>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Boosters/BaseBoosterCardFrontSide.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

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
// speech bubble over a walker moving in the world with a segmented health bar under it, a quest countdown of more
// than a day, booster card backs (a pet's, the gold and the special-card looks) with two of three charge pips lit
// and the charges button, the fronts of three opened booster cards mapped from the player, a charge flying from
// the first pip to a card, coins that follow the hold bar with a burst of coins out of them, and a stat row that
// folds and unfolds.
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
    void ShowFronts();
    void ShowStats();
    // The looping parts: the walker's health, the flying charge, the coin burst and the folding row.
    void Animate(float delta);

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
    std::shared_ptr<Engine::ReactiveProperty<int>> health = std::make_shared<Engine::ReactiveProperty<int>>(700);
    std::shared_ptr<Engine::ReactiveProperty<int>> armour = std::make_shared<Engine::ReactiveProperty<int>>(150);
    float sinceFlight = 0.0f;
    float sinceBurst = 0.0f;
    float sinceFold = 0.0f;
    bool folded = false;
};

// An opened booster card as the showcase draws it: the front's icon and its name or count.
class BoosterFrontView final
    : public Elements::BaseBoosterCardFrontSide<std::shared_ptr<const Elements::IBoosterCardFrontSideModel>> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> label;

protected:
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Elements::LatestSpriteRequest request;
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
