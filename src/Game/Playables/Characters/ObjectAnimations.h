#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Playables/Characters/AnimationData.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class Animator;
class ComponentSettings;
} // namespace Engine

namespace Game::Playables {

class AnimationPlayerArgs;
class ComplexAnimationPlayer;
class IAnimationPlayer;

// Who tells which tick group its animations play in.
class ITickableGroupIdHolder {
public:
    virtual ~ITickableGroupIdHolder() = default;
    virtual int TickableGroupId() const = 0;
};

// The animations of a character, at the root of its template: simple clips played on its one animator and
// timelines carried under a container child. At most one plays at a time, the current animation; when it ends
// and nothing else was asked for, the character falls back to its idle ("idle", or a custom idle the game set).
// It also carries what other code reads of the character: its move speed, the anchor of its status panel and
// speech, and its placement in the one-character preview.
class ObjectAnimations final : public Engine::Component, public ITickableGroupIdHolder {
public:
    class AnimationException : public std::runtime_error {
    public:
        explicit AnimationException(const std::string& message) : std::runtime_error(message) {}
    };

    static constexpr int ComplexAnimationsContainerIndex = 1;
    static constexpr const char* SimpleAnimationsContainerName = "Simple Animations Container";
    static constexpr int SimpleAnimationsContainerIndex = 0;
    static constexpr const char* ResourcesSubfolder = "Characters";
    static constexpr float DefaultTimeScale = 1.0f;
    static constexpr int DefaultTickableGroupId = 1;
    static constexpr const char* IdleAnimationName = "idle";

    ObjectAnimations();
    ~ObjectAnimations() override;

    // ---- authored ----
    std::vector<SimpleAnimationData> simpleAnimations;
    Engine::Ref<Engine::Transform> complexAnimationsContainer;
    float moveSpeed = 5.0f;
    Engine::Ref<Engine::Transform> statusTarget;
    float statusTargetOffsetY = 0.0f;
    bool hasScale_Collection = false;
    float scale_Collection = 1.0f;
    Engine::Vector3 positionOffset_Collection{};

    // ---- players, built on first use ----
    const std::vector<std::unique_ptr<IAnimationPlayer>>& SimpleAnimationPlayers();
    const std::vector<std::unique_ptr<ComplexAnimationPlayer>>& ComplexAnimationPlayers();
    // The simple players, then the timeline players: a name finds the first, so a simple animation hides a
    // timeline of the same name.
    const std::vector<IAnimationPlayer*>& AllAnimationPlayers();
    bool IsAllAnimationPlayersInitialized() const { return allPlayersBuilt; }
    bool HasAnimation(const std::string& name) { return GetAnimation(name) != nullptr; }
    IAnimationPlayer* GetAnimation(const std::string& name);
    std::optional<double> GetAnimationDuration(const std::string& name);
    std::vector<std::string> AnimationNames();
    void CreateSimpleAnimationPlayers();
    void ResetAllAnimationPlayers();

    // ---- playing ----
    // Makes the named animation current (again, with `force`; without, a running one of that name goes on)
    // and plays it with the run arguments. A name no player has fails an assertion; playing while disabled or
    // while an animation is being replaced throws AnimationException.
    void Play(const std::string& name, std::shared_ptr<const AnimationPlayerArgs> args = nullptr, bool force = true);
    void PlayIdle(bool force = false) { Play(IdleAnimation(), nullptr, force); }
    // True when the animation reached its end, false when it was replaced, stopped or cancelled. On a
    // destroyed object: false at once.
    Engine::Task<bool> PlayAsync(const std::string& name, std::shared_ptr<const AnimationPlayerArgs> args = nullptr,
                                 Engine::CancellationToken cancellationToken = {}, bool force = true);
    // Stops the current animation; the idle follows.
    void Stop();
    // Stops it with no idle after.
    void Finish();
    IAnimationPlayer* CurrentAnimation() const { return currentAnimation; }
    std::string CurrentAnimationName() const;
    bool IsPlayed() const;
    // The director of the running animation (the handle the ultimate's close-up follows); null without.
    Engine::Director* CurrentAnimationTickableObject() const;
    // The scheduler's item of the current animation; null without one.
    DirectorTickableItem* CurrentAnimationTickableItem() const;
    std::string IdleAnimation() const { return customIdle.value_or(IdleAnimationName); }
    const std::optional<std::string>& CustomIdle() const { return customIdle; }
    // Switches the playing idle at once when the idle is what plays (or nothing plays); else at the next fallback.
    void SetCustomIdle(std::optional<std::string> name);
    void ClearCustomIdle() { SetCustomIdle(std::nullopt); }
    // The name the last `Play` asked for (empty before) and how many were asked for.
    const std::string& RequestedName() const { return requestedName; }
    int PlayCount() const { return playCount; }

