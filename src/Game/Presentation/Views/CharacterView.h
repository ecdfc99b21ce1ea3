#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Playables/Effects/TimelinePlayer.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Presentation/Scene/DoubleTap.h"
#include "Game/Presentation/Status/CharacterStateIconTypes.h"

namespace Game::Camera {
class HexGrid;
}

namespace Game::Playables {
class ShootArgs;
}

namespace Game::BattleLogic {
class Fighter;
}

namespace Game::Presentation {
class BossPanel;
class ICharacterStatus;
} // namespace Game::Presentation

namespace Game::Presentation::Views {

class CharacterViewsContainer;
class EffectPointObservable;
class FighterArgs;
class FightMode;
class QuestMode;

// The scene presence of one character: its object under the container's characters object, its id and kind,
// its place on the hex grid, facing, named animations and taps. A view made here destroys its object when it
// ends; a pooled view hands it back through `OnDestroy` instead.
class CharacterView : public std::enable_shared_from_this<CharacterView> {
public:
    static constexpr const char* AttackAnimationPrefix = "atk";
    static constexpr const char* Attack1Animation = "atk1";
    static constexpr const char* Attack2Animation = "atk2";
    static constexpr const char* DeathAnimation = "death";
    static constexpr const char* HitAnimation = "hit";
    static constexpr const char* MoveAnimation = "move";
    static constexpr const char* ResurrectAnimation = "resurrect";
    static constexpr const char* ShootTargetPointName = "bounds";

    enum class BattleSide { Unset = 0, Player = 1, Enemy = 2 };

    // A view around an object the caller has, registered under its id (none: not registered) and, with a hex,
    // standing on it.
    static std::shared_ptr<CharacterView> Create(std::string kind, Playables::ObjectAnimations& animations,
                                                 CharacterViewsContainer& dataContainer,
                                                 std::optional<std::int32_t> id = std::nullopt,
                                                 std::optional<Position> hex = std::nullopt);
    // A view around a model of the kind from the scene's character pool, which takes the model back when the
    // view gives it up; with a side, the outline shows it. A side outside the three fails first
    // (ArgumentOutOfRangeException "battleSide"), so nothing is taken nor registered.
    static Engine::Task<std::shared_ptr<CharacterView>>
    CreateAsync(std::string kind, CharacterViewsContainer& dataContainer,
                Engine::CancellationToken cancellationToken = {}, std::optional<std::int32_t> id = std::nullopt,
                std::optional<Position> hex = std::nullopt, BattleSide battleSide = BattleSide::Unset);
    CharacterView(const CharacterView&) = delete;
    CharacterView& operator=(const CharacterView&) = delete;
    ~CharacterView();

    const std::optional<std::int32_t>& ID() const { return id; }
    const std::string& Kind() const { return kind; }
    Engine::Transform* Transform() const { return transform.Get(); }
    Playables::ObjectAnimations* Animations() const { return animations.Get(); }
    Game::Camera::HexGrid& HexGrid() const;
    static constexpr int TickableGroupId() { return 1; }
    float MoveSpeed() const { return animations->moveSpeed; }
    Engine::Transform* StatusTarget() const { return animations->statusTarget.Get(); }
    float StatusTargetOffsetY() const { return animations->statusTargetOffsetY; }
    Engine::Ref<Engine::BoxCollider> Collider;
    Engine::Ref<Subsystems::ShaderEffects> ShaderEffects;
    Engine::Ref<Engine::Transform> ShootTargetPoint;

    bool HasView() const { return static_cast<bool>(transform); }
    bool IsObjectAnimationsDestroyed() const { return !animations; }
    // Raised when the view gives up its object.
    Engine::Event<CharacterView&>& OnDestroy() { return onDestroy; }
    void SetAutoManaged(bool value) { autoManaged = value; }
    bool AutoManaged() const { return autoManaged; }
    // Swaps the object for a pooled model of another kind, keeping place, facing, id, `Kind` and fight mode.
    // When the view has ended or a later swap began by the time the model comes, the model goes back.
    Engine::Task<void> ReplaceView(std::string newKind);
    // Out of the container, and the object given up.
    void Destroy();
    // Gives up the object: destroyed when the view manages it, else left to the `OnDestroy` handlers.
    void DestroyView();
    void Activate();
    void Deactivate();
    bool IsVisible() const { return visible; }

