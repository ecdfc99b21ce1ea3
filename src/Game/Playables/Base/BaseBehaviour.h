#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"
#include "Game/Playables/Base/PlayableTypes.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

// The life-cycle every clip kind stands on, over the sequencer's raw callbacks: started once, ticked at most
// once per evaluation, stopped once, as completed (the clip's time reached its end) or interrupted (anything
// else). Kinds override the protected hooks and call the base first, so the state is current when they run.
//
// A behaviour its clip asset refused to set up (no run arguments in play mode, or clip data that failed) is
// never initialised: it ignores every callback, teardown included.
class BehaviourCore : public Engine::PlayableBehaviour, public IBaseBehaviour {
public:
    // Holds the behaviour's own node from its creation to its destruction.
    struct CreatedPlayableContainer {
        Engine::TimelineNode* CreatedPlayable = nullptr;
        void Check(std::optional<double> time = std::nullopt) const { (void)time; }
    };

    bool IsPlaying() const override { return isPlaying; }
    bool SimulateStart() override;
    void SimulateTick(float normalizedTime) override;
    void SimulateEnd() override;

    bool Inited() const { return inited; }
    Engine::GameObject* Owner() const { return owner.Get(); }
    const Engine::TimelineClip* TimelineClip() const { return timelineClip; }
    const CreatedPlayableContainer* Container() const { return container ? &*container : nullptr; }

    Engine::Event<BehaviourCore&, const StoppedEventArgs&>& BehaviourStopped() { return behaviourStopped; }
    Engine::Event<BehaviourCore&>& PlayableDestroyed() { return playableDestroyed; }

    // The sequencer's callbacks, mapped onto begin, tick, end and interrupt.
    void OnGraphStart(Engine::TimelineNode& node) final;
    void OnGraphStop(Engine::TimelineNode& node) final;
    void OnPlayableCreate(Engine::TimelineNode& node) final;
    void OnPlayableDestroy(Engine::TimelineNode& node) final;
    void OnBehaviourPlay(Engine::TimelineNode& node, const Engine::FrameData& frame) final;
    void OnBehaviourPause(Engine::TimelineNode& node, const Engine::FrameData& frame) final;
    void ProcessFrame(Engine::TimelineNode& node, const Engine::FrameData& frame, Engine::Object* binding) final;

    std::uint64_t LastFrameId() const { return lastFrameId; }
    float LastDeltaTime() const { return lastDeltaTime; }
    double LastPlayableTime() const { return lastPlayableTime; }
    const std::string& DebugString() const { return debugString; }

    // The node's local time over its duration: 0 at the clip's start, 1 at its end. The node's duration holds
    // the clip's time scale, so a clip at any time scale reaches 1 at its end; a node that lasts no time is at
    // its end at once.
    static float GetNormalizedPassedTime(const Engine::TimelineNode& node);
    std::string GetTimelineClipInfo() const;
    std::string ToString() const;

protected:
    BehaviourCore() = default;
    // A copy starts afresh: nothing of a life-cycle, no node, no listeners.
    BehaviourCore(const BehaviourCore&) : Engine::PlayableBehaviour() {}

    void InitCore(const Engine::TimelineClip& clip, Engine::GameObject& owner, const std::string& bindingText);

    virtual void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame);
    virtual void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                    const Engine::FrameData* frame);
    virtual void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) { (void)node, (void)frame; }
    virtual void OnGraphStartInternal(Engine::TimelineNode& node) { (void)node; }
    virtual void OnGraphStopInternal(Engine::TimelineNode& node) { (void)node; }
    virtual void OnPlayableDestroyInternal(Engine::TimelineNode& node) { (void)node; }
    virtual void OnPlayableDestroyed() { playableDestroyed.Raise(*this); }

    // For kinds that need their binding: false, with one error per start, when it is missing.
    bool RequireBinding(bool present);

    static Logger& BaseLogger();

private:
    bool TryBegin(Engine::TimelineNode& node, const Engine::FrameData& frame);
    bool TryTick(Engine::TimelineNode& node, const Engine::FrameData& frame, bool checkFrameId);
    bool TryEnd(Engine::TimelineNode& node, const Engine::FrameData& frame);
    void TryInterrupt(Engine::TimelineNode& node, bool checkInsideClip);

    std::optional<CreatedPlayableContainer> container;
    bool inited = false;
    std::string debugString;
    const Engine::TimelineClip* timelineClip = nullptr;
    Engine::Ref<Engine::GameObject> owner;
    bool isPlaying = false;
    bool bindingMissingTold = false;
    std::uint64_t lastFrameId = 0;
    float lastDeltaTime = 0.0f;
    double lastPlayableTime = 0.0;
    Engine::Event<BehaviourCore&, const StoppedEventArgs&> behaviourStopped;
    Engine::Event<BehaviourCore&> playableDestroyed;
};

// A behaviour with its kind's binding, clip data and run arguments, handed over once by `Init`.
template <class TTrackBinding, class TClipData, class TArgs>
class BaseBehaviour : public BehaviourCore {
public:
    using TrackBindingType = TTrackBinding;
    using ClipDataType = TClipData;
    using ArgsType = TArgs;

    virtual void Init(const Engine::TimelineClip& clip, TTrackBinding* binding, TClipData data, TArgs args,
                      Engine::GameObject& owner)
    {
        InitTrackBinding(binding);
        clipData = std::move(data);
        this->args = std::move(args);
        InitCore(clip, owner, binding ? std::string(binding->Name()) : std::string("null"));
    }
    // A rebinding of the track reaches the behaviours that already exist.
    void InitTrackBinding(TTrackBinding* binding) { trackBinding = Engine::Ref<TTrackBinding>(binding); }

    TTrackBinding* TrackBinding() const { return trackBinding.Get(); }
    const TClipData& ClipData() const { return clipData; }
    const TArgs& Args() const { return args; }

protected:
    BaseBehaviour() = default;
    BaseBehaviour(const BaseBehaviour& other)
        : BehaviourCore(other), trackBinding(other.trackBinding), clipData(other.clipData), args(other.args)
    {
    }

    // For kinds whose run arguments move on as they are used (a shot takes the next set).
    TArgs& MutableArgs() { return args; }

    // Kinds bound to something: the binding, or null after one error for this start.
    TTrackBinding* RequireTrackBinding()
    {
        TTrackBinding* bound = TrackBinding();
        return RequireBinding(bound != nullptr) ? bound : nullptr;
    }

private:
    Engine::Ref<TTrackBinding> trackBinding;
    TClipData clipData{};
    TArgs args{};
};

} // namespace Game::Playables
