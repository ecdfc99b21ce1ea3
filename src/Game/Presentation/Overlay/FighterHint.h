#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Game::BattleLogic {
class CFighter;
class State;
} // namespace Game::BattleLogic

namespace Game::Widgets::CommonHintTypes {
class FighterArgs;
}

namespace Game::Presentation {

class FighterHintStatePool;

namespace FighterHintTypes {

using StateList = std::vector<std::shared_ptr<const BattleLogic::State>>;

struct Model {
    Model(bool isEnemy, std::string kind, int level, int strength, int health, int maxHealth, int endurance,
          int maxEndurance, int manaCapacity, int maxManaCapacity, int intelligence, int defaultIntellegence,
          StateList states);
    // The live fighter of a paused battle, as it stands now.
    explicit Model(const BattleLogic::CFighter& fighter);
    // What a character view keeps of a unit: full bars, no change of intelligence, no states.
    explicit Model(const Widgets::CommonHintTypes::FighterArgs& args);

    bool IsEnemy = false;
    std::string Kind;
    int Level = 0;
    int Strength = 0;
    int Health = 0;
    int MaxHealth = 0;
    int Endurance = 0;
    int MaxEndurance = 0;
    int ManaCapacity = 0;
    int MaxManaCapacity = 0;
    int Intelligence = 0;
    // kept-name: DefaultIntellegence, spelled so on purpose.
    int DefaultIntellegence = 0;
    StateList States;
};

} // namespace FighterHintTypes

// The popup of one of the player's units: name, avatar, level, stars, health, endurance and mana with their
// maxima, strength, intelligence against its default, and the states on it, each tapped for its description.
class FighterHint final : public Engine::Component {
public:
    using Model = FighterHintTypes::Model;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> bgCloseButton;
    Engine::Ref<Engine::Text> nameText;
    Engine::Color myNameColor = Engine::Color::White();
    Engine::Color enemyNameColor{1.0f, 0.35f, 0.35f, 1.0f};
    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::Text> levelValueText;
    Engine::Ref<Engine::Text> levelLabelText;
    Engine::Ref<Engine::Transform> starPanel;
    Engine::Ref<Engine::Text> starValueText;
    Engine::Ref<Engine::Transform> fighterWayPanel;
    Engine::Ref<Engine::Image> fighterWayIcon;
    Engine::Ref<Engine::Text> fighterWayText;
    Engine::Ref<Engine::Image> healthFiller;
    Engine::Ref<Engine::Text> healthCurText;
    Engine::Ref<Engine::Text> healthMaxText;
    Engine::Ref<Engine::Text> healthLabelText;
    Engine::Ref<Engine::Image> enduranceFiller;
    Engine::Ref<Engine::Text> enduranceCurText;
    Engine::Ref<Engine::Text> enduranceMaxText;
    Engine::Ref<Engine::Text> enduranceLabelText;
    Engine::Ref<Engine::Image> manaFiller;
    Engine::Ref<Engine::Text> manaCurText;
    Engine::Ref<Engine::Text> manaMaxText;
    Engine::Ref<Engine::Text> manaLabelText;
    Engine::Ref<Engine::Text> strengthValueText;
    Engine::Ref<Engine::Text> strengthLabelText;
    Engine::Ref<Engine::Text> concentrationValueText;
    Engine::Ref<Engine::Text> concentrationLabelText;
    Engine::Ref<Engine::Text> statesLabelText;
    Engine::Ref<FighterHintStatePool> statePool;
    std::string showAnim = "show";
    std::string hideAnim = "hide";

    void Display(const Model& model);
    void Refresh(const Model& model);
    void Hide(bool withAnim);
    // The end event of the hiding animation.
    void Call_HideAnimCompleted() { Hide(false); }

    // "15 (10+5)", "7 (10-3)", or the number alone when it is the default.
    static std::string IntelligenceText(int intelligence, int defaultIntelligence);

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshStates(const Model& model);

    Elements::LatestSpriteRequest avatarRequest;
    Engine::Subscription closeWiring;
    Engine::CompositeDisposable stateClicks;
};

// The scene's fighter hint; the hint must sit on the holder's object.
class FighterHintSingleton final : public ComponentMonoSingleton<FighterHintSingleton, FighterHint> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<FighterHintSingleton>();
    }
};

} // namespace Game::Presentation