    Engine::Vector3 Position() const { return transform->Position(); }
    void SetPosition(Engine::Vector3 value);
    Engine::Vector3 LocalPosition() const { return transform->LocalPosition(); }
    // Forgets the faced point as well.
    void SetLocalPosition(Engine::Vector3 value);
    Engine::Vector3 GetPositionByHex(Game::Position hex, bool isLocalPosition = true) const;
    void Place(Game::Position hex, bool isLocalPosition = true);
    Game::Position CurrentHex() const { return GetCurrentHex({}); }
    Game::Position GetCurrentHex(Engine::Vector3 deltaPos) const;
    // The hex one step ahead.
    Game::Position NextForwardHex() const;
    // The world positions set through `SetPosition` and `SetLocalPosition`, starting with the current one; a new
    // subscriber gets the latest at once.
    Engine::IObservable<Engine::Vector3>& PositionObservable();
    Engine::Vector3 ShotTargetPosition() const { return ShootTargetPoint->Position(); }
    // Where the effects on the character go (the status target), on every World tick while anyone listens.
    Engine::IObservable<Engine::Vector3>& EffectPointObservable();
    // Viewport points of the main camera over the status target, for health and for state messages.
    Engine::Vector2 HealthMessagePosition() const { return MessagePosition(0.35f); }
    Engine::Vector2 StateMessagePosition() const { return MessagePosition(0.7f); }

    // Walks to the hex centre on the World group: true on arrival (at once when already there, with no
    // animation), false when stopped or cancelled, which puts the character on the target. A velocity of 0
    // or less lands at once. A new move stops the previous one first.
    Engine::Task<bool> MoveAsync(Game::Position hex, std::optional<int> speed = std::nullopt, bool animated = true,
                                 bool lookTo = true, Engine::CancellationToken cancellationToken = {},
                                 std::function<void(Game::Position)> onMove = {});
    // Walks along the points (local positions), facing the end of each stretch: true at the end, false when
    // stopped or cancelled, left where it got to.
    Engine::Task<bool> MoveByPathAsync(std::vector<Engine::Vector3> path, std::string animation = MoveAnimation,
                                       Engine::CancellationToken cancellationToken = {},
                                       std::optional<float> moveSpeed = std::nullopt);
    // The walk to a local point as a stream on the World group, running while it is subscribed; each position
    // is applied as it passes.
    Engine::Observable<Engine::Vector3> Move(Engine::Vector3 toPoint, bool isLocalPosition = true, bool animated = true,
                                             std::optional<int> speed = std::nullopt, bool lookTo = true,
                                             std::optional<std::string> customMoveAnimation = std::nullopt);
    Engine::Observable<Engine::Vector3> Move(Game::Position hex, bool animated = true,
                                             std::optional<int> speed = std::nullopt, bool lookTo = true,
                                             bool isLocalPosition = true);
    void StopMove();
    bool IsMoving() const { return mover != nullptr; }

    // Turns about the vertical axis only; the point is remembered at the character's own height.
    void LookTo(Engine::Vector3 lookToPos, bool force = false, bool isGlobalPos = false);
    void LookTo(Game::Position hex, bool force = false);

    void PlayAnimation(const std::string& name, bool force = true);
    void PlayAnimation(const std::string& name, std::shared_ptr<const Playables::AnimationPlayerArgs> args);
    void PlayIdleAnimation(bool force = false) { animations->PlayIdle(force); }
    void PlayMoveAnimation() { animations->Play(MoveAnimation, nullptr, false); }
    void SetCustomIdle(std::string idle) { animations->SetCustomIdle(std::move(idle)); }
    void ClearCustomIdle() { animations->ClearCustomIdle(); }
    bool HasAnimation(const std::string& name) const { return animations->HasAnimation(name); }
    std::optional<double> AnimationDuration(const std::string& name) const;
    float AnimationSpeed() const { return animations->TimeScale(); }
    void SetAnimationSpeed(float value) { animations->SetTimeScale(value); }
    bool IsPaused() const { return animations->IsPaused(); }
    void SetIsPaused(bool value) { animations->SetIsPaused(value); }

    // Looping effects on the character by name, kept until stopped or until they stop by themselves. A name
    // already running or being fetched is not played again; a fetch that lands after its name was stopped, or
    // after the view ended, gives its player back at once.
    const std::map<std::string, Engine::Ref<Playables::Effect>>& AdditionalAnimations() const
    {
        return additionalAnimations;
    }
    void PlayAdditionalAnimation(const std::string& name);
    void StopAdditionalAnimation(const std::string& name);
    void StopAllAdditionalAnimations();
    // One play of an effect on the character, with the shot's arguments; nothing keeps it.
    void PlayEffect(const std::string& name, std::shared_ptr<Playables::ShootArgs> shoot);