    // ---- time and pause, handed to each animation that becomes current ----
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);
    void ResetTimeScaleToDefault() { SetTimeScale(DefaultTimeScale); }
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value);
    // Players already built keep their group.
    void SetTickableGroupId(int id) { tickableGroupId = id; }
    int TickableGroupId() const override { return tickableGroupId; }

    // ---- values and set-up ----
    Engine::Vector3 PositionOffset_Collection() const { return positionOffset_Collection; }
    Engine::Vector3 Scale_Collection() const;
    // The animator every simple animation drives: the authored one, else this object's (its controller is
    // removed, since the players drive it directly).
    Engine::Animator* Animator();
    void SetAnimator(Engine::Animator* animator);
    const std::optional<Engine::Vector3>& StartedLocalScale() const { return startedLocalScale; }
    void SetLocalScale(Engine::Vector3 scale);
    // The caller sets the render layers up itself: the component's own set-up before its first frame is skipped.
    void InitLayers_Custom(const std::function<void()>& customInit);
    // A pooled instance handed out again: normal speed, not paused, its first scale, no custom idle (the idle
    // playing is not switched).
    void OnGetFromPool();
    static std::string AddressOfKind(const std::string& kind);

    Engine::Event<ObjectAnimations&>& AnimationStarted() { return animationStarted; }
    Engine::Event<ObjectAnimations&>& AnimationPaused() { return animationPaused; }
    Engine::Event<ObjectAnimations&, const StopedEventArgs&>& AnimationStopped() { return animationStopped; }

    // {"simpleAnimations": [{"name": "idle", "clip": "Anim/Idle", "extrapolationMode": "loop", "useEasyIn": true}],
    //  "complexAnimationsContainer": {"ref": "Timelines"}, "animator": {"ref": "Model", "component": "Animator"},
    //  "moveSpeed": 5, "statusTarget": {"ref": "Status"}, "statusTargetOffsetY": 0.4, "hasScale_Collection": true,
    //  "scale_Collection": 1.2, "positionOffset_Collection": [0, 0, 0]}
    // A character must have an "idle" (a clip or a timeline) and a direct child "bounds"; a template without
    // either fails naming its place, as does an unknown setting.
    static void Read(ObjectAnimations& animations, const Engine::ComponentSettings& settings);
    static constexpr const char* BoundsName = "bounds";

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static void RequireCharacterParts(const ObjectAnimations& animations, const Engine::ComponentSettings& settings);
    struct PlayWait;
    class SwitchScope;

    bool SetCurrentAnimation(const std::string& name, bool force);
    void SetCurrent(IAnimationPlayer* value);
    void OnCurrentAnimationStopped(const StopedEventArgs& e);
    void DestroySimpleAnimationsContainers();
    void InvalidateAnimationPlayers();
    void InitLayers();
    bool IsObjectDestroyed() const;
    std::string Describe() const;

    Engine::Ref<Engine::Animator> sharedAnimator;
    bool animatorChecked = false;
    std::vector<std::unique_ptr<IAnimationPlayer>> simplePlayers;
    bool simplePlayersBuilt = false;
    std::vector<std::unique_ptr<ComplexAnimationPlayer>> complexPlayers;
    bool complexPlayersBuilt = false;
    std::vector<IAnimationPlayer*> allPlayers;
    bool allPlayersBuilt = false;
    bool isInitLayers_Custom = false;
    bool waitAnimationStop = false;
    IAnimationPlayer* currentAnimation = nullptr;
    std::vector<Engine::Subscription> currentSubscriptions;
    float timeScale = DefaultTimeScale;
    bool isPaused = false;
    int tickableGroupId = DefaultTickableGroupId;
    std::optional<std::string> customIdle;
    std::optional<Engine::Vector3> startedLocalScale;
    std::string requestedName;
    int playCount = 0;
    // The waits of PlayAsync not yet answered.
    std::vector<std::shared_ptr<PlayWait>> pendingWaits;
    // A wait answered while one animation gives way to another (a replacement, a finish) resumes its awaiter
    // only once the new animation plays: what the awaiter asks for next would otherwise land in the middle of
    // the switch and be refused.
    int switchDepth = 0;
    std::vector<std::pair<Engine::TaskCompletionSource<bool>, bool>> heldAnswers;
    Engine::Event<ObjectAnimations&> animationStarted;
    Engine::Event<ObjectAnimations&> animationPaused;
    Engine::Event<ObjectAnimations&, const StopedEventArgs&> animationStopped;
};

} // namespace Game::Playables
