#pragma once

#include <memory>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

// Tells when the particle system of its object has stopped (its last particle gone after emission ended). At
// creation it makes the system report its stops (with a warning when it did not) and warns of a looping one,
// which never stops while it loops.
class ParticleSystemEventTrigger final : public Engine::Component, public Engine::IParticleSystemStoppedHandler {
public:
    Engine::Event<ParticleSystemEventTrigger&>& ParticleSystemStopped() { return particleSystemStopped; }
    void OnParticleSystemStopped() override { particleSystemStopped.Raise(*this); }
    // Null on an object without one.
    Engine::ParticleSystem* GetParticleSystem() const { return particleSystem.Get(); }

protected:
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ParticleSystemEventTrigger>();
    }

private:
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Event<ParticleSystemEventTrigger&> particleSystemStopped;
};

struct ParticleSystemClipData {
    Engine::ClipExtrapolation PostExtrapolationMode = Engine::ClipExtrapolation::None;
    bool WithChildren = true;
    bool IsDeactivateOnStarted = true;
    bool IsDeactivateOnStopped = true;
};

// Drives the bound particle system by simulation with the clip's own time, so it follows the timeline's speed,
// pauses and jumps. After a completed clip the clip's post-extrapolation decides: cleaned (None), frozen
// (Hold), or playing on by itself until it stops (Continue, told by `ContinueStarted` and `ContinueCompleted`;
// the behaviour lives on for it after its graph is gone).
class ParticleSystemBehaviour final : public BaseBehaviour<Engine::ParticleSystem, ParticleSystemClipData, NullArgs> {
public:
    struct EventArgs {
        ParticleSystemBehaviour* Sender = nullptr;
        Engine::ParticleSystem* ParticleSystem = nullptr;
    };

    Engine::Event<ParticleSystemBehaviour&, const EventArgs&>& ContinueStarted() { return continueStarted; }
    Engine::Event<ParticleSystemBehaviour&, const EventArgs&>& ContinueCompleted() { return continueCompleted; }
    bool IsContinuing() const { return continuing; }

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnGraphStartInternal(Engine::TimelineNode& node) override;
    void OnGraphStopInternal(Engine::TimelineNode& node) override;
    void OnPlayableDestroyInternal(Engine::TimelineNode& node) override;

private:
    ParticleSystemEventTrigger* TryInitParticleSystemEventTrigger();
    void TryClean(bool isDeactivate);
    void ParticleSystemStopped();

    bool isNeedCleaning = false;
    bool wasSimulate = false;
    Engine::Ref<ParticleSystemEventTrigger> trigger;
    // Held while the system plays on after the clip; its handler keeps this behaviour alive until then.
    Engine::Subscription continuation;
    bool continuing = false;
    Engine::Event<ParticleSystemBehaviour&, const EventArgs&> continueStarted;
    Engine::Event<ParticleSystemBehaviour&, const EventArgs&> continueCompleted;
};

class ParticleSystemClip final
    : public BaseClip<Engine::ParticleSystem, ParticleSystemClipData, ParticleSystemBehaviour, NullArgs> {
public:
    bool withChildren = true;
    bool isDeactivateOnStarted = true;
    bool isDeactivateOnStopped = true;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<ParticleSystemClip>(*this); }
    // {"withChildren": false, "isDeactivateOnStarted": true, "isDeactivateOnStopped": false}; the mode after the
    // clip is the clip's "postExtrapolation".
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

protected:
    ParticleSystemClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
};

class ParticleSystemTrack final : public BaseTrack<ParticleSystemTrack, Engine::ParticleSystem, ParticleSystemClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "ParticleSystem";

protected:
    // A new clip lasts the bound system's emission.
    void OnClipCreated(Engine::TimelineClip& clip) override
    {
        if (const Engine::ParticleSystem* system = TrackBinding()) clip.SetDuration(system->Main().duration);
    }
};

} // namespace Game::Playables
