#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Image.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Engine {
class Transform;
}

namespace Game::Elements {

class FlyingObject;
struct FlyingObjectEventArgs {
    FlyingObject* Sender = nullptr;
};

// A UI object that shows up at a start point, plays its "life_cycle" state once and, between the clip's events
// "Call_StartMove" and "Call_FinishMove", flies to a target along a vertical progress curve and a sideways
// offset curve. The start and the target are read again at every step, so both may move. The animator's speed
// is set so that the flight ends on "Call_FinishMove"; "Call_FinishLifeCycle" hides the object. A flight ends
// with the object's disabling or destruction.
class FlyingObject : public Engine::Component {
public:
    using PositionGetter = std::function<Engine::Vector3()>;
    static constexpr const char* LifeCycleState = "life_cycle";

    Engine::Ref<Engine::Animator> animator;
    float xCurveFactor = 10.0f;
    std::vector<Engine::AnimationCurve> xAnimationCurves;
    std::vector<Engine::AnimationCurve> yAnimationCurves;
    bool useYSpeed = false;
    float ySpeed = 0.0f;

    // Curve indexes: none picks one at random; any index is clamped into its array.
    virtual void ShowAndPlayLifeCycle(PositionGetter from, PositionGetter to,
                                      std::optional<int> xCustomAnimationCurveIndex,
                                      std::optional<int> yCustomAnimationCurveIndex);
    void ClearEvents();

    void Call_StartMove();
    void Call_FinishMove();
    void Call_FinishLifeCycle();

    bool IsMoving() const { return !moveDisposable.IsEmpty(); }
    Engine::Event<const FlyingObjectEventArgs&>& LifeCycleStarted() { return lifeCycleStarted; }
    Engine::Event<const FlyingObjectEventArgs&>& LifeCycleFinished() { return lifeCycleFinished; }
    Engine::Event<const FlyingObjectEventArgs&>& MoveFinished() { return moveFinished; }

    // The curve at the index (none: at random), clamped into the array; none for an empty array.
    static const Engine::AnimationCurve* GetAnimationCurve(const std::vector<Engine::AnimationCurve>& animationCurves,
                                                           std::optional<int> customAnimationCurveIndex);

protected:
    void Awake() override;
    void OnDisable() override { StopMove(); }
    void OnDestroy() override { StopMove(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
    void CopyFlyingTo(FlyingObject& copy) const;

private:
    struct EventTime {
        float seconds = 0.0f;
        float normalized = 0.0f;
    };
    std::optional<EventTime> GetEventTime(const std::string& functionName) const;
    void StartMove();
    void StopMove();
    void Step(float t, float duration, const Engine::AnimationCurve* curX, const Engine::AnimationCurve* curY);

    PositionGetter from;
    PositionGetter to;
    std::optional<int> xCustomAnimationCurveIndex;
    std::optional<int> yCustomAnimationCurveIndex;
    Engine::Subscription moveDisposable;
    Engine::Event<const FlyingObjectEventArgs&> lifeCycleStarted;
    Engine::Event<const FlyingObjectEventArgs&> lifeCycleFinished;
    Engine::Event<const FlyingObjectEventArgs&> moveFinished;
};

namespace FlyingChargeTypes {
struct StateSetting {
    Engine::Vector3 flip;
    Engine::Vector3 Flip() const { return flip; }
};
struct ParticleSystemSetting {
    Engine::Ref<Engine::ParticleSystemRenderer> particleSystemRenderer;
    StateSetting upStateSetting;
    StateSetting downStateSetting;
    const Engine::Ref<Engine::ParticleSystemRenderer>& ParticleSystemRenderer() const { return particleSystemRenderer; }
    const StateSetting& UpStateSetting() const { return upStateSetting; }
    const StateSetting& DownStateSetting() const { return downStateSetting; }
};
enum class DeathEffectsType : int { Unset = 0, None = 1, Turquoise = 2, Purple = 3, Gold = 4 };
} // namespace FlyingChargeTypes

// A booster charge flying from its pip to a card: its particles flipped like the pip, one coloured effect at
// its end.
class FlyingCharge final : public FlyingObject {
public:
    using DeathEffectsType = FlyingChargeTypes::DeathEffectsType;
    using ParticleSystemSetting = FlyingChargeTypes::ParticleSystemSetting;

    std::vector<ParticleSystemSetting> particleSystemSettings;
    Engine::Ref<Engine::Transform> deathEffectsContainer;
    Engine::Ref<Engine::Transform> turquoise_deathEffectsContainer;
    Engine::Ref<Engine::Transform> purple_deathEffectsContainer;
    Engine::Ref<Engine::Transform> gold_deathEffectsContainer;

    // Both curves at random. The form with curve indexes is a NotSupportedException.
    void ShowAndPlayLifeCycle(PositionGetter from, PositionGetter to, int chargeIndex,
                              DeathEffectsType deathEffectsType);
    void ShowAndPlayLifeCycle(PositionGetter from, PositionGetter to, std::optional<int> xCustomAnimationCurveIndex,
                              std::optional<int> yCustomAnimationCurveIndex) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

// A reward icon of a given sprite and size; one index picks both curves. The form with curve indexes is a
// NotSupportedException.
class FlyingReward final : public FlyingObject {
public:
    Engine::Ref<Engine::Image> icon;

    void ShowAndPlayLifeCycle(PositionGetter from, PositionGetter to, int index, std::string iconName,
                              Engine::Vector2 iconSizeDelta);
    void ShowAndPlayLifeCycle(PositionGetter from, PositionGetter to, std::optional<int> xCustomAnimationCurveIndex,
                              std::optional<int> yCustomAnimationCurveIndex) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    LatestSpriteRequest request;
};

} // namespace Game::Elements
