#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Widgets/Common/GroupTween.h"

namespace Engine {
class Camera;
}

namespace Game {
class Character;
class WorldCanvasCharacterStatus;
namespace BattleLogic {
class CFighter;
class State;
} // namespace BattleLogic
} // namespace Game

namespace Game::Widgets {

namespace CommonHintTypes {
class AbstractArgs {
public:
    virtual ~AbstractArgs() = default;
    virtual std::string ToString() const = 0;
};

// A named item: the caller's translated name and description, shown as they are.
class DefaultArgs final : public AbstractArgs {
public:
    DefaultArgs(std::string name, std::string desc) : Name(std::move(name)), Desc(std::move(desc)) {}
    std::string Name;
    std::string Desc;
    std::string ToString() const override;
};

// An enemy fighter: its kind (also its translation key), values, health and states, and the status panel over
// it (none when there is no panel).
class FighterArgs final : public AbstractArgs {
public:
    using HealthRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
    using States = std::vector<std::shared_ptr<BattleLogic::State>>;

    FighterArgs(bool isEnemy, std::string kind, int level, int strength, HealthRP health, int endurance,
                int intelligence, int manaCapacity, States states,
                std::shared_ptr<WorldCanvasCharacterStatus> characterStatus);
    // A battle fighter: its health at this moment (the hint does not follow later damage) and its states.
    FighterArgs(const BattleLogic::CFighter& fighter, std::shared_ptr<WorldCanvasCharacterStatus> characterStatus);
    // A map character: its extrapolated health, live; no states.
    FighterArgs(bool isEnemy, std::shared_ptr<const Character> character,
                std::shared_ptr<WorldCanvasCharacterStatus> characterStatus);

    bool IsEnemy;
    std::string Kind;
    int Level;
    int Strength;
    HealthRP Health;
    int Endurance;
    int Intelligence;
    int ManaCapacity;
    States StatesList;
    std::shared_ptr<WorldCanvasCharacterStatus> CharacterStatus;
    std::string ToString() const override;
};

// The level highlight on the status panels over fighters, which the battle presentation owns.
class IStatusPanels {
public:
    virtual ~IStatusPanels() = default;
    virtual void UnselectAll() = 0;
    virtual void SelectLevel(WorldCanvasCharacterStatus& status) = 0;
};
} // namespace CommonHintTypes

// The shared pop-up hint: a named item, or an enemy fighter with its values and states. It grows out of the
// tapped object towards the centre of the screen and closes through its close buttons with a hide animation
// (at once when it is not on screen). Arguments of no known kind are refused before anything shows.
class CommonHint final : public Engine::Component {
public:
    using AbstractArgs = CommonHintTypes::AbstractArgs;
    using DefaultArgs = CommonHintTypes::DefaultArgs;
    using FighterArgs = CommonHintTypes::FighterArgs;
    static constexpr const char* showState = "show";
    static constexpr const char* hideState = "hide";
    static constexpr const char* hideEnd = "Call_Hide";

    Engine::Ref<Engine::Animator> animator;
    float moveDuration = 0.5f;
    Engine::Ref<Engine::Button> defaultCloseButton;
    Engine::Ref<Engine::Button> fighterCloseButton;
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::GameObject> defaultContent;
    Engine::Ref<Engine::Text> nameText_Default;
    Engine::Ref<Engine::Text> descriptionText_Default;
    Engine::Ref<Engine::GameObject> fighterContent;
    Engine::Ref<Engine::Text> nameText_Fighter;
    Engine::Ref<Engine::Text> descriptionText_Fighter;
    Engine::Ref<Engine::Text> levelValueText_Fighter;
    Engine::Ref<Engine::Text> levelShortLabelText_Fighter;
    Engine::Ref<Engine::Text> strengthLabelText_Fighter;
    Engine::Ref<Engine::Text> healthLabelText_Fighter;
    Engine::Ref<Engine::Text> enduranceLabelText_Fighter;
    Engine::Ref<Engine::Text> intelligenceLabelText_Fighter;
    Engine::Ref<Engine::Text> manaCapacityLabelText_Fighter;
    Engine::Ref<Engine::Text> strengthValueText_Fighter;
    Engine::Ref<Engine::Text> healthValueText_Fighter;
    Engine::Ref<Engine::Text> enduranceValueText_Fighter;
    Engine::Ref<Engine::Text> intelligenceValueText_Fighter;
    Engine::Ref<Engine::Text> manaCapacityValueText_Fighter;
    Engine::Ref<Engine::Text> statesLabelText;
    // The camera that sees the tapped object of each kind; none: the object is on an overlay canvas.
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::Camera> worldCamera;

    // Whether it shows: arguments of no known kind (or none) are an error and show nothing.
    bool Display(std::shared_ptr<const AbstractArgs> args, const Engine::Transform& fromTransform);
    void Hide();
    void Call_Hide() { Hide(); }
    // What the close buttons do: the hide animation, whose end hides the hint; at once when it is not on screen.
    void PlayHide();
    const std::shared_ptr<const AbstractArgs>& CurArgs() const { return curArgs; }

    // The battle presentation puts its status panels here; until then a stand-in warns.
    static void SetStatusPanels(std::shared_ptr<CommonHintTypes::IStatusPanels> panels);

protected:
    void Awake() override;
    void OnDestroy() override
    {
        moveDisposable.reset();
        fighterHealthDisposable.Dispose();
    }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Refresh();
    void FillFighter(const FighterArgs& args);
    void PlayMove(const Engine::Transform& fromTransform);
    void SelectStatus();
    void UnselectStatus();
    Engine::Vector2 ViewportOf(const Engine::Transform& transform) const;
    void PlaceAt(Engine::Vector2 viewportCentre);

    std::shared_ptr<const AbstractArgs> curArgs;
    std::unique_ptr<GroupTween> moveDisposable;
    Engine::Subscription fighterHealthDisposable;
    std::vector<Engine::Subscription> closeListeners;
};

class CommonHintSingleton final : public ComponentMonoSingleton<CommonHintSingleton, CommonHint> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<CommonHintSingleton>();
    }
};

} // namespace Game::Widgets
