#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game {

class FlyingMessageSkin;

// One message in flight, in viewport units (0 to 1 across the screen).
class FlyingMessageViewModel {
public:
    using TargetPositionFunction = std::function<Engine::Vector2()>;
    using IsTargetAvailableFunction = std::function<bool()>;

    FlyingMessageViewModel(const void* target, TargetPositionFunction targetPosition,
                           IsTargetAvailableFunction isTargetAvailable,
                           std::shared_ptr<Engine::ReactiveProperty<std::string>> text,
                           std::shared_ptr<Engine::ReactiveProperty<Engine::Vector2>> position, std::string rawText,
                           float speed, Engine::Vector2 offset, float passedDistance);

    // The target's position plus the offset plus the rise; a target no longer available keeps the message
    // where it was, with the warning "stop, isTargetAvailable=False".
    void RefreshPosition();
    bool IsValid() const { return isValid; }

    // The manager's group key; never read through.
    const void* Target;
    TargetPositionFunction TargetPosition;
    IsTargetAvailableFunction IsTargetAvailable;
    std::shared_ptr<Engine::ReactiveProperty<std::string>> Text;
    std::shared_ptr<Engine::ReactiveProperty<Engine::Vector2>> Position;
    float Speed;
    Engine::Vector2 Offset;
    float PassedDistance;

private:
    bool isValid = true;
};

// A short text that grows, settles, then rises and fades over its target: ×1.2 in 0.2 s, back in 0.2 s, then
// the fade with the rise to Speed × 0.4 in 0.4 s, all on the tick group it is displayed on (pausing or slowing
// the group pauses or slows it). It hides itself at the end. Pooled by the floating-message manager.
class FlyingMessageView final : public Engine::Component {
public:
    static constexpr float DEFAULT_ALPHA = 1.0f;
    static constexpr float MOVE_DURATION = 0.4f;
    static constexpr float SCALE_FACTOR = 1.2f;
    static constexpr float SCALE_DURATION = 0.2f;

    void Bind(Engine::Ref<Engine::Text> label) { text = std::move(label); }

    // Shows a message and starts its animation; a message still in flight is stopped first, so its end does not
    // hide the new one.
    void Display(TickableManager::Group& tickableGroup, const void* target,
                 FlyingMessageViewModel::TargetPositionFunction targetPosition,
                 FlyingMessageViewModel::IsTargetAvailableFunction isTargetAvailable, std::string message, float speed,
                 Engine::Vector2 offset, const FlyingMessageSkin& skin);
    void Hide();

    const FlyingMessageViewModel* Model() const { return model.get(); }
    Engine::Text* Label() const { return text.Get(); }
    Engine::CanvasGroup* Group() const { return canvasGroup.Get(); }
    // Raised with the view when its object is disabled.
    Engine::Event<FlyingMessageView&>& Disabled() { return disabled; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void EnsureParts();
    void ApplySkin(const FlyingMessageSkin& skin);
    void StopAnimation();
    static Engine::Task<> Run(Engine::Ref<FlyingMessageView> self, std::shared_ptr<AnimeTickable::IPlayer> player,
                              Engine::Awaitable<bool> playing);

    Engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> rectTransform;
    std::shared_ptr<Engine::ReactiveProperty<std::string>> textReactiveProperty =
        std::make_shared<Engine::ReactiveProperty<std::string>>();
    std::shared_ptr<Engine::ReactiveProperty<Engine::Vector2>> positionReactiveProperty =
        std::make_shared<Engine::ReactiveProperty<Engine::Vector2>>();
    std::shared_ptr<FlyingMessageViewModel> model;
    std::shared_ptr<AnimeTickable::IPlayer> player;
    // Stops the flight in progress; one per flight.
    std::unique_ptr<Engine::CancellationTokenSource> flight;
    Engine::Event<FlyingMessageView&> disabled;
    Engine::Subscription textSubscription;
    Engine::Subscription positionSubscription;
};

// The canvas the floating messages are drawn on.
class FlyingMessagesCanvas final : public Engine::Component {
public:
    void Bind(Engine::Ref<Engine::Canvas> value) { canvas = std::move(value); }
    Engine::Canvas* Canvas() const { return canvas.Get(); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Engine::Canvas> canvas;
};

class FlyingMessagesCanvasSingleton final
    : public ComponentMonoSingleton<FlyingMessagesCanvasSingleton, FlyingMessagesCanvas> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<FlyingMessagesCanvasSingleton>();
    }
};

} // namespace Game
