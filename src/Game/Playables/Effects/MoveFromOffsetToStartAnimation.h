#pragma once

#include <memory>
#include <optional>

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tween/Ease.h"

namespace Engine {
class ComponentSettings;
class ParticleSystem;
} // namespace Engine

namespace Game::Playables {

// Moves an object (its own, or a chosen one) from an offset back to its place with a tween, on enable or when
// asked; the place is taken at the first run. Later runs replay the same movement.
class MoveFromOffsetToStartAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> customTransform;
    bool runOnEnable = false;
    Engine::Vector2 offset{0.0f, -100.0f};
    float duration = 1.0f;
    Engine::Ease ease = Engine::Ease::OutBack;
    float delay = 0.0f;

    Engine::Transform& CurrentTransform() const;
    void Run();
    // Stops the movement where it is, without completing; the next run makes it anew.
    void KillTweener();
    const std::optional<Engine::Vector2>& StartedPosition() const { return startedPosition; }

    Engine::Event<MoveFromOffsetToStartAnimation&>& Completed() { return completed; }

    // {"customTransform": {"ref": "Card"}, "runOnEnable": true, "offset": [0, -100], "duration": 1,
    //  "ease": "OutBack", "delay": 0}
    static void Read(MoveFromOffsetToStartAnimation& animation, const Engine::ComponentSettings& settings);

protected:
    virtual void OnCompleted() { completed.Raise(*this); }
    void OnEnable() override;
    // The tween may move another object, which outlives this component: it must not go on without it.
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::optional<Engine::Vector2> startedPosition;
    std::shared_ptr<Engine::Tween> tweener;
    Engine::Event<MoveFromOffsetToStartAnimation&> completed;
};

// Holds a particle system for tools that adjust it; no behaviour of its own.
class ParticleSystemAdjuster0 final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ps;

    // {"ps": {"ref": "Fx", "component": "ParticleSystem"}}
    static void Read(ParticleSystemAdjuster0& adjuster, const Engine::ComponentSettings& settings);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Playables
