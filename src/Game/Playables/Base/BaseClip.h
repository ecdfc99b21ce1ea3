#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Extensions/SceneObjectExtension.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/PlayableTypes.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

// What every clip asset of the game keeps besides its kind's settings: the binding its track handed it, the
// timeline clip it plays, and the live behaviours it made, per owner (one per graph that plays its timeline).
class ClipCore : public Engine::ClipAsset, public IBaseClip {
public:
    double StartTime() const override { return timelineClip ? timelineClip->Start() : 0.0; }
    double EndTime() const override { return timelineClip ? timelineClip->End() : 0.0; }
    double ClipDuration() const override { return timelineClip ? timelineClip->Duration() : 0.0; }
    bool HasBehaviour() const override { return Behaviour() != nullptr; }
    IBaseBehaviour* Behaviour() const override { return newest.lock().get(); }
    const std::string& TrackName() const override { return trackName; }
    int InstanceID() const override { return InstanceId(); }
    bool TrackBindingInited() const { return trackBindingInited; }
    const Engine::TimelineClip* TimelineClip() const { return timelineClip; }

    // Raised once a new behaviour is set up and is the clip's `Behaviour`.
    Engine::Event<ClipCore&, const BaseClipEventArgs&>& BehaviourFieldAssigned() { return behaviourFieldAssigned; }
    // The live behaviours made for `owner`, oldest first.
    std::vector<BehaviourCore*> BehavioursOf(const Engine::GameObject& owner) const;

    std::string ToString() const;

protected:
    ClipCore() = default;
    // A copy holds the authored settings only: it is bound and makes behaviours anew.
    ClipCore(const ClipCore& other) : Engine::ClipAsset(other), IBaseClip() {}

    void InitCore(std::string name, const Engine::TimelineClip& clip);
    // The new behaviour is `Behaviour`, announced, watched until its node goes, and listed for its owner.
    void Adopt(const std::shared_ptr<BehaviourCore>& behaviour, Engine::GameObject& owner);
    static Logger& ClipLogger();

private:
    struct Live {
        std::weak_ptr<BehaviourCore> behaviour;
        Engine::Subscription destroyed;
    };
    void Forget(BehaviourCore& behaviour, const Engine::GameObject* owner);

    bool trackBindingInited = false;
    const Engine::TimelineClip* timelineClip = nullptr;
    std::string trackName;
    std::weak_ptr<BehaviourCore> newest;
    std::map<const Engine::GameObject*, std::vector<Live>> currentBehaviours;
    Engine::Event<ClipCore&, const BaseClipEventArgs&> behaviourFieldAssigned;
};

// A clip asset of a kind: it learns its track's binding before the graph is built, then makes each new
// behaviour with the clip data and run arguments of the play. A kind that needs run arguments gets no behaviour
// in play mode without them (the clip plays without its work).
template <class TTrackBinding, class TClipData, class TBehaviour, class TArgs>
class BaseClip : public ClipCore {
public:
    using TrackBindingType = TTrackBinding;
    using BehaviourType = TBehaviour;

    void InitTrackBinding(std::string name, TTrackBinding* binding, const Engine::TimelineClip& clip,
                          Engine::GameObject* owner)
    {
        trackBinding = Engine::Ref<TTrackBinding>(binding);
        InitCore(std::move(name), clip);
        if (!owner || owner->IsDestroyed()) return;
        for (BehaviourCore* live : BehavioursOf(*owner)) static_cast<TBehaviour*>(live)->InitTrackBinding(binding);
    }
    TTrackBinding* TrackBinding() const { return trackBinding.Get(); }

    Engine::TimelineNode* CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject& owner,
                                         const Engine::TimelineClip& clip) override
    {
        if (!TrackBindingInited()) {
            ClipLogger().LogError(fmt::format(
                "Cannot CreatePlayable, stop, because not trackBindingInited, \n owner:{0}, \n this:{1}",
                SceneObjectExtension::GetHierarchyString(Engine::Ref<Engine::GameObject>(&owner)), ToString()));
            return nullptr;
        }
        auto behaviour = std::make_shared<TBehaviour>();
        Engine::TimelineNode* node = graph.CreateNode(behaviour, clip.Duration() * clip.TimeScale());
        std::optional<TArgs> args = GetArgs(owner);
        if (!NullArgs::IsEqualType<TArgs>() && !args && ApplicationExtension::IsPlayMode()) {
            ClipLogger().LogError(fmt::format(
                "Cannot CreatePlayable, stop, because not argsInited, \n owner:{0}, \n this:{1}",
                SceneObjectExtension::GetHierarchyString(Engine::Ref<Engine::GameObject>(&owner)), ToString()));
            return nullptr;
        }
        behaviour->Init(clip, TrackBinding(), GetClipData(graph, owner), args ? std::move(*args) : TArgs{}, owner);
        Adopt(behaviour, owner);
        return node;
    }

protected:
    BaseClip() = default;
    BaseClip(const BaseClip& other) : ClipCore(other) {}

    // The clip data of a new behaviour, made after its run arguments.
    virtual TClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) = 0;
    // The run arguments of a new behaviour; none for the kinds that take none.
    virtual std::optional<TArgs> GetArgs(Engine::GameObject& owner)
    {
        (void)owner;
        return std::nullopt;
    }

private:
    Engine::Ref<TTrackBinding> trackBinding;
};

} // namespace Game::Playables