    // The battle status over the character. Shown on a visible view only (an assertion): an existing mode is
    // shown again (new arguments are not taken until it is destroyed); else one is built from the arguments,
    // and without them the error "null fighterArgs" is logged. A build that fails leaves no mode.
    void ShowFightMode(const std::optional<FighterArgs>& fighterArgs);
    // With the arguments of a battle fighter, when it is one.
    void ShowFightMode(const BattleLogic::Fighter& fighter);
    void HideFightMode();
    void DestroyFightMode();
    Views::FightMode* FightMode() const { return fightMode.get(); }
    // The quest status, built on the first call and shown again on later ones.
    void ActivateQuestMode();
    Views::QuestMode* QuestMode() const { return questMode.get(); }

    // The boss panel takes the state marks while it shows a boss.
    void SetBossPanel(BossPanel* panel);
    BossPanel* BossPanelInUse() const;
    bool IsUseBossPanel() const;
    bool InFightMode() const;
    bool InFightModeOrBoss() const { return InFightMode() || IsUseBossPanel(); }
    // The fight mode's panel, else the quest mode's, else none.
    ICharacterStatus* Status() const;
    // To the boss panel, else the status panel; a view with neither drops the state with a warning.
    void AddStateIcon(CharacterStateIconTypes::State state);
    void RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateInfo);

    // Every click on the character object at once, as the view (none once it has ended).
    Engine::Observable<std::shared_ptr<CharacterView>> OnPointerClickAsObservable();
    // A lone tap and a double tap on the character.
    Engine::Event<CharacterView&>& Tapped() { return tapped; }
    Engine::Event<CharacterView&>& DoubleTapped() { return doubleTapped; }

private:
    class MoveTranslator;
    class MoveWithActionTranslator;
    class MoveByPathTranslator;

    CharacterView(std::string kind, CharacterViewsContainer& dataContainer, std::optional<std::int32_t> id);
    void UpdateView(Playables::ObjectAnimations& newAnimations);
    // Hands the object back to the character pool when the view gives it up.
    void ReturnToPoolOnDestroy();
    void OnViewDestroy();
    // Lets the modes over the character follow an object that replaced the old one.
    void FollowNewObject();
    static Engine::Task<void> Replace(std::weak_ptr<CharacterView> weak, std::string newKind, int replacement);
    void DropTapHandlers();
    // Plays the walk as the view's movement: its result, or none when the view ended meanwhile.
    static Engine::Task<std::optional<bool>> Walk(std::weak_ptr<CharacterView> weak,
                                                  std::shared_ptr<AnimeTickable::IPlayer> player);
    void WarnNoSpeed(float velocity) const;
    void PublishPosition();
    CharacterViewsContainer& Container() const { return *dataContainer; }
    Engine::Vector3 EffectPoint() const;
    Engine::Vector2 MessagePosition(float raise) const;
    static Engine::Task<void> FetchAdditionalAnimation(std::weak_ptr<CharacterView> weak, std::string name);
    static Engine::Task<void> FetchEffect(std::weak_ptr<CharacterView> weak, std::string name,
                                          std::shared_ptr<Playables::ShootArgs> shoot);
    // Makes a fetched player follow the character: on the floor, or at the effect point.
    void Follow(Playables::Effect& player);
    void StartAdditionalAnimation(const std::string& name, Playables::Effect& player);

    CharacterViewsContainer* dataContainer;
    std::shared_ptr<MoveTranslator> moveTranslator;
    std::shared_ptr<AnimeTickable::IPlayer> mover;
    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Playables::ObjectAnimations> animations;
    Engine::Subscription poolReturn;
    int replacements = 0;
    Engine::Subscription tapFailed;
    Engine::Subscription tapCompleted;
    std::unique_ptr<Engine::ReactiveProperty<Engine::Vector3>> positionSubject;
    std::shared_ptr<Views::EffectPointObservable> effectPointObservable;
    std::map<std::string, Engine::Ref<Playables::Effect>> additionalAnimations;
    std::map<std::string, Engine::Subscription> additionalAnimationsStops;
    std::set<std::string> additionalAnimationsFetched;
    Engine::Ref<BossPanel> bossPanel;
    std::unique_ptr<Views::FightMode> fightMode;
    std::unique_ptr<Views::QuestMode> questMode;
    Engine::Vector3 lookToPoint{};
    std::optional<std::int32_t> id;
    std::string kind;
    bool autoManaged = true;
    bool visible = true;
    Engine::Event<CharacterView&> onDestroy;
    Engine::Event<CharacterView&> tapped;
    Engine::Event<CharacterView&> doubleTapped;
};

} // namespace Game::Presentation::Views
